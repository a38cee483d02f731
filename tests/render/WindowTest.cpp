#include <GL/glu.h>
#include <GL/glut.h>
#include <gtest/gtest.h>

#include <cmath>

#include "render/Figure.h"
#include "render/Window.h"

namespace {

TEST(SetupTest, QuadricErrorEndsTheProcessWithAFailureStatus)
{
    EXPECT_EXIT(
        {
            GLUquadric *Quadric = gluNewQuadric();
            gluQuadricCallback(Quadric, GLU_ERROR, reinterpret_cast<_GLUfuncptr>(errorCallback));
            gluQuadricDrawStyle(Quadric, 0x1234);  // not a draw style
        },
        ::testing::ExitedWithCode(1), "^Quadric Error: invalid enumerant\n$");
}

// The perspective's own numbers, read back from its matrix: m5 = cot(fovy / 2),
// m10 = -(far + near) / (far - near), m14 = -2 far near / (far - near). The library keeps the
// matrix in single precision, and far comes from m10 + 1, about -1e-5: it is known to a percent.
TEST(SetupTest, PerspectiveSeesFortyDegreesFromNearToFar)
{
    Reshape(800, 600);
    GLdouble P[16];
    glGetDoublev(GL_PROJECTION_MATRIX, P);
    const double Degrees = 2.0 * std::atan(1.0 / P[5]) * 180.0 / 3.14159265358979323846;
    EXPECT_NEAR(Degrees, 40.0, 1e-4);
    EXPECT_NEAR(P[5] / P[0], 800.0 / 600.0, 1e-6);
    const double Near = P[14] / (P[10] - 1.0);
    const double Far = P[14] / (P[10] + 1.0);
    EXPECT_NEAR(Near, 0.0001, 1e-9);
    EXPECT_NEAR(Far, 20.0, 0.3);
}

TEST(SetupTest, ThePointerIsHiddenOverTheWindow)
{
    EXPECT_EQ(glutGet(GLUT_WINDOW_CURSOR), GLUT_CURSOR_NONE);
}

TEST(SetupTest, ReshapeKeepsFieldOfViewAndSurvivesZeroHeight)
{
    GLdouble Projection[16];
    Reshape(400, 200);
    glGetDoublev(GL_PROJECTION_MATRIX, Projection);
    const double f = 1.0 / std::tan(20.0 * 3.14159265358979323846 / 180.0);
    EXPECT_NEAR(Projection[5], f, 1e-6);
    EXPECT_NEAR(Projection[0], f / 2.0, 1e-6);
    GLint Viewport[4];
    glGetIntegerv(GL_VIEWPORT, Viewport);
    EXPECT_EQ(Viewport[2], 400);
    EXPECT_EQ(Viewport[3], 200);

    Reshape(300, 0);
    glGetDoublev(GL_PROJECTION_MATRIX, Projection);
    EXPECT_TRUE(std::isfinite(Projection[0]));
    EXPECT_NEAR(Projection[0], f / 300.0, 1e-6);

    GLint Mode;
    glGetIntegerv(GL_MATRIX_MODE, &Mode);
    EXPECT_EQ(Mode, GL_MODELVIEW);
    Reshape(800, 600);
}

TEST(SetupTest, DepthTestIsOn)
{
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    GLint Function;
    glGetIntegerv(GL_DEPTH_FUNC, &Function);
    EXPECT_EQ(Function, GL_LESS);
}

}  // namespace
