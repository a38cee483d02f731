#include "ui/Keyboard.h"

#include <cstdlib>
#include <limits>

#include "state/State.h"
#include "ui/Panel.h"

namespace {

// A limit that never stops a key, whichever type the key's variable has.
struct NoLimit {
    bool Above;
    template <typename T>
    constexpr operator T() const
    {
        using Limits = std::numeric_limits<T>;
        if constexpr (Limits::has_infinity)
            return Above ? Limits::infinity() : -Limits::infinity();
        else
            return Above ? Limits::max() : Limits::lowest();
    }
};
constexpr NoLimit NoLowest{false};
constexpr NoLimit NoHighest{true};

// Upper case raises, lower case lowers, by the same step. A value that a key takes below Lowest
// is brought back up by whole steps, one taken above Highest back down, so it stays on the
// key's grid of steps.
template <typename T>
void StepWithin(T &Variable, T Step, T Lowest, T Highest, bool Up)
{
    if (Up) {
        Variable += Step;
        while (Variable > Highest)
            Variable -= Step;
    } else {
        Variable -= Step;
        while (Variable < Lowest)
            Variable += Step;
    }
}

bool Tune(unsigned char Key)
{
#define TUNING(Raise, Lower, Type, Variable, Step, Lowest, Highest, Name, What, Detail, Row)       \
    if (Key == (Raise) || Key == (Lower)) {                                                        \
        StepWithin<Type>((Variable), (Step), (Lowest), (Highest), Key == (Raise));                 \
        return true;                                                                               \
    }
#include "ui/Controls.def"
    return false;
}

// The switch the key flips, or none.
int *Switch(unsigned char Key)
{
#define SWITCH(Key_, Variable, Name, What, Row)                                                    \
    if (Key == (Key_))                                                                             \
        return &(Variable);
#include "ui/Controls.def"
    return nullptr;
}

}  // namespace

void Keyboard(unsigned char Key, int X, int Y)
{
    (void)X;
    (void)Y;
    if (Tune(Key))
        return;
    if (int *Flipped = Switch(Key)) {
        *Flipped ^= 1;
        // Switched on, the next simulation step writes the full panel.
        if (Flipped == &DisplayInfoOn && DisplayInfoOn == 0)
            DisplayShortInfo();
        return;
    }
    if (Key == 'q')
        std::exit(0);
}
