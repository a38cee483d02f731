// The settings' values: read from a text as the command line, the address and the page's fields
// give them, held to their limits, given to the program's variables and written as an address.
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "ui/SettingText.h"
#include "ui/Settings.h"

namespace Settings {

namespace {

// The whole word as a number, or nothing: no blanks, no trailing letters, nothing infinite.
std::optional<double> Decimal(const std::string &Text)
{
    // strtod skips leading blanks, so they have to be refused here. An empty text would pass the
    // test of End below, with nothing left over, and read as 0.
    if (Text.empty() || std::isspace(static_cast<unsigned char>(Text[0])))
        return std::nullopt;
    char *End = nullptr;
    const double Value = std::strtod(Text.c_str(), &End);
    // "12kg" stops at the k and is refused. strtod also takes "inf" and "nan", and gives infinity
    // for a number too large, such as 1e999; isfinite turns these away.
    if (*End != '\0' || !std::isfinite(Value))
        return std::nullopt;
    return Value;
}

// Digits with an optional sign: a fraction, even 40.0, is not a count of frames or facets.
std::optional<double> Whole(const std::string &Text)
{
    if (Text.empty() || std::isspace(static_cast<unsigned char>(Text[0])))
        return std::nullopt;
    char *End = nullptr;
    // strtol sets errno on overflow but does not clear it, so an ERANGE left from before would
    // refuse a good number.
    errno = 0;
    const long Value = std::strtol(Text.c_str(), &End, 10);
    // Where long has 64 bits, 3000000000 parses without error and the comparisons refuse it; where
    // it has 32, ERANGE does. What passes fits a 32-bit int, which Apply's cast relies on.
    if (*End != '\0' || errno == ERANGE || Value < -2147483647L || Value > 2147483647L)
        return std::nullopt;
    return static_cast<double>(Value);
}

}  // namespace

const std::vector<Entry> &Entries()
{
    static const std::vector<Entry> List = [] {
        std::vector<Entry> All;
        // This order is the index that IndexOf, Names, Values, Apply and SetupQuery share. Copying
        // the pointers keeps each entry tied to the program's own variable.
        for (const TuningEntry &Tuned : Tuning())
            All.push_back({Tuned.Name, Tuned.IntVariable, Tuned.DoubleVariable, false, Tuned.Lowest,
                           Tuned.Highest});
        // The limits 0 and 1 let Read treat a switch as a whole number: 2 parses, then is refused.
        for (const SwitchEntry &Switch : Switches())
            All.push_back({Switch.Name, Switch.Variable, nullptr, true, 0.0, 1.0});
        return All;
    }();
    return List;
}

int IndexOf(const std::string &Name)
{
    for (std::size_t i = 0; i < Entries().size(); ++i)
        if (Entries()[i].Name == Name)
            return static_cast<int>(i);
    return -1;
}

const std::vector<std::string> &Names()
{
    static const std::vector<std::string> List = [] {
        std::vector<std::string> All;
        for (const Entry &Setting : Entries())
            All.push_back(Setting.Name);
        return All;
    }();
    return List;
}

std::vector<double> Values()
{
    std::vector<double> All;
    for (const Entry &Setting : Entries())
        All.push_back(Setting.IntVariable ? *Setting.IntVariable : *Setting.DoubleVariable);
    return All;
}

// Limits are not tested here, so values should come through Read. For a repeated index the last
// change wins. An index of -1 turns into a huge size_t, and at() throws std::out_of_range with the
// earlier changes already stored.
void Apply(const std::vector<Change> &Changes)
{
    for (const Change &Given : Changes) {
        const Entry &Setting = Entries().at(static_cast<std::size_t>(Given.Index));
        if (Setting.IntVariable)
            *Setting.IntVariable = static_cast<int>(Given.Value);
        else
            *Setting.DoubleVariable = Given.Value;
    }
}

std::optional<double> Read(const Entry &Setting, const std::string &Text)
{
    const std::optional<double> Value = Setting.IntVariable ? Whole(Text) : Decimal(Text);
    // The limits themselves are accepted: with a Lowest of 0.05, "0.05" passes and "0.04" gives
    // nothing.
    if (!Value || (Setting.Lowest && *Value < *Setting.Lowest) ||
        (Setting.Highest && *Value > *Setting.Highest))
        return std::nullopt;
    return Value;
}

std::string Accepts(const Entry &Setting)
{
    if (Setting.Switch)
        return "takes 0 or 1";
    std::string Text = Setting.IntVariable ? "takes a whole number" : "takes a number";
    if (Setting.Lowest)
        Text += " of at least " + Number(*Setting.Lowest);
    // Limits of 3 and 40 read "of at least 3 and at most 40"; an upper limit alone reads "of at
    // most 40".
    if (Setting.Highest)
        Text += std::string(Setting.Lowest ? " and" : " of") + " at most " +
                Number(*Setting.Highest);
    return Text;
}

std::optional<double> ReadSpeed(const std::string &Text)
{
    const std::optional<double> Value = Decimal(Text);
    if (!Value || !SpeedAccepted(*Value))
        return std::nullopt;
    return Value;
}

std::string SpeedAccepts()
{
    return "takes a number more than " + Number(Speed().Above) + " and at most " +
           Number(Speed().Highest);
}

std::string SetupQuery(const std::vector<double> &Defaults, const std::vector<double> &Values,
                       double Speed)
{
    std::string Query;
    const auto Add = [&Query](const std::string &Name, const std::string &Text) {
        Query += (Query.empty() ? "" : "&") + Name + "=" + Text;
    };
    // The three lists are matched by index, and the shortest ends the loop.
    for (std::size_t i = 0; i < Entries().size() && i < Values.size() && i < Defaults.size(); ++i) {
        const bool Whole = Entries()[i].IntVariable != nullptr;
        const std::string Text = SettingText(Values[i], Whole);
        // Compared as text, so 0.9 and 0.90000001 both read 0.9 and the setting is left out.
        if (Text != SettingText(Defaults[i], Whole))
            Add(Entries()[i].Name, Text);
    }
    // The parameter Speed hides the function of that name, hence the qualified call. front() needs
    // at least one choice.
    const SpeedEntry &Clock = Settings::Speed();
    if (SettingText(Speed, false) != SettingText(Clock.Choices.front().Value, false))
        Add(Clock.Name, SettingText(Speed, false));
    return Query;
}

}  // namespace Settings
