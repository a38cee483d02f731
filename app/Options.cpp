#include "app/Options.h"

#include <cstring>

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

std::string Refusal(const std::string &What)
{
    // The launcher answers --help, with or without a display.
    return "tromplet: " + What + " (see tromplet --help)";
}

}  // namespace

std::optional<std::string> OptionsError(int Count, const char *const *Arguments)
{
    for (int i = 1; i < Count; ++i) {
        const std::string Argument = Arguments[i];
        const OptionEntry *Entry = FindOption(Arguments[i]);
        if (Entry == nullptr) {
            // A lone "-" conventionally names standard input, a file, not an option.
            const bool LooksLikeAnOption = Argument.size() > 1 && Argument[0] == '-';
            return Refusal(LooksLikeAnOption ? "unknown option '" + Argument + "'"
                                             : "unexpected argument '" + Argument + "'");
        }
        if (Entry->TakesValue && ++i >= Count)
            return Refusal("option '" + Argument + "' needs a value");
    }
    return std::nullopt;
}
