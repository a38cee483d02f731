/*
 * Carries the floor texture's name, image pointer and size across ResetState, which would
 * otherwise lose them.
 */
#include "support/KeepTexture.h"

#include "state/State.h"

void ResetStateKeepingTexture()
{
    const unsigned int Name = texName;
    unsigned char *Image = TextureImage;
    const int Width = TextureWidth, Height = TextureHeight;
    ResetState();
    texName = Name;
    TextureImage = Image;
    TextureWidth = Width;
    TextureHeight = Height;
}
