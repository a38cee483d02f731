// Opens the program's window once, with the graphics state that start-up sets, and runs the
// rendering tests against it. Runs in the build folder, where the floor picture is.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include "Screen.h"
#include "render/Window.h"

namespace {

// Pixels can be read from the screen only once the window is on it. The toolkit maps it from its
// event loop, which the tests do not run, so its events are pumped here until then.
void WaitUntilShown()
{
    glutDisplayFunc([] {});
    for (int Try = 0; Try < 500 && !WindowViewable(); ++Try) {
        glutMainLoopEvent();
        usleep(10000);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Death tests fork; the child must not share the parent's X connection mid-request.
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    OpenWindow(&argc, argv);
    InitGraphics();
    Reshape(800, 600);
    WaitUntilShown();
    return RUN_ALL_TESTS();
}
