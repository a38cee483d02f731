// Start-up: the shared state, the window, the fixed graphics state, the clock and the callbacks,
// then the toolkit's event loop for good.
#include <GL/glut.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/Setup.h"
#include "app/State.h"
#include "platform/Clock.h"
#include "render/Frame.h"
#include "sim/Step.h"
#include "ui/Keyboard.h"
#include "ui/Mouse.h"

int main(int argc, char **argv)
{
    std::printf("OpenGL Version 1.1\n");
    std::fflush(stdout);

    // The trail history holds valid poses from the very first frame.
    for (int BlurHopperIndex = 0; BlurHopperIndex < BlurHopperCount; ++BlurHopperIndex)
        BlurHopper[BlurHopperIndex] = Hopper;

    OpenWindow(&argc, argv);
    InitGraphics();

    CurrentTime = timeGetTime();
    TimeSinceLastInteraction = 0.0;
    HoldTimeCounter = 0;
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    glutSetCursor(GLUT_CURSOR_NONE);

    glutDisplayFunc(Display);
    glutReshapeFunc(Reshape);
    glutMouseFunc(Mouse);
    glutMotionFunc(MouseMotion);
    glutKeyboardFunc(Keyboard);
    glutIdleFunc(MoveHopper);

    glutMainLoop();
    return 0;
}
