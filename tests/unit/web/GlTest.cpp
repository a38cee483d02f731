// The web edition's drawing layer built for this machine, with a recording stand-in for the page:
// what reaches the page, and when. The layer keeps triangles back and hands them over in batches;
// a batch must be drawn before the page's state under it changes, and drawn with the projection
// and texture it was made under. Lit colours come from the lighting equation of OpenGL 1.1.
#include <GL/gl.h>
#include <GL/glu.h>
#include <GL/glut.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/web/Gl.h"
#include "support/RecordingWebGl.h"

namespace {

class WebGlLayerTest : public ::testing::Test {
protected:
    void SetUp() override { Restart(); }

    static void Restart()
    {
        ResetWebGlLayer();
        ClearWebGlCalls();
    }
};

std::string Call(const char *Name, std::vector<double> Arguments)
{
    WebGlCallStruct Call;
    Call.Name = Name;
    Call.Arguments = std::move(Arguments);
    return Describe(Call);
}

std::string Draw(int Triangles, GLuint Texture = 0, GLenum TextureMode = 0)
{
    return Call("DrawTriangles", {static_cast<double>(Triangles), static_cast<double>(Texture),
                                  static_cast<double>(TextureMode)});
}

std::vector<std::string> DrawsOnly(const std::vector<WebGlCallStruct> &Calls)
{
    std::vector<std::string> Draws;
    for (const WebGlCallStruct &C : Calls)
        if (C.Name == "DrawTriangles")
            Draws.push_back(Describe(C));
    return Draws;
}

// One triangle with its first corner at Corner, all three with the normal Normal.
void DrawTriangle(const float Normal[3], const float Corner[3])
{
    glNormal3f(Normal[0], Normal[1], Normal[2]);
    glBegin(GL_TRIANGLES);
    glVertex3f(Corner[0], Corner[1], Corner[2]);
    glVertex3f(Corner[0] + 1.0f, Corner[1], Corner[2]);
    glVertex3f(Corner[0], Corner[1] + 1.0f, Corner[2]);
    glEnd();
}

void DrawTriangle()
{
    const float Normal[3] = {0.0f, 0.0f, 1.0f};
    const float Corner[3] = {0.0f, 0.0f, -2.0f};
    DrawTriangle(Normal, Corner);
}

// The projection matrix a translation along x makes, column-major.
std::vector<float> ShiftedProjection(float X)
{
    std::vector<float> M = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    M[12] = X;
    return M;
}

void InProjection(const std::function<void()> &Change)
{
    glMatrixMode(GL_PROJECTION);
    Change();
    glMatrixMode(GL_MODELVIEW);
}

// A still camera draws the floor with the same vertices frame after frame: the page draws those
// from the buffer it keeps, and anything that moves is sent again.
TEST_F(WebGlLayerTest, ABatchAsInTheLastFrameIsDrawnFromThePageBuffer)
{
    const float Normal[3] = {0.0f, 0.0f, 1.0f};
    // Two batches, parted by a change of the blend function; the second's triangle at Z.
    const auto Frame = [&](float Z) {
        ClearWebGlCalls();
        glClear(GL_COLOR_BUFFER_BIT);
        const float First[3] = {0.0f, 0.0f, -2.0f};
        DrawTriangle(Normal, First);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        const float Second[3] = {0.0f, 0.0f, Z};
        DrawTriangle(Normal, Second);
        glutSwapBuffers();
        std::vector<WebGlCallStruct> Draws;
        for (const WebGlCallStruct &C : WebGlCalls)
            if (C.Name == "DrawTriangles")
                Draws.push_back(C);
        return Draws;
    };
    const auto Sent = [](const std::vector<WebGlCallStruct> &Draws) {
        std::vector<bool> Flags;
        for (const WebGlCallStruct &D : Draws)
            Flags.push_back(D.Uploaded);
        return Flags;
    };
    const auto SecondZ = [](const std::vector<WebGlCallStruct> &Draws) {
        return Draws.at(1).Vertices.at(0).Position[2];
    };

    const std::vector<WebGlCallStruct> Start = Frame(-3.0f);
    EXPECT_EQ(Sent(Start), (std::vector<bool>{true, true}));
    const std::vector<WebGlCallStruct> Again = Frame(-3.0f);
    EXPECT_EQ(Sent(Again), (std::vector<bool>{false, false}));
    EXPECT_FLOAT_EQ(SecondZ(Again), -3.0f);
    const std::vector<WebGlCallStruct> Moved = Frame(-4.0f);
    EXPECT_EQ(Sent(Moved), (std::vector<bool>{false, true}));
    EXPECT_FLOAT_EQ(SecondZ(Moved), -4.0f);
}

TEST_F(WebGlLayerTest, PendingTrianglesAreDrawnBeforeThePageStateChanges)
{
    struct PageStateCase {
        const char *What;
        std::function<void()> Before;  // the state the first triangle is drawn in
        std::function<void()> Change;  // between the two triangles
        std::vector<std::string> Calls;
        // The projection each batch is drawn with: a translation along x.
        std::vector<float> ProjectionShifts;
    };
    const auto Nothing = [] {};
    const auto Shift = [] { glTranslatef(0.25f, 0.0f, 0.0f); };
    const PageStateCase Cases[] = {
        {"blend function",
         Nothing,
         [] { glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); },
         {Draw(1), Call("BlendFunc", {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}), Draw(1)},
         {0.0f, 0.0f}},
        {"depth mask",
         Nothing,
         [] { glDepthMask(GL_FALSE); },
         {Draw(1), Call("DepthMask", {0}), Draw(1)},
         {0.0f, 0.0f}},
        {"depth test switched on",
         Nothing,
         [] { glEnable(GL_DEPTH_TEST); },
         {Draw(1), Call("Capability", {GL_DEPTH_TEST, 1}), Draw(1)},
         {0.0f, 0.0f}},
        {"depth test switched off",
         [] { glEnable(GL_DEPTH_TEST); },
         [] { glDisable(GL_DEPTH_TEST); },
         {Draw(1), Call("Capability", {GL_DEPTH_TEST, 0}), Draw(1)},
         {0.0f, 0.0f}},
        {"blending switched on",
         Nothing,
         [] { glEnable(GL_BLEND); },
         {Draw(1), Call("Capability", {GL_BLEND, 1}), Draw(1)},
         {0.0f, 0.0f}},
        {"viewport",
         Nothing,
         [] { glViewport(0, 0, 800, 600); },
         {Draw(1), Call("Viewport", {0, 0, 800, 600}), Draw(1)},
         {0.0f, 0.0f}},
        {"clear",
         Nothing,
         [] { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); },
         {Draw(1), Call("Clear", {GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT}), Draw(1)},
         {0.0f, 0.0f}},
        {"projection multiplied",
         Nothing,
         [&] { InProjection(Shift); },
         {Draw(1), Draw(1)},
         {0.0f, 0.25f}},
        {"projection popped",
         [&] {
             InProjection([&] {
                 glPushMatrix();
                 Shift();
             });
         },
         [] { InProjection(glPopMatrix); },
         {Draw(1), Draw(1)},
         {0.25f, 0.0f}},
        {"projection reloaded",
         [&] { InProjection(Shift); },
         [] { InProjection(glLoadIdentity); },
         {Draw(1), Draw(1)},
         {0.25f, 0.0f}},
        // The modelview matrix and lighting are the layer's own: the batch goes on.
        {"modelview moved, lighting switched on",
         Nothing,
         [] {
             glPushMatrix();
             glRotatef(30.0f, 0.0f, 0.0f, 1.0f);
             glLoadIdentity();
             glPopMatrix();
             glEnable(GL_LIGHTING);
         },
         {Draw(2)},
         {0.0f}},
    };
    for (const PageStateCase &Case : Cases) {
        SCOPED_TRACE(Case.What);
        Restart();
        Case.Before();
        ClearWebGlCalls();
        DrawTriangle();
        Case.Change();
        DrawTriangle();
        glutSwapBuffers();
        EXPECT_EQ(Describe(WebGlCalls), Case.Calls);
        std::vector<std::vector<float>> Projections, Expected;
        for (const WebGlCallStruct &C : WebGlCalls)
            if (C.Name == "DrawTriangles")
                Projections.push_back(C.Projection);
        for (const float X : Case.ProjectionShifts)
            Expected.push_back(ShiftedProjection(X));
        EXPECT_EQ(Projections, Expected);
    }
}

