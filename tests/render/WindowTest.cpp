#include <GL/glu.h>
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
