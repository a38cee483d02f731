/*
 * Checks the floor texture from both ends: the program's own TextureImage and sizes, and what GL
 * reports for texName. It creates nothing, so the window's graphics start-up must have run before
 * it.
 */
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "state/State.h"

namespace {

TEST(TextureTest, FloorPictureIsLoadedWithRepeatAndNearestSampling)
{
    EXPECT_EQ(TextureWidth, 256);
    EXPECT_EQ(TextureHeight, 256);
    // These two stop the test at once, because the byte comparison further down reads through
    // TextureImage and the queries need a real texture.
    ASSERT_NE(TextureImage, nullptr);
    ASSERT_TRUE(glIsTexture(texName));

    // The parameter, level and image queries below all act on the bound texture.
    glBindTexture(GL_TEXTURE_2D, texName);
    struct Case {
        GLenum Parameter;
        GLint Value;
    };
    const Case Cases[] = {
        {GL_TEXTURE_WRAP_S, GL_REPEAT},
        {GL_TEXTURE_WRAP_T, GL_REPEAT},
        {GL_TEXTURE_MAG_FILTER, GL_NEAREST},
        {GL_TEXTURE_MIN_FILTER, GL_NEAREST},
    };
    for (const Case &C : Cases) {
        GLint Value;
        glGetTexParameteriv(GL_TEXTURE_2D, C.Parameter, &Value);
        EXPECT_EQ(Value, C.Value) << C.Parameter;
    }

    GLint Width, Height, Format;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &Width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &Height);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &Format);
    EXPECT_EQ(Width, 256);
    EXPECT_EQ(Height, 256);
    EXPECT_EQ(Format, GL_RGB);

    // The image in the texture is the file's, row 0 first.
    std::vector<unsigned char> Texels(256 * 256 * 3);
    // Packs rows without padding, so the image fills exactly the 256 x 256 x 3 bytes of Texels.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, Texels.data());
    EXPECT_TRUE(std::equal(Texels.begin(), Texels.end(), TextureImage));

    GLint Alignment, Hint;
    // Separate from the pack alignment set above, so this still shows the value from before the
    // test.
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &Alignment);
    EXPECT_EQ(Alignment, 1);
    glGetIntegerv(GL_PERSPECTIVE_CORRECTION_HINT, &Hint);
    EXPECT_EQ(Hint, GL_NICEST);
}

}  // namespace
