#include "ui/Panel.h"

#include <deque>
#include <string>
#include <vector>

#include "platform/Console.h"
#include "state/State.h"
#include "ui/Settings.h"

namespace {

constexpr int TitleColour = 12;
constexpr int HeadingColour = 14;
constexpr int LabelColour = 3;
constexpr int ValueColour = 15;

// One screen row: a text in its colour, optionally followed by a value in the value colour.
// A row without text is an empty line.
struct PanelRow {
    int Colour;
    const char *Text;
    const int *IntValue;
    const double *DoubleValue;
};

void FormPanel(const std::vector<PanelRow> &Rows)
{
    clrscr();
    for (const PanelRow &Row : Rows) {
        if (Row.Text != nullptr) {
            textcolor(Row.Colour);
            cprintf("%s", Row.Text);
        }
        if (Row.IntValue != nullptr) {
            textcolor(ValueColour);
            cprintf("%d", *Row.IntValue);
        } else if (Row.DoubleValue != nullptr) {
            textcolor(ValueColour);
            cprintf("%f", *Row.DoubleValue);
        }
        cprintf("\n");
    }
}

// The length of the simulation step the panel shows.
double DeltaTime;

// The labels, made once: a row's name, the keys that change it, and where it stands.
const char *Label(const std::string &Text)
{
    static std::deque<std::string> Labels;
    return Labels.emplace_back(Text).c_str();
}

const PanelRow Title = {TitleColour, "Tromplet", nullptr, nullptr};
const PanelRow EmptyRow = {0, nullptr, nullptr, nullptr};

// The panel's own switch, which heads it in both its forms.
PanelRow Toggle()
{
#define SWITCH(Key, Variable, Name, What, Row)                                                     \
    if (&(Variable) == &DisplayInfoOn)                                                             \
        return {LabelColour, Label(std::string(Row) + " (" + (Key) + "): "), &DisplayInfoOn,       \
                nullptr};
#include "ui/Controls.def"
    return EmptyRow;
}

// The full panel: the title and the panel's switch, then the list's headings and rows in its order.
const std::vector<PanelRow> &FullRows()
{
    static const std::vector<PanelRow> Rows = [] {
        std::vector<PanelRow> List = {Title, Toggle(), EmptyRow};
        const auto Value = [&List](const std::string &Text, const int *Int, const double *Double) {
            List.push_back({LabelColour, Label("   " + Text + ": "), Int, Double});
        };
#define HEADING(Text) List.push_back({HeadingColour, Text, nullptr, nullptr});
#define READOUT(Variable, Row)                                                                     \
    Value(Row, Settings::AddressIf<const int>(Variable),                                           \
          Settings::AddressIf<const double>(Variable));
#define TUNING(Raise, Lower, Type, Variable, Step, Lowest, Highest, Name, What, Unit, Detail, Row) \
    Value(std::string(Row) + " (" + (Raise) + "/" + (Lower) + ")",                                 \
          Settings::AddressIf<const int>(Variable), Settings::AddressIf<const double>(Variable));
#define SWITCH(Key, Variable, Name, What, Row)                                                     \
    if (&(Variable) != &DisplayInfoOn)                                                             \
        Value(std::string(Row) + " (" + (Key) + ")", &(Variable), nullptr);
#include "ui/Controls.def"
        return List;
    }();
    return Rows;
}

}  // namespace

void DisplayInfo(double StepLength)
{
    DeltaTime = StepLength;
    // Formed at every step, sent only when it says something new.
    FormPanel(FullRows());
    ConsolePresent();
}

void DisplayShortInfo()
{
    static const std::vector<PanelRow> Rows = {Title, EmptyRow, Toggle(), EmptyRow};
    FormPanel(Rows);
    ConsoleFlush();
}
