// The part of OpenGL 1.1, GLU and GLUT that the drawing code calls, on WebGL 2. Immediate-mode
// vertices are transformed to eye coordinates and lit here, per vertex, with the fixed-function
// arithmetic of FixedFunction; triangles gather in one batch that goes to the page whenever a
// piece of state the page holds is about to change, and at the end of the frame.
#include <GL/gl.h>
#include <GL/glu.h>
#include <GL/glut.h>

#include <algorithm>
#include <vector>

#include "platform/web/FixedFunction.h"
#include "platform/web/Gl.h"
#include "platform/web/Shapes.h"
#include "platform/web/WebGl.h"

namespace {

struct BatchVertexStruct {
    float Position[3];
    float Colour[4];
    float TexCoord[2];
};

// Everything the layer keeps between calls: the library's state where the drawing code relies
// on it, with its start values; the primitive between glBegin and glEnd; and the triangles
// waiting for the page.
struct WebGlLayerStruct {
    std::vector<MatrixStruct> ModelView{IdentityMatrix()};
    std::vector<MatrixStruct> Projection{IdentityMatrix()};
    GLenum MatrixMode = GL_MODELVIEW;
    float Normal[3] = {0.0f, 0.0f, 1.0f};
    float TexCoord[2] = {0.0f, 0.0f};
    float Colour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    LightingStateStruct Lighting = DefaultLighting();
    bool Texture2D = false;
    GLenum TextureMode = GL_MODULATE;
    GLuint BoundTexture = 0;
    // Whether each texture name has an image; one without is as if texturing were off.
    std::vector<bool> TextureHasImage{false};

    // The primitive between glBegin and glEnd.
    GLenum PrimitiveMode = GL_POINTS;
    std::vector<BatchVertexStruct> PrimitiveVertices;
    std::vector<int> PrimitiveIndices;

    // Triangles waiting to be drawn, and the texture they are drawn with (0: none).
    std::vector<BatchVertexStruct> Batch;
    int BatchTexture = 0;
    int BatchTextureMode = 0;

    // The bytes of each batch of the last frame, by its place in the frame (counted from the
    // last glClear). A still camera draws the floor, most of a frame's triangles, with the same
    // bytes frame after frame; the page then draws them from the buffer it holds.
    std::vector<std::vector<unsigned char>> LastBatches;
    int BatchesThisFrame = 0;

