// Every setting the program has, as ui/Controls.def lists them: the tuning keys' values, the
// switches, the quit key and the clock's speed, each with its name, its keys, its step and limits,
// its panel row and the words that describe it; and their values, read from a text, given and
// written as an address. The keyboard, the options, the web page's address and fields, and every
// text that names a setting read them from here.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Settings {

// Variable's address when it is of type Wanted, otherwise none: an entry of the list names an int
// or a double, and its readers keep one pointer of each kind, one of them set.
template <typename Wanted, typename T>
Wanted *AddressIf(T &Variable)
{
    if constexpr (std::is_same_v<std::remove_const_t<T>, std::remove_const_t<Wanted>>)
        return &Variable;
    else
        return nullptr;
}

// Every setting a value can be given for, by the command line, the page's address or its fields:
// a value the keys tune, or a switch. Entries() lists them all, the values the keys tune first,
// in the list's order (ui/SettingValues.cpp).
struct Entry {
    std::string Name;
    // The value itself: one of the two is set, by its type.
    int *IntVariable;
    double *DoubleVariable;
    bool Switch;
    // The keys' limits: a value given outside them is refused rather than brought back, since the
    // person asked for that number and should hear that it is not one the toy takes.
    std::optional<double> Lowest;
    std::optional<double> Highest;
};
// A value the keys tune, with its keys, its step and the words for it.
struct TuningEntry : Entry {
    char Raise;
    char Lower;
    bool Whole;
    std::string What;
    // What the value is measured in, such as "N/m"; empty for a count or a share.
    std::string Unit;
    std::string Detail;
    // As the list writes it, so that a step of 0.1 reads 0.1 and not 0.100000.
    std::string Step;
    std::string Row;
    // Where the keys stop, such as "never below 0.1"; empty when they never do.
    std::string Note;
    // What the option takes, such as "at least 0.05": the limits themselves, where the keys stop
    // on their grid of steps inside them.
    std::string OptionNote;
    double StepValue;
};

struct SwitchEntry {
    char Key;
    std::string Name;
    std::string What;
    std::string Row;
    int *Variable;
};

struct QuitEntry {
    char Key;
    std::string What;
};

struct SpeedChoice {
    double Value;
    std::string Label;
};

struct SpeedEntry {
    std::string Name;
    // More than Above, at most Highest.
    double Above;
    double Highest;
    // The first is the speed the toy starts at.
    std::vector<SpeedChoice> Choices;
    std::string What;
};

struct RecordEntry {
    std::string Name;
    std::string What;
};

const std::vector<TuningEntry> &Tuning();
const std::vector<SwitchEntry> &Switches();
QuitEntry Quit();
const SpeedEntry &Speed();
RecordEntry Record();

// The value as the command line and the page's address write it (250, 0.025), as it is now: the
// value the program starts with, where the texts that name it are written (--help, before any
// option is applied; the manual and the page's list, by a program of their own).
std::string ValueText(const TuningEntry &Entry);
std::string ValueText(const SwitchEntry &Entry);

// Whether the clock may run at Value: the same limits for the command line and the web page.
bool SpeedAccepted(double Value);

// The tuning entry Key raises or lowers, or none.
const TuningEntry *TuningOfKey(unsigned char Key);
// The switch Key flips, or none.
const SwitchEntry *SwitchOfKey(unsigned char Key);

// A number as the texts write it: 0.1, 25, 1e-05.
std::string Number(double Value);

const std::vector<Entry> &Entries();
// The entry's place in Entries(), or -1 when no setting has that name.
int IndexOf(const std::string &Name);
// Their names, and their values now, in that order.
const std::vector<std::string> &Names();
std::vector<double> Values();

// A value for the entry at Index, to be given to it.
struct Change {
    int Index;
    double Value;
};
void Apply(const std::vector<Change> &Changes);

// Text as a value of Entry, within its limits, or nothing; and what the entry takes, as a phrase
// after its name ("takes a number of at least 0.05").
std::optional<double> Read(const Entry &Setting, const std::string &Text);
std::string Accepts(const Entry &Setting);
// The same for the clock's speed.
std::optional<double> ReadSpeed(const std::string &Text);
std::string SpeedAccepts();

// The settings that differ from Defaults (as the panel shows them) and a speed other than 1, as a
// web address's query without its "?": stiffness=252&mass=0.9. Empty when there are none.
std::string SetupQuery(const std::vector<double> &Defaults, const std::vector<double> &Values,
                       double Speed);

}  // namespace Settings
