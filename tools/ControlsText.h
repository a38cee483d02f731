// The keys and the mouse zones as people read them: the --help text, the manual page's KEYS and
// MOUSE sections and the web page's script, all written from ui/Controls.def and ui/MouseZones.h.
// Header-only, so that tools/WriteControls.cpp builds with one compiler call wherever it must
// run (script/run --help on a fresh clone, the web build's host side) and the unit tests can read
// the same list. The defaults are read from the variables themselves, so the call compiles
// state/State.cpp with it: the values it sets while the program loads are the only list of them.
#pragma once

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "state/State.h"
#include "ui/MouseZones.h"
#include "ui/SettingText.h"

namespace Controls {

struct TuningEntry {
    char Raise;
    char Lower;
    std::string Name;
    // As the command line and the page's address write it.
    std::string Default;
    bool Whole;
    std::string What;
    std::string Detail;
    // As the list writes it, so that a step of 0.1 reads 0.1 and not 0.100000.
    std::string Step;
    std::string Row;
    // Where the keys stop, such as "never below 0.1"; empty when they never do.
    std::string Note;
    // What the option takes, such as "at least 0.05": the limits themselves, where the keys stop
    // on their grid of steps inside them.
    std::string OptionNote;
};

struct SwitchEntry {
    char Key;
    std::string Name;
    std::string Default;
    std::string What;
    std::string Row;
};

struct QuitEntry {
    char Key;
    std::string What;
};

inline std::string Number(double Value)
{
    char Text[32];
    std::snprintf(Text, sizeof Text, "%g", Value);
    return Text;
}

// The keys keep a value on the grid of whole steps it starts on, and every value starts on a
// multiple of its step, so a limit shows as the nearest multiple inside it. The slack absorbs
// tenths that are not exact in binary.
inline std::string LimitNote(double Step, std::optional<double> Lowest,
                             std::optional<double> Highest)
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

inline std::string OptionNote(std::optional<double> Lowest, std::optional<double> Highest)
{
    std::string Note;
    if (Lowest)
        Note = "at least " + Number(*Lowest);
    if (Highest)
        Note += (Note.empty() ? "" : ", ") + std::string("at most ") + Number(*Highest);
    return Note;
}

inline constexpr std::nullopt_t NoLowest = std::nullopt;
inline constexpr std::nullopt_t NoHighest = std::nullopt;

inline const std::vector<TuningEntry> &Tuning()
{
    static const std::vector<TuningEntry> List = {
#define TUNING(Raise, Lower, Type, Variable, Step, Lowest, Highest, Name, What, Detail, Row)       \
    {Raise,                                                                                        \
     Lower,                                                                                        \
     Name,                                                                                         \
     SettingText((Variable), std::is_integral_v<Type>),                                            \
     std::is_integral_v<Type>,                                                                     \
     What,                                                                                         \
     Detail,                                                                                       \
     #Step,                                                                                        \
     Row,                                                                                          \
     LimitNote(Step, std::optional<double>(Lowest), std::optional<double>(Highest)),               \
     OptionNote(std::optional<double>(Lowest), std::optional<double>(Highest))},
#include "ui/Controls.def"
    };
    return List;
}

inline const std::vector<SwitchEntry> &Switches()
{
    static const std::vector<SwitchEntry> List = {
#define SWITCH(Key, Variable, Name, What, Row)                                                     \
    {Key, Name, SettingText((Variable), true), What, Row},
#include "ui/Controls.def"
    };
    return List;
}

inline QuitEntry Quit()
{
#define QUIT(Key, What) return {Key, What};
#include "ui/Controls.def"
}

inline const char *KeysRule()
{
    return "Upper case raises, lower case lowers.";
}

// One stretch of the mouse's description: an optional lead-in (the manual page sets it as the
// tag of an indented paragraph) and the sentences that follow it.
struct MouseItem {
    std::string Lead;
    std::vector<std::string> Sentences;
};

inline std::string MouseZones()
{
    return "The zones are fixed pixels of the " + Number(WindowWidth) + " by " +
           Number(WindowHeight) + " window, counted from its left edge.";
}

inline std::vector<MouseItem> MouseItems()
{
    const auto FromRight = [](int Zone) { return Number(WindowWidth - Zone); };
    return {
        {"Pressing the left button",
         {"below " + Number(PressPanZone) + " swings the camera to the left, above " +
              FromRight(PressPanZone) + " to the right.",
          "In between it pushes the hopper until the button is released: a press in the left half "
          "sends it to the viewer's right, one in the right half to the viewer's left; a press "
          "more than " +
              Number(PushLine) +
              " pixels above the bottom edge sends it toward the viewer, a lower one away.",
          "While the button is held the hopper also hops higher."}},
        {"Dragging with any button",
         {"below " + Number(DragPanZone) + " swings the camera to the left, above " +
              FromRight(DragPanZone) + " to the right.",
          "In between it pushes the hopper: below " + Number(DragPushBand) +
              " to the viewer's right, above " + FromRight(DragPushBand) +
              " to the viewer's left, and between those the way it went before."}},
        {"",
         {"A swing turns the camera three quarters of the way around the floor in three seconds, "
          "while the hopper waits.",
          "After 25 seconds without the mouse an autopilot takes over: any mouse event restarts "
          "its wait, keys do not."}},
    };
}

// The whole description as one paragraph of plain text.
inline std::string MouseParagraph()
{
    std::string Text = MouseZones();
    for (const MouseItem &Item : MouseItems()) {
        std::string Lead = Item.Lead;
        for (const std::string &Sentence : Item.Sentences) {
            Text += " " + (Lead.empty() ? Sentence : Lead + " " + Sentence);
            Lead.clear();
        }
    }
    return Text;
}

// Fills Text into lines of at most Width columns, each starting with Indent.
inline std::string Wrap(const std::string &Text, const std::string &Indent, std::size_t Width = 96)
{
    std::string Out, Line;
    std::size_t Start = 0;
    while (Start < Text.size()) {
        std::size_t End = Text.find(' ', Start);
        if (End == std::string::npos)
            End = Text.size();
        const std::string Word = Text.substr(Start, End - Start);
        Start = End + 1;
        if (Word.empty())
            continue;
        if (!Line.empty() && Indent.size() + Line.size() + 1 + Word.size() > Width) {
            Out += Indent + Line + "\n";
            Line.clear();
        }
        Line += (Line.empty() ? "" : " ") + Word;
    }
    if (!Line.empty())
        Out += Indent + Line + "\n";
    return Out;
}

inline std::string KeyPair(const TuningEntry &Entry)
{
    return std::string(1, Entry.Raise) + "/" + Entry.Lower;
}

// The options that set the values the keys tune, with what each takes and its default.
inline std::vector<std::pair<std::string, std::string>> OptionItems()
{
    std::vector<std::pair<std::string, std::string>> Items;
    for (const TuningEntry &Entry : Tuning())
        Items.push_back({"--" + Entry.Name + " " + (Entry.Whole ? "N" : "X"),
                         Entry.What + ", default " + Entry.Default +
                             (Entry.OptionNote.empty() ? "" : " (" + Entry.OptionNote + ")")});
    for (const SwitchEntry &Entry : Switches())
        Items.push_back(
            {"--" + Entry.Name + " 0|1", Entry.What + " off or on, default " + Entry.Default});
    Items.push_back({"--speed X", "the clock's speed, a fraction of real time more than 0 and at "
                                  "most 1 such as 0.5, 0.25 or 0.1, default 1"});
    return Items;
}

inline const char *OptionsRule()
{
    return "Each option also takes the form --name=value, and the same names set the web "
           "edition from its page's address: index.html?stiffness=400&mass=0.5.";
}

// What the launcher and script/run print for --help after their own lines.
inline std::string HelpText()
{
    std::string Text = "Options:\n";
    const std::string Indent(34, ' ');
    for (const auto &[Option, What] : OptionItems())
        Text += ("  " + Option + Indent).substr(0, Indent.size()) +
                Wrap(What, Indent).substr(Indent.size());
    Text += Wrap(OptionsRule(), "") + "\n";
    Text += "Keys in the graphics window. " + std::string(KeysRule()) + "\n";
    const auto Row = [&Text](const std::string &Keys, const std::string &What) {
        Text += "  " + Keys + std::string(5 - Keys.size(), ' ') + What + "\n";
    };
    for (const TuningEntry &Entry : Tuning())
        Row(KeyPair(Entry),
            Entry.What + " by " + Entry.Step + (Entry.Note.empty() ? "" : " (" + Entry.Note + ")"));
    for (const SwitchEntry &Entry : Switches())
        Row(std::string(1, Entry.Key), Entry.What + " on or off");
    Row(std::string(1, Quit().Key), Quit().What);

    Text += "\n" + Wrap("Mouse in the graphics window. " + MouseZones(), "");
    for (const MouseItem &Item : MouseItems()) {
        std::string Paragraph = Item.Lead;
        for (const std::string &Sentence : Item.Sentences)
            Paragraph += (Paragraph.empty() ? "" : " ") + Sentence;
        Text += Wrap(Paragraph, "  ");
    }

    Text += "\n" + Wrap("Exit status: 0 after " + std::string(1, Quit().Key) +
                            "; 1 when a quadric error stops the drawing or there is no display; 2 "
                            "for an unknown option, a stray argument or a value an option does "
                            "not take.",
                        "");
    return Text;
}

// A key or a line of text for roff: a backslash or a minus must be escaped, and a line must not
// start with a control character.
inline std::string Roff(const std::string &Text)
{
    std::string Out = Text.size() > 0 && (Text[0] == '.' || Text[0] == '\'') ? "\\&" : "";
    for (const char C : Text) {
        if (C == '\\')
            Out += "\\e";
        else if (C == '-')
            Out += "\\-";
        else
            Out += C;
    }
    return Out;
}

// The manual page's entries of the options, its KEYS and MOUSE sections, one sentence a line as
// roff wants. The entries end the OPTIONS section that the page begins.
inline std::string ManualSections()
{
    std::string Page;
    for (const auto &[Option, What] : OptionItems()) {
        const std::size_t Space = Option.find(' ');
        Page += ".TP\n.BI " + Roff(Option.substr(0, Space)) + " \" " +
                Roff(Option.substr(Space + 1)) + "\"\n" + Roff(What) + ".\n";
    }
    Page += ".PP\n" + Roff(OptionsRule()) +
            "\nA value the option does not take, an option given twice or one without its value "
            "stops the program with status 2 before it opens a window, with one line on standard "
            "error that names the option and what it takes.\n";
    Page += ".SH KEYS\n"
            "Keys act while the window has the input focus.\n" +
            std::string(KeysRule()) +
            "\n"
            "Every other key does nothing.\n";
    for (const TuningEntry &Entry : Tuning()) {
        Page += ".TP\n.BR " + Roff(std::string(1, Entry.Raise)) + " \" / \" " +
                Roff(std::string(1, Entry.Lower)) + "\n";
        Page += Roff(Entry.What + Entry.Detail + " up or down by " + Entry.Step +
                     (Entry.Note.empty() ? "" : " (" + Entry.Note + ")")) +
                "\n";
    }
    for (const SwitchEntry &Entry : Switches())
        Page += ".TP\n.B " + Roff(std::string(1, Entry.Key)) + "\n" +
                Roff(Entry.What + " on or off") + "\n";
    Page += ".TP\n.B " + Roff(std::string(1, Quit().Key)) + "\n" + Roff(Quit().What) + "\n";

    Page += ".SH MOUSE\n" + Roff(MouseZones()) + "\n";
    bool Indented = false;
    for (const MouseItem &Item : MouseItems()) {
        if (!Item.Lead.empty())
            Page += ".TP\n" + Roff(Item.Lead) + "\n";
        else if (Indented)
            Page += ".PP\n";
        Indented = !Item.Lead.empty();
        for (const std::string &Sentence : Item.Sentences)
            Page += Roff(Sentence) + "\n";
    }
    return Page;
}

// A single-quoted JavaScript string holding Text.
inline std::string Js(const std::string &Text)
{
    std::string Out = "'";
    for (const char C : Text) {
        const auto Byte = static_cast<unsigned char>(C);
        if (C == '\\' || C == '\'') {
            Out += '\\';
            Out += C;
        } else if (Byte < 0x20) {
            char Escape[8];
            std::snprintf(Escape, sizeof Escape, "\\x%02x", Byte);
            Out += Escape;
        } else {
            Out += C;
        }
    }
    return Out + "'";
}

// The web page's script: one global, TrompletControls, for the page's own code to read.
inline std::string PageScript()
{
    std::string Script = "// Written by tools/WriteControls.cpp from ui/Controls.def and "
                         "ui/MouseZones.h.\nvar TrompletControls = {\n  tuning: [\n";
    for (const TuningEntry &Entry : Tuning())
        Script += "    { name: " + Js(Entry.Name) + ", raise: " + Js(std::string(1, Entry.Raise)) +
                  ", lower: " + Js(std::string(1, Entry.Lower)) + ", what: " + Js(Entry.What) +
                  ", step: " + Js(Entry.Step) + ", row: " + Js(Entry.Row) +
                  ", note: " + Js(Entry.Note) + " },\n";
    Script += "  ],\n  switches: [\n";
    for (const SwitchEntry &Entry : Switches())
        Script += "    { name: " + Js(Entry.Name) + ", key: " + Js(std::string(1, Entry.Key)) +
                  ", what: " + Js(Entry.What) + ", row: " + Js(Entry.Row) + " },\n";
    Script += "  ],\n  quit: { key: " + Js(std::string(1, Quit().Key)) +
              ", what: " + Js(Quit().What) + " },\n";
    Script += "  window: { width: " + Number(WindowWidth) + ", height: " + Number(WindowHeight) +
              " },\n";
    Script += "  mouse: { pressPanZone: " + Number(PressPanZone) +
              ", dragPanZone: " + Number(DragPanZone) + ", dragPushBand: " + Number(DragPushBand) +
              ", pushLine: " + Number(PushLine) + " },\n";
    Script += "  guide: { keys: " + Js(KeysRule()) + ", mouse: " + Js(MouseParagraph()) +
              " }\n};\n";
    return Script;
}

}  // namespace Controls
