// Start-up: the command line, the shared state, the window, the fixed graphics state, the clock
// and the callbacks, then the toolkit's event loop for good.
#include <GL/glut.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "app/Loop.h"
#include "app/Options.h"
#include "platform/Clock.h"
#include "render/Frame.h"
#include "render/Window.h"
#include "state/State.h"
#include "ui/Keyboard.h"
#include "ui/Mouse.h"

int main(int argc, char **argv)
{
    // Before the banner and before the toolkit looks for a display: a mistyped option should be
    // all that is said, and said even where there is no display.
    if (const auto Error = OptionsError(argc, argv)) {
        std::fprintf(stderr, "%s\n", Error->c_str());
        return 2;
    }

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

    glutDisplayFunc(Display);
    glutReshapeFunc(Reshape);
    glutMouseFunc(Mouse);
    glutMotionFunc(MouseMotion);
    glutKeyboardFunc(Keyboard);
    // The simulating mode; pans and mouse releases hand back to it through this.
    SimulationIdle = MoveHopper;
    glutIdleFunc(MoveHopper);

    glutMainLoop();
    return 0;
}
