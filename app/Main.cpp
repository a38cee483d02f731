// Start-up: the command line, the shared state, the window, the fixed graphics state, the clock
// and the callbacks, then the toolkit's event loop for good.
#include <GL/glut.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "app/Loop.h"
#include "app/Measure.h"
#include "app/Options.h"
#include "app/Replay.h"
#include "app/Scene.h"
#include "app/Session.h"
#include "app/Setup.h"
#include "platform/Clock.h"
#include "platform/ExitStatus.h"
#include "platform/RecordFile.h"
#include "platform/Refusals.h"
#include "render/Frame.h"
#include "render/Window.h"
#include "state/State.h"
#include "ui/Guide.h"
#include "ui/Keyboard.h"
#include "ui/Mouse.h"
#include "ui/Panel.h"
#include "ui/Settings.h"

namespace {

// The keys as the toolkit gives them: what a key changed is booked in the energy account, and told
// as well as shown.
void KeyboardAndTell(unsigned char Key, int X, int Y)
{
    Keyboard(Key, X, Y);
    MeasureSettings();
    TellSetupChanges(Key);
}

// The display callback: a frame, kept to look back at; and what surrounds the hop, told when it
// changed (a frame comes with every change of it, pans included).
void DrawFrame()
{
    Display();
    KeepDrawnFrame();
    TellSceneIfChanged();
}

}  // namespace

int main(int argc, char **argv)
{
    // Answered before anything else, with or without a display, as a menu or a terminal without
    // X may ask.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(Guide::HelpText().c_str(), stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("tromplet %s\n", TROMPLET_VERSION);
        return 0;
    }
    // Before the banner and before the toolkit looks for a display: a mistyped option should be
    // all that is said, and said even where there is no display.
    const OptionsStruct Options = ReadOptions(argc, argv);
    if (!Options.Refusals.empty() && RefusedOptionsEndTheProgram()) {
        std::fprintf(stderr, "%s\n", RefusalLine(Options.Refusals.front()).c_str());
        return ExitRefusedOption;
    }
    for (const RefusalStruct &Refusal : Options.Refusals)
        TellRefusedSetting(AddressRefusal(Refusal));
    if (Options.RecordPath) {
        std::string Problem;
        if (!OpenRecordFile(*Options.RecordPath, RecordFirstWords(), Problem)) {
            const RefusalStruct Refusal{RefusalStruct::Setting, "--" + Settings::Record().Name,
                                        Problem};
            if (RefusedOptionsEndTheProgram()) {
                std::fprintf(stderr, "%s\n", RefusalLine(Refusal).c_str());
                return ExitRefusedOption;
            }
            TellRefusedSetting(AddressRefusal(Refusal));
        }
    }

    std::printf("OpenGL Version 1.1\n");
    std::fflush(stdout);

    StartSession();
    RememberStartValues();
    Settings::Apply(Options.Settings);
    if (Options.Speed)
        SetClockSpeed(*Options.Speed);
    TellEverySetting();
    StartMeasuring(TROMPLET_VERSION);

    // The trail history holds valid poses from the very first frame, the settings' among them.
    for (int BlurHopperIndex = 0; BlurHopperIndex < BlurHopperCount; ++BlurHopperIndex)
        BlurHopper[BlurHopperIndex] = Hopper;

    OpenWindow(&argc, argv);
    InitGraphics();

    CurrentTime = timeGetTime();
    TimeSinceLastInteraction = 0.0;
    HoldTimeCounter = 0;
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    glutDisplayFunc(DrawFrame);
    glutReshapeFunc(Reshape);
    glutMouseFunc(Mouse);
    glutMotionFunc(MouseMotion);
    glutKeyboardFunc(KeyboardAndTell);
    // The simulating mode; pans and mouse releases hand back to it through this.
    SimulationIdle = MoveHopper;
    glutIdleFunc(MoveHopper);

    // The steps write the full panel only while it is on; started off, it shows the short one,
    // as the key leaves it.
    if (DisplayInfoOn == 0)
        DisplayShortInfo();

    glutMainLoop();
    return 0;
}
