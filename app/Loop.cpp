#include "app/Loop.h"

#include <GL/glut.h>

#include <cstdint>

#include "app/Control.h"
#include "app/Measure.h"
#include "app/Replay.h"
#include "app/Setup.h"
#include "camera/Pan.h"
#include "platform/Clock.h"
#include "sim/Autopilot.h"
#include "sim/Gap.h"
#include "state/State.h"
#include "ui/Panel.h"

void MoveHopper()
{
    static std::uint32_t PreviousTime;
    static double DeltaTime;

    // Clock. A step within the same millisecond as the last one would integrate nothing and
    // only burn a core, so the step sleeps until the clock ticks. The difference is taken as
    // unsigned 32-bit so that a wrap of the clock still gives the true, small interval.
    PreviousTime = CurrentTime;
    CurrentTime = timeGetTime();
    if (CurrentTime == PreviousTime)
        CurrentTime = WaitForClockTick(PreviousTime);
    DeltaTime = static_cast<std::uint32_t>(CurrentTime - PreviousTime) * 0.001;
    TimeSinceDisplayRefresh += DeltaTime;
    TimeSinceLastInteraction += DeltaTime;
    // The toy's time runs on from the present, whatever frame of the past was shown.
    if (DeltaTime > 0.0)
        BackToPresent();

    // The autopilot decides here, before the hopper moves. A pan it starts takes over from the
    // next idle call; this step still runs to its end. A controller attached drives instead.
    switch (ControllerAttached() ? NoPan : RunAutopilot()) {
    case PanToTheLeft:
        StartPan(PanLeft);
        break;
    case PanToTheRight:
        StartPan(PanRight);
        break;
    case NoPan:
        break;
    }

    // The gap is integrated whole, in steps short enough for the leg's spring, each cut where the
    // foot lands or lifts off; each step is booked and recorded. Under a controller, in its grid's
    // whole steps instead.
    if (ControllerAttached())
        AdvanceUnderController(DeltaTime);
    else
        IntegrateGap(DeltaTime, MeasureStep);
    if (DeltaTime > 0.0)
        HopperMovedSinceFrame = 1;

    // Redraw pacing: only the redraws are throttled, never the simulation.
    if (TimeSinceDisplayRefresh > 1.0 / FramesPerSecond) {
        ActualFramesPerSecond = static_cast<int>(1.0 / TimeSinceDisplayRefresh);
        TimeSinceDisplayRefresh = 0.0;
        glutPostRedisplay();
        TellMeasuredSteps();
    }

    // The console panel is formed here, at every step; it reaches the terminal when it changed.
    if (DisplayInfoOn)
        DisplayInfo(DeltaTime);

    // A key pressed during a pan is told now that the trail has its own values back.
    TellDeferredSetup();
}
