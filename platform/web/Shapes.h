// The solids the figure is built of, tessellated vertex for vertex as the desktop libraries
// tessellate them: the toolkit's solid sphere and the utility library's cylinder. No graphics
// calls, so a test can compare them with what the desktop libraries draw.
#pragma once

#include <GL/gl.h>

#include <vector>

struct ShapeVertexStruct {
    float Position[3];
    float Normal[3];
};

// One strip, drawn as GL_TRIANGLE_STRIP or GL_QUAD_STRIP.
struct ShapeStripStruct {
    GLenum Mode;
    std::vector<ShapeVertexStruct> Vertices;
};

// A sphere about the origin: a triangle strip per stack, from the north pole down, each slice
// turning clockwise seen from above. Fewer than one slice or two stacks give nothing.
void SphereStrips(double Radius, int Slices, int Stacks, std::vector<ShapeStripStruct> &Strips);

// A cylinder (or cone) along +Z from the origin, with smooth outward normals: a quad strip per
// stack. Returns false and gives nothing for the values the utility library refuses (fewer than
// two slices, no stack, a negative size, or no length at all).
bool CylinderStrips(double Base, double Top, double Height, int Slices, int Stacks,
                    std::vector<ShapeStripStruct> &Strips);

// The triangles, as triples of vertex indices, that Count vertices given in Mode make. Each
// triangle keeps the winding the graphics library gives it. The modes are the immediate-mode
// ones: triangles, strips, fans, quads, quad strips and polygons.
void AssembleTriangles(GLenum Mode, int Count, std::vector<int> &Indices);
