// The controls written for other readers: the manual page's OPTIONS, KEYS and MOUSE sections in
// roff and the web page's list of the controls as a script, from the same pieces as --help
// (ui/Guide.h).
#pragma once

#include <cstdio>
#include <string>

#include "control/Controlled.h"
#include "measure/Frames.h"
#include "measure/Sample.h"
#include "state/State.h"
#include "tools/ChannelText.h"
#include "ui/Guide.h"
#include "ui/MouseZones.h"
#include "ui/SettingText.h"

namespace Written {

using namespace Settings;
using namespace Guide;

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
            "stops the program with status " +
            Number(ExitRefusedOption) +
            " before it opens a window, with one line on standard "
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

// The README's tables of the keys and of the options, in Markdown, each between its markers.
inline std::string ReadmeTables()
{
    const auto Code = [](const std::string &Text) { return "`" + Text + "`"; };
    std::string Keys = "| Key | What it does |\n|---|---|\n";
    for (const TuningEntry &Entry : Tuning())
        Keys += "| " + Code(std::string(1, Entry.Raise)) + " / " +
                Code(std::string(1, Entry.Lower)) + " | " + Entry.What + Entry.Detail +
                " up / down by " + Entry.Step +
                (Entry.Note.empty() ? "" : " (" + Entry.Note + ")") + " |\n";
    for (const SwitchEntry &Entry : Switches())
        Keys += "| " + Code(std::string(1, Entry.Key)) + " | " + Entry.What + " on / off |\n";
    Keys += "| " + Code(std::string(1, Quit().Key)) + " | " + Quit().What + " |\n";

    std::string Options = "| Option | What it sets |\n|---|---|\n";
    for (const auto &[Option, What] : OptionItems())
        Options += "| " +
                   Code(Option.find('|') == std::string::npos
                            ? Option
                            : Option.substr(0, Option.find('|')) + "\\" +
                                  Option.substr(Option.find('|'))) +
                   " | " + What + " |\n";

    return "<!-- keys -->\n" + Keys + "<!-- end keys -->\n<!-- options -->\n" + Options +
           "<!-- end options -->\n";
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

// Whether the entry is a setting of the hop's law of motion (sim/Forces.h reads it): a value of the
// hopper's record, or the share of gravity the floor gives back. The others change the picture,
// the pace or the panel.
inline bool OfTheLaw(const TuningEntry &Entry)
{
    const auto *Byte = reinterpret_cast<const unsigned char *>(Entry.DoubleVariable);
    const auto *First = reinterpret_cast<const unsigned char *>(&Hopper);
    return Entry.DoubleVariable == &GravityPercent ||
           (Byte != nullptr && Byte >= First && Byte < First + sizeof Hopper);
}

// The web page's list of the controls: a module whose one export, Controls, the page's modules
// import, with the measurements' columns, the seconds kept to look back at and the program's
// Version for the page's data, the decimals a value is written with, each setting's value at the
// start and whether the hop's law reads it, and the names of the channel's notices and calls.
inline std::string PageScript(const std::string &Version)
{
    std::string Script =
        "// Written by tools/WriteControls.cpp from ui/Controls.def, "
        "ui/MouseZones.h, measure/Sample.h and platform/Channel.def.\nexport const Controls = {\n"
        "  tuning: [\n";
    for (const TuningEntry &Entry : Tuning())
        Script += "    { name: " + Js(Entry.Name) + ", raise: " + Js(std::string(1, Entry.Raise)) +
                  ", lower: " + Js(std::string(1, Entry.Lower)) + ", what: " + Js(Entry.What) +
                  ", step: " + Js(Entry.Step) + ", row: " + Js(Entry.Row) +
                  ", note: " + Js(Entry.Note) + ", unit: " + Js(Entry.Unit) +
                  ", limits: " + Js(Entry.OptionNote) +
                  ", whole: " + (Entry.Whole ? "true" : "false") + ", start: " + ValueText(Entry) +
                  ", law: " + (OfTheLaw(Entry) ? "true" : "false") + " },\n";
    Script += "  ],\n  switches: [\n";
    for (const SwitchEntry &Entry : Switches())
        Script += "    { name: " + Js(Entry.Name) + ", key: " + Js(std::string(1, Entry.Key)) +
                  ", what: " + Js(Entry.What) + ", row: " + Js(Entry.Row) +
                  (Entry.Variable == &DisplayInfoOn ? ", panel: true" : "") + " },\n";
    Script += "  ],\n  quit: { key: " + Js(std::string(1, Quit().Key)) +
              ", what: " + Js(Quit().What) + " },\n";
    Script += "  window: { width: " + Number(WindowWidth) + ", height: " + Number(WindowHeight) +
              " },\n";
    Script += "  mouse: { pressPanZone: " + Number(PressPanZone) +
              ", dragPanZone: " + Number(DragPanZone) + ", dragPushBand: " + Number(DragPushBand) +
              ", pushLine: " + Number(PushLine) + " },\n";
    Script += "  speed: { name: " + Js(Speed().Name) + ", choices: [";
    for (const SpeedChoice &Choice : Speed().Choices)
        Script += "{ value: " + Js(Number(Choice.Value)) + ", label: " + Js(Choice.Label) + " }, ";
    Script += "] },\n";
    Script += "  decimals: " + Number(SettingDecimals) + ",\n";
    Script += "  measure: { version: " + Js(Version) + ", windowSeconds: " + Number(FrameSeconds) +
              ", columns: [";
    for (int i = 0; i < SampleColumnCount; ++i)
        Script += Js(SampleColumn(i)) + ", ";
    Script += "] },\n";
    Script += "  control: { tickSeconds: " + Number(ControlPeriod) + " },\n";
    Script += "  channel: { " + Channel::PageLists() + " },\n";
    Script += "  guide: { keys: " + Js(KeysRule()) + ", mouse: " + Js(MouseParagraph()) +
              " }\n};\n";
    return Script;
}

}  // namespace Written
