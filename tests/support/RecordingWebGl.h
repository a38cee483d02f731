// A stand-in for the page's side of the web edition's drawing layer (platform/web/WebGl.h),
// linked into the layer's native tests: each call the layer makes is kept, in order, with its
// arguments, for a test to read.
#pragma once

#include <string>
#include <vector>

struct RecordedVertexStruct {
    float Position[3];
    float Colour[4];
    float TexCoord[2];
};

struct WebGlCallStruct {
    // The function's name without its WebGl prefix: "DrawTriangles", "BlendFunc", ...
    std::string Name;
    // The arguments that are plain numbers, in order. For DrawTriangles: the triangle count, the
    // texture and the texture mode; for TexImage: the format, width and height.
    std::vector<double> Arguments;
    // DrawTriangles: the vertices, three a triangle, as the page draws them (from the slot's buffer
    // when the layer sent none), whether the layer sent them, and the projection (column-major).
    std::vector<RecordedVertexStruct> Vertices;
    bool Uploaded = false;
    std::vector<float> Projection;
    // TexImage: the image's bytes, as many as the page reads; none for a null image.
    std::vector<unsigned char> Pixels;
};

// Every call since the last ClearWebGlCalls. The slots' buffers stay, as the page's do.
extern std::vector<WebGlCallStruct> WebGlCalls;
void ClearWebGlCalls();

// A call as the tests compare it: its name and its number arguments, "BlendFunc(770, 771)". An
// untextured draw leaves out the texture mode, which the page does not read then.
std::string Describe(const WebGlCallStruct &Call);
std::vector<std::string> Describe(const std::vector<WebGlCallStruct> &Calls);
