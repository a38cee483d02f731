// The web edition draws with arithmetic of its own (platform/web). Here it is held against the
// desktop libraries under Mesa: GL's feedback mode hands back every triangle that the toolkit's
// sphere, the utility library's cylinder and an immediate-mode quad make, with its window
// position and its lit colour, and the web layer must make the same triangles, in the same order,
// with the same colours.
#include <GL/glu.h>
#include <GL/glut.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "Screen.h"
#include "platform/web/FixedFunction.h"
#include "platform/web/Shapes.h"
#include "render/Lighting.h"

namespace {

struct FeedbackVertexStruct {
    double X, Y, Z;
    double Colour[4];
};
using TriangleStruct = std::array<FeedbackVertexStruct, 3>;

bool Before(const FeedbackVertexStruct &A, const FeedbackVertexStruct &B)
{
    if (A.X != B.X)
        return A.X < B.X;
    if (A.Y != B.Y)
        return A.Y < B.Y;
    return A.Z < B.Z;
}

// The same triangle may start at any of its vertices: start it at the least one, keeping the
// winding, so that two lists can be compared in order.
TriangleStruct Canonical(TriangleStruct T)
{
    int First = 0;
    for (int i = 1; i < 3; ++i)
        if (Before(T[i], T[First]))
            First = i;
    std::rotate(T.begin(), T.begin() + First, T.end());
    return T;
}

// What Mesa draws for Draw, as feedback triangles in window coordinates with lit colours.
std::vector<TriangleStruct> DesktopTriangles(const std::function<void()> &Draw)
{
    static std::vector<GLfloat> Buffer(1 << 20);
    glFeedbackBuffer(static_cast<GLsizei>(Buffer.size()), GL_3D_COLOR, Buffer.data());
    glRenderMode(GL_FEEDBACK);
    Draw();
    const GLint Used = glRenderMode(GL_RENDER);
    EXPECT_GT(Used, 0) << "the feedback buffer overflowed or nothing was drawn";
    std::vector<TriangleStruct> Triangles;
    for (GLint i = 0; i < Used;) {
        const GLint Token = static_cast<GLint>(Buffer[i++]);
        EXPECT_EQ(Token, GL_POLYGON_TOKEN);
        if (Token != GL_POLYGON_TOKEN)
            break;
        const GLint Count = static_cast<GLint>(Buffer[i++]);
        EXPECT_EQ(Count, 3);
        TriangleStruct T;
        for (GLint v = 0; v < Count; ++v, i += 7) {
            if (v < 3)
                T[v] = {Buffer[i],
                        Buffer[i + 1],
                        Buffer[i + 2],
                        {Buffer[i + 3], Buffer[i + 4], Buffer[i + 5], Buffer[i + 6]}};
        }
        Triangles.push_back(Canonical(T));
    }
    return Triangles;
}

// The web layer's view of the same scene, read from the desktop library's state: matrices,
// viewport, the lighting (light positions already in eye coordinates, the front material) and the
// current colour.
struct WebSceneStruct {
    MatrixStruct ModelView, Projection;
    GLint Viewport[4];
    LightingStateStruct Lighting;
    float Colour[4];
};

WebSceneStruct ReadScene()
{
    WebSceneStruct S;
    glGetDoublev(GL_MODELVIEW_MATRIX, S.ModelView.M);
    glGetDoublev(GL_PROJECTION_MATRIX, S.Projection.M);
    glGetIntegerv(GL_VIEWPORT, S.Viewport);
    S.Lighting = DefaultLighting();
    S.Lighting.Enabled = glIsEnabled(GL_LIGHTING);
    for (int i = 0; i < LightCount; ++i) {
        LightStruct &L = S.Lighting.Lights[i];
        const GLenum Light = GL_LIGHT0 + i;
        L.Enabled = glIsEnabled(Light);
        glGetLightfv(Light, GL_AMBIENT, L.Ambient);
        glGetLightfv(Light, GL_DIFFUSE, L.Diffuse);
        glGetLightfv(Light, GL_SPECULAR, L.Specular);
        GLfloat Position[4];
        glGetLightfv(Light, GL_POSITION, Position);
        std::copy(Position, Position + 4, L.Position);
    }
    MaterialStateStruct &M = S.Lighting.Material;
    glGetMaterialfv(GL_FRONT, GL_AMBIENT, M.Ambient);
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, M.Diffuse);
    glGetMaterialfv(GL_FRONT, GL_SPECULAR, M.Specular);
    glGetMaterialfv(GL_FRONT, GL_EMISSION, M.Emission);
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &M.Shininess);
    glGetFloatv(GL_LIGHT_MODEL_AMBIENT, S.Lighting.GlobalAmbient);
    glGetFloatv(GL_CURRENT_COLOR, S.Colour);
    return S;
}

