#include "app/Options.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ui/SettingText.h"
#include "ui/Settings.h"

namespace {

struct OptionEntry {
    const char *Name;
    // The word after the option is its value, whatever it looks like, as the toolkit reads it: a
    // geometry such as -0-0 (the bottom-right corner) starts with a minus.
    bool TakesValue;
};

// freeglut's, as glutInit(3) lists them for X; it matches them exactly and takes them out of the
// arguments itself.
constexpr OptionEntry KnownOptions[] = {
    {"-display", true}, {"-geometry", true}, {"-direct", false}, {"-indirect", false},
    {"-iconic", false}, {"-gldebug", false}, {"-sync", false},
};

const OptionEntry *FindOption(const char *Name)
{
    for (const OptionEntry &Entry : KnownOptions)
        if (std::strcmp(Entry.Name, Name) == 0)
            return &Entry;
    return nullptr;
}

struct SettingEntry {
    std::string Name;
    int *IntVariable;
    double *DoubleVariable;
    bool Switch;
    // The keys' limits: a value given outside them is refused rather than brought back, since the
    // person asked for that number and should hear that it is not one the toy takes.
    std::optional<double> Lowest;
    std::optional<double> Highest;
};

// The values the keys tune, then the switches.
const std::vector<SettingEntry> &Entries()
{
    static const std::vector<SettingEntry> List = [] {
        std::vector<SettingEntry> All;
        for (const Controls::TuningEntry &Entry : Controls::Tuning())
            All.push_back({Entry.Name, Entry.IntVariable, Entry.DoubleVariable, false, Entry.Lowest,
                           Entry.Highest});
        for (const Controls::SwitchEntry &Entry : Controls::Switches())
            All.push_back({Entry.Name, Entry.Variable, nullptr, true, 0.0, 1.0});
        return All;
    }();
    return List;
}

// What the entry takes, as a phrase after its name.
std::string Accepts(const SettingEntry &Entry)
{
    if (Entry.Switch)
        return "takes 0 or 1";
    std::string Text = Entry.IntVariable ? "takes a whole number" : "takes a number";
    if (Entry.Lowest)
        Text += " of at least " + Controls::Number(*Entry.Lowest);
    if (Entry.Highest)
        Text += std::string(Entry.Lowest ? " and" : " of") + " at most " +
                Controls::Number(*Entry.Highest);
    return Text;
}

std::string SpeedAccepts()
{
    return "takes a number more than " + Controls::Number(Controls::Speed().Above) +
           " and at most " + Controls::Number(Controls::Speed().Highest);
}

// The whole word as a number, or nothing: no blanks, no trailing letters, nothing infinite.
std::optional<double> Decimal(const std::string &Text)
{
    if (Text.empty() || std::isspace(static_cast<unsigned char>(Text[0])))
        return std::nullopt;
    char *End = nullptr;
    const double Value = std::strtod(Text.c_str(), &End);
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
    errno = 0;
    const long Value = std::strtol(Text.c_str(), &End, 10);
    if (*End != '\0' || errno == ERANGE || Value < -2147483647L || Value > 2147483647L)
        return std::nullopt;
    return static_cast<double>(Value);
}

std::optional<double> Accepted(const SettingEntry &Entry, const std::string &Text)
{
    const std::optional<double> Value = Entry.IntVariable ? Whole(Text) : Decimal(Text);
    if (!Value || (Entry.Lowest && *Value < *Entry.Lowest) ||
        (Entry.Highest && *Value > *Entry.Highest))
        return std::nullopt;
    return Value;
}

}  // namespace

const std::vector<std::string> &SettingNames()
{
    static const std::vector<std::string> Names = [] {
        std::vector<std::string> List;
        for (const SettingEntry &Entry : Entries())
            List.push_back(Entry.Name);
        return List;
    }();
    return Names;
}

