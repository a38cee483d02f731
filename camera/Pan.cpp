#include "camera/Pan.h"

#include <GL/glut.h>

#include <cstdint>

#include "camera/View.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "state/State.h"

namespace {

// Direction is +1 for PanRight and -1 for PanLeft.
void PanStep(double Direction)
{
    PreviousPanningTime = CurrentPanningTime;
    CurrentPanningTime = timeGetTime();
    const double DeltaPanningTime = static_cast<std::uint32_t>(CurrentPanningTime -
                                                               PreviousPanningTime) *
                                    0.001;
    PanningTime += DeltaPanningTime;

    ViewAngle = InitialViewAngle + Direction * (PanEasing(PanningTime, PanTime) * PanSweep);

    if (PanningTime >= PanTime) {
        Panning = 0;
        glutIdleFunc(SimulationIdle);
        BlurTransparency = TempBlurTransparency;
        BlurTransparencyDecay = TempBlurTransparencyDecay;
        // A late step would otherwise leave the camera past its goal.
        ViewAngle = ViewAngleAfterPan(InitialViewAngle, Direction);
        ViewQuadrant = ViewQuadrantAfterPan(ViewQuadrant, Direction);
    }

    // The simulation's clock moves with the pan, so the first step after it does not integrate
    // the whole pan at once. The sum is truncated to whole milliseconds and wraps like the clock.
    CurrentTime = static_cast<std::uint32_t>(
        static_cast<std::uint64_t>(CurrentTime + DeltaPanningTime * 1000.0));

    glutPostRedisplay();

    // The simulation's last panel may still be held back by the console's pacing; it arrives
    // during the pan rather than after it.
    ConsolePresent();
}

}  // namespace

void StartPan(void (*Handler)())
{
    Panning = 1;
    TempBlurTransparency = BlurTransparency;
    TempBlurTransparencyDecay = BlurTransparencyDecay;
    // The pan's trail is stronger and fades faster. The decay is scaled rather than replaced,
    // so a decay tuned by the keys still shows during the pan.
    BlurTransparency = PanBlurTransparency;
    BlurTransparencyDecay = PanBlurTransparencyDecay * BlurTransparencyDecay;
    InitialPanningTime = timeGetTime();
    CurrentPanningTime = InitialPanningTime;
    PanningTime = 0.0;
    InitialViewAngle = ViewAngle;
    glutIdleFunc(Handler);
}

void PanRight()
{
    PanStep(1.0);
}

void PanLeft()
{
    PanStep(-1.0);
}
