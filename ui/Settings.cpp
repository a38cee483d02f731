#include "ui/Settings.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <type_traits>

#include "state/State.h"
#include "ui/SettingText.h"

namespace Settings {

namespace {

constexpr std::nullopt_t NoLowest = std::nullopt;
constexpr std::nullopt_t NoHighest = std::nullopt;

// The keys keep a value on the grid of whole steps it starts on, and every value starts on a
// multiple of its step, so a limit shows as the nearest multiple inside it. The slack absorbs
// tenths that are not exact in binary.
std::string LimitNote(double Step, std::optional<double> Lowest, std::optional<double> Highest)
{
    constexpr double Slack = 1e-9;
    std::string Note;
    if (Lowest)
        Note = "never below " + Number(std::ceil(*Lowest / Step - Slack) * Step);
    if (Highest)
        Note += (Note.empty() ? "" : ", ") + std::string("at most ") +
                Number(std::floor(*Highest / Step + Slack) * Step);
    return Note;
}

std::string OptionNote(std::optional<double> Lowest, std::optional<double> Highest)
{
    std::string Note;
    if (Lowest)
        Note = "at least " + Number(*Lowest);
    if (Highest)
        Note += (Note.empty() ? "" : ", ") + std::string("at most ") + Number(*Highest);
    return Note;
}

// "1=1 0.5=1/2" as its pairs.
std::vector<SpeedChoice> Choices(const char *Text)
{
    std::vector<SpeedChoice> List;
    std::istringstream Words(Text);
    std::string Word;
    while (Words >> Word) {
        const std::size_t Equals = Word.find('=');
        List.push_back({std::stod(Word.substr(0, Equals)), Word.substr(Equals + 1)});
    }
    return List;
}

}  // namespace

std::string Number(double Value)
{
    char Text[32];
    std::snprintf(Text, sizeof Text, "%g", Value);
    return Text;
}

const std::vector<TuningEntry> &Tuning()
{
    static const std::vector<TuningEntry> List = {
#define TUNING(Raise, Lower, Type, Variable, Step, Lowest, Highest, Name, What, Unit, Detail, Row) \
    {{Name, AddressIf<int>(Variable), AddressIf<double>(Variable), false,                          \
      std::optional<double>(Lowest), std::optional<double>(Highest)},                              \
     Raise,                                                                                        \
     Lower,                                                                                        \
     std::is_integral_v<Type>,                                                                     \
     What,                                                                                         \
     Unit,                                                                                         \
     Detail,                                                                                       \
     #Step,                                                                                        \
     Row,                                                                                          \
     LimitNote(Step, std::optional<double>(Lowest), std::optional<double>(Highest)),               \
     OptionNote(std::optional<double>(Lowest), std::optional<double>(Highest)),                    \
     static_cast<double>(Step)},
#include "ui/Controls.def"
    };
    return List;
}

const std::vector<SwitchEntry> &Switches()
{
    static const std::vector<SwitchEntry> List = {
#define SWITCH(Key, Variable, Name, What, Row) {Key, Name, What, Row, &(Variable)},
#include "ui/Controls.def"
    };
    return List;
}

QuitEntry Quit()
{
#define QUIT(Key, What) return {Key, What};
#include "ui/Controls.def"
}

const SpeedEntry &Speed()
{
    static const SpeedEntry Entry = [] {
#define SPEED(Name, Above, Highest, ChoiceText, What)                                              \
    return SpeedEntry{Name, Above, Highest, Choices(ChoiceText), What};
#include "ui/Controls.def"
    }();
    return Entry;
}

RecordEntry Record()
{
#define RECORD(Name, What) return {Name, What};
#include "ui/Controls.def"
}

std::string ValueText(const TuningEntry &Entry)
{
    return Entry.IntVariable ? SettingText(*Entry.IntVariable, true)
                             : SettingText(*Entry.DoubleVariable, false);
}

std::string ValueText(const SwitchEntry &Entry)
{
    return SettingText(*Entry.Variable, true);
}

bool SpeedAccepted(double Value)
{
    return std::isfinite(Value) && Value > Speed().Above && Value <= Speed().Highest;
}

const TuningEntry *TuningOfKey(unsigned char Key)
{
    for (const TuningEntry &Entry : Tuning())
        if (Key == static_cast<unsigned char>(Entry.Raise) ||
            Key == static_cast<unsigned char>(Entry.Lower))
            return &Entry;
    return nullptr;
}

const SwitchEntry *SwitchOfKey(unsigned char Key)
{
    for (const SwitchEntry &Entry : Switches())
        if (Key == static_cast<unsigned char>(Entry.Key))
            return &Entry;
    return nullptr;
}

}  // namespace Settings
