#include "app/Options.h"

#include <cstring>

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

}  // namespace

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
        const int Index = Settings::IndexOf(Name);
        const bool IsSpeed = Name == Settings::Speed().Name;
        const bool IsRecord = Name == Settings::Record().Name;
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
            if (const std::optional<double> Speed = Settings::ReadSpeed(*Text))
                Options.Speed = Speed;
            else
                Refuse(RefusalStruct::Setting, Word,
                       Settings::SpeedAccepts() + ", not '" + *Text + "'");
            continue;
        }
        const Settings::Entry &Setting = Settings::Entries()[static_cast<std::size_t>(Index)];
        if (const std::optional<double> Value = Settings::Read(Setting, *Text))
            Options.Settings.push_back({Index, *Value});
        else
            Refuse(RefusalStruct::Setting, Word,
                   Settings::Accepts(Setting) + ", not '" + *Text + "'");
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
