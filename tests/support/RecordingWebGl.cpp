/*
 * Keeps a record of the drawing calls made through the WebGl functions. Each of them adds its name
 * and number arguments to WebGlCalls through Record; draws and texture images then attach their
 * arrays to that newest entry. Vertices also stay in SlotVertices, so a draw that uploads nothing
 * is recorded with what its slot received earlier. Describe turns entries into text to compare.
 */
#include "support/RecordingWebGl.h"

#include <GL/gl.h>

#include <algorithm>
#include <sstream>

#include "platform/web/WebGl.h"

std::vector<WebGlCallStruct> WebGlCalls;

namespace {

// The vertices each slot's buffer holds, as the page keeps them.
std::vector<std::vector<RecordedVertexStruct>> SlotVertices;

void Record(const char *Name, std::vector<double> Arguments)
{
    WebGlCallStruct Call;
    Call.Name = Name;
    Call.Arguments = std::move(Arguments);
    WebGlCalls.push_back(std::move(Call));
}

}  // namespace

void ClearWebGlCalls()
{
    WebGlCalls.clear();
}

std::string Describe(const WebGlCallStruct &Call)
{
    // Without a texture the page draws the colour alone and never reads the mode.
    std::size_t Count = Call.Arguments.size();
    if (Call.Name == "DrawTriangles" && Call.Arguments[1] == 0.0)
        Count = 2;
    // The stream's default format prints whole doubles without a decimal point, so 770.0 reads
    // "770"; other values are rounded to six significant digits.
    std::ostringstream Text;
    Text << Call.Name << '(';
    for (std::size_t i = 0; i < Count; ++i)
        Text << (i ? ", " : "") << Call.Arguments[i];
    Text << ')';
    return Text.str();
}

std::vector<std::string> Describe(const std::vector<WebGlCallStruct> &Calls)
{
    std::vector<std::string> Texts;
    for (const WebGlCallStruct &Call : Calls)
        Texts.push_back(Describe(Call));
    return Texts;
}

void WebGlDrawTriangles(int Slot, const float *Vertices, int Count, int Upload,
                        const float *Projection, int Texture, int TextureMode)
{
    Record("DrawTriangles", {static_cast<double>(Count), static_cast<double>(Texture),
                             static_cast<double>(TextureMode)});
    // This reference holds only until the next Record, which may move the vector's elements.
    WebGlCallStruct &Call = WebGlCalls.back();
    // A slot gets its buffer at first use: slot 4 with two buffers held grows the list to five,
    // the new ones empty.
    if (SlotVertices.size() <= static_cast<std::size_t>(Slot))
        SlotVertices.resize(Slot + 1);
    std::vector<RecordedVertexStruct> &Held = SlotVertices[Slot];
    Call.Uploaded = Upload != 0;
    if (Call.Uploaded) {
        // Nine floats a vertex, as the page reads them: position, colour, texture coordinate.
        Held.clear();
        // Count is in triangles: 2 of them are 6 vertices, or 54 floats.
        for (int v = 0; v < 3 * Count; ++v) {
            const float *F = Vertices + 9 * v;
            Held.push_back({{F[0], F[1], F[2]}, {F[3], F[4], F[5], F[6]}, {F[7], F[8]}});
        }
    }
    // The page draws the first 3 x Count vertices of the buffer: a buffer holding fewer is a fault
    // the test sees as missing vertices.
    Call.Vertices.assign(Held.begin(),
                         Held.begin() + std::min<std::size_t>(Held.size(), 3 * Count));
    // The matrix is copied, so the caller may change its own after the call.
    Call.Projection.assign(Projection, Projection + 16);
}

void WebGlClear(int Mask)
{
    Record("Clear", {static_cast<double>(Mask)});
}

void WebGlClearColor(float R, float G, float B, float A)
{
    Record("ClearColor", {R, G, B, A});
}

void WebGlViewport(int X, int Y, int Width, int Height)
{
    Record("Viewport", {static_cast<double>(X), static_cast<double>(Y), static_cast<double>(Width),
                        static_cast<double>(Height)});
}

void WebGlCapability(int Capability, int On)
{
    Record("Capability", {static_cast<double>(Capability), static_cast<double>(On)});
}

void WebGlDepthMask(int On)
{
    Record("DepthMask", {static_cast<double>(On)});
}

void WebGlBlendFunc(int Source, int Destination)
{
    Record("BlendFunc", {static_cast<double>(Source), static_cast<double>(Destination)});
}

void WebGlBindTexture(int Texture)
{
    Record("BindTexture", {static_cast<double>(Texture)});
}

void WebGlTexParameter(int Name, int Value)
{
    Record("TexParameter", {static_cast<double>(Name), static_cast<double>(Value)});
}

void WebGlTexImage(int Format, int Width, int Height, const unsigned char *Pixels)
{
    Record("TexImage",
           {static_cast<double>(Format), static_cast<double>(Width), static_cast<double>(Height)});
    if (Pixels) {
        // Every format but GL_RGBA counts as three bytes a pixel, rows end to end without padding:
        // a 2 x 2 image gives 12 bytes, or 16 with GL_RGBA.
        const int Channels = Format == GL_RGBA ? 4 : 3;
        WebGlCalls.back().Pixels.assign(Pixels, Pixels + Width * Height * Channels);
    }
}

void WebGlPixelStore(int Name, int Value)
{
    Record("PixelStore", {static_cast<double>(Name), static_cast<double>(Value)});
}
