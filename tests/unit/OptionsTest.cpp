#include "app/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Joined(const std::vector<const char *> &Arguments)
{
    std::string Line = "arguments:";
    for (const char *Argument : Arguments)
        Line += std::string(" '") + Argument + "'";
    return Line;
}

std::optional<std::string> ErrorFor(const std::vector<const char *> &Arguments)
{
    std::vector<const char *> Line = {"/usr/libexec/tromplet/tromplet"};
    Line.insert(Line.end(), Arguments.begin(), Arguments.end());
    return OptionsError(static_cast<int>(Line.size()), Line.data());
}

TEST(OptionsTest, TheToolkitsOwnOptionsAreAccepted)
{
    // freeglut's options for X, as glutInit(3) lists them, alone and together.
    const std::vector<std::vector<const char *>> Accepted = {
        {},
        {"-display", ":1"},
        {"-sync"},
        {"-geometry", "800x600+0+0"},
        {"-direct"},
        {"-indirect"},
        {"-iconic"},
        {"-gldebug"},
        {"-display", "localhost:10.0", "-sync", "-geometry", "640x480+5+5", "-iconic"},
        // A geometry that starts with a minus (the bottom-right corner) is still the value.
        {"-geometry", "-0-0"},
    };
    for (const auto &Arguments : Accepted)
        EXPECT_EQ(ErrorFor(Arguments), std::nullopt) << Joined(Arguments);
}

TEST(OptionsTest, AnythingElseIsRefusedByNameWithThePointerToHelp)
{
    const struct {
        std::vector<const char *> Arguments;
        const char *Message;
    } Refused[] = {
        {{"--bogus"}, "tromplet: unknown option '--bogus' (see tromplet --help)"},
        {{"stray"}, "tromplet: unexpected argument 'stray' (see tromplet --help)"},
        {{"-display"}, "tromplet: option '-display' needs a value (see tromplet --help)"},
        {{"-sync", "-geometry"},
         "tromplet: option '-geometry' needs a value (see tromplet --help)"},
        // None of the program's own yet: its settings are keys in the window.
        {{"--stiffness", "400"}, "tromplet: unknown option '--stiffness' (see tromplet --help)"},
        // The toolkit matches its options exactly.
        {{"-Display", ":1"}, "tromplet: unknown option '-Display' (see tromplet --help)"},
        {{"--display", ":1"}, "tromplet: unknown option '--display' (see tromplet --help)"},
        {{"-s"}, "tromplet: unknown option '-s' (see tromplet --help)"},
        // The word after a value is checked in its own right.
        {{"-display", ":1", "stray"},
         "tromplet: unexpected argument 'stray' (see tromplet --help)"},
        {{"-sync", "--bogus", "stray"}, "tromplet: unknown option '--bogus' (see tromplet --help)"},
        {{"-"}, "tromplet: unexpected argument '-' (see tromplet --help)"},
        {{""}, "tromplet: unexpected argument '' (see tromplet --help)"},
    };
    for (const auto &R : Refused)
        EXPECT_EQ(ErrorFor(R.Arguments), std::optional<std::string>(R.Message))
            << Joined(R.Arguments);
}

}  // namespace