    // The last solids' strips: the next sphere or cylinder reuses their storage, so that a frame
    // allocates nothing once it has seen its sizes.
    std::vector<ShapeStripStruct> LastSphere;
    std::vector<ShapeStripStruct> LastCylinder;
};

WebGlLayerStruct Layer;

std::vector<MatrixStruct> &CurrentStack()
{
    return Layer.MatrixMode == GL_PROJECTION ? Layer.Projection : Layer.ModelView;
}

MatrixStruct &CurrentMatrix()
{
    return CurrentStack().back();
}

void Flush()
{
    if (Layer.Batch.empty())
        return;
    float Projection[16];
    for (int i = 0; i < 16; ++i)
        Projection[i] = static_cast<float>(Layer.Projection.back().M[i]);
    const int Slot = Layer.BatchesThisFrame++;
    if (Layer.LastBatches.size() <= static_cast<std::size_t>(Slot))
        Layer.LastBatches.resize(Slot + 1);
    std::vector<unsigned char> &Last = Layer.LastBatches[Slot];
    const auto *Bytes = reinterpret_cast<const unsigned char *>(Layer.Batch.data());
    const std::size_t Size = Layer.Batch.size() * sizeof(BatchVertexStruct);
    const bool Upload = Last.size() != Size || !std::equal(Last.begin(), Last.end(), Bytes);
    if (Upload)
        Last.assign(Bytes, Bytes + Size);
    WebGlDrawTriangles(Slot, &Layer.Batch[0].Position[0], static_cast<int>(Layer.Batch.size() / 3),
                       Upload ? 1 : 0, Projection, Layer.BatchTexture, Layer.BatchTextureMode);
    Layer.Batch.clear();
}

// A change to the projection reaches the page with the next batch; the waiting one keeps the old.
void BeforeMatrixChange()
{
    if (Layer.MatrixMode == GL_PROJECTION)
        Flush();
}

void MultiplyCurrent(const MatrixStruct &M)
{
    BeforeMatrixChange();
    MatrixStruct &Current = CurrentMatrix();
    Current = Multiply(Current, M);
}

int TextureInUse()
{
    const GLuint Name = Layer.BoundTexture;
    const bool HasImage = Name < Layer.TextureHasImage.size() && Layer.TextureHasImage[Name];
    return Layer.Texture2D && HasImage ? static_cast<int>(Name) : 0;
}

BatchVertexStruct EyeVertex(float X, float Y, float Z, const float Normal[3])
{
    const double Object[3] = {X, Y, Z};
    const double ObjectNormal[3] = {Normal[0], Normal[1], Normal[2]};
    const EyeVertexStruct Eye = TransformAndLight(Layer.ModelView.back(), Object, ObjectNormal,
                                                  Layer.Lighting, Layer.Colour);
    BatchVertexStruct V;
    for (int i = 0; i < 3; ++i)
        V.Position[i] = static_cast<float>(Eye.Position[i]);
    std::copy(Eye.Colour, Eye.Colour + 4, V.Colour);
    V.TexCoord[0] = Layer.TexCoord[0];
    V.TexCoord[1] = Layer.TexCoord[1];
    return V;
}

// Turns the vertices of one primitive into batch triangles.
void EmitPrimitive(GLenum Mode, const std::vector<BatchVertexStruct> &Vertices)
{
    const int Texture = TextureInUse();
    const int TextureMode = Texture ? static_cast<int>(Layer.TextureMode) : 0;
    if (!Layer.Batch.empty() &&
        (Texture != Layer.BatchTexture || TextureMode != Layer.BatchTextureMode))
        Flush();
    Layer.BatchTexture = Texture;
    Layer.BatchTextureMode = TextureMode;
    Layer.PrimitiveIndices.clear();
    AssembleTriangles(Mode, static_cast<int>(Vertices.size()), Layer.PrimitiveIndices);
    for (const int Index : Layer.PrimitiveIndices)
        Layer.Batch.push_back(Vertices[Index]);
}

void MaterialColour(float (&Colour)[4], const GLfloat *Params)
{
    for (int i = 0; i < 4; ++i)
        Colour[i] = Params[i];
}

// Lighting, the lights and texturing are ours to apply; depth test and blending are the page's.
void SetCapability(GLenum Capability, bool On)
{
    if (Capability == GL_LIGHTING) {
        Layer.Lighting.Enabled = On;
    } else if (Capability >= GL_LIGHT0 && Capability < GL_LIGHT0 + LightCount) {
        Layer.Lighting.Lights[Capability - GL_LIGHT0].Enabled = On;
    } else if (Capability == GL_TEXTURE_2D) {
        Layer.Texture2D = On;
    } else if (Capability == GL_DEPTH_TEST || Capability == GL_BLEND) {
        Flush();
        WebGlCapability(static_cast<int>(Capability), On ? 1 : 0);
    }
}

}  // namespace

// The utility library declares its quadric and leaves it to the implementation. The figure's are
// always filled with smooth normals, so all one holds is its error callback.
class GLUquadric {
public:
    void (*ErrorCallback)(GLenum) = nullptr;
};

void ResetWebGlLayer()
{
    Layer = WebGlLayerStruct();
}

// Matrices.

void glMatrixMode(GLenum Mode)
{
    Layer.MatrixMode = Mode;
}

void glLoadIdentity()
{
    BeforeMatrixChange();
    CurrentMatrix() = IdentityMatrix();
}

void glPushMatrix()
{
    std::vector<MatrixStruct> &Stack = CurrentStack();
    Stack.push_back(Stack.back());
}

void glPopMatrix()
{
    BeforeMatrixChange();
    std::vector<MatrixStruct> &Stack = CurrentStack();
    // As the library does, a pop of the last matrix is an error that changes nothing.
    if (Stack.size() > 1)
        Stack.pop_back();
}

void glTranslatef(GLfloat X, GLfloat Y, GLfloat Z)
{
    MultiplyCurrent(TranslationMatrix(X, Y, Z));
}

void glRotatef(GLfloat Angle, GLfloat X, GLfloat Y, GLfloat Z)
{
    MultiplyCurrent(RotationMatrix(Angle, X, Y, Z));
}

void gluPerspective(GLdouble FovY, GLdouble Aspect, GLdouble Near, GLdouble Far)
{
    MultiplyCurrent(PerspectiveMatrix(FovY, Aspect, Near, Far));
}

void gluLookAt(GLdouble EyeX, GLdouble EyeY, GLdouble EyeZ, GLdouble CenterX, GLdouble CenterY,
               GLdouble CenterZ, GLdouble UpX, GLdouble UpY, GLdouble UpZ)
{
    MultiplyCurrent(LookAtMatrix(EyeX, EyeY, EyeZ, CenterX, CenterY, CenterZ, UpX, UpY, UpZ));
}

