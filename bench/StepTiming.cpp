// The simulation step's physics timed with the standard clock alone, so that the same source
// runs natively and as WebAssembly (under Node.js): what the web edition's step costs beside the
// desktop's. Prints one line per phase: nanoseconds per AdvanceHopper(1 ms), the best of five
// rounds.
#include <chrono>
#include <cstdio>

#include "sim/Step.h"
#include "state/State.h"

namespace {

constexpr int StepsPerRound = 2000000;

// Flight: without gravity the hopper hangs at its start height and every step takes the flight
// path. Stance: dropped with the defaults and left to settle, it rests on its spring for good.
void Airborne()
{
    ResetState();
    Hopper.Gravity = 0.0;
}

void Resting()
{
    ResetState();
    for (int i = 0; i < 10000; ++i)
        AdvanceHopper(0.001);
}

double BestNanosecondsPerStep(void (*Prepare)())
{
    double Best = 1e30;
    for (int Round = 0; Round < 5; ++Round) {
        Prepare();
        const auto Start = std::chrono::steady_clock::now();
        for (int i = 0; i < StepsPerRound; ++i)
            AdvanceHopper(0.001);
        const std::chrono::duration<double, std::nano> Took = std::chrono::steady_clock::now() -
                                                              Start;
        const double PerStep = Took.count() / StepsPerRound;
        if (PerStep < Best)
            Best = PerStep;
    }
    return Best;
}

}  // namespace

int main()
{
    const double Flight = BestNanosecondsPerStep(Airborne);
    const double Stance = BestNanosecondsPerStep(Resting);
    // The hip's height keeps the compiler from dropping the steps as unused.
    std::printf("AdvanceHopper/flight %.1f ns\nAdvanceHopper/stance %.1f ns\nhip %.6f\n", Flight,
                Stance, Hopper.Hip.Z);
    return 0;
}
