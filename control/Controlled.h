// A controller drives the hop at a fixed rate of the toy's time, as a robot's would: at every tick,
// ControlPeriod apart, it is shown the hop as measured then, and what it asks is done DelayTicks
// ticks later, a robot's delay between what it senses and what its hands do. Between ticks the law
// is integrated in steps of GridStep, each cut where the law switches. So the same controller on
// the same setup gives the same run step for step, whatever the gaps between frames: live,
// headless, or run again to look back at.
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

#include "measure/Energy.h"
#include "measure/Sample.h"
#include "sim/Gap.h"
#include "state/State.h"

// A tick every millisecond (1 kHz), heard 10 ms later. The rate lets the push stop within a
// millisecond, a few millijoules of a hop's energy; the delay lets a controller in another thread
// answer up to ten ticks late without the toy waiting.
constexpr double GridStep = 0.001;
constexpr int StepsPerTick = 1;
constexpr double ControlPeriod = GridStep * StepsPerTick;
constexpr int DelayTicks = 10;

// What a controller's hands do, as a person's on the window: the push on or off, and which way it
// steers the hip in flight, in the floor's own axes (+1 or -1 each): the sideways push acts along
// a diagonal of the floor.
struct HandsStruct {
    bool Push = false;
    int SteerX = 1;
    int SteerY = 1;
};

// What the controller is shown at a tick: the hop measured then. It answers with its hands, or
// with none when its answer comes later (a controller in another thread): AnswerController gives
// it, and the run waits at the tick that is to do it until it has.
using ControllerFunction = std::function<std::optional<HandsStruct>(const SampleStruct &Now)>;

struct ControlledRunStruct {
    // Grid steps taken since the start, and the toy's time the gaps brought that no whole step
    // took.
    long long Steps = 0;
    double Owed = 0.0;
    // The energy's account since the run started: what the controller's push gave.
    AccountStruct Account{};
    // The ticks asked and answered so far; the answer of tick T waits in Answers[T % DelayTicks]
    // until tick T + DelayTicks does it.
    long long Asked = 0;
    long long Answered = 0;
    std::array<HandsStruct, DelayTicks> Answers{};
};

// The most toy time a run owes while it waits for an answer: a controller slower than the toy's
// time slows the toy down rather than have it leap on when the answer comes.
constexpr double LongestWait = 0.05;

// The answer to the oldest tick not yet answered, for a controller that answers later.
inline void AnswerController(ControlledRunStruct &Run, const HandsStruct &Hands)
{
    if (Run.Answered >= Run.Asked)
        return;
    Run.Answers[static_cast<std::size_t>(Run.Answered % DelayTicks)] = Hands;
    ++Run.Answered;
}

// The toy's time since the controlled run started.
inline double ControlledTime(const ControlledRunStruct &Run)
{
    return static_cast<double>(Run.Steps) * GridStep;
}

// Puts Hands on the live hopper: the push switch and the sides of the window a person would touch
// to push the hip along (SteerX, SteerY), seen from the camera's quadrant now.
void PutHands(const HandsStruct &Hands);

// The hop as measured now, at Time, with the run's account, for a controller.
SampleStruct ControllerView(double Time, const AccountStruct &Account);

// Runs the toy's time on by Gap seconds in whole grid steps, the rest owed to the next gap. At
// each tick the hands asked DelayTicks before are put on (none before the first are due: the push
// off), and the controller is asked anew; a tick whose hands are not yet answered waits, owing
// the time. AfterStep hears each step and each cut piece of one, as IntegrateGap's does.
template <typename AfterStepFunction>
void AdvanceControlled(ControlledRunStruct &Run, double Gap, const ControllerFunction &Controller,
                       AfterStepFunction &&AfterStep)
{
    // A gap of exactly some steps, less a rounding of the sum, takes them all.
    constexpr double Rounding = 1e-9;
    Run.Owed += Gap;
    while (Run.Owed >= GridStep - Rounding) {
        const bool Tick = Run.Steps % StepsPerTick == 0;
        const long long Due = Run.Steps / StepsPerTick - DelayTicks;
        if (Tick && Due >= Run.Answered) {
            Run.Owed = std::min(Run.Owed, LongestWait);
            return;
        }
        Run.Owed = std::max(0.0, Run.Owed - GridStep);
        if (Tick) {
            if (Run.Steps == 0)
                Run.Account = OpenAccount(Hopper, FootContact, GravityPercent);
            BookSettings(Run.Account, Hopper, FootContact, GravityPercent);
            PutHands(Due >= 0 ? Run.Answers[static_cast<std::size_t>(Due % DelayTicks)]
                              : HandsStruct{});
            const std::optional<HandsStruct> Answer = Controller(
                ControllerView(ControlledTime(Run), Run.Account));
            ++Run.Asked;
            if (Answer)
                AnswerController(Run, *Answer);
        }
        IntegrateGap(GridStep, [&Run, &AfterStep](const StepTraceStruct &Trace, double h) {
            BookStep(Run.Account, {h, Trace, ForceOn, HorizontalForceX, HorizontalForceY}, Hopper,
                     FootContact);
            AfterStep(Trace, h);
        });
        ++Run.Steps;
    }
}