// The web layer's own transform and lighting, then the projection and viewport that the page's
// shader and WebGL apply.
FeedbackVertexStruct WebVertex(const WebSceneStruct &S, const ShapeVertexStruct &V)
{
    const double Object[3] = {V.Position[0], V.Position[1], V.Position[2]};
    const double Normal[3] = {V.Normal[0], V.Normal[1], V.Normal[2]};
    const EyeVertexStruct Eye = TransformAndLight(S.ModelView, Object, Normal, S.Lighting,
                                                  S.Colour);
    const double EyePoint[4] = {Eye.Position[0], Eye.Position[1], Eye.Position[2], 1.0};
    double Clip[4];
    TransformPoint(S.Projection, EyePoint, Clip);
    FeedbackVertexStruct Out;
    Out.X = S.Viewport[0] + (Clip[0] / Clip[3] + 1.0) * S.Viewport[2] / 2.0;
    Out.Y = S.Viewport[1] + (Clip[1] / Clip[3] + 1.0) * S.Viewport[3] / 2.0;
    Out.Z = (Clip[2] / Clip[3] + 1.0) / 2.0;
    std::copy(Eye.Colour, Eye.Colour + 4, Out.Colour);
    return Out;
}

std::vector<TriangleStruct> WebTriangles(const std::vector<ShapeStripStruct> &Strips)
{
    const WebSceneStruct S = ReadScene();
    std::vector<TriangleStruct> Triangles;
    for (const ShapeStripStruct &Strip : Strips) {
        std::vector<int> Indices;
        AssembleTriangles(Strip.Mode, static_cast<int>(Strip.Vertices.size()), Indices);
        for (std::size_t i = 0; i + 2 < Indices.size(); i += 3)
            Triangles.push_back(Canonical({WebVertex(S, Strip.Vertices[Indices[i]]),
                                           WebVertex(S, Strip.Vertices[Indices[i + 1]]),
                                           WebVertex(S, Strip.Vertices[Indices[i + 2]])}));
    }
    return Triangles;
}

void ExpectSameTriangles(const std::vector<TriangleStruct> &Desktop,
                         const std::vector<TriangleStruct> &Web)
{
    ASSERT_EQ(Web.size(), Desktop.size()) << "triangle count";
    int Reported = 0;
    for (std::size_t t = 0; t < Desktop.size() && Reported < 5; ++t)
        for (int v = 0; v < 3; ++v) {
            const FeedbackVertexStruct &D = Desktop[t][v];
            const FeedbackVertexStruct &W = Web[t][v];
            // A hundredth of a pixel, and half of one step of an 8-bit colour channel.
            bool Same = std::abs(D.X - W.X) < 0.01 && std::abs(D.Y - W.Y) < 0.01 &&
                        std::abs(D.Z - W.Z) < 1e-6;
            for (int c = 0; c < 4; ++c)
                Same = Same && std::abs(D.Colour[c] - W.Colour[c]) < 0.5 / 255.0;
            if (!Same && Reported++ < 5)
                ADD_FAILURE() << "triangle " << t << " vertex " << v << ": desktop (" << D.X << ", "
                              << D.Y << ", " << D.Z << ") colour (" << D.Colour[0] << ", "
                              << D.Colour[1] << ", " << D.Colour[2] << ", " << D.Colour[3]
                              << "), web (" << W.X << ", " << W.Y << ", " << W.Z << ") colour ("
                              << W.Colour[0] << ", " << W.Colour[1] << ", " << W.Colour[2] << ", "
                              << W.Colour[3] << ")";
        }
}

