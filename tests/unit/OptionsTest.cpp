/*
 * Builds argument lists by hand, runs them through ReadOptions and checks what comes back: the
 * settings and speed it took, and the refusals with their exact wording. Two helpers put a program
 * name in front of the arguments. ErrorFor reduces the result to the first refusal's line, and
 * Read hands back the whole result for tests that look at accepted values or at several refusals.
 * The last test goes the other way, from values to the query text that SetupQuery forms for an
 * address. The tests set no shared state and need no order among themselves.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Labels a failed case. The quotes keep an empty argument visible: {"-display", ":1"} gives
// "arguments: '-display' ':1'", {""} gives "arguments: ''" and an empty list gives just
// "arguments:".
std::string Joined(const std::vector<const char *> &Arguments)
{
    std::string Line = "arguments:";
    for (const char *Argument : Arguments)
        Line += std::string(" '") + Argument + "'";
    return Line;
}

// Nothing when every argument is accepted, otherwise the line the desktop writes for the first
// wrong one.
std::optional<std::string> ErrorFor(const std::vector<const char *> &Arguments)
{
    // A full path on purpose unlike the bare name in Read: the expected messages still start with
    // "tromplet:", so the path a program was started by must not show in them.
    std::vector<const char *> Line = {"/usr/libexec/tromplet/tromplet"};
    Line.insert(Line.end(), Arguments.begin(), Arguments.end());
    // The count is what marks the end here. Line holds no null pointer after its last argument, as
    // the argv of main does.
    const OptionsStruct Options = ReadOptions(static_cast<int>(Line.size()), Line.data());
    // Must come before front(), which has no meaning on an empty list.
    if (Options.Refusals.empty())
        return std::nullopt;
    return RefusalLine(Options.Refusals.front());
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
    // An option that takes a value uses up the next word, whatever it looks like. That is why ":1"
    // is no stray argument and "-0-0" no unknown option, and why "-sync" after a display value is
    // read as an option again.
    for (const auto &Arguments : Accepted)
        EXPECT_EQ(ErrorFor(Arguments), std::nullopt) << Joined(Arguments);
}

// A word that starts with a minus and goes on is refused as an option, and other words as
// arguments, so a lone "-" and an empty word count as arguments. There are no abbreviations
// either: "-s" does not stand for "-sync". An option that needs a value and comes last gets a
// message of its own.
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
        // The program's own are whole words after two minuses.
        {{"-stiffness", "400"}, "tromplet: unknown option '-stiffness' (see tromplet --help)"},
        {{"--Stiffness", "400"}, "tromplet: unknown option '--Stiffness' (see tromplet --help)"},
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
    // The message is wrapped in an optional so that a line accepted by mistake, which gives
    // nullopt, compares unequal and is reported with its arguments.
    for (const auto &R : Refused)
        EXPECT_EQ(ErrorFor(R.Arguments), std::optional<std::string>(R.Message))
            << Joined(R.Arguments);
}

// The setting that Arguments give, by name, or a failure naming what came back instead.
struct Given {
    std::vector<const char *> Arguments;
    const char *Name;
    // Compared with ==, so the text must be read to the very double that the literal here stands
    // for.
    double Value;
};

// Keeps everything ReadOptions found, where ErrorFor keeps the first refusal only.
OptionsStruct Read(const std::vector<const char *> &Arguments)
{
    std::vector<const char *> Line = {"tromplet"};
    Line.insert(Line.end(), Arguments.begin(), Arguments.end());
    return ReadOptions(static_cast<int>(Line.size()), Line.data());
}

// The limits belong to the range: 0.05 for the mass, 1 for the frames per second, 10 for the level
// of detail and 39 for the blur frames pass here, while 0.04, 0, 9 and 40 are refused further
// down. A value may be negative even as a word of its own, so "-4" after "--horizontal-force" is a
// value and not an option.
TEST(OptionsTest, EachSettingTakesATypicalValueAndEachOfItsLimitsInBothForms)
{
    const Given Accepted[] = {
        {{"--stiffness", "400"}, "stiffness", 400.0},
        {{"--stiffness=-12.5"}, "stiffness", -12.5},
        {{"--damping", "0.3"}, "damping", 0.3},
        {{"--active-force=42.5"}, "active-force", 42.5},
        {{"--mass", "0.5"}, "mass", 0.5},
        {{"--mass", "0.05"}, "mass", 0.05},
        {{"--mass=1e3"}, "mass", 1000.0},
        {{"--gravity", "1.62"}, "gravity", 1.62},
        {{"--gravity-offset", "0.5"}, "gravity-offset", 0.5},
        {{"--horizontal-force", "-4"}, "horizontal-force", -4.0},
        {{"--horizontal-damping=0"}, "horizontal-damping", 0.0},
        {{"--frames-per-second", "30"}, "frames-per-second", 30.0},
        {{"--frames-per-second", "1"}, "frames-per-second", 1.0},
        {{"--level-of-detail", "80"}, "level-of-detail", 80.0},
        {{"--level-of-detail=10"}, "level-of-detail", 10.0},
        {{"--blur-time-frames", "12"}, "blur-time-frames", 12.0},
        {{"--blur-time-frames", "39"}, "blur-time-frames", 39.0},
        {{"--blur-transparency", "0.05"}, "blur-transparency", 0.05},
        {{"--blur-transparency-decay=0.9"}, "blur-transparency-decay", 0.9},
        {{"--textures", "0"}, "textures", 0.0},
        {{"--textures=1"}, "textures", 1.0},
        {{"--panel", "0"}, "panel", 0.0},
        {{"--panel", "1"}, "panel", 1.0},
    };
    for (const Given &G : Accepted) {
        const OptionsStruct Options = Read(G.Arguments);
        EXPECT_TRUE(Options.Refusals.empty()) << Joined(G.Arguments);
        // Stops the test unless there is exactly one setting, since the checks below read element
        // 0.
        ASSERT_EQ(Options.Settings.size(), 1u) << Joined(G.Arguments);
        // A setting carries its place in Names() and not its name. With at() a place outside the
        // list throws, which fails the test instead of reading past the end.
        EXPECT_EQ(Settings::Names().at(static_cast<std::size_t>(Options.Settings[0].Index)), G.Name)
            << Joined(G.Arguments);
        EXPECT_EQ(Options.Settings[0].Value, G.Value) << Joined(G.Arguments);
        // Asks whether a speed was given at all, not whether it is zero: the optional stays empty
        // without "--speed".
        EXPECT_FALSE(Options.Speed) << Joined(G.Arguments);
    }
}

TEST(OptionsTest, TheSpeedTakesAFractionOfRealTimeUpToAllOfIt)
{
    const struct {
        const char *Value;
        double Speed;
    } Speeds[] = {{"1", 1.0}, {"0.5", 0.5}, {"0.25", 0.25}, {"0.1", 0.1}, {"0.001", 0.001}};
    for (const auto &S : Speeds) {
        const OptionsStruct Options = Read({"--speed", S.Value});
        EXPECT_TRUE(Options.Refusals.empty()) << S.Value;
        // The speed comes back in a member of its own and is not one of the settings.
        EXPECT_TRUE(Options.Settings.empty()) << S.Value;
        EXPECT_EQ(Options.Speed, std::optional<double>(S.Speed)) << S.Value;
    }
}

// The whole word has to be the number, so "400x" and " 400" fail, as do "inf", "nan" and "1e999",
// which is too large for a double. Whole numbers are judged by their spelling: "40.0" is refused
// although it equals 40. Nothing after the equals sign counts as a missing value. A repeat is
// refused even if it mixes the two forms or gives the same value again.
TEST(OptionsTest, AValueOutsideWhatAnOptionTakesIsRefusedNamingBoth)
{
    const struct {
        std::vector<const char *> Arguments;
        const char *Message;
    } Refused[] = {
        {{"--mass", "0"},
         "tromplet: option '--mass' takes a number of at least 0.05, not '0' (see tromplet "
         "--help)"},
        {{"--mass=0.04"},
         "tromplet: option '--mass' takes a number of at least 0.05, not '0.04' "
         "(see tromplet --help)"},
        {{"--stiffness", "soft"},
         "tromplet: option '--stiffness' takes a number, not 'soft' (see tromplet --help)"},
        {{"--stiffness", "400x"},
         "tromplet: option '--stiffness' takes a number, not '400x' (see tromplet --help)"},
        {{"--stiffness", " 400"},
         "tromplet: option '--stiffness' takes a number, not ' 400' (see tromplet --help)"},
        {{"--gravity=inf"},
         "tromplet: option '--gravity' takes a number, not 'inf' (see tromplet --help)"},
        {{"--gravity=nan"},
         "tromplet: option '--gravity' takes a number, not 'nan' (see tromplet --help)"},
        {{"--gravity=1e999"},
         "tromplet: option '--gravity' takes a number, not '1e999' (see tromplet --help)"},
        {{"--level-of-detail", "9"},
         "tromplet: option '--level-of-detail' takes a whole number of "
         "at least 10, not '9' (see tromplet --help)"},
        {{"--level-of-detail", "40.5"},
         "tromplet: option '--level-of-detail' takes a whole "
         "number of at least 10, not '40.5' (see tromplet --help)"},
        {{"--level-of-detail", "40.0"},
         "tromplet: option '--level-of-detail' takes a whole "
         "number of at least 10, not '40.0' (see tromplet --help)"},
        {{"--frames-per-second=0"},
         "tromplet: option '--frames-per-second' takes a whole number "
         "of at least 1, not '0' (see tromplet --help)"},
        {{"--frames-per-second=99999999999"},
         "tromplet: option '--frames-per-second' takes a whole number of at least 1, not "
         "'99999999999' (see tromplet --help)"},
        {{"--blur-time-frames", "40"},
         "tromplet: option '--blur-time-frames' takes a whole "
         "number of at most 39, not '40' (see tromplet --help)"},
        {{"--textures", "2"},
         "tromplet: option '--textures' takes 0 or 1, not '2' (see tromplet --help)"},
        {{"--panel", "on"},
         "tromplet: option '--panel' takes 0 or 1, not 'on' (see tromplet --help)"},
        {{"--speed", "0"},
         "tromplet: option '--speed' takes a number more than 0 and at most 1, "
         "not '0' (see tromplet --help)"},
        {{"--speed=2"},
         "tromplet: option '--speed' takes a number more than 0 and at most 1, not "
         "'2' (see tromplet --help)"},
        {{"--stiffness"}, "tromplet: option '--stiffness' needs a value (see tromplet --help)"},
        {{"--stiffness="}, "tromplet: option '--stiffness' needs a value (see tromplet --help)"},
        {{"--speed"}, "tromplet: option '--speed' needs a value (see tromplet --help)"},
        {{"--mass", "0.5", "--mass=0.7"},
         "tromplet: option '--mass' is given more than once (see tromplet --help)"},
        {{"--speed=0.5", "--speed", "0.5"},
         "tromplet: option '--speed' is given more than once (see tromplet --help)"},
        {{"--mass", "0.5", "--bogus"}, "tromplet: unknown option '--bogus' (see tromplet --help)"},
    };
    for (const auto &R : Refused)
        EXPECT_EQ(ErrorFor(R.Arguments), std::optional<std::string>(R.Message))
            << Joined(R.Arguments);
}

TEST(OptionsTest, EachRefusalIsToldAndTheOtherSettingsStillHold)
{
    // Of the five, the second and fourth hold. The last is refused as a repeat, and the 400 given
    // first stays in force.
    const OptionsStruct Options = Read(
        {"--mass=0", "--stiffness=400", "--bogus=1", "--speed=0.25", "--stiffness=1"});
    ASSERT_EQ(Options.Settings.size(), 1u);
    EXPECT_EQ(Settings::Names().at(static_cast<std::size_t>(Options.Settings[0].Index)),
              "stiffness");
    EXPECT_EQ(Options.Settings[0].Value, 400.0);
    EXPECT_EQ(Options.Speed, std::optional<double>(0.25));
    std::vector<std::string> Told;
    // The same refusals as on the command line, worded for an address: no minuses before the names
    // and no pointer to the help.
    for (const RefusalStruct &Refusal : Options.Refusals)
        Told.push_back(AddressRefusal(Refusal));
    // Compared as a list, so the refusals must also come in the order of the arguments.
    EXPECT_EQ(Told, (std::vector<std::string>{
                        "The address's mass was left out: mass takes a number of at least 0.05, "
                        "not '0'.",
                        "The address names 'bogus', which is not a setting: it was left out.",
                        "The address's stiffness was left out: stiffness is given more than once.",
                    }));
}

TEST(OptionsTest, TheAddressCarriesTheValuesThatDifferFromTheDefaultsAsThePanelShowsThem)
{
    const std::vector<std::string> &Names = Settings::Names();
    // Both returns have to be of type std::size_t, or the lambda's return type could not be
    // deduced. For an unknown name it records a failure and returns 0, so the caller still gets an
    // index it can use.
    const auto At = [&Names](const std::string &Name) {
        for (std::size_t i = 0; i < Names.size(); ++i)
            if (Names[i] == Name)
                return i;
        ADD_FAILURE() << "no setting " << Name;
        return std::size_t{0};
    };
    // Made-up defaults, one for each place in Names(); a setting not filled in below starts at 0,
    // as gravity does.
    std::vector<double> Defaults(Names.size(), 0.0);
    Defaults[At("stiffness")] = 250.0;
    Defaults[At("mass")] = 1.0;
    Defaults[At("level-of-detail")] = 40.0;
    Defaults[At("panel")] = 1.0;
    // Values are compared and written as text with six decimals, less the trailing zeros. So
    // 250.0000004 reads as 250 and is left out, while 250.0000006 becomes 250.000001 and is named.
    // A speed of 1 is left out too, and any other comes last.
    const struct {
        std::vector<std::pair<const char *, double>> Changed;
        double Speed;
        const char *Query;
    } Cases[] = {
        {{}, 1.0, ""},
        {{{"stiffness", 252.0}, {"mass", 1.0 - 0.1}}, 1.0, "stiffness=252&mass=0.9"},
        // Off the grid of steps by less than the panel shows: still the default.
        {{{"mass", 1.0 + 1e-12}}, 1.0, ""},
        {{{"mass", 1.0 + 0.1 - 0.1 - 0.1 + 0.1}}, 1.0, ""},
        {{{"stiffness", 250.0000004}}, 1.0, ""},
        {{{"stiffness", 250.0000006}}, 1.0, "stiffness=250.000001"},
        {{{"gravity", -0.1234567}}, 1.0, "gravity=-0.123457"},
        {{{"level-of-detail", 50.0}, {"panel", 0.0}},
         0.25,
         "level-of-detail=50&panel=0&speed=0.25"},
        {{}, 0.1, "speed=0.1"},
    };
    for (const auto &C : Cases) {
        // A fresh copy for each case, so that no change carries over into the next.
        std::vector<double> Values = Defaults;
        for (const auto &[Name, Value] : C.Changed)
            Values[At(Name)] = Value;
        EXPECT_EQ(Settings::SetupQuery(Defaults, Values, C.Speed), C.Query) << C.Query;
    }
}

}  // namespace
