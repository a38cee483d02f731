// The arithmetic of the fixed-function pipeline that the web edition draws with: 4 x 4 matrices
// as the graphics library keeps them, and the lighting equation of OpenGL 1.1 evaluated at one
// vertex. No graphics calls, so a test can hold it against the desktop library.
#pragma once

// Column-major, as glLoadMatrix takes it: element (Row, Column) is M[Column * 4 + Row].
struct MatrixStruct {
    double M[16];
};

MatrixStruct IdentityMatrix();
MatrixStruct Multiply(const MatrixStruct &A, const MatrixStruct &B);
MatrixStruct TranslationMatrix(double X, double Y, double Z);
// Angle in degrees about the axis (X, Y, Z), which need not be of unit length.
MatrixStruct RotationMatrix(double Angle, double X, double Y, double Z);
MatrixStruct PerspectiveMatrix(double FovY, double Aspect, double Near, double Far);
MatrixStruct LookAtMatrix(double EyeX, double EyeY, double EyeZ, double CenterX, double CenterY,
                          double CenterZ, double UpX, double UpY, double UpZ);

// M times the point (P, W); Out has four elements.
void TransformPoint(const MatrixStruct &M, const double P[4], double Out[4]);
// A normal goes through the inverse transpose of the upper 3 x 3 part. It is not normalised
// afterwards, as the library leaves it when normalising is off.
void TransformNormal(const MatrixStruct &M, const double N[3], double Out[3]);

struct LightStruct {
    bool Enabled;
    float Ambient[4];
    float Diffuse[4];
    float Specular[4];
    // In eye coordinates, as the modelview matrix placed it when it was set.
    double Position[4];
};

struct MaterialStateStruct {
    float Ambient[4];
    float Diffuse[4];
    float Specular[4];
    float Emission[4];
    float Shininess;
};

constexpr int LightCount = 8;

// The library's start values: light 0 white, the others black, all at (0, 0, 1, 0); the
// material grey and dull.
void DefaultLights(LightStruct (&Lights)[LightCount]);
MaterialStateStruct DefaultMaterial();

// What lights a vertex: the switch, the lights and the front material (lighting is one-sided),
// and the light model's ambient colour.
struct LightingStateStruct {
    bool Enabled;
    LightStruct Lights[LightCount];
    MaterialStateStruct Material;
    float GlobalAmbient[4];
};

// The library's start values: lighting off, the lights and the material as above, and a dim grey
// ambient light.
LightingStateStruct DefaultLighting();

// A vertex after the modelview matrix and the lighting: where it is in eye coordinates and its
// colour.
struct EyeVertexStruct {
    double Position[3];
    float Colour[4];
};

// Takes the point Object with the normal Normal (both in object coordinates) through ModelView,
// and gives it the lit colour when lighting is on, the current colour Colour when it is off.
EyeVertexStruct TransformAndLight(const MatrixStruct &ModelView, const double Object[3],
                                  const double Normal[3], const LightingStateStruct &Lighting,
                                  const float Colour[4]);

// The colour of a vertex at Position (eye coordinates, W = 1) with normal Normal (eye
// coordinates), lit by the enabled lights with an infinitely distant viewer and one-sided
// lighting. Colour is RGBA, each part clamped to [0, 1]; alpha is the material's diffuse alpha.
void LightVertex(const double Position[3], const double Normal[3],
                 const MaterialStateStruct &Material, const LightStruct (&Lights)[LightCount],
                 const float GlobalAmbient[4], float Colour[4]);
