#include "render/Texture.h"

#include <GL/gl.h>

#include "render/Ppm.h"
#include "state/State.h"

void TextureInit()
{
    TextureImage = glmReadPPM("dragoncc.ppm", &TextureWidth, &TextureHeight);

    // Rows are 3 x width bytes, not necessarily a multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glGenTextures(1, &texName);
    glBindTexture(GL_TEXTURE_2D, texName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    // After a failed read this loads a 0 x 0 image: the texture then has no image and the floor is
    // drawn as if texturing were off.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, TextureWidth, TextureHeight, 0, GL_RGB, GL_UNSIGNED_BYTE,
                 TextureImage);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
}