// The program's camera, lights and a material, with the solid placed and turned somewhere in view
// so that no triangle is clipped.
class WebLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        gluLookAt(2.0, 0.3, 0.5, 0.0, 0.0, 0.3, 0.0, 0.0, 1.0);
        PlaceLights();
        glTranslatef(0.05f, -0.1f, 0.25f);
        glRotatef(-23.0f, 1.0f, 0.0f, 0.0f);
        glRotatef(40.0f, 0.0f, 1.0f, 1.0f);
    }
    void TearDown() override { glPopMatrix(); }
};

struct SolidCase {
    double Radius;
    int Detail;
    const MaterialStruct *Material;
};

TEST_F(WebLayerTest, SpheresMatchTheToolkitsTriangleForTriangle)
{
    // The figure's joints at the lowest, the default and a high level of detail, gold and red.
    const SolidCase Cases[] = {
        {0.05, 3, &FigureMaterials.Ankle},
        {0.1, 13, &FigureMaterials.Hip},
        {0.08, 12, &FigureMaterials.Tibia},
        {0.2, 40, &FigureMaterials.Knee},
    };
    // One list for all, as the web layer keeps one: each solid reuses the strips of the last.
    std::vector<ShapeStripStruct> Strips;
    for (const SolidCase &Case : Cases) {
        SCOPED_TRACE(::testing::Message()
                     << "radius " << Case.Radius << ", " << Case.Detail << " slices and stacks");
        ApplyMaterial(*Case.Material);
        const auto Desktop = DesktopTriangles(
            [&] { glutSolidSphere(Case.Radius, Case.Detail, Case.Detail); });
        SphereStrips(Case.Radius, Case.Detail, Case.Detail, Strips);
        ExpectSameTriangles(Desktop, WebTriangles(Strips));
    }
}

TEST_F(WebLayerTest, CylindersAndConesMatchTheUtilityLibrarys)
{
    struct CylinderCase {
        double Base, Top, Height;
        int Slices, Stacks;
    };
    // A rod, a rod slimmed at its top as in the trail, the trunk, and a coarse cone.
    const CylinderCase Cases[] = {
        {0.02, 0.02, 0.3, 6, 6},
        {0.02, 0.016, 0.3, 6, 6},
        {0.1, 0.1, 0.2, 13, 13},
        {0.15, 0.0, 0.4, 3, 2},
    };
    std::vector<ShapeStripStruct> Strips;
    GLUquadric *Quadric = gluNewQuadric();
    gluQuadricNormals(Quadric, GLU_SMOOTH);
    ApplyMaterial(FigureMaterials.Femur);
    for (const CylinderCase &Case : Cases) {
        SCOPED_TRACE(::testing::Message()
                     << "base " << Case.Base << ", top " << Case.Top << ", height " << Case.Height);
        const auto Desktop = DesktopTriangles([&] {
            gluCylinder(Quadric, Case.Base, Case.Top, Case.Height, Case.Slices, Case.Stacks);
        });
        ASSERT_TRUE(
            CylinderStrips(Case.Base, Case.Top, Case.Height, Case.Slices, Case.Stacks, Strips));
        ExpectSameTriangles(Desktop, WebTriangles(Strips));
    }
    gluDeleteQuadric(Quadric);
}

// The four distinct corners of a list of triangles, in a fixed order.
std::vector<FeedbackVertexStruct> Corners(const std::vector<TriangleStruct> &Triangles)
{
    std::vector<FeedbackVertexStruct> Out;
    for (const TriangleStruct &T : Triangles)
        for (const FeedbackVertexStruct &V : T)
            if (std::none_of(Out.begin(), Out.end(), [&V](const FeedbackVertexStruct &W) {
                    return !Before(V, W) && !Before(W, V);
                }))
                Out.push_back(V);
    std::sort(Out.begin(), Out.end(), Before);
    return Out;
}

