#include "platform/web/FixedFunction.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.14159265358979323846;

double &At(MatrixStruct &M, int Row, int Column)
{
    return M.M[Column * 4 + Row];
}

double Dot(const double A[3], const double B[3])
{
    return A[0] * B[0] + A[1] * B[1] + A[2] * B[2];
}

void Normalise(double V[3])
{
    const double Length = std::sqrt(Dot(V, V));
    if (Length == 0.0)
        return;
    for (int i = 0; i < 3; ++i)
        V[i] /= Length;
}

void Cross(const double A[3], const double B[3], double Out[3])
{
    Out[0] = A[1] * B[2] - A[2] * B[1];
    Out[1] = A[2] * B[0] - A[0] * B[2];
    Out[2] = A[0] * B[1] - A[1] * B[0];
}

void SetColour(float (&Colour)[4], float R, float G, float B, float A)
{
    Colour[0] = R;
    Colour[1] = G;
    Colour[2] = B;
    Colour[3] = A;
}

}  // namespace

MatrixStruct IdentityMatrix()
{
    MatrixStruct I{};
    for (int i = 0; i < 4; ++i)
        At(I, i, i) = 1.0;
    return I;
}

MatrixStruct Multiply(const MatrixStruct &A, const MatrixStruct &B)
{
    MatrixStruct Product{};
    for (int Column = 0; Column < 4; ++Column)
        for (int Row = 0; Row < 4; ++Row) {
            double Sum = 0.0;
            for (int k = 0; k < 4; ++k)
                Sum += A.M[k * 4 + Row] * B.M[Column * 4 + k];
            Product.M[Column * 4 + Row] = Sum;
        }
    return Product;
}

MatrixStruct TranslationMatrix(double X, double Y, double Z)
{
    MatrixStruct T = IdentityMatrix();
    At(T, 0, 3) = X;
    At(T, 1, 3) = Y;
    At(T, 2, 3) = Z;
    return T;
}

MatrixStruct RotationMatrix(double Angle, double X, double Y, double Z)
{
    double Axis[3] = {X, Y, Z};
    Normalise(Axis);
    const double Radians = Angle * Pi / 180.0;
    const double C = std::cos(Radians);
    const double S = std::sin(Radians);
    const double X1 = Axis[0], Y1 = Axis[1], Z1 = Axis[2];
    MatrixStruct R = IdentityMatrix();
    At(R, 0, 0) = X1 * X1 * (1 - C) + C;
    At(R, 0, 1) = X1 * Y1 * (1 - C) - Z1 * S;
    At(R, 0, 2) = X1 * Z1 * (1 - C) + Y1 * S;
    At(R, 1, 0) = Y1 * X1 * (1 - C) + Z1 * S;
    At(R, 1, 1) = Y1 * Y1 * (1 - C) + C;
    At(R, 1, 2) = Y1 * Z1 * (1 - C) - X1 * S;
    At(R, 2, 0) = X1 * Z1 * (1 - C) - Y1 * S;
    At(R, 2, 1) = Y1 * Z1 * (1 - C) + X1 * S;
    At(R, 2, 2) = Z1 * Z1 * (1 - C) + C;
    return R;
}

MatrixStruct PerspectiveMatrix(double FovY, double Aspect, double Near, double Far)
{
    const double HalfAngle = FovY / 2.0 * Pi / 180.0;
    const double Cotangent = std::cos(HalfAngle) / std::sin(HalfAngle);
    const double Depth = Far - Near;
    MatrixStruct P{};
    At(P, 0, 0) = Cotangent / Aspect;
    At(P, 1, 1) = Cotangent;
    At(P, 2, 2) = -(Far + Near) / Depth;
    At(P, 2, 3) = -2.0 * Near * Far / Depth;
    At(P, 3, 2) = -1.0;
    return P;
}

MatrixStruct LookAtMatrix(double EyeX, double EyeY, double EyeZ, double CenterX, double CenterY,
                          double CenterZ, double UpX, double UpY, double UpZ)
{
    double Forward[3] = {CenterX - EyeX, CenterY - EyeY, CenterZ - EyeZ};
    const double Up0[3] = {UpX, UpY, UpZ};
    Normalise(Forward);
    double Side[3];
    Cross(Forward, Up0, Side);
    Normalise(Side);
    double Up[3];
    Cross(Side, Forward, Up);
    MatrixStruct View = IdentityMatrix();
    for (int Column = 0; Column < 3; ++Column) {
        At(View, 0, Column) = Side[Column];
        At(View, 1, Column) = Up[Column];
        At(View, 2, Column) = -Forward[Column];
    }
    return Multiply(View, TranslationMatrix(-EyeX, -EyeY, -EyeZ));
}

void TransformPoint(const MatrixStruct &M, const double P[4], double Out[4])
{
    for (int Row = 0; Row < 4; ++Row)
        Out[Row] = M.M[Row] * P[0] + M.M[4 + Row] * P[1] + M.M[8 + Row] * P[2] +
                   M.M[12 + Row] * P[3];
}

