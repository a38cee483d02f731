#include "platform/web/Shapes.h"

#include <cmath>
#include <cstdlib>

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

}  // namespace

void SphereStrips(double Radius, int Slices, int Stacks, std::vector<ShapeStripStruct> &Strips)
{
    Strips.clear();
    if (Slices < 1 || Stacks < 2)
        return;
    const float R = static_cast<float>(Radius);
    std::vector<float> Sin1, Cos1, Sin2, Cos2;
    CircleTable(-Slices, false, Sin1, Cos1);
    CircleTable(Stacks, true, Sin2, Cos2);

    // The distinct vertices: the north pole, Stacks - 1 rings of Slices, the south pole.
    std::vector<ShapeVertexStruct> Points;
    Points.push_back(Vertex(0.0f, 0.0f, R, 0.0f, 0.0f, 1.0f));
    for (int i = 1; i < Stacks; ++i)
        for (int j = 0; j < Slices; ++j) {
            const float X = Cos1[j] * Sin2[i];
            const float Y = Sin1[j] * Sin2[i];
            const float Z = Cos2[i];
            Points.push_back(Vertex(X * R, Y * R, Z * R, X, Y, Z));
        }
    Points.push_back(Vertex(0.0f, 0.0f, -R, 0.0f, 0.0f, -1.0f));
    const int South = static_cast<int>(Points.size()) - 1;

    // Each stack is one strip that alternates between its lower and its upper edge and closes by
    // repeating its first pair; the polar stacks repeat the pole.
    for (int Stack = 0; Stack < Stacks; ++Stack) {
        ShapeStripStruct Strip{GL_TRIANGLE_STRIP, {}};
        const int Upper = Stack == 0 ? 0 : 1 + (Stack - 1) * Slices;
        const int Lower = Stack == Stacks - 1 ? South : 1 + Stack * Slices;
        for (int j = 0; j <= Slices; ++j) {
            const int Column = j % Slices;
            if (Stack == 0) {
                Strip.Vertices.push_back(Points[Lower + Column]);
                Strip.Vertices.push_back(Points[0]);
            } else if (Stack == Stacks - 1) {
                Strip.Vertices.push_back(Points[South]);
                Strip.Vertices.push_back(Points[Upper + Column]);
            } else {
                Strip.Vertices.push_back(Points[Lower + Column]);
                Strip.Vertices.push_back(Points[Upper + Column]);
            }
        }
        Strips.push_back(std::move(Strip));
    }
}

bool CylinderStrips(double Base, double Top, double Height, int Slices, int Stacks,
                    std::vector<ShapeStripStruct> &Strips)
{
    Strips.clear();
    // The utility library keeps at most 239 slices.
    if (Slices >= 240)
        Slices = 239;
    if (Slices < 2 || Stacks < 1 || Base < 0.0 || Top < 0.0 || Height < 0.0)
        return false;
    const float DeltaRadius = static_cast<float>(Base - Top);
    const float Length = static_cast<float>(
        std::sqrt(static_cast<double>(DeltaRadius) * DeltaRadius + Height * Height));
    if (Length == 0.0f)
        return false;
    const float ZNormal = DeltaRadius / Length;
    const float XYNormalRatio = static_cast<float>(Height / Length);

    std::vector<float> Sines(static_cast<std::size_t>(Slices) + 1);
    std::vector<float> Cosines(Sines.size());
    std::vector<float> NormalSines(Sines.size());
    std::vector<float> NormalCosines(Sines.size());
    for (int i = 0; i < Slices; ++i) {
        const float Angle = static_cast<float>(2 * Pi * i / Slices);
        NormalSines[i] = XYNormalRatio * static_cast<float>(std::sin(Angle));
        NormalCosines[i] = XYNormalRatio * static_cast<float>(std::cos(Angle));
        Sines[i] = static_cast<float>(std::sin(Angle));
        Cosines[i] = static_cast<float>(std::cos(Angle));
    }
    Sines[Slices] = Sines[0];
    Cosines[Slices] = Cosines[0];
    NormalSines[Slices] = NormalSines[0];
    NormalCosines[Slices] = NormalCosines[0];

    for (int j = 0; j < Stacks; ++j) {
        const float ZLow = static_cast<float>(j * Height / Stacks);
        const float ZHigh = static_cast<float>((j + 1) * Height / Stacks);
        const float RadiusLow = static_cast<float>(
            Base - DeltaRadius * (static_cast<float>(j) / static_cast<float>(Stacks)));
        const float RadiusHigh = static_cast<float>(
            Base - DeltaRadius * (static_cast<float>(j + 1) / static_cast<float>(Stacks)));
        ShapeStripStruct Strip{GL_QUAD_STRIP, {}};
        for (int i = 0; i <= Slices; ++i) {
            Strip.Vertices.push_back(Vertex(RadiusLow * Sines[i], RadiusLow * Cosines[i], ZLow,
                                            NormalSines[i], NormalCosines[i], ZNormal));
            Strip.Vertices.push_back(Vertex(RadiusHigh * Sines[i], RadiusHigh * Cosines[i], ZHigh,
                                            NormalSines[i], NormalCosines[i], ZNormal));
        }
        Strips.push_back(std::move(Strip));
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
        for (int i = 0; i + 3 < Count; i += 4) {
            Triangle(i, i + 1, i + 3);
            Triangle(i + 1, i + 2, i + 3);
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
