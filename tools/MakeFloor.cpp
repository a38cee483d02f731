// Writes the floor picture: a 256 x 256 binary PPM. The floor shows it twice along each side, so
// the picture marks its own edges and carries a letter that reads wrong when mirrored or turned:
// on the floor one sees where a copy starts and which way s and t run.
//
// Usage: make_floor OUTPUT.ppm
#include <cstdio>

namespace {

constexpr int Size = 256;

struct Rgb {
    unsigned char R, G, B;
};

// s runs along a row (left to right), t along the rows; the first row written is t = 0.
Rgb Texel(int s, int t)
{
    const Rgb Light = {214, 222, 196};
    const Rgb Dark = {74, 124, 118};
    const Rgb Bottom = {196, 48, 40};  // the t = 0 edge
    const Rgb Left = {44, 64, 190};    // the s = 0 edge
    const Rgb Letter = {34, 30, 56};

    if (t < 6)
        return Bottom;
    if (s < 6)
        return Left;
    // A capital F standing upright in s and t: stem on the left, long bar on top, short bar
    // in the middle.
    const bool Stem = s >= 88 && s < 112 && t >= 56 && t < 200;
    const bool TopBar = s >= 88 && s < 176 && t >= 176 && t < 200;
    const bool MiddleBar = s >= 88 && s < 152 && t >= 120 && t < 142;
    if (Stem || TopBar || MiddleBar)
        return Letter;
    // Eight by eight squares of 32 texels.
    return ((s / 32) + (t / 32)) % 2 == 0 ? Light : Dark;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.ppm\n", argv[0]);
        return 2;
    }
    std::FILE *File = std::fopen(argv[1], "wb");
    if (!File) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(File, "P6\n# Tromplet floor\n%d %d\n255\n", Size, Size);
    for (int t = 0; t < Size; ++t)
        for (int s = 0; s < Size; ++s) {
            const Rgb C = Texel(s, t);
            const unsigned char Bytes[3] = {C.R, C.G, C.B};
            std::fwrite(Bytes, 1, 3, File);
        }
    if (std::fclose(File) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