// Immediate mode.

void glBegin(GLenum Mode)
{
    Layer.PrimitiveMode = Mode;
    Layer.PrimitiveVertices.clear();
}

void glEnd()
{
    EmitPrimitive(Layer.PrimitiveMode, Layer.PrimitiveVertices);
    Layer.PrimitiveVertices.clear();
}

void glNormal3f(GLfloat X, GLfloat Y, GLfloat Z)
{
    Layer.Normal[0] = X;
    Layer.Normal[1] = Y;
    Layer.Normal[2] = Z;
}

void glTexCoord2f(GLfloat S, GLfloat T)
{
    Layer.TexCoord[0] = S;
    Layer.TexCoord[1] = T;
}

void glVertex3f(GLfloat X, GLfloat Y, GLfloat Z)
{
    Layer.PrimitiveVertices.push_back(EyeVertex(X, Y, Z, Layer.Normal));
}

// Lights and materials.

void glLightfv(GLenum Light, GLenum Name, const GLfloat *Params)
{
    if (Light < GL_LIGHT0 || Light >= GL_LIGHT0 + LightCount)
        return;
    LightStruct &L = Layer.Lighting.Lights[Light - GL_LIGHT0];
    switch (Name) {
    case GL_AMBIENT:
        MaterialColour(L.Ambient, Params);
        break;
    case GL_DIFFUSE:
        MaterialColour(L.Diffuse, Params);
        break;
    case GL_SPECULAR:
        MaterialColour(L.Specular, Params);
        break;
    case GL_POSITION: {
        // Kept in eye coordinates, where the modelview matrix puts it now.
        const double Object[4] = {Params[0], Params[1], Params[2], Params[3]};
        TransformPoint(Layer.ModelView.back(), Object, L.Position);
        break;
    }
    default:
        break;
    }
}

void glMaterialfv(GLenum Face, GLenum Name, const GLfloat *Params)
{
    // Lighting is one-sided, so only the front material is ever used.
    if (Face != GL_FRONT && Face != GL_FRONT_AND_BACK)
        return;
    MaterialStateStruct &M = Layer.Lighting.Material;
    switch (Name) {
    case GL_AMBIENT:
        MaterialColour(M.Ambient, Params);
        break;
    case GL_DIFFUSE:
        MaterialColour(M.Diffuse, Params);
        break;
    case GL_AMBIENT_AND_DIFFUSE:
        MaterialColour(M.Ambient, Params);
        MaterialColour(M.Diffuse, Params);
        break;
    case GL_SPECULAR:
        MaterialColour(M.Specular, Params);
        break;
    case GL_EMISSION:
        MaterialColour(M.Emission, Params);
        break;
    case GL_SHININESS:
        M.Shininess = Params[0];
        break;
    default:
        break;
    }
}

void glShadeModel(GLenum Mode)
{
    // Colours are always interpolated across a triangle: only smooth shading is drawn.
    static_cast<void>(Mode);
}

// Switches and fragment state.

void glEnable(GLenum Capability)
{
    SetCapability(Capability, true);
}

void glDisable(GLenum Capability)
{
    SetCapability(Capability, false);
}

void glDepthMask(GLboolean Flag)
{
    Flush();
    WebGlDepthMask(Flag ? 1 : 0);
}

void glBlendFunc(GLenum Source, GLenum Destination)
{
    Flush();
    WebGlBlendFunc(static_cast<int>(Source), static_cast<int>(Destination));
}

void glClearColor(GLclampf R, GLclampf G, GLclampf B, GLclampf A)
{
    WebGlClearColor(R, G, B, A);
}

void glClear(GLbitfield Mask)
{
    Flush();
    Layer.BatchesThisFrame = 0;
    WebGlClear(static_cast<int>(Mask));
}

void glViewport(GLint X, GLint Y, GLsizei Width, GLsizei Height)
{
    Flush();
    WebGlViewport(X, Y, Width, Height);
}

void glHint(GLenum Target, GLenum Mode)
{
    // WebGL always interpolates in perspective, the nicest there is.
    static_cast<void>(Target);
    static_cast<void>(Mode);
}

// Textures.

void glGenTextures(GLsizei Count, GLuint *Names)
{
    for (GLsizei i = 0; i < Count; ++i) {
        Names[i] = static_cast<GLuint>(Layer.TextureHasImage.size());
        Layer.TextureHasImage.push_back(false);
    }
}

void glBindTexture(GLenum Target, GLuint Name)
{
    static_cast<void>(Target);
    Layer.BoundTexture = Name;
    if (Name >= Layer.TextureHasImage.size())
        Layer.TextureHasImage.resize(Name + 1, false);
    WebGlBindTexture(static_cast<int>(Name));
}