struct TextureDrawStruct {
    int Triangles;
    int Picture;
    GLenum Mode;
};

TEST_F(WebGlLayerTest, TextureStateStartsANewBatch)
{
    // Two names with a picture each, and one without.
    GLuint Names[3];
    const auto MakeTextures = [&] {
        glGenTextures(3, Names);
        const unsigned char Pixel[3] = {200, 100, 50};
        for (int i = 0; i < 2; ++i) {
            glBindTexture(GL_TEXTURE_2D, Names[i]);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, Pixel);
        }
        glBindTexture(GL_TEXTURE_2D, Names[0]);
    };
    const auto Decal = [] { glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL); };
    const auto Modulate = [] { glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE); };
    const auto On = [] { glEnable(GL_TEXTURE_2D); };
    struct TextureCase {
        const char *What;
        std::function<void()> Before;
        std::function<void()> Change;
        // The draws: triangles, picture (0 none, 1 the first, 2 the second) and texture mode.
        std::vector<TextureDrawStruct> Draws;
    };
    const TextureCase Cases[] = {
        {"texturing switched on", [] {}, On, {{1, 0, 0}, {1, 1, GL_MODULATE}}},
        {"texturing switched off",
         On,
         [] { glDisable(GL_TEXTURE_2D); },
         {{1, 1, GL_MODULATE}, {1, 0, 0}}},
        {"the other picture bound",
         On,
         [&] { glBindTexture(GL_TEXTURE_2D, Names[1]); },
         {{1, 1, GL_MODULATE}, {1, 2, GL_MODULATE}}},
        {"a name without a picture bound, as if texturing were off",
         On,
         [&] { glBindTexture(GL_TEXTURE_2D, Names[2]); },
         {{1, 1, GL_MODULATE}, {1, 0, 0}}},
        {"decal mode", On, Decal, {{1, 1, GL_MODULATE}, {1, 1, GL_DECAL}}},
        {"modulate mode",
         [&] {
             On();
             Decal();
         },
         Modulate,
         {{1, 1, GL_DECAL}, {1, 1, GL_MODULATE}}},
        // Nothing the page draws with changes: the batch goes on.
        {"the same picture bound again",
         On,
         [&] { glBindTexture(GL_TEXTURE_2D, Names[0]); },
         {{2, 1, GL_MODULATE}}},
        {"the mode changed while texturing is off", [] {}, Decal, {{2, 0, 0}}},
    };
    for (const TextureCase &Case : Cases) {
        SCOPED_TRACE(Case.What);
        Restart();
        MakeTextures();
        std::vector<std::string> Expected;
        for (const TextureDrawStruct &D : Case.Draws)
            Expected.push_back(Draw(D.Triangles, D.Picture ? Names[D.Picture - 1] : 0, D.Mode));
        Case.Before();
        ClearWebGlCalls();
        DrawTriangle();
        Case.Change();
        DrawTriangle();
        glutSwapBuffers();
        EXPECT_EQ(DrawsOnly(WebGlCalls), Expected);
    }
}

