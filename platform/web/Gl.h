// The web edition's drawing layer (Gl.cpp) beyond the library calls it provides.
#pragma once

// Puts the layer back to the state a fresh graphics context starts with, and drops the triangles
// not yet drawn. The page is not told: what it holds (blending, depth, textures) stays as it is.
void ResetWebGlLayer();