void glTexParameteri(GLenum Target, GLenum Name, GLint Value)
{
    static_cast<void>(Target);
    Flush();
    WebGlTexParameter(static_cast<int>(Name), Value);
}

void glTexEnvf(GLenum Target, GLenum Name, GLfloat Value)
{
    if (Target == GL_TEXTURE_ENV && Name == GL_TEXTURE_ENV_MODE)
        Layer.TextureMode = static_cast<GLenum>(Value);
}

void glPixelStorei(GLenum Name, GLint Value)
{
    WebGlPixelStore(static_cast<int>(Name), Value);
}

void glTexImage2D(GLenum Target, GLint Level, GLint InternalFormat, GLsizei Width, GLsizei Height,
                  GLint Border, GLenum Format, GLenum Type, const GLvoid *Pixels)
{
    static_cast<void>(Target);
    static_cast<void>(InternalFormat);
    static_cast<void>(Border);
    static_cast<void>(Type);
    if (Level != 0)
        return;
    Flush();
    WebGlTexImage(static_cast<int>(Format), Width, Height,
                  static_cast<const unsigned char *>(Pixels));
    Layer.TextureHasImage[Layer.BoundTexture] = Width > 0 && Height > 0;
}

// Quadrics.

GLUquadric *gluNewQuadric()
{
    return new GLUquadric;
}

void gluDeleteQuadric(GLUquadric *Quadric)
{
    delete Quadric;
}

void gluQuadricCallback(GLUquadric *Quadric, GLenum Which, _GLUfuncptr Callback)
{
    if (Which == GLU_ERROR)
        Quadric->ErrorCallback = reinterpret_cast<void (*)(GLenum)>(Callback);
}

// The figure's quadrics are always filled with smooth normals, as the drawing code asks.
void gluQuadricDrawStyle(GLUquadric *Quadric, GLenum Style)
{
    static_cast<void>(Quadric);
    static_cast<void>(Style);
}

void gluQuadricNormals(GLUquadric *Quadric, GLenum Normals)
{
    static_cast<void>(Quadric);
    static_cast<void>(Normals);
}

void gluCylinder(GLUquadric *Quadric, GLdouble Base, GLdouble Top, GLdouble Height, GLint Slices,
                 GLint Stacks)
{
    std::vector<ShapeStripStruct> &Strips = Layer.LastCylinder;
    if (!CylinderStrips(Base, Top, Height, Slices, Stacks, Strips)) {
        if (Quadric->ErrorCallback)
            Quadric->ErrorCallback(GLU_INVALID_VALUE);
        return;
    }
    // Drawn in immediate mode, so the last normal stays the current one, as it does on the
    // desktop; the floor is lit with it when it has no picture.
    for (const ShapeStripStruct &Strip : Strips) {
        glBegin(Strip.Mode);
        for (const ShapeVertexStruct &V : Strip.Vertices) {
            glNormal3f(V.Normal[0], V.Normal[1], V.Normal[2]);
            glVertex3f(V.Position[0], V.Position[1], V.Position[2]);
        }
        glEnd();
    }
}

const GLubyte *gluErrorString(GLenum Error)
{
    const char *Text = "unknown error";
    switch (Error) {
    case GLU_INVALID_ENUM:
        Text = "invalid enumerant";
        break;
    case GLU_INVALID_VALUE:
        Text = "invalid value";
        break;
    case GLU_OUT_OF_MEMORY:
        Text = "out of memory";
        break;
    default:
        break;
    }
    return reinterpret_cast<const GLubyte *>(Text);
}

// The toolkit's drawing calls.

void glutSolidSphere(GLdouble Radius, GLint Slices, GLint Stacks)
{
    std::vector<ShapeStripStruct> &Strips = Layer.LastSphere;
    SphereStrips(Radius, Slices, Stacks, Strips);
    // The toolkit draws from arrays, which leave the current normal as it was.
    for (const ShapeStripStruct &Strip : Strips) {
        Layer.PrimitiveVertices.clear();
        for (const ShapeVertexStruct &V : Strip.Vertices)
            Layer.PrimitiveVertices.push_back(
                EyeVertex(V.Position[0], V.Position[1], V.Position[2], V.Normal));
        EmitPrimitive(Strip.Mode, Layer.PrimitiveVertices);
    }
    Layer.PrimitiveVertices.clear();
}

void glutSwapBuffers()
{
    // The browser shows the canvas once the frame's callback returns; all of it must be drawn.
    Flush();
}
