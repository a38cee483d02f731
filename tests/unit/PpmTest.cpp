#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "render/Ppm.h"

namespace {

// A raster of 4 x 2 pixels whose first bytes look like header text, so a reader that skips
// blanks or comments after the maximum value gets the picture wrong.
const std::string Raster4x2("\n# 1 2\t\x00\xff\x7f\x80"
                            "abcdefghijklmn",
                            24);

class PpmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char Template[] = "/tmp/ppmtestXXXXXX";
        ASSERT_NE(mkdtemp(Template), nullptr);
        Dir = Template;
        Path = Dir + "/picture.ppm";
    }
    void TearDown() override
    {
        std::remove(Path.c_str());
        rmdir(Dir.c_str());
    }

    void Write(const std::string &Bytes)
    {
        std::FILE *File = std::fopen(Path.c_str(), "wb");
        ASSERT_NE(File, nullptr);
        ASSERT_EQ(std::fwrite(Bytes.data(), 1, Bytes.size(), File), Bytes.size());
        std::fclose(File);
    }

    // Reads Path; what the reader wrote to standard error ends up in Errors.
    unsigned char *Read()
    {
        Width = -7;
        Height = -9;
        ::testing::internal::CaptureStderr();
        unsigned char *Image = glmReadPPM(Path.c_str(), &Width, &Height);
        Errors = ::testing::internal::GetCapturedStderr();
        return Image;
    }

    std::string Dir, Path, Errors;
    int Width = 0, Height = 0;
};

TEST_F(PpmTest, ReadsEveryHeaderLayout)
{
    struct Case {
        const char *Name;
        std::string Header;
    };
    const std::string LongComment = "#" + std::string(120, 'x') + "\n";
    const Case Cases[] = {
        {"all numbers on one line", "P6\n4 2 255\n"},
        {"comment, then width and height, then maximum", "P6\n# made by hand\n4 2\n255\n"},
        {"one number a line", "P6\n4\n2\n255\n"},
        {"comment between height and maximum", "P6\n4 2\n# between\n255\n"},
        {"numbers on the magic line are ignored", "P6 9 9 9\n4 2 255\n"},
        {"maximum other than 255", "P6\n4 2 15\n"},
        {"trailing comment after the numbers", "P6\n4 2 255 # four by two\n"},
        {"blank and text lines supply nothing", "P6\n\n4\n\nwidth done\n2 255\n"},
        {"comment longer than a header piece", "P6\n" + LongComment + "4 2 255\n"},
        {"magic line longer than a header piece", "P6" + std::string(100, 'y') + "\n4 2 255\n"},
        // The first 69 characters hold the width; the rest of the line comes as a piece of its own.
        {"number line longer than a header piece", "P6\n4" + std::string(68, ' ') + "2 255\n"},
        // Likewise the tail of a long comment is a line of its own and is scanned for numbers.
        {"numbers in the tail of a long comment", "P6\n#" + std::string(68, 'x') + "4 2 255\n"},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        Write(C.Header + Raster4x2);
        unsigned char *Image = Read();
        ASSERT_NE(Image, nullptr) << Errors;
        EXPECT_EQ(Width, 4);
        EXPECT_EQ(Height, 2);
        EXPECT_EQ(std::string(reinterpret_cast<char *>(Image), 24), Raster4x2);
        EXPECT_EQ(Errors, "");
        std::free(Image);
    }
}

TEST_F(PpmTest, ReadsABigPictureWholeInFileOrder)
{
    std::string Pixels(256 * 256 * 3, '\0');
    for (std::size_t i = 0; i < Pixels.size(); ++i)
        Pixels[i] = static_cast<char>((i * 7 + i / 768) & 0xff);
    Write("P6\n# floor\n256 256\n255\n" + Pixels);
    unsigned char *Image = Read();
    ASSERT_NE(Image, nullptr) << Errors;
    EXPECT_EQ(Width, 256);
    EXPECT_EQ(Height, 256);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(Image), Pixels.size()), Pixels);
    std::free(Image);
}

