#include "platform/web/Shapes.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Sines and cosines around a circle (or half of one), N + 1 entries so that the last closes
// the loop exactly; a negative N turns the other way. Single precision, as the toolkit keeps them.
void CircleTable(int N, bool HalfCircle, std::vector<float> &Sines, std::vector<float> &Cosines)
{
    const int Size = std::abs(N);
    const float Angle = (HalfCircle ? 1.0f : 2.0f) * static_cast<float>(Pi) /
                        static_cast<float>(N == 0 ? 1 : N);
    Sines.assign(static_cast<std::size_t>(Size) + 1, 0.0f);
    Cosines.assign(static_cast<std::size_t>(Size) + 1, 1.0f);
    for (int i = 1; i < Size; ++i) {
        Sines[i] = static_cast<float>(std::sin(Angle * static_cast<float>(i)));
        Cosines[i] = static_cast<float>(std::cos(Angle * static_cast<float>(i)));
    }
    if (HalfCircle) {
        Sines[Size] = 0.0f;
        Cosines[Size] = -1.0f;
    } else {
        Sines[Size] = Sines[0];
        Cosines[Size] = Cosines[0];
    }
}

ShapeVertexStruct Vertex(float X, float Y, float Z, float NX, float NY, float NZ)
{
    return {{X, Y, Z}, {NX, NY, NZ}};
}

// Count empty strips of Mode in Strips. The strips and their vertex lists keep the room they had,
// so that a frame that draws the same solids again allocates nothing.
void ResetStrips(std::vector<ShapeStripStruct> &Strips, int Count, GLenum Mode)
{
    Strips.resize(static_cast<std::size_t>(Count));
    for (ShapeStripStruct &Strip : Strips) {
        Strip.Mode = Mode;
        Strip.Vertices.clear();
    }
}

// The tables are kept between calls for the same reason; the program has one thread.
std::vector<float> Sin1, Cos1, Sin2, Cos2;

}  // namespace

void SphereStrips(double Radius, int Slices, int Stacks, std::vector<ShapeStripStruct> &Strips)
{
    if (Slices < 1 || Stacks < 2) {
        Strips.clear();
        return;
    }
    const float R = static_cast<float>(Radius);
    CircleTable(-Slices, false, Sin1, Cos1);
    CircleTable(Stacks, true, Sin2, Cos2);
    const ShapeVertexStruct North = Vertex(0.0f, 0.0f, R, 0.0f, 0.0f, 1.0f);
    const ShapeVertexStruct South = Vertex(0.0f, 0.0f, -R, 0.0f, 0.0f, -1.0f);
    // The point of ring Ring (1 to Stacks - 1, from the north) in column Column.
    const auto Point = [R](int Ring, int Column) {
        const float X = Cos1[Column] * Sin2[Ring];
        const float Y = Sin1[Column] * Sin2[Ring];
        const float Z = Cos2[Ring];
        return Vertex(X * R, Y * R, Z * R, X, Y, Z);
    };

    // Each stack is one strip that alternates between its lower and its upper edge and closes by
    // repeating its first pair; the polar stacks repeat the pole.
    ResetStrips(Strips, Stacks, GL_TRIANGLE_STRIP);
    for (int Stack = 0; Stack < Stacks; ++Stack) {
        std::vector<ShapeVertexStruct> &Vertices = Strips[Stack].Vertices;
        for (int j = 0; j <= Slices; ++j) {
            const int Column = j % Slices;
            Vertices.push_back(Stack == Stacks - 1 ? South : Point(Stack + 1, Column));
            Vertices.push_back(Stack == 0 ? North : Point(Stack, Column));
        }
    }
}

