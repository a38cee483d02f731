#include "ui/Panel.h"

#include <cstddef>

#include "platform/Console.h"
#include "state/State.h"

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

template <std::size_t Count>
void FormPanel(const PanelRow (&Rows)[Count])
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

constexpr PanelRow Title = {TitleColour, "Tromplet", nullptr, nullptr};
constexpr PanelRow EmptyRow = {0, nullptr, nullptr, nullptr};
constexpr PanelRow Toggle = {LabelColour, "Toggle this display (i): ", &DisplayInfoOn, nullptr};

constexpr PanelRow Heading(const char *Text)
{
    return {HeadingColour, Text, nullptr, nullptr};
}
constexpr PanelRow Value(const char *Label, const int *Variable)
{
    return {LabelColour, Label, Variable, nullptr};
}
constexpr PanelRow Value(const char *Label, const double *Variable)
{
    return {LabelColour, Label, nullptr, Variable};
}

}  // namespace

void DisplayInfo(double DeltaTime)
{
    const PanelRow Rows[] = {
        Title,
        Toggle,
        EmptyRow,
        Heading("Timing"),
        Value("   DeltaTime: ", &DeltaTime),
        Value("   Frames Per Second (R/r): ", &FramesPerSecond),
        Value("   Actual Frames Per Second: ", &ActualFramesPerSecond),
        Heading("Detail parameters"),
        Value("   Textures (t): ", &TextureOn),
        Value("   LevelOfDetail (+/-): ", &LevelOfDetail),
        Heading("Simulation parameters"),
        Value("   Stiffness (K/k): ", &Hopper.Stiffness),
        Value("   Damping (B/b): ", &Hopper.Damping),
        Value("   Active Force (F/f): ", &Hopper.ActiveForce),
        Value("   Mass (M/m): ", &Hopper.Mass),
        Value("   Gravity (G/g): ", &Hopper.Gravity),
        Value("   Gravity Offset (O/o): ", &GravityPercent),
        Value("   HorizontalForce (H/h): ", &Hopper.HorizontalForce),
        Value("   HorizontalDamping (S/s): ", &Hopper.HorizontalDamping),
        Value("   BlurTimeFrames (U/u): ", &BlurTimeFrames),
        Value("   BlurTransparency (Y/y): ", &BlurTransparency),
        Value("   BlurTransparencyDecay (P/p): ", &BlurTransparencyDecay),
    };
    // Formed at every step, sent only when it says something new.
    FormPanel(Rows);
    ConsolePresent();
}

void DisplayShortInfo()
{
    const PanelRow Rows[] = {Title, EmptyRow, Toggle, EmptyRow};
    FormPanel(Rows);
    ConsoleFlush();
}
