#include "sim/Autopilot.h"

#include <cstdlib>

#include "state/State.h"

namespace {

constexpr double DecisionPeriod = 1.1;
constexpr int LargestDraw = 32767;

}  // namespace

// Whatever the generator's range, the draw comes from its high bits, which are the better ones in
// simple generators.
int DrawRandom()
{
    return std::rand() / (RAND_MAX / (LargestDraw + 1) + 1);
}

PanRequestEnum AutopilotDecision(int Draw1, int Draw2)
{
    const double RandomNumber1 = static_cast<double>(Draw1) / LargestDraw;
    const double RandomNumber2 = static_cast<double>(Draw2) / LargestDraw;

    ForceOn = RandomNumber1 > 0.3 ? 1 : 0;
    HorizontalTouch = RandomNumber1 > 0.5 ? Left : Right;
    VerticalTouch = RandomNumber2 > 0.5 ? Top : Bottom;

    // Unlike the mouse, the autopilot pans with the push left on.
    if (RandomNumber1 >= 0.95)
        return PanToTheRight;
    if (RandomNumber1 >= 0.9)
        return PanToTheLeft;
    return NoPan;
}

bool AutopilotDriving()
{
    return TimeSinceLastInteraction > AutopilotWait;
}

PanRequestEnum RunAutopilot()
{
    if (!AutopilotDriving())
        return NoPan;
    const int Period = static_cast<int>(TimeSinceLastInteraction * (1.0 / DecisionPeriod));
    if (!(Period > HoldTimeCounter))
        return NoPan;
    HoldTimeCounter = Period;

    // Two draws in a fixed order, so a seeded run repeats.
    const int Draw1 = DrawRandom();
    const int Draw2 = DrawRandom();
    const PanRequestEnum Pan = AutopilotDecision(Draw1, Draw2);

    // Folded back so that the period count stays small however long the program is left alone.
    // Just past the wait, with the counter at zero, the next step decides again at once.
    if (TimeSinceLastInteraction > 10000.0) {
        TimeSinceLastInteraction = 25.0001;
        HoldTimeCounter = 0;
    }
    return Pan;
}