TEST_F(PpmTest, ShortRasterIsZeroFilled)
{
    struct Case {
        const char *Name;
        std::string Bytes;
        std::string Raster;
    };
    const Case Cases[] = {
        {"five bytes of 24", "P6\n4 2 255\nabcde", std::string("abcde") + std::string(19, '\0')},
        {"no raster", "P6\n4 2 255\n", std::string(24, '\0')},
        {"header ends the file without a line end", "P6\n4 2 25", std::string(24, '\0')},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        Write(C.Bytes);
        unsigned char *Image = Read();
        ASSERT_NE(Image, nullptr) << Errors;
        EXPECT_EQ(Width, 4);
        EXPECT_EQ(Height, 2);
        EXPECT_EQ(std::string(reinterpret_cast<char *>(Image), 24), C.Raster);
        std::free(Image);
    }
}

TEST_F(PpmTest, RefusesWhatIsNoPictureAndLeavesTheSizeAlone)
{
    struct Case {
        const char *Name;
        std::string Bytes;
        std::string Message;  // after the file name
    };
    const Case Cases[] = {
        {"empty file", "", ": Not a raw PPM file\n"},
        {"ASCII PPM", "P3\n4 2 255\n" + Raster4x2, ": Not a raw PPM file\n"},
        {"lower-case magic", "p6\n4 2 255\n" + Raster4x2, ": Not a raw PPM file\n"},
        {"magic cut short", "P", ": Not a raw PPM file\n"},
        {"ends before any number", "P6\n# only a comment\n", ": Not a raw PPM file\n"},
        {"ends before the maximum", "P6\n4 2\n", ": Not a raw PPM file\n"},
        {"zero width", "P6\n0 2 255\n" + Raster4x2, ": Bad picture size 0 x 2\n"},
        {"zero height", "P6\n4 0 255\n" + Raster4x2, ": Bad picture size 4 x 0\n"},
        {"negative width", "P6\n-4 2 255\n" + Raster4x2, ": Bad picture size -4 x 2\n"},
        {"negative height", "P6\n4 -2 255\n" + Raster4x2, ": Bad picture size 4 x -2\n"},
        {"both negative, product positive", "P6\n-4 -2 255\n" + Raster4x2,
         ": Bad picture size -4 x -2\n"},
        // 2147483647^2 x 3 overflows any int arithmetic.
        {"size overflows", "P6\n2147483647 2147483647 255\n",
         ": Picture of 2147483647 x 2147483647 is too large\n"},
        // 1431655766 x 3 wraps a 32-bit product to a small number.
        {"32-bit product wraps", "P6\n1431655766 1 255\n",
         ": Picture of 1431655766 x 1 is too large\n"},
        {"far larger than any floor", "P6\n100000 100000 255\n",
         ": Picture of 100000 x 100000 is too large\n"},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        Write(C.Bytes);
        EXPECT_EQ(Read(), nullptr);
        EXPECT_EQ(Width, -7);
        EXPECT_EQ(Height, -9);
        EXPECT_EQ(Errors, Path + C.Message);
    }
}

TEST_F(PpmTest, MissingFileGivesTheSystemsErrorLine)
{
    const std::string Missing = Dir + "/no-such-picture.ppm";
    Width = -7;
    Height = -9;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(glmReadPPM(Missing.c_str(), &Width, &Height), nullptr);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), Missing + ": No such file or directory\n");
    EXPECT_EQ(Width, -7);
    EXPECT_EQ(Height, -9);
}

TEST_F(PpmTest, LargestAcceptedRasterIsRead)
{
    // Exactly at the limit: accepted, and the unread rest is zero.
    Write("P6\n16384 5461 255\nxyz");
    static_assert(16384ull * 5461 * 3 <= MaxPPMBytes, "at the limit");
    static_assert(16384ull * 5462 * 3 > MaxPPMBytes, "just above the limit");
    unsigned char *Image = Read();
    ASSERT_NE(Image, nullptr) << Errors;
    EXPECT_EQ(Width, 16384);
    EXPECT_EQ(Height, 5461);
    EXPECT_EQ(Image[0], 'x');
    EXPECT_EQ(Image[2], 'z');
    EXPECT_EQ(Image[3], 0);
    EXPECT_EQ(Image[16384ull * 5461 * 3 - 1], 0);
    std::free(Image);

    Write("P6\n16384 5462 255\nxyz");
    EXPECT_EQ(Read(), nullptr);
    EXPECT_EQ(Errors, Path + ": Picture of 16384 x 5462 is too large\n");
}

}  // namespace