// With lighting on and only light 0 and the material at their start values (diffuse 1 and 0.8,
// the light model's ambient 0.2 on the material's 0.2, no specular colour), a vertex whose normal
// makes the angle a with the direction to the light is 0.04 + 0.8 cos a in each channel.
double GreyLevel(double CosAngle)
{
    return 0.04 + 0.8 * CosAngle;
}

void ExpectColour(const float (&Actual)[4], const std::vector<double> &Expected)
{
    bool Same = true;
    for (int c = 0; c < 4; ++c)
        Same = Same && std::abs(Actual[c] - Expected[c]) < 1e-5;
    if (!Same)
        ADD_FAILURE() << "colour (" << Actual[0] << ", " << Actual[1] << ", " << Actual[2] << ", "
                      << Actual[3] << "), expected (" << Expected[0] << ", " << Expected[1] << ", "
                      << Expected[2] << ", " << Expected[3] << ")";
}

// The colour the page is given for the first corner of a triangle drawn now.
RecordedVertexStruct DrawnCorner(const float Normal[3], const float Corner[3])
{
    ClearWebGlCalls();
    DrawTriangle(Normal, Corner);
    glutSwapBuffers();
    if (WebGlCalls.empty() || WebGlCalls.back().Vertices.empty()) {
        ADD_FAILURE() << "nothing drawn";
        return {};
    }
    return WebGlCalls.back().Vertices[0];
}

