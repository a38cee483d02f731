#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Scene.h"
#include "render/Figure.h"
#include "render/Trail.h"

namespace {

void ExpectColour(const GLfloat *Got, float R, float G, float B, float A)
{
    EXPECT_FLOAT_EQ(Got[0], R);
    EXPECT_FLOAT_EQ(Got[1], G);
    EXPECT_FLOAT_EQ(Got[2], B);
    EXPECT_FLOAT_EQ(Got[3], A);
}

TEST(LightingTest, ThreeWhiteLightsAreOnWithSmoothShading)
{
    EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
    GLint Shade;
    glGetIntegerv(GL_SHADE_MODEL, &Shade);
    EXPECT_EQ(Shade, GL_SMOOTH);
    for (GLenum Light : {GL_LIGHT0, GL_LIGHT1, GL_LIGHT2}) {
        SCOPED_TRACE(Light - GL_LIGHT0);
        EXPECT_TRUE(glIsEnabled(Light));
        for (GLenum Term : {GL_AMBIENT, GL_DIFFUSE, GL_SPECULAR}) {
            SCOPED_TRACE(Term);
            GLfloat Colour[4];
            glGetLightfv(Light, Term, Colour);
            ExpectColour(Colour, 1.0f, 1.0f, 1.0f, 1.0f);
        }
    }
    EXPECT_FALSE(glIsEnabled(GL_LIGHT3));
}

// What a drawing leaves as the front material: the ankle's, drawn last.
void ExpectAnkleMaterial(float Alpha)
{
    GLfloat Colour[4];
    glGetMaterialfv(GL_FRONT, GL_AMBIENT, Colour);
    ExpectColour(Colour, 0.0f, 0.0f, 0.0f, Alpha);
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, Colour);
    ExpectColour(Colour, 1.0f, 0.82f, 0.35f, Alpha);
    glGetMaterialfv(GL_FRONT, GL_SPECULAR, Colour);
    ExpectColour(Colour, 1.0f, 0.82f, 0.35f, Alpha);
    glGetMaterialfv(GL_FRONT, GL_EMISSION, Colour);
    ExpectColour(Colour, 0.0f, 0.0f, 0.0f, Alpha);
    GLfloat Shininess;
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &Shininess);
    EXPECT_FLOAT_EQ(Shininess, 75.0f);
}

TEST(LightingTest, FigureEndsWithTheAnkleMaterialAndTheMatrixStackAsItWas)
{
    ResetSceneState();
    GLint DepthBefore, DepthAfter;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &DepthBefore);

    DrawHopper();
    ExpectAnkleMaterial(1.0f);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &DepthAfter);
    EXPECT_EQ(DepthAfter, DepthBefore);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(LightingTest, TrailCopyKeepsTheColoursAndTakesItsSlotsOpacity)
{
    ResetSceneState();
    GLint DepthBefore, DepthAfter;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &DepthBefore);

    // 0.025 x 0.957^4
    DrawBlurHopperN(4);
    ExpectAnkleMaterial(static_cast<float>(0.020969484770025));
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &DepthAfter);
    EXPECT_EQ(DepthAfter, DepthBefore);

    // A live drawing after a copy is opaque again: the tables themselves were not touched.
    DrawHopper();
    ExpectAnkleMaterial(1.0f);
}

// The library keeps a light's position in eye coordinates, as the model-view matrix stood when it
// was set. Set after the camera, each light then sits at its own place in the scene whatever the
// camera's angle: seen from an eye on the circle looking at (0, 0, 0.5), Z up.
TEST(LightingTest, LightsArePlacedInTheSceneAfterTheCamera)
{
    const double Places[3][3] = {{2.121, 0.0, 0.3}, {-0.75, 0.75, 0.3}, {-0.75, -0.75, 0.3}};
    for (const double Angle : {0.0, 2.0}) {
        ResetSceneState();
        ViewAngle = Angle;
        DrawAndRead(0, 0);
        const double Eye[3] = {2.0 * std::cos(Angle), 2.0 * std::sin(Angle), 0.5};
        // Forward, side (forward x up) and true up of the camera.
        const double F[3] = {-Eye[0] / 2.0, -Eye[1] / 2.0, 0.0};
        const double S[3] = {F[1], -F[0], 0.0};
        const double U[3] = {0.0, 0.0, 1.0};
        for (int Light = 0; Light < 3; ++Light) {
            SCOPED_TRACE("light " + std::to_string(Light) + " at angle " + std::to_string(Angle));
            const double D[3] = {Places[Light][0] - Eye[0], Places[Light][1] - Eye[1],
                                 Places[Light][2] - Eye[2]};
            const auto Dot = [&D](const double *V) {
                return D[0] * V[0] + D[1] * V[1] + D[2] * V[2];
            };
            GLfloat Position[4];
            glGetLightfv(GL_LIGHT0 + Light, GL_POSITION, Position);
            EXPECT_NEAR(Position[0], Dot(S), 1e-5);
            EXPECT_NEAR(Position[1], Dot(U), 1e-5);
            EXPECT_NEAR(Position[2], -Dot(F), 1e-5);
            EXPECT_FLOAT_EQ(Position[3], 1.0f);
        }
    }
}

}  // namespace
