// The command line. The program's own options set the values the keys tune (--stiffness 400 or
// --stiffness=400, one for each entry of ui/Controls.def, under its name there) and the clock's
// speed (--speed 0.25); the window toolkit's (freeglut's) are let through for it to take. Anything
// else is refused here, before the toolkit starts: it passes over a word it does not know in
// silence, and without a display it fails before it looks at the words at all.
//
// Reading the words changes nothing, so that each edition decides what a refusal means: the
// desktop ends before its window, the web edition (whose words come from its page's address)
// shows it and starts with the rest.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/Settings.h"

struct RefusalStruct {
    enum KindEnum { Unknown, Stray, Setting } Kind;
    // As it was given: --mass (without =0), --bogus, stray.
    std::string Word;
    // What the setting accepts or what is wrong with it, as a phrase after its name: "takes a
    // number of at least 0.05, not '0'". Empty for the unknown and the stray.
    std::string Problem;
};

struct OptionsStruct {
    // Each value once, in the order given; each already within its limits.
    std::vector<::Settings::Change> Settings;
    std::optional<double> Speed;
    // The file to record the measurements in (--record FILE), as given.
    std::optional<std::string> RecordPath;
    std::vector<RefusalStruct> Refusals;
};

// Reads the arguments after the program's name, Arguments[1] to Arguments[Count - 1].
OptionsStruct ReadOptions(int Count, const char *const *Arguments);

// The refusal as the one line the desktop writes on standard error.
std::string RefusalLine(const RefusalStruct &Refusal);
// The refusal as the web page tells it, of a setting in its address.
std::string AddressRefusal(const RefusalStruct &Refusal);