TEST_F(WebGlLayerTest, ALightStaysWhereTheModelviewPlacedIt)
{
    struct LightCase {
        const char *What;
        // Places light 0 and leaves the modelview matrix the triangle is drawn with.
        std::function<void()> Place;
        float Normal[3];
        float Corner[3];
        double CosAngle;
    };
    const auto SetPosition = [](float X, float Y, float Z, float W) {
        const GLfloat Position[4] = {X, Y, Z, W};
        glLightfv(GL_LIGHT0, GL_POSITION, Position);
    };
    const LightCase Cases[] = {
        // A quarter turn about x takes +y to +z, the normal's direction.
        {"directional, set under a quarter turn, drawn under none",
         [&] {
             glPushMatrix();
             glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
             SetPosition(0.0f, 1.0f, 0.0f, 0.0f);
             glPopMatrix();
         },
         {0.0f, 0.0f, 1.0f},
         {0.0f, 0.0f, -2.0f},
         1.0},
        // The turn takes the normal +y to +z, where the light stays.
        {"directional, set under none, drawn under a quarter turn",
         [&] {
             SetPosition(0.0f, 0.0f, 1.0f, 0.0f);
             glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
         },
         {0.0f, 1.0f, 0.0f},
         {0.0f, 0.0f, -2.0f},
         1.0},
        // The light is at (0, 0, 2), straight along -x from the corner at (2, 0, 2).
        {"positional, set under a translation, drawn under none",
         [&] {
             glPushMatrix();
             glTranslatef(0.0f, 0.0f, 2.0f);
             SetPosition(0.0f, 0.0f, 0.0f, 1.0f);
             glPopMatrix();
         },
         {-1.0f, 0.0f, 0.0f},
         {2.0f, 0.0f, 2.0f},
         1.0},
        // Seen from the corner at (1, 0, 0), the light at the origin lies along -x, at 60 degrees
        // to a normal turned from -x towards +y.
        {"positional at the origin, corner moved away by the modelview",
         [&] {
             SetPosition(0.0f, 0.0f, 0.0f, 1.0f);
             glTranslatef(1.0f, 0.0f, 0.0f);
         },
         {-0.5f, 0.8660254f, 0.0f},
         {0.0f, 0.0f, 0.0f},
         0.5},
    };
    for (const LightCase &Case : Cases) {
        SCOPED_TRACE(Case.What);
        Restart();
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        Case.Place();
        const double Level = GreyLevel(Case.CosAngle);
        ExpectColour(DrawnCorner(Case.Normal, Case.Corner).Colour, {Level, Level, Level, 1.0});
    }
}

