// The list of the controls (ui/Controls.def, read through tools/ControlsText.h) held against the
// program: what the list says a key does is what the key does to the status panel, and what the
// --help text and the manual page name is what the keyboard answers.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Options.h"
#include "sim/Forces.h"
#include "state/State.h"
#include "support/Fakes.h"
#include "support/Terminal.h"
#include "tools/ControlsText.h"
#include "ui/Keyboard.h"
#include "ui/Panel.h"
#include "ui/SettingText.h"

namespace {

using Settings::TuningEntry;

// The full panel as the terminal shows it now.
Screen Panel()
{
    FreshConsole();
    const auto Writes = CaptureWrites([] { DisplayInfo(0.0); });
    EXPECT_EQ(Writes.size(), 1u);
    return PlayOnTerminal(Writes.empty() ? std::string() : Writes[0]);
}

// A panel row read back: its place, its label as shown and its value.
struct PanelRow {
    int Index = -1;
    std::string Label;
    double Value = 0.0;
};

// The row whose label reads Row before " (".
PanelRow FindRow(const Screen &S, const std::string &Row)
{
    for (std::size_t i = 0; i < S.Rows.size(); ++i) {
        const ScreenRow &R = S.Rows[i];
        if (R.size() != 2)
            continue;
        const std::string &Label = R[0].second;
        const std::size_t Start = Label.find_first_not_of(' ');
        if (Start != std::string::npos && Label.compare(Start, Row.size() + 2, Row + " (") == 0)
            return {static_cast<int>(i), Label.substr(Start), std::stod(R[1].second)};
    }
    ADD_FAILURE() << "the panel has no row " << Row;
    return {};
}

double RowValue(const std::string &Row)
{
    return FindRow(Panel(), Row).Value;
}

// Presses a key as the toolkit would; whatever it writes to the terminal is kept out of the log.
void Press(unsigned char Key, int Times = 1)
{
    CaptureWrites([Key, Times] {
        for (int i = 0; i < Times; ++i)
            Keyboard(Key, 0, 0);
    });
}

std::string Keys(const TuningEntry &Entry)
{
    return std::string(1, Entry.Raise) + "/" + Entry.Lower;
}

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
};

TEST_F(ControlsTest, EachPairStepsThePanelRowItNamesByItsStepInThePanelsOrder)
{
    int LastIndex = -1;
    for (const TuningEntry &Entry : Settings::Tuning()) {
        ResetAll();
        const PanelRow Before = FindRow(Panel(), Entry.Row);
        EXPECT_EQ(Before.Label, Entry.Row + " (" + Keys(Entry) + "): ");
        EXPECT_GT(Before.Index, LastIndex) << Entry.Row << " stands out of the panel's order";
        LastIndex = Before.Index;

        const double Step = std::stod(Entry.Step);
        Press(Entry.Raise);
        EXPECT_NEAR(RowValue(Entry.Row), Before.Value + Step, 1e-9) << Entry.Raise;
        ResetAll();
        Press(Entry.Lower);
        EXPECT_NEAR(RowValue(Entry.Row), Before.Value - Step, 1e-9) << Entry.Lower;
    }
}

TEST_F(ControlsTest, EachSwitchFlipsThePanelRowItNames)
{
    for (const Settings::SwitchEntry &Entry : Settings::Switches()) {
        ResetAll();
        const PanelRow Before = FindRow(Panel(), Entry.Row);
        EXPECT_EQ(Before.Label, Entry.Row + " (" + Entry.Key + "): ");
        Press(Entry.Key);
        EXPECT_EQ(RowValue(Entry.Row), 1.0 - Before.Value) << Entry.Key;
        Press(Entry.Key);
        EXPECT_EQ(RowValue(Entry.Row), Before.Value) << Entry.Key;
    }
}

