// A controller's run checked without a window or a clock: the web edition's checking module, run
// by the page's controller thread. The hopper starts as the program does, with every setting at
// its default, and the toy's time runs on the controller's grid as fast as it can: each tick is
// put to the controller synchronously (CheckAsk, defined by the thread that loads the module), so
// the run is step for step the one the live toy gives under the same controller.
#include <cmath>

#include "control/Controlled.h"
#include "state/State.h"

extern "C" {

// Shows the controller the tick's sample (Columns numbers, in the sample's column order) and
// returns its hands: bit 0 the push, bit 1 the steer along -x, bit 2 along -y; or -1 when the
// controller has failed and the run is to stop.
int CheckAsk(const double *Values, int Columns);

void CheckStart();
double CheckRun(double Seconds);
}

namespace {

ControlledRunStruct Run;
bool Failed;

}  // namespace

// The hopper back as the program starts, and a run begun.
void CheckStart()
{
    ResetState();
    Run = ControlledRunStruct{};
    Failed = false;
}

// Runs Seconds more of the toy's time, or until the controller fails; returns the run's time.
double CheckRun(double Seconds)
{
    const ControllerFunction Ask = [](const SampleStruct &Now) -> std::optional<HandsStruct> {
        double Values[SampleColumnCount];
        SampleValues(Now, Values);
        const int Answer = CheckAsk(Values, SampleColumnCount);
        if (Answer < 0) {
            Failed = true;
            return HandsStruct{};
        }
        return HandsStruct{(Answer & 1) != 0, (Answer & 2) ? -1 : 1, (Answer & 4) ? -1 : 1};
    };
    const long long Until = Run.Steps + std::llround(Seconds / ControlPeriod) * StepsPerTick;
    while (!Failed && Run.Steps < Until)
        AdvanceControlled(Run, GridStep, Ask, [](const StepTraceStruct &, double) {});
    return ControlledTime(Run);
}
