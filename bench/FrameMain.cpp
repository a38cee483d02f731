// Opens the program's window with the graphics state that start-up sets, then runs the frame
// benchmarks in it. Runs in the build folder, where the floor picture is.
#include <GL/freeglut.h>

#include <unistd.h>

#include <cstdio>

#include "BenchSupport.h"
#include "render/Window.h"
#include "state/State.h"

namespace {

bool Shown = false;

// The first frame is drawn once the server has mapped the window; until then a swap shows
// nothing and may cost less than it will.
void WaitUntilShown()
{
    glutDisplayFunc([] { Shown = true; });
    for (int Try = 0; Try < 500 && !Shown; ++Try) {
        glutMainLoopEvent();
        usleep(10000);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    OpenWindow(&argc, argv);
    InitGraphics();
    if (TextureImage == nullptr) {
        std::fprintf(stderr, "no floor picture: run from the folder that holds dragoncc.ppm\n");
        return 1;
    }
    glutReshapeFunc(Reshape);
    Reshape(800, 600);
    WaitUntilShown();
    if (!Shown) {
        std::fprintf(stderr, "the window never appeared\n");
        return 1;
    }
    benchmark::AddCustomContext("GL_RENDERER",
                                reinterpret_cast<const char *>(glGetString(GL_RENDERER)));
    return RunBenchmarks(argc, argv);
}
