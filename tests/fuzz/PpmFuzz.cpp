// libFuzzer target for the PPM reader: any bytes as a file. The sanitizers catch reads or writes
// outside the buffer; the checks below catch a picture whose size and buffer disagree.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "render/Ppm.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size)
{
    std::FILE *File = fmemopen(const_cast<std::uint8_t *>(Data), Size, "rb");
    if (!File)
        return 0;
    int Width = -1, Height = -1;
    unsigned char *Image = ReadPPMStream(File, "fuzz", &Width, &Height);
    std::fclose(File);
    if (!Image) {
        if (Width != -1 || Height != -1)
            std::abort();  // a failed read must leave the size alone
        return 0;
    }
    if (Width <= 0 || Height <= 0)
        std::abort();
    const std::size_t Bytes = static_cast<std::size_t>(Width) * static_cast<std::size_t>(Height) *
                              3;
    if (Bytes > MaxPPMBytes)
        std::abort();
    // Touch both ends: the sanitizer reports a buffer shorter than the size says.
    volatile unsigned char Edge = Image[0];
    Edge = Image[Bytes - 1];
    static_cast<void>(Edge);
    std::free(Image);
    return 0;
}
