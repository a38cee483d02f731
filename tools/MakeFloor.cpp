// Writes the floor picture: a 256 x 256 binary PPM. The floor shows it twice along each side, so
// the picture marks its own edges and carries a letter that reads wrong when mirrored or turned:
// on the floor one sees where a copy starts and which way s and t run.
//
// Behind the marks lies a tiling of twindragons, the dragon curve's two-headed cousin, drawn from
// nothing but integer arithmetic so the picture is the same on every machine.
//
// Usage: make_floor OUTPUT.ppm
#include <cstdio>

namespace {

constexpr int Size = 256;

struct Rgb {
    unsigned char R, G, B;
};

// Read the texel (s, t) as the Gaussian integer s + ti and write it in base -1 + i with digits 0
// and 1. Because (-1 + i)^16 = 256, the lowest sixteen digits depend only on s and t modulo 256,
// so whatever is drawn from them repeats across the picture's edges without a seam. Texels that
// agree in all digits from the k-th up form a twindragon of 2^k texels.
unsigned Digits(int s, int t)
{
    int Re = s, Im = t;
    unsigned Result = 0;
    for (int k = 0; k < 16; ++k) {
        const int Digit = (Re + Im) % 2 != 0 ? 1 : 0;
        Result |= static_cast<unsigned>(Digit) << k;
        Re -= Digit;
        // Re + Im is now even, so dividing by -1 + i (multiplying by (-1 - i) / 2) is exact.
        const int NextRe = (Im - Re) / 2;
        const int NextIm = -(Re + Im) / 2;
        Re = NextRe;
        Im = NextIm;
    }
    return Result;
}

// The top four digits name one of sixteen large twindragons of 4096 texels each.
constexpr int TileShift = 12;

// Those four digits d12..d15 place the tile at p + qi on a four by four grid of copies, and every
// tile borders the ones at +-1, +-i and +-(1 + i) from it. p + 2q modulo 4 therefore differs
// between neighbours, and modulo 4 it reduces to d12 + d13 + 2 d15.
int TileColour(unsigned D)
{
    const int D12 = (D >> 12) & 1, D13 = (D >> 13) & 1, D15 = (D >> 15) & 1;
    return (D12 + D13 + 2 * D15) % 4;
}

// A capital F standing upright in s and t: stem on the left, long bar on top, short bar in the
// middle.
bool OnLetter(int s, int t)
{
    const bool Stem = s >= 88 && s < 112 && t >= 56 && t < 200;
    const bool TopBar = s >= 88 && s < 176 && t >= 176 && t < 200;
    const bool MiddleBar = s >= 88 && s < 152 && t >= 120 && t < 142;
    return Stem || TopBar || MiddleBar;
}

// An outline keeps the letter readable over the busy tiles.
bool NearLetter(int s, int t)
{
    const int Reach = 3;
    for (int ds = -Reach; ds <= Reach; ++ds)
        for (int dt = -Reach; dt <= Reach; ++dt)
            if (ds * ds + dt * dt <= Reach * Reach + Reach && OnLetter(s + ds, t + dt))
                return true;
    return false;
}

// s runs along a row (left to right), t along the rows; the first row written is t = 0.
Rgb Texel(int s, int t)
{
    const Rgb Bottom = {196, 48, 40};  // the t = 0 edge
    const Rgb Left = {44, 64, 190};    // the s = 0 edge
    const Rgb Letter = {250, 244, 228};
    const Rgb Ink = {30, 40, 56};
    // No red and no blue among the tiles, so the edge marks cannot be mistaken for them.
    const Rgb Tiles[4] = {{42, 157, 143}, {233, 196, 106}, {150, 190, 110}, {150, 120, 180}};

    if (t < 6)
        return Bottom;
    if (s < 6)
        return Left;
    if (OnLetter(s, t))
        return Letter;
    if (NearLetter(s, t))
        return Ink;

    // The tiling is shifted so that texel (153, 51), where the rendering tests sample the floor
    // and need nine by nine texels of one colour, falls well inside one small twindragon.
    const int x = s + 4, y = t - 12;
    const unsigned D = Digits(x, y);
    const unsigned Tile = D >> TileShift;
    const bool Border = Tile != Digits(x + 1, y) >> TileShift ||
                        Tile != Digits(x - 1, y) >> TileShift ||
                        Tile != Digits(x, y + 1) >> TileShift ||
                        Tile != Digits(x, y - 1) >> TileShift;
    if (Border)
        return Ink;
    // Alternating tones show the four smaller twindragons each large one is made of.
    Rgb C = Tiles[TileColour(D)];
    if ((D >> 10) & 1) {
        C.R = static_cast<unsigned char>(C.R * 7 / 8);
        C.G = static_cast<unsigned char>(C.G * 7 / 8);
        C.B = static_cast<unsigned char>(C.B * 7 / 8);
    }
    return C;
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
