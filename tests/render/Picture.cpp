/*
 * Takes the window's pixels with ReadScreen and either stores them as the reference PNG or counts
 * how many differ from it. PNG files pass through ImageMagick's convert on a pipe, so both
 * pictures end up as plain RGB buffers of PictureBytes in the same row order, and one index means
 * the same pixel in both. The outcome goes back as an AssertionResult, so file trouble and a
 * mismatch both surface as a test failure with a message.
 */
#include "Picture.h"

#include "Screen.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "state/State.h"

namespace {

constexpr std::size_t PictureBytes = static_cast<std::size_t>(WindowWidth) * WindowHeight * 3;

// popen hands the command to a shell; between single quotes a space or a dollar sign in the path
// stays literal.
std::string Quoted(const std::string &Path)
{
    return "'" + Path + "'";
}

// ImageMagick reads and writes the PNG files; between it and us the pixels travel as raw 8-bit
// RGB, top row first.
bool ReadPng(const std::string &Path, std::vector<unsigned char> &Rgb)
{
    const std::string Command = "convert " + Quoted(Path) + " -depth 8 rgb:- 2>/dev/null";
    std::FILE *Pipe = popen(Command.c_str(), "r");
    if (!Pipe)
        return false;
    Rgb.assign(PictureBytes + 1, 0);
    const std::size_t Got = std::fread(Rgb.data(), 1, Rgb.size(), Pipe);
    const int Status = pclose(Pipe);
    // Drops the spare byte, so that the buffer has the length the comparison loop indexes. After a
    // short read the tail is still the zeros from assign.
    Rgb.resize(PictureBytes);
    // One byte more than an 800 x 600 picture has would mean a picture of another size.
    return Status == 0 && Got == PictureBytes;
}

bool WritePng(const std::string &Path, const std::vector<unsigned char> &Rgb)
{
    // Without the time stamps, a picture drawn again the same is the same file.
    const std::string Command = "convert -size " + std::to_string(WindowWidth) + "x" +
                                std::to_string(WindowHeight) + " -depth 8 rgb:- -strip" +
                                " -define png:exclude-chunk=date,time " + Quoted(Path);
    std::FILE *Pipe = popen(Command.c_str(), "w");
    if (!Pipe)
        return false;
    const std::size_t Put = std::fwrite(Rgb.data(), 1, Rgb.size(), Pipe);
    // pclose stands first so that the pipe is closed and convert waited for even after a short
    // write.
    return pclose(Pipe) == 0 && Put == Rgb.size();
}

// The bytes are promoted to int before the subtraction, so a negative difference does not wrap.
// The limit holds for each channel by itself: 5 off still matches, 6 off in one channel is enough
// to differ.
bool Differs(const unsigned char *A, const unsigned char *B)
{
    for (int Channel = 0; Channel < 3; ++Channel)
        if (std::abs(A[Channel] - B[Channel]) > PixelTolerance)
            return true;
    return false;
}

}  // namespace

::testing::AssertionResult WindowMatchesPicture(const char *Name)
{
    std::vector<unsigned char> Seen(PictureBytes);
    ReadScreen(0, 0, WindowWidth, WindowHeight, Seen.data());
    const std::string Reference = std::string(TROMPLET_PICTURES) + "/" + Name + ".png";

    // Only the variable's presence counts, so an empty value also rewrites the reference.
    if (std::getenv("TROMPLET_UPDATE_PICTURES")) {
        if (!WritePng(Reference, Seen))
            return ::testing::AssertionFailure() << "could not write " << Reference;
        std::printf("wrote %s\n", Reference.c_str());
        return ::testing::AssertionSuccess();
    }

    // The result is ignored because the folder may be there already; if it could not be made,
    // WritePng reports the failure.
    mkdir(TROMPLET_PICTURES_OUTPUT, 0777);
    const std::string SeenPath = std::string(TROMPLET_PICTURES_OUTPUT) + "/" + Name + ".png";
    const std::string DiffPath = std::string(TROMPLET_PICTURES_OUTPUT) + "/" + Name + "-diff.png";
    std::vector<unsigned char> Expected;
    if (!ReadPng(Reference, Expected)) {
        const bool Written = WritePng(SeenPath, Seen);
        return ::testing::AssertionFailure()
               << "cannot read " << Reference << " as a " << WindowWidth << "x" << WindowHeight
               << " picture (script/update-pictures makes it); the window showed "
               << (Written ? SeenPath : "(could not write it)");
    }

    std::vector<unsigned char> Difference(PictureBytes);
    std::size_t Off = 0;
    for (std::size_t i = 0; i < PictureBytes; i += 3) {
        const bool Different = Differs(&Seen[i], &Expected[i]);
        Off += Different ? 1 : 0;
        // A third of the pixel's mean: white gives 765 / 9 = 85, so the grey background stays well
        // below the red of 255.
        const int Dim = (Expected[i] + Expected[i + 1] + Expected[i + 2]) / 9;
        Difference[i] = static_cast<unsigned char>(Different ? 255 : Dim);
        Difference[i + 1] = static_cast<unsigned char>(Different ? 0 : Dim);
        Difference[i + 2] = static_cast<unsigned char>(Different ? 0 : Dim);
    }
    // PictureBytes / 3 is the number of pixels, matching Off, which counts a pixel once however
    // many channels differ.
    const std::size_t Allowed = static_cast<std::size_t>(MostPixelsOff *
                                                         static_cast<double>(PictureBytes / 3));
    if (Off <= Allowed) {
        // Pictures of an earlier failure would only mislead whoever looks in the folder next.
        std::remove(SeenPath.c_str());
        std::remove(DiffPath.c_str());
        return ::testing::AssertionSuccess();
    }

    const bool Written = WritePng(SeenPath, Seen) && WritePng(DiffPath, Difference);
    return ::testing::AssertionFailure()
           << Off << " pixels differ from " << Reference << " by more than " << PixelTolerance
           << " of 255, expected at most " << Allowed << "; the window showed " << SeenPath
           << ", the differing pixels are red in " << DiffPath
           << (Written ? "" : " (could not write them)");
}
