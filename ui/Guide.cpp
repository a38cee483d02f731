#include "ui/Guide.h"

#include "sim/Autopilot.h"
#include "state/State.h"
#include "ui/MouseZones.h"

namespace Guide {

using namespace Settings;

namespace {

// "three seconds" would need a table of words; "3 seconds" reads as well.
std::string Seconds(double Value)
{
    return Number(Value) + " seconds";
}

}  // namespace

const char *KeysRule()
{
    return "Upper case raises, lower case lowers.";
}

std::string MouseZones()
{
    return "The zones are fixed pixels of the " + Number(WindowWidth) + " by " +
           Number(WindowHeight) + " window, counted from its left edge.";
}

std::vector<MouseItem> MouseItems()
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
         {"A swing turns the camera three quarters of the way around the floor in " +
              Seconds(PanTime) + ", while the hopper waits.",
          "After " + Seconds(AutopilotWait) +
              " without the mouse an autopilot takes over: any mouse event restarts its wait, "
              "keys do not."}},
    };
}

// The whole description as one paragraph of plain text.
std::string MouseParagraph()
{
    std::string Text = MouseZones();
    for (const MouseItem &Item : MouseItems()) {
        std::string Lead = Item.Lead;
        for (const std::string &Sentence : Item.Sentences) {
            Text += " ";
            if (!Lead.empty())
                Text += Lead + " ";
            Text += Sentence;
            Lead.clear();
        }
    }
    return Text;
}

// Fills Text into lines of at most Width columns, each starting with Indent.
std::string Wrap(const std::string &Text, const std::string &Indent, std::size_t Width)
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

std::string KeyPair(const TuningEntry &Entry)
{
    return std::string(1, Entry.Raise) + "/" + Entry.Lower;
}

// The options that set the values the keys tune, with what each takes and its default.
std::vector<std::pair<std::string, std::string>> OptionItems()
{
    std::vector<std::pair<std::string, std::string>> Items;
    for (const TuningEntry &Entry : Tuning())
        Items.push_back({"--" + Entry.Name + " " + (Entry.Whole ? "N" : "X"),
                         Entry.What + ", default " + ValueText(Entry) +
                             (Entry.OptionNote.empty() ? "" : " (" + Entry.OptionNote + ")")});
    for (const SwitchEntry &Entry : Switches())
        Items.push_back(
            {"--" + Entry.Name + " 0|1", Entry.What + " off or on, default " + ValueText(Entry)});
    const SpeedEntry &Clock = Speed();
    std::string Examples;
    for (std::size_t i = 1; i < Clock.Choices.size(); ++i)
        Examples += (i == 1                          ? " such as "
                     : i + 1 == Clock.Choices.size() ? " or "
                                                     : ", ") +
                    Number(Clock.Choices[i].Value);
    Items.push_back({"--" + Clock.Name + " X", Clock.What + " more than " + Number(Clock.Above) +
                                                   " and at most " + Number(Clock.Highest) +
                                                   Examples + ", default " +
                                                   Number(Clock.Choices.front().Value)});
    Items.push_back({"--" + Record().Name + " FILE", Record().What});
    return Items;
}

std::string OptionsRule()
{
    return "Each option also takes the form --name=value, and the same names but --" +
           Record().Name +
           " set the web edition from its page's address: "
           "index.html?stiffness=400&mass=0.5.";
}

std::string HelpText()
{
    std::string Text = "Usage: tromplet [--stiffness X --mass X ... --speed X] [--" +
                       Record().Name +
                       " FILE] [toolkit options\n       such as -display :1]\n"
                       "       tromplet --help | --version\n"
                       "Starts Tromplet, a one-legged spring hopper on a textured floor, in an " +
                       Number(WindowWidth) + " by " + Number(WindowHeight) +
                       " window on the\nX display named by DISPLAY. The status panel is written to "
                       "the terminal it was started from.\n\n";
    Text += "Options:\n";
    const std::string Indent(34, ' ');
    for (const auto &[Option, What] : OptionItems()) {
        std::string Name = "  ";
        Name += Option;
        Name.resize(Indent.size(), ' ');
        Text += Name;
        Text += Wrap(What, Indent).substr(Indent.size());
    }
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

    Text += "\n" + Wrap("Exit status: 0 after " + std::string(1, Quit().Key) + " and for --help; " +
                            Number(ExitNoDrawing) +
                            " when a quadric error stops the drawing or there is no display; " +
                            Number(ExitRefusedOption) +
                            " for an unknown option, a stray argument, a value an option does "
                            "not take or a record file that is not the program's; " +
                            Number(ExitRecordLost) +
                            " after q when the record file could not be written (said at once on "
                            "standard error; the program goes on without recording).",
                        "");
    return Text;
}

}  // namespace Guide
