// The floor's picture, read once at start-up into the one texture object the floor uses.
#pragma once

// Reads "dragoncc.ppm" from the working directory and makes it the floor texture. A missing or
// damaged file is reported and leaves the floor without a picture; start-up goes on.
void TextureInit();