void TransformNormal(const MatrixStruct &M, const double N[3], double Out[3])
{
    // The inverse of the upper 3 x 3 part by cofactors; a normal is a row vector times it.
    const double A = M.M[0], B = M.M[4], C = M.M[8];
    const double D = M.M[1], E = M.M[5], F = M.M[9];
    const double G = M.M[2], H = M.M[6], I = M.M[10];
    const double Co[3][3] = {
        {E * I - F * H, C * H - B * I, B * F - C * E},
        {F * G - D * I, A * I - C * G, C * D - A * F},
        {D * H - E * G, B * G - A * H, A * E - B * D},
    };
    const double Determinant = A * Co[0][0] + B * Co[1][0] + C * Co[2][0];
    const double Scale = Determinant != 0.0 ? 1.0 / Determinant : 0.0;
    for (int Column = 0; Column < 3; ++Column)
        Out[Column] = (N[0] * Co[0][Column] + N[1] * Co[1][Column] + N[2] * Co[2][Column]) * Scale;
}

void DefaultLights(LightStruct (&Lights)[LightCount])
{
    for (int i = 0; i < LightCount; ++i) {
        LightStruct &Light = Lights[i];
        Light.Enabled = false;
        SetColour(Light.Ambient, 0.0f, 0.0f, 0.0f, 1.0f);
        const float Level = i == 0 ? 1.0f : 0.0f;
        SetColour(Light.Diffuse, Level, Level, Level, 1.0f);
        SetColour(Light.Specular, Level, Level, Level, 1.0f);
        Light.Position[0] = 0.0;
        Light.Position[1] = 0.0;
        Light.Position[2] = 1.0;
        Light.Position[3] = 0.0;
    }
}

MaterialStateStruct DefaultMaterial()
{
    MaterialStateStruct Material;
    SetColour(Material.Ambient, 0.2f, 0.2f, 0.2f, 1.0f);
    SetColour(Material.Diffuse, 0.8f, 0.8f, 0.8f, 1.0f);
    SetColour(Material.Specular, 0.0f, 0.0f, 0.0f, 1.0f);
    SetColour(Material.Emission, 0.0f, 0.0f, 0.0f, 1.0f);
    Material.Shininess = 0.0f;
    return Material;
}

void LightVertex(const double Position[3], const double Normal[3],
                 const MaterialStateStruct &Material, const LightStruct (&Lights)[LightCount],
                 const float GlobalAmbient[4], float Colour[4])
{
    // c = e + a_global * a_material + sum over lights of
    //     a_light * a_material + (n . l) d_light * d_material
    //     + (n . l > 0) (n . h)^s s_light * s_material,
    // with l the unit vector to the light and h = l + (0, 0, 1) normalised (a viewer at infinity).
    // Attenuation and spotlights keep their start values and leave each term unscaled.
    double Sum[3];
    for (int c = 0; c < 3; ++c)
        Sum[c] = Material.Emission[c] + GlobalAmbient[c] * Material.Ambient[c];
    for (const LightStruct &Light : Lights) {
        if (!Light.Enabled)
            continue;
        double ToLight[3];
        for (int c = 0; c < 3; ++c)
            ToLight[c] = Light.Position[3] != 0.0
                             ? Light.Position[c] / Light.Position[3] - Position[c]
                             : Light.Position[c];
        Normalise(ToLight);
        const double Diffuse = std::max(Dot(Normal, ToLight), 0.0);
        double Specular = 0.0;
        if (Diffuse > 0.0) {
            double Half[3] = {ToLight[0], ToLight[1], ToLight[2] + 1.0};
            Normalise(Half);
            const double Facing = std::max(Dot(Normal, Half), 0.0);
            Specular = std::pow(Facing, static_cast<double>(Material.Shininess));
        }
        for (int c = 0; c < 3; ++c)
            Sum[c] += Light.Ambient[c] * Material.Ambient[c] +
                      Diffuse * Light.Diffuse[c] * Material.Diffuse[c] +
                      Specular * Light.Specular[c] * Material.Specular[c];
    }
    for (int c = 0; c < 3; ++c)
        Colour[c] = static_cast<float>(std::clamp(Sum[c], 0.0, 1.0));
    Colour[3] = std::clamp(Material.Diffuse[3], 0.0f, 1.0f);
}

LightingStateStruct DefaultLighting()
{
    LightingStateStruct Lighting;
    Lighting.Enabled = false;
    DefaultLights(Lighting.Lights);
    Lighting.Material = DefaultMaterial();
    SetColour(Lighting.GlobalAmbient, 0.2f, 0.2f, 0.2f, 1.0f);
    return Lighting;
}

EyeVertexStruct TransformAndLight(const MatrixStruct &ModelView, const double Object[3],
                                  const double Normal[3], const LightingStateStruct &Lighting,
                                  const float Colour[4])
{
    const double Point[4] = {Object[0], Object[1], Object[2], 1.0};
    double Eye[4];
    TransformPoint(ModelView, Point, Eye);
    EyeVertexStruct V;
    for (int i = 0; i < 3; ++i)
        V.Position[i] = Eye[i] / Eye[3];
    if (Lighting.Enabled) {
        double EyeNormal[3];
        TransformNormal(ModelView, Normal, EyeNormal);
        LightVertex(V.Position, EyeNormal, Lighting.Material, Lighting.Lights,
                    Lighting.GlobalAmbient, V.Colour);
    } else {
        std::copy(Colour, Colour + 4, V.Colour);
    }
    return V;
}
