// A controller drives the hop at a fixed rate of the toy's time, as a robot's would: at every tick,
// ControlPeriod apart, it is shown the hop as measured then, and what it asks is done from the
// next tick on, one period later. Between ticks the law is integrated in steps of GridStep, each
// cut where the law switches. So the same controller on the same setup gives the same run step for
// step, whatever the gaps between frames: live, headless, or run again to look back at.
#pragma once

#include <algorithm>
#include <functional>

#include "measure/Sample.h"
#include "sim/Gap.h"
#include "state/State.h"

constexpr double GridStep = 0.001;
constexpr int StepsPerTick = 10;
constexpr double ControlPeriod = GridStep * StepsPerTick;

// What a controller's hands do, as a person's on the window: the push on or off, and which way it
// steers the hip in flight, in the floor's own axes (+1 or -1 each): the sideways push acts along
// a diagonal of the floor.
struct HandsStruct {
    bool Push = false;
    int SteerX = 1;
    int SteerY = 1;
};

// What the controller is shown at a tick: the hop measured then.
using ControllerFunction = std::function<HandsStruct(const SampleStruct &Now)>;

struct ControlledRunStruct {
    // Grid steps taken since the start, and the toy's time the gaps brought that no whole step
    // took.
    long long Steps = 0;
    double Owed = 0.0;
    // Asked at the last tick, done from the next.
    HandsStruct Asked;
};

// The toy's time since the controlled run started.
inline double ControlledTime(const ControlledRunStruct &Run)
{
    return static_cast<double>(Run.Steps) * GridStep;
}

// Puts Hands on the live hopper: the push switch and the sides of the window a person would touch
// to push the hip along (SteerX, SteerY), seen from the camera's quadrant now.
void PutHands(const HandsStruct &Hands);

// The hop as measured now, at Time, for a controller.
SampleStruct ControllerView(double Time);

// Runs the toy's time on by Gap seconds in whole grid steps, the rest owed to the next gap. At
// each tick the hands asked at the one before are put on, and the controller asks anew. AfterStep
// hears each step and each cut piece of one, as IntegrateGap's does.
template <typename AfterStepFunction>
void AdvanceControlled(ControlledRunStruct &Run, double Gap, const ControllerFunction &Controller,
                       AfterStepFunction &&AfterStep)
{
    // A gap of exactly some steps, less a rounding of the sum, takes them all.
    constexpr double Rounding = 1e-9;
    Run.Owed += Gap;
    while (Run.Owed >= GridStep - Rounding) {
        Run.Owed = std::max(0.0, Run.Owed - GridStep);
        if (Run.Steps % StepsPerTick == 0) {
            PutHands(Run.Asked);
            Run.Asked = Controller(ControllerView(ControlledTime(Run)));
        }
        IntegrateGap(GridStep, AfterStep);
        ++Run.Steps;
    }
}
