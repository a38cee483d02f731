#include "ui/Keyboard.h"

#include <cstdlib>

#include "app/State.h"
#include "ui/Panel.h"

namespace {

// Upper case raises, lower case lowers, by the same step.
template <typename T>
struct TuningKeys {
    unsigned char Raise;
    unsigned char Lower;
    T *Variable;
    T Step;
};

const TuningKeys<double> DoubleKeys[] = {
    {'K', 'k', &Hopper.Stiffness, 1.0},
    {'B', 'b', &Hopper.Damping, 0.1},
    {'F', 'f', &Hopper.ActiveForce, 0.5},
    {'M', 'm', &Hopper.Mass, 0.1},
    {'G', 'g', &Hopper.Gravity, 0.1},
    {'O', 'o', &GravityPercent, 0.01},
    {'H', 'h', &Hopper.HorizontalForce, 1.0},
    {'S', 's', &Hopper.HorizontalDamping, 0.1},
    {'Y', 'y', &BlurTransparency, 0.001},
    {'P', 'p', &BlurTransparencyDecay, 0.001},
};

const TuningKeys<int> IntKeys[] = {
    {'+', '-', &LevelOfDetail, 10},
    {'R', 'r', &FramesPerSecond, 1},
    {'U', 'u', &BlurTimeFrames, 1},
};

template <typename T, std::size_t Count>
bool Tune(const TuningKeys<T> (&Table)[Count], unsigned char Key)
{
    for (const TuningKeys<T> &Entry : Table) {
        if (Key == Entry.Raise) {
            *Entry.Variable += Entry.Step;
            return true;
        }
        if (Key == Entry.Lower) {
            *Entry.Variable -= Entry.Step;
            return true;
        }
    }
    return false;
}

void KeepWithinLimits(unsigned char Key)
{
    switch (Key) {
    case '-':
        while (LevelOfDetail < 10)
            LevelOfDetail += 10;
        break;
    case 'm':
        // Tenths of a unit are not exact in binary: ten steps down from 1.0 leave about 1e-16,
        // not 0. Anything under half a step is zero here, so the smallest mass is one step and
        // the force model never divides by almost nothing.
        while (Hopper.Mass < 0.5 * 0.1)
            Hopper.Mass += 0.1;
        break;
    case 'U':
        // The history holds BlurHopperCount poses; the trail draws at most all but one.
        while (BlurTimeFrames >= BlurHopperCount)
            BlurTimeFrames -= 1;
        break;
    case 'r':
        // The simulation step paces its redraws at one second divided by this.
        while (FramesPerSecond < 1)
            FramesPerSecond += 1;
        break;
    default:
        break;
    }
}

}  // namespace

void Keyboard(unsigned char Key, int X, int Y)
{
    (void)X;
    (void)Y;
    if (Tune(DoubleKeys, Key) || Tune(IntKeys, Key)) {
        KeepWithinLimits(Key);
        return;
    }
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
