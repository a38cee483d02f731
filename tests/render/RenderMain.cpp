// Opens the program's window once, with the graphics state that start-up sets, and runs the
// rendering tests against it.
#include <GL/glut.h>
#include <gtest/gtest.h>

#include "app/Setup.h"

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Death tests fork; the child must not share the parent's X connection mid-request.
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(800, 600);
    glutInitWindowPosition(0, 0);
    glutCreateWindow("Tromplet");
    glClearColor(0.65f, 0.55f, 1.0f, 1.0f);
    DepthInit();
    Reshape(800, 600);
    return RUN_ALL_TESTS();
}