// The command line's options set the same values: each one, given the value that two raises would
// reach, shows it on its row, and the default the --help text names is the row's value at start.
TEST_F(ControlsTest, EachOptionSetsThePanelRowItsEntryNamesAndItsDefaultIsTheRowsStart)
{
    const auto SetByOption = [](const std::string &Name, const std::string &Value) {
        const std::string Argument = "--" + Name + "=" + Value;
        const char *Line[] = {"tromplet", Argument.c_str()};
        const OptionsStruct Options = ReadOptions(2, Line);
        EXPECT_TRUE(Options.Refusals.empty()) << Argument;
        Settings::Apply(Options.Settings);
    };
    for (const TuningEntry &Entry : Settings::Tuning()) {
        ResetAll();
        const double Start = RowValue(Entry.Row);
        EXPECT_EQ(Settings::ValueText(Entry), SettingText(Start, Entry.Whole)) << Entry.Name;
        Press(Entry.Raise, 2);
        const double Raised = RowValue(Entry.Row);
        ResetAll();
        SetByOption(Entry.Name, SettingText(Raised, Entry.Whole));
        EXPECT_EQ(RowValue(Entry.Row), Raised) << Entry.Name;
    }
    for (const Settings::SwitchEntry &Entry : Settings::Switches()) {
        ResetAll();
        const double Start = RowValue(Entry.Row);
        EXPECT_EQ(Settings::ValueText(Entry), SettingText(Start, true)) << Entry.Name;
        SetByOption(Entry.Name, SettingText(1.0 - Start, true));
        EXPECT_EQ(RowValue(Entry.Row), 1.0 - Start) << Entry.Name;
    }
}

// A note reads "never below X", "at most X" or both, joined by ", ".
struct Limits {
    bool HasLowest = false, HasHighest = false;
    double Lowest = 0.0, Highest = 0.0;
};

Limits ReadNote(const std::string &Note)
{
    Limits L;
    std::stringstream Parts(Note);
    std::string Part;
    while (std::getline(Parts, Part, ',')) {
        Part.erase(0, Part.find_first_not_of(' '));
        const std::string Below = "never below ", Most = "at most ";
        if (Part.rfind(Below, 0) == 0) {
            L.HasLowest = true;
            L.Lowest = std::stod(Part.substr(Below.size()));
        } else if (Part.rfind(Most, 0) == 0) {
            L.HasHighest = true;
            L.Highest = std::stod(Part.substr(Most.size()));
        } else {
            ADD_FAILURE() << "a note the test cannot read: " << Note;
        }
    }
    return L;
}

TEST_F(ControlsTest, TheNoteSaysWhereTheKeysStopAndKeysWithoutOneNeverStop)
{
    // Far enough for every limit the program has today to be reached from the start values.
    const int Presses = 1000;
    for (const TuningEntry &Entry : Settings::Tuning()) {
        const Limits L = ReadNote(Entry.Note);
        const double Step = std::stod(Entry.Step);
        ResetAll();
        const double Start = RowValue(Entry.Row);

        Press(Entry.Raise, Presses);
        const double Top = L.HasHighest ? L.Highest : Start + Presses * Step;
        EXPECT_NEAR(RowValue(Entry.Row), Top, 1e-5)
            << Entry.Raise << ", note '" << Entry.Note << "'";

        ResetAll();
        Press(Entry.Lower, Presses);
        const double Bottom = L.HasLowest ? L.Lowest : Start - Presses * Step;
        EXPECT_NEAR(RowValue(Entry.Row), Bottom, 1e-5)
            << Entry.Lower << ", note '" << Entry.Note << "'";
    }
}

// Every character whose press shows on the panel.
std::set<char> CharactersThatChangeThePanel()
{
    std::set<char> Answered;
    for (int Code = 0; Code < 256; ++Code) {
        const auto Key = static_cast<unsigned char>(Code);
        if (Key == static_cast<unsigned char>(Settings::Quit().Key))
            continue;
        ResetAll();
        const std::vector<ScreenRow> Before = Panel().Rows;
        Press(Key);
        if (Panel().Rows != Before)
            Answered.insert(static_cast<char>(Key));
    }
    return Answered;
}

std::set<char> ListedCharacters(bool WithQuit)
{
    std::set<char> Listed;
    for (const TuningEntry &Entry : Settings::Tuning())
        Listed.insert({Entry.Raise, Entry.Lower});
    for (const Settings::SwitchEntry &Entry : Settings::Switches())
        Listed.insert(Entry.Key);
    if (WithQuit)
        Listed.insert(Settings::Quit().Key);
    return Listed;
}