OptionsStruct ReadOptions(int Count, const char *const *Arguments)
{
    OptionsStruct Options;
    std::vector<std::string> Given;
    const auto Refuse = [&Options](RefusalStruct::KindEnum Kind, const std::string &Word,
                                   const std::string &Problem) {
        Options.Refusals.push_back({Kind, Word, Problem});
    };
    for (int i = 1; i < Count; ++i) {
        const std::string Argument = Arguments[i];
        if (const OptionEntry *Entry = FindOption(Arguments[i])) {
            if (Entry->TakesValue && ++i >= Count)
                Refuse(RefusalStruct::Setting, Argument, "needs a value");
            continue;
        }
        // --name=value or --name value.
        const std::size_t Equals = Argument.find('=');
        const std::string Word = Argument.substr(0, Equals);
        const std::string Name = Word.rfind("--", 0) == 0 ? Word.substr(2) : std::string();
        int Index = -1;
        for (std::size_t e = 0; e < Entries().size(); ++e)
            if (Entries()[e].Name == Name)
                Index = static_cast<int>(e);
        const bool IsSpeed = Name == Controls::Speed().Name;
        const bool IsRecord = Name == Controls::Record().Name;
        if (Index < 0 && !IsSpeed && !IsRecord) {
            // A lone "-" conventionally names standard input, a file, not an option.
            const bool LooksLikeAnOption = Argument.size() > 1 && Argument[0] == '-';
            Refuse(LooksLikeAnOption ? RefusalStruct::Unknown : RefusalStruct::Stray, Argument, "");
            continue;
        }
        std::optional<std::string> Text;
        if (Equals != std::string::npos)
            Text = Argument.substr(Equals + 1);
        else if (i + 1 < Count)
            Text = Arguments[++i];
        if (!Text || Text->empty()) {
            Refuse(RefusalStruct::Setting, Word, "needs a value");
            continue;
        }
        bool Twice = false;
        for (const std::string &Earlier : Given)
            Twice = Twice || Earlier == Name;
        Given.push_back(Name);
        if (Twice) {
            Refuse(RefusalStruct::Setting, Word, "is given more than once");
            continue;
        }
        if (IsRecord) {
            Options.RecordPath = *Text;
            continue;
        }
        if (Index < 0) {
            const std::optional<double> Speed = Decimal(*Text);
            if (Speed && Controls::SpeedAccepted(*Speed))
                Options.Speed = Speed;
            else
                Refuse(RefusalStruct::Setting, Word, SpeedAccepts() + ", not '" + *Text + "'");
            continue;
        }
        const SettingEntry &Entry = Entries()[static_cast<std::size_t>(Index)];
        if (const std::optional<double> Value = Accepted(Entry, *Text))
            Options.Settings.push_back({Index, *Value});
        else
            Refuse(RefusalStruct::Setting, Word, Accepts(Entry) + ", not '" + *Text + "'");
    }
    return Options;
}

std::string RefusalLine(const RefusalStruct &Refusal)
{
    std::string What;
    switch (Refusal.Kind) {
    case RefusalStruct::Unknown:
        What = "unknown option '" + Refusal.Word + "'";
        break;
    case RefusalStruct::Stray:
        What = "unexpected argument '" + Refusal.Word + "'";
        break;
    case RefusalStruct::Setting:
        What = "option '" + Refusal.Word + "' " + Refusal.Problem;
        break;
    }
    // The program answers --help itself, with or without a display.
    return "tromplet: " + What + " (see tromplet --help)";
}

std::string AddressRefusal(const RefusalStruct &Refusal)
{
    // The page writes each of its address's settings as --name=value.
    const std::string Word = Refusal.Word.substr(0, Refusal.Word.find('='));
    const std::string Name = Word.rfind("--", 0) == 0 ? Word.substr(2) : Word;
    if (Refusal.Kind != RefusalStruct::Setting)
        return "The address names '" + Name + "', which is not a setting: it was left out.";
    return "The address's " + Name + " was left out: " + Name + " " + Refusal.Problem + ".";
}

std::optional<std::string> OptionsError(int Count, const char *const *Arguments)
{
    const OptionsStruct Options = ReadOptions(Count, Arguments);
    if (Options.Refusals.empty())
        return std::nullopt;
    return RefusalLine(Options.Refusals.front());
}

std::vector<double> SettingValues()
{
    std::vector<double> Values;
    for (const SettingEntry &Entry : Entries())
        Values.push_back(Entry.IntVariable ? *Entry.IntVariable : *Entry.DoubleVariable);
    return Values;
}

void ApplySettings(const std::vector<SettingStruct> &Settings)
{
    for (const SettingStruct &Setting : Settings) {
        const SettingEntry &Entry = Entries().at(static_cast<std::size_t>(Setting.Index));
        if (Entry.IntVariable)
            *Entry.IntVariable = static_cast<int>(Setting.Value);
        else
            *Entry.DoubleVariable = Setting.Value;
    }
}

std::string SetupQuery(const std::vector<double> &Defaults, const std::vector<double> &Values,
                       double Speed)
{
    std::string Query;
    const auto Add = [&Query](const std::string &Name, const std::string &Text) {
        Query += (Query.empty() ? "" : "&") + Name + "=" + Text;
    };
    for (std::size_t i = 0; i < Entries().size() && i < Values.size() && i < Defaults.size(); ++i) {
        const bool Whole = Entries()[i].IntVariable != nullptr;
        const std::string Text = SettingText(Values[i], Whole);
        if (Text != SettingText(Defaults[i], Whole))
            Add(Entries()[i].Name, Text);
    }
    const Controls::SpeedEntry &Clock = Controls::Speed();
    if (SettingText(Speed, false) != SettingText(Clock.Choices.front().Value, false))
        Add(Clock.Name, SettingText(Speed, false));
    return Query;
}
