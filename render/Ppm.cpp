#include "render/Ppm.h"

#include <cstdlib>
#include <cstring>

unsigned char *glmReadPPM(const char *filename, int *width, int *height)
{
    std::FILE *File = std::fopen(filename, "rb");
    if (!File) {
        std::perror(filename);
        return nullptr;
    }
    unsigned char *Image = ReadPPMStream(File, filename, width, height);
    std::fclose(File);
    return Image;
}

unsigned char *ReadPPMStream(std::FILE *File, const char *Name, int *width, int *height)
{
    // Header lines come through this buffer, so a longer line arrives in pieces of at most 69
    // characters, each scanned as a line of its own.
    char head[70];
    int w = 0, h = 0, d = 0;

    if (!std::fgets(head, sizeof head, File) || std::strncmp(head, "P6", 2) != 0) {
        std::fprintf(stderr, "%s: Not a raw PPM file\n", Name);
        return nullptr;
    }

    int i = 0;
    while (i < 3) {
        if (!std::fgets(head, sizeof head, File)) {
            // The file ended (or failed) before it said how big the picture is.
            std::fprintf(stderr, "%s: Not a raw PPM file\n", Name);
            return nullptr;
        }
        if (head[0] == '#')
            continue;
        int Converted = 0;
        if (i == 0)
            Converted = std::sscanf(head, "%d %d %d", &w, &h, &d);
        else if (i == 1)
            Converted = std::sscanf(head, "%d %d", &h, &d);
        else
            Converted = std::sscanf(head, "%d", &d);
        // sscanf answers EOF (negative) for a blank line; that line supplies nothing.
        if (Converted > 0)
            i += Converted;
    }

    if (w <= 0 || h <= 0) {
        std::fprintf(stderr, "%s: Bad picture size %d x %d\n", Name, w, h);
        return nullptr;
    }
    // Both factors are below 2^31, so the product fits in 64 bits without overflow.
    const unsigned long long Bytes = static_cast<unsigned long long>(w) *
                                     static_cast<unsigned long long>(h) * 3ull;
    if (Bytes > MaxPPMBytes) {
        std::fprintf(stderr, "%s: Picture of %d x %d is too large\n", Name, w, h);
        return nullptr;
    }
    // Zeroed, so a raster cut short leaves black pixels rather than whatever the heap held.
    auto *Image = static_cast<unsigned char *>(std::calloc(static_cast<std::size_t>(Bytes), 1));
    if (!Image) {
        std::fprintf(stderr, "%s: No memory for a picture of %d x %d\n", Name, w, h);
        return nullptr;
    }
    // One block. A short raster is not an error: its missing tail stays zero.
    const std::size_t Read = std::fread(Image, 1, static_cast<std::size_t>(Bytes), File);
    static_cast<void>(Read);

    *width = w;
    *height = h;
    return Image;
}