bool CylinderStrips(double Base, double Top, double Height, int Slices, int Stacks,
                    std::vector<ShapeStripStruct> &Strips)
{
    // The utility library keeps at most 239 slices.
    if (Slices >= 240)
        Slices = 239;
    const float DeltaRadius = static_cast<float>(Base - Top);
    const float Length = static_cast<float>(
        std::sqrt(static_cast<double>(DeltaRadius) * DeltaRadius + Height * Height));
    if (Slices < 2 || Stacks < 1 || Base < 0.0 || Top < 0.0 || Height < 0.0 || Length == 0.0f) {
        Strips.clear();
        return false;
    }
    const float ZNormal = DeltaRadius / Length;
    const float XYNormalRatio = static_cast<float>(Height / Length);

    // Sines and cosines of the vertices (1) and, scaled, of their normals (2).
    const std::size_t Size = static_cast<std::size_t>(Slices) + 1;
    for (std::vector<float> *Table : {&Sin1, &Cos1, &Sin2, &Cos2})
        Table->resize(Size);
    for (int i = 0; i < Slices; ++i) {
        const float Angle = static_cast<float>(2 * Pi * i / Slices);
        Sin1[i] = static_cast<float>(std::sin(Angle));
        Cos1[i] = static_cast<float>(std::cos(Angle));
        Sin2[i] = XYNormalRatio * Sin1[i];
        Cos2[i] = XYNormalRatio * Cos1[i];
    }
    for (std::vector<float> *Table : {&Sin1, &Cos1, &Sin2, &Cos2})
        (*Table)[Slices] = (*Table)[0];

    ResetStrips(Strips, Stacks, GL_QUAD_STRIP);
    for (int j = 0; j < Stacks; ++j) {
        const float ZLow = static_cast<float>(j * Height / Stacks);
        const float ZHigh = static_cast<float>((j + 1) * Height / Stacks);
        const float RadiusLow = static_cast<float>(
            Base - DeltaRadius * (static_cast<float>(j) / static_cast<float>(Stacks)));
        const float RadiusHigh = static_cast<float>(
            Base - DeltaRadius * (static_cast<float>(j + 1) / static_cast<float>(Stacks)));
        std::vector<ShapeVertexStruct> &Vertices = Strips[j].Vertices;
        for (int i = 0; i <= Slices; ++i) {
            Vertices.push_back(
                Vertex(RadiusLow * Sin1[i], RadiusLow * Cos1[i], ZLow, Sin2[i], Cos2[i], ZNormal));
            Vertices.push_back(Vertex(RadiusHigh * Sin1[i], RadiusHigh * Cos1[i], ZHigh, Sin2[i],
                                      Cos2[i], ZNormal));
        }
    }
    return true;
}

void AssembleTriangles(GLenum Mode, int Count, std::vector<int> &Indices)
{
    const auto Triangle = [&Indices](int A, int B, int C) {
        Indices.push_back(A);
        Indices.push_back(B);
        Indices.push_back(C);
    };
    switch (Mode) {
    case GL_TRIANGLES:
        for (int i = 0; i + 2 < Count; i += 3)
            Triangle(i, i + 1, i + 2);
        break;
    case GL_TRIANGLE_STRIP:
        // Every other triangle swaps its first two vertices, so all keep one winding.
        for (int i = 0; i + 2 < Count; ++i) {
            if (i % 2 == 0)
                Triangle(i, i + 1, i + 2);
            else
                Triangle(i + 1, i, i + 2);
        }
        break;
    case GL_TRIANGLE_FAN:
    case GL_POLYGON:
        for (int i = 1; i + 1 < Count; ++i)
            Triangle(0, i, i + 1);
        break;
    case GL_QUADS:
        // Split along the first corner to the third, as the desktop's rasterizer fills a quad
        // (its feedback reports the other diagonal). Across a lit quad the shading follows it.
        for (int i = 0; i + 3 < Count; i += 4) {
            Triangle(i, i + 1, i + 2);
            Triangle(i, i + 2, i + 3);
        }
        break;
    case GL_QUAD_STRIP:
        // The quad (v0, v1, v3, v2) of each step, split along v0 to v3, in the order the desktop
        // library draws the two halves.
        for (int i = 0; i + 3 < Count; i += 2) {
            Triangle(i + 2, i, i + 3);
            Triangle(i, i + 1, i + 3);
        }
        break;
    default:
        break;
    }
}
