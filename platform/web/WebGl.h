// The few WebGL 2 calls the web edition's drawing layer needs, made in the page (WebGl.js).
// Every value is plain numbers or an address in the program's memory.
#pragma once

extern "C" {
// Draws Count triangles' worth of vertices (3 x Count) from Vertices: eye-space position (3
// floats), RGBA colour (4 floats), texture coordinate (2 floats) each. Projection is 16 floats,
// column-major. Texture 0 draws the colour alone; otherwise TextureMode is the texture
// environment (GL_DECAL, GL_MODULATE or GL_REPLACE). Slot is the draw's place in its frame: the
// page keeps a buffer for each, and with Upload 0 draws what that buffer holds from the frame
// before, the same vertices, without sending them again.
void WebGlDrawTriangles(int Slot, const float *Vertices, int Count, int Upload,
                        const float *Projection, int Texture, int TextureMode);
void WebGlClear(int Mask);
void WebGlClearColor(float R, float G, float B, float A);
void WebGlViewport(int X, int Y, int Width, int Height);
// Switches GL_DEPTH_TEST or GL_BLEND.
void WebGlCapability(int Capability, int On);
void WebGlDepthMask(int On);
void WebGlBlendFunc(int Source, int Destination);
// Texture names are the program's own; the page keeps the WebGL object for each.
void WebGlBindTexture(int Texture);
void WebGlTexParameter(int Name, int Value);
// An RGB or RGBA image of 8-bit samples for the bound texture; Pixels may be null.
void WebGlTexImage(int Format, int Width, int Height, const unsigned char *Pixels);
void WebGlPixelStore(int Name, int Value);
}
