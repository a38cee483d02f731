#include "ui/Keyboard.h"

#include <cstdlib>
#include <limits>

#include "platform/ExitStatus.h"
#include "state/State.h"
#include "ui/Panel.h"
#include "ui/Settings.h"

namespace {

// Upper case raises, lower case lowers, by the same step. A value that a key takes below Lowest
// is brought back up by whole steps, one taken above Highest back down, so it stays on the
// key's grid of steps. A missing limit never stops a key.
template <typename T>
void StepWithin(T &Variable, const Settings::TuningEntry &Entry, bool Up)
{
    using Limits = std::numeric_limits<T>;
    const T Step = static_cast<T>(Entry.StepValue);
    const T Lowest = Entry.Lowest ? static_cast<T>(*Entry.Lowest)
                                  : (Limits::has_infinity ? -Limits::infinity() : Limits::lowest());
    const T Highest = Entry.Highest ? static_cast<T>(*Entry.Highest)
                                    : (Limits::has_infinity ? Limits::infinity() : Limits::max());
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

}  // namespace

void Keyboard(unsigned char Key, int X, int Y)
{
    (void)X;
    (void)Y;
    if (const Settings::TuningEntry *Entry = Settings::TuningOfKey(Key)) {
        const bool Up = Key == static_cast<unsigned char>(Entry->Raise);
        if (Entry->IntVariable)
            StepWithin(*Entry->IntVariable, *Entry, Up);
        else
            StepWithin(*Entry->DoubleVariable, *Entry, Up);
        return;
    }
    if (const Settings::SwitchEntry *Entry = Settings::SwitchOfKey(Key)) {
        *Entry->Variable ^= 1;
        // Switched on, the next simulation step writes the full panel.
        if (Entry->Variable == &DisplayInfoOn && DisplayInfoOn == 0)
            DisplayShortInfo();
        return;
    }
    if (Key == static_cast<unsigned char>(Settings::Quit().Key))
        std::exit(EndingStatus());
}