TEST_F(WebLayerTest, AQuadsCornersLandAndAreLitAsOnTheDesktop)
{
    // The floor without its picture: one quad, lit with whatever normal is current. Feedback
    // reports the quad split along one diagonal and the rasterizer fills it along the other
    // (see the next test), so here only its corners are compared.
    ApplyMaterial(FigureMaterials.Ankle);
    const float Normal[3] = {0.0f, 0.995f, 0.0995f};
    const float Corners4[4][3] = {
        {-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}};
    const auto Desktop = DesktopTriangles([&] {
        glNormal3fv(Normal);
        glBegin(GL_QUADS);
        for (const auto &C : Corners4)
            glVertex3fv(C);
        glEnd();
    });
    ShapeStripStruct Quad{GL_QUADS, {}};
    for (const auto &C : Corners4)
        Quad.Vertices.push_back({{C[0], C[1], C[2]}, {Normal[0], Normal[1], Normal[2]}});
    const auto DesktopCorners = Corners(Desktop);
    const auto WebCorners = Corners(WebTriangles({Quad}));
    ASSERT_EQ(DesktopCorners.size(), 4u);
    ExpectSameTriangles({{DesktopCorners[0], DesktopCorners[1], DesktopCorners[2]}},
                        {{WebCorners[0], WebCorners[1], WebCorners[2]}});
    ExpectSameTriangles({{DesktopCorners[1], DesktopCorners[2], DesktopCorners[3]}},
                        {{WebCorners[1], WebCorners[2], WebCorners[3]}});
}

// A quad whose first and third corners are red and the others black is red along the diagonal
// from the first corner to the third when it is split there, black when it is split along the
// other: the pixel at its middle tells which diagonal the desktop's rasterizer fills along, and
// the web layer's two triangles must share that edge.
TEST(WebShapesTest, AQuadIsSplitAlongTheDiagonalTheDesktopFills)
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glShadeModel(GL_SMOOTH);
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const float Corners4[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i) {
        glColor3f(i % 2 == 0 ? 1.0f : 0.0f, 0.0f, 0.0f);
        glVertex2fv(Corners4[i]);
    }
    glEnd();
    glutSwapBuffers();
    glFinish();
    GLint Viewport[4];
    glGetIntegerv(GL_VIEWPORT, Viewport);
    unsigned char Middle[3];
    ReadScreenPixel(Viewport[0] + Viewport[2] / 2, Viewport[1] + Viewport[3] / 2, Middle);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();

    ASSERT_TRUE(Middle[0] > 200 || Middle[0] < 55)
        << "the middle of the quad is neither red nor black: " << int(Middle[0]) << ", "
        << int(Middle[1]) << ", " << int(Middle[2]);
    const bool DesktopSplitsFromFirstToThird = Middle[0] > 200;

    std::vector<int> Indices;
    AssembleTriangles(GL_QUADS, 4, Indices);
    ASSERT_EQ(Indices.size(), 6u);
    int Shared = 0;
    for (int i = 0; i < 3; ++i)
        Shared += std::count(Indices.begin() + 3, Indices.end(), Indices[i]) > 0 ? 1 << Indices[i]
                                                                                 : 0;
    // The corners both triangles use, as bits: 0 and 2, or 1 and 3.
    EXPECT_EQ(Shared, DesktopSplitsFromFirstToThird ? 0b0101 : 0b1010)
        << "the desktop fills the quad along the diagonal from corner "
        << (DesktopSplitsFromFirstToThird ? "0 to 2" : "1 to 3");
}

TEST(WebShapesTest, RefusesWhatTheUtilityLibraryRefuses)
{
    std::vector<ShapeStripStruct> Strips;
    EXPECT_FALSE(CylinderStrips(0.1, 0.1, 0.2, 1, 4, Strips));
    EXPECT_FALSE(CylinderStrips(0.1, 0.1, 0.2, 4, 0, Strips));
    EXPECT_FALSE(CylinderStrips(-0.1, 0.1, 0.2, 4, 4, Strips));
    EXPECT_FALSE(CylinderStrips(0.0, 0.0, 0.0, 4, 4, Strips));
    EXPECT_TRUE(Strips.empty());
}

}  // namespace
