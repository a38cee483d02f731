#include <GL/gl.h>
#include <gtest/gtest.h>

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

}  // namespace