// The page says what a setting of the hop's law did to the hop, and only for those: a setting is
// one of the law's exactly when changing it changes an acceleration of a hip in stance, pushed
// both ways, or in pushed flight.
TEST_F(ControlsTest, TheLawsSettingsAreThoseThatChangeTheAccelerations)
{
    const auto Accelerations = [] {
        std::vector<double> All;
        for (const int Contact : {1, 0}) {
            FootContact = Contact;
            GetXYHorizontalForce();
            All.insert(All.end(),
                       {GetVerticalAcceleration(), GetXAcceleration(), GetYAcceleration()});
        }
        return All;
    };
    for (const TuningEntry &Entry : Settings::Tuning()) {
        ResetAll();
        ForceOn = 1;
        Hopper.Hip.Z = 0.25;
        Hopper.HipVelocity = {0.5, -0.25, 0.5};
        const std::vector<double> Before = Accelerations();
        if (Entry.IntVariable)
            *Entry.IntVariable += 1;
        else
            *Entry.DoubleVariable = *Entry.DoubleVariable * 1.5 + 0.25;
        EXPECT_EQ(Accelerations() != Before, Written::OfTheLaw(Entry)) << Entry.Name;
    }
}

TEST_F(ControlsTest, TheKeyboardAnswersTheListedCharactersAndNoOthers)
{
    EXPECT_EQ(CharactersThatChangeThePanel(), ListedCharacters(false));
}

TEST(ControlsDeathTest, TheListedQuitKeyEndsTheProgram)
{
    EXPECT_EXIT(Keyboard(Settings::Quit().Key, 0, 0), ::testing::ExitedWithCode(0), "");
}

// The keys the --help text names: the first word of each indented line of the paragraph that
// starts "Keys", a pair written as "K/k".
std::set<char> KeysInHelp(const std::string &Help)
{
    std::set<char> Keys;
    std::stringstream Lines(Help);
    std::string Line;
    while (std::getline(Lines, Line) && Line.rfind("Keys", 0) != 0) {
    }
    EXPECT_FALSE(Lines.eof()) << "no paragraph of keys in the help";
    while (std::getline(Lines, Line) && !Line.empty()) {
        const std::string Word = Line.substr(2, Line.find(' ', 2) - 2);
        EXPECT_TRUE(Word.size() == 1 || (Word.size() == 3 && Word[1] == '/')) << Line;
        Keys.insert(Word[0]);
        if (Word.size() == 3)
            Keys.insert(Word[2]);
    }
    return Keys;
}

// The keys the manual page names: the tags of the KEYS section, ".B t" or ".BR K \" / \" k".
std::set<char> KeysInManual(const std::string &Manual)
{
    std::set<char> Keys;
    std::stringstream Lines(Manual);
    std::string Line;
    bool InKeys = false;
    while (std::getline(Lines, Line)) {
        if (Line.rfind(".SH", 0) == 0)
            InKeys = Line == ".SH KEYS";
        if (!InKeys || Line.rfind(".B", 0) != 0)
            continue;
        std::stringstream Words(Line.substr(Line.find(' ') + 1));
        std::string Word;
        while (Words >> Word) {
            if (Word == "\"" || Word == "/")
                continue;
            const std::string Key = Word == "\\-" ? "-" : Word == "\\e" ? "\\" : Word;
            EXPECT_EQ(Key.size(), 1u) << Line;
            Keys.insert(Key[0]);
        }
    }
    return Keys;
}

TEST_F(ControlsTest, TheHelpAndTheManualNameEveryKeyTheKeyboardAnswers)
{
    std::set<char> Answered = CharactersThatChangeThePanel();
    Answered.insert(Settings::Quit().Key);
    EXPECT_EQ(KeysInHelp(Guide::HelpText()), Answered);
    EXPECT_EQ(KeysInManual(Written::ManualSections()), Answered);
}

}  // namespace