TEST_F(WebGlLayerTest, EachMaterialPropertyReachesTheLitColour)
{
    // Light 0 at its start: white, along +z in eye coordinates, and the viewer too, so that the
    // half vector is +z. A normal tilted 60 degrees from +z has cos 0.5 to both.
    using NormalStruct = std::array<float, 3>;
    const NormalStruct Facing = {0.0f, 0.0f, 1.0f};
    const NormalStruct Away = {0.0f, 0.0f, -1.0f};
    const NormalStruct Tilted = {0.0f, 0.8660254f, 0.5f};
    struct MaterialCase {
        const char *What;
        std::function<void()> Set;
        NormalStruct Normal;
        std::vector<double> Colour;
    };
    const auto Set = [](GLenum Face, GLenum Name, std::vector<float> Values) {
        return [=] { glMaterialfv(Face, Name, Values.data()); };
    };
    const std::vector<float> Paint = {0.5f, 0.25f, 0.75f, 0.5f};
    const MaterialCase Cases[] = {
        // Facing away: the light model's 0.2 on the ambient colour alone, and the diffuse alpha.
        {"ambient",
         Set(GL_FRONT, GL_AMBIENT, {0.5f, 1.0f, 0.25f, 0.3f}),
         Away,
         {0.1, 0.2, 0.05, 1.0}},
        // Facing the light: 0.04 of ambient and the whole diffuse colour, whose alpha is the
        // vertex's.
        {"diffuse", Set(GL_FRONT, GL_DIFFUSE, Paint), Facing, {0.54, 0.29, 0.79, 0.5}},
        {"diffuse for both faces",
         Set(GL_FRONT_AND_BACK, GL_DIFFUSE, Paint),
         Facing,
         {0.54, 0.29, 0.79, 0.5}},
        // Lighting is one-sided: the back material is never used.
        {"diffuse for the back alone",
         Set(GL_BACK, GL_DIFFUSE, Paint),
         Facing,
         {0.84, 0.84, 0.84, 1.0}},
        // 0.2 times the colour as ambient plus the colour as diffuse.
        {"ambient and diffuse",
         Set(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, Paint),
         Facing,
         {0.6, 0.3, 0.9, 0.5}},
        // Tilted: 0.04 + 0.8 x 0.5, and the specular colour whole, as 0.5 to the start shininess
        // 0 is 1.
        {"specular",
         Set(GL_FRONT, GL_SPECULAR, {0.25f, 0.5f, 0.125f, 1.0f}),
         Tilted,
         {0.69, 0.94, 0.565, 1.0}},
        // Shininess 2: a quarter of the specular colour.
        {"shininess",
         [&] {
             Set(GL_FRONT, GL_SPECULAR, {0.5f, 0.5f, 0.5f, 1.0f})();
             Set(GL_FRONT, GL_SHININESS, {2.0f})();
         },
         Tilted,
         {0.565, 0.565, 0.565, 1.0}},
        // Facing away: the emission on top of the ambient 0.04.
        {"emission",
         Set(GL_FRONT, GL_EMISSION, {0.25f, 0.5f, 0.125f, 1.0f}),
         Away,
         {0.29, 0.54, 0.165, 1.0}},
    };
    const float Corner[3] = {0.0f, 0.0f, -2.0f};
    for (const MaterialCase &Case : Cases) {
        SCOPED_TRACE(Case.What);
        Restart();
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        Case.Set();
        ExpectColour(DrawnCorner(Case.Normal.data(), Corner).Colour, Case.Colour);
    }
}

TEST_F(WebGlLayerTest, DepthMaskAndBlendFunctionReachThePageAsSet)
{
    struct SettingCase {
        const char *What;
        std::function<void()> Set;
        std::string Call;
    };
    const SettingCase Cases[] = {
        {"depth mask off", [] { glDepthMask(GL_FALSE); }, Call("DepthMask", {0})},
        {"depth mask on", [] { glDepthMask(GL_TRUE); }, Call("DepthMask", {1})},
        {"blending by alpha", [] { glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); },
         Call("BlendFunc", {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA})},
        {"adding by alpha", [] { glBlendFunc(GL_SRC_ALPHA, GL_ONE); },
         Call("BlendFunc", {GL_SRC_ALPHA, GL_ONE})},
    };
    for (const SettingCase &Case : Cases) {
        SCOPED_TRACE(Case.What);
        Restart();
        Case.Set();
        EXPECT_EQ(Describe(WebGlCalls), std::vector<std::string>{Case.Call});
    }
}

}  // namespace
