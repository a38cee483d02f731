#include "ui/Keyboard.h"

#include <cstddef>
#include <cstdlib>
#include <limits>

#include "state/State.h"
#include "ui/Panel.h"

namespace {

// Upper case raises, lower case lowers, by the same step. A value that a key takes below Lowest
// is brought back up by whole steps, one taken above Highest back down, so it stays on the
// key's grid of steps.
template <typename T>
struct TuningKeys {
    unsigned char Raise;
    unsigned char Lower;
    T *Variable;
    T Step;
    T Lowest;
    T Highest;
};

constexpr double NoLowest = -std::numeric_limits<double>::infinity();
constexpr double NoHighest = std::numeric_limits<double>::infinity();
constexpr int NoLowestInt = std::numeric_limits<int>::lowest();
constexpr int NoHighestInt = std::numeric_limits<int>::max();

const TuningKeys<double> DoubleKeys[] = {
    {'K', 'k', &Hopper.Stiffness, 1.0, NoLowest, NoHighest},
    {'B', 'b', &Hopper.Damping, 0.1, NoLowest, NoHighest},
    {'F', 'f', &Hopper.ActiveForce, 0.5, NoLowest, NoHighest},
    // Tenths of a unit are not exact in binary: ten steps down from 1.0 leave about 1e-16, not
    // 0. Anything under half a step is zero here, so the smallest mass is one step and the force
    // model never divides by almost nothing.
    {'M', 'm', &Hopper.Mass, 0.1, 0.5 * 0.1, NoHighest},
    {'G', 'g', &Hopper.Gravity, 0.1, NoLowest, NoHighest},
    {'O', 'o', &GravityPercent, 0.01, NoLowest, NoHighest},
    {'H', 'h', &Hopper.HorizontalForce, 1.0, NoLowest, NoHighest},
    {'S', 's', &Hopper.HorizontalDamping, 0.1, NoLowest, NoHighest},
    {'Y', 'y', &BlurTransparency, 0.001, NoLowest, NoHighest},
    {'P', 'p', &BlurTransparencyDecay, 0.001, NoLowest, NoHighest},
};

const TuningKeys<int> IntKeys[] = {
    {'+', '-', &LevelOfDetail, 10, 10, NoHighestInt},
    // The simulation step paces its redraws at one second divided by this.
    {'R', 'r', &FramesPerSecond, 1, 1, NoHighestInt},
    // The history holds BlurHopperCount poses; the trail draws at most all but one.
    {'U', 'u', &BlurTimeFrames, 1, NoLowestInt, BlurHopperCount - 1},
};

template <typename T, std::size_t Count>
bool Tune(const TuningKeys<T> (&Table)[Count], unsigned char Key)
{
    for (const TuningKeys<T> &Entry : Table) {
        if (Key == Entry.Raise) {
            *Entry.Variable += Entry.Step;
            while (*Entry.Variable > Entry.Highest)
                *Entry.Variable -= Entry.Step;
            return true;
        }
        if (Key == Entry.Lower) {
            *Entry.Variable -= Entry.Step;
            while (*Entry.Variable < Entry.Lowest)
                *Entry.Variable += Entry.Step;
            return true;
        }
    }
    return false;
}

}  // namespace

void Keyboard(unsigned char Key, int X, int Y)
{
    (void)X;
    (void)Y;
    if (Tune(DoubleKeys, Key) || Tune(IntKeys, Key))
        return;
    switch (Key) {
    case 't':
        TextureOn ^= 1;
        break;
    case 'i':
        DisplayInfoOn ^= 1;
        // Switched on, the next simulation step writes the full panel.
        if (DisplayInfoOn == 0)
            DisplayShortInfo();
        break;
    case 'q':
        std::exit(0);
    default:
        break;
    }
}
