// Opens the program's window once, with the graphics state that start-up sets, and runs the
// rendering tests against it. Runs in the build folder, where the floor picture is.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

#include "Screen.h"
#include "render/Window.h"

namespace {

// Pixels can be read from the screen only once the window is on it. The toolkit maps it from its
// event loop, which the tests do not run, so its events are pumped here until then. A window
// that never shows ends the run: every pixel test would otherwise fail for a reason it does not
// name, or read nothing at all.
void WaitUntilShown()
{
    glutDisplayFunc([] {});
    for (int Try = 0; Try < 500 && !WindowViewable(); ++Try) {
        glutMainLoopEvent();
        usleep(10000);
    }
    if (!WindowViewable()) {
        const char *Server = std::getenv("DISPLAY");
        GiveUp(("the window did not become viewable within 5 s on DISPLAY=" +
                std::string(Server ? Server : "(unset)"))
                   .c_str());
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
