#include "platform/Console.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Clock.h"
#include "platform/ConsoleOutput.h"
#include "platform/ProcessEnd.h"

namespace {

constexpr int OutputFd = 1;

// ANSI has eight normal and eight bright foreground colours. The PC order differs from the ANSI
// order (blue and red swap places), and the PC's normal-intensity yellow is brown.
constexpr const char *ColourEscape[16] = {
    "\x1b[30m",  //  0 black
    "\x1b[34m",  //  1 blue
    "\x1b[32m",  //  2 green
    "\x1b[36m",  //  3 cyan
    "\x1b[31m",  //  4 red
    "\x1b[35m",  //  5 magenta
    "\x1b[33m",  //  6 brown
    "\x1b[37m",  //  7 light grey
    "\x1b[90m",  //  8 dark grey
    "\x1b[94m",  //  9 light blue
    "\x1b[92m",  // 10 light green
    "\x1b[96m",  // 11 light cyan
    "\x1b[91m",  // 12 light red
    "\x1b[95m",  // 13 light magenta
    "\x1b[93m",  // 14 yellow
    "\x1b[97m",  // 15 white
};

constexpr char ResetColours[] = "\x1b[0m";
// The foreground colours were chosen for a black console, and a terminal's own background may be
// white: the page paints its own. Only the foreground changes within a page, so one background
// at the start lasts to its end, and a terminal that erases with the current background (xterm
// and most others) paints each row black to the right edge as the row's end is wiped.
constexpr char BlackBackground[] = "\x1b[40m";
constexpr char CursorHome[] = "\x1b[H";
constexpr char EraseToEndOfLine[] = "\x1b[K";
constexpr char EraseBelow[] = "\x1b[J";

// The page is built here and written whole. Clearing the screen first and then drawing would
// show a blank screen between the two; instead the page starts at the top-left corner, each line
// wipes what was left of the old one, and the rest of the screen is wiped at the end.
char Page[8192];
std::size_t PageLength;
bool PageOpen;
bool ColoursChanged;

// What the terminal was last sent, and when, so that a page it already shows is not sent again.
char Shown[sizeof Page];
std::size_t ShownLength;
std::uint32_t ShownAt;
// Set after a page that went out at once, or when nothing was sent yet: the next paced page then
// goes at once too, whatever the interval.
bool NextPageAtOnce = true;
// A finished page that was not yet due; it goes out once it is, unless a newer page replaces it.
bool PageHeld;

// A new page at most this often: no terminal shows more than 60 a second.
constexpr std::uint32_t ChangedPageInterval = 17;
// A page the terminal already shows is sent again this often, to mend a screen that other output
// or a resize disturbed.
constexpr std::uint32_t UnchangedPageInterval = 1000;

void WritePage()
{
    std::fflush(stdout);
    ConsoleWrite(Page, PageLength);
    PageLength = 0;
}

void Append(const char *Bytes, std::size_t Length)
{
    // A page never comes near the buffer's size; should one pass it, it goes out in pieces
    // rather than losing text.
    if (PageLength + Length > sizeof Page) {
        WritePage();
        NextPageAtOnce = true;
    }
    if (Length > sizeof Page) {
        ConsoleWrite(Bytes, Length);
        return;
    }
    std::memcpy(Page + PageLength, Bytes, Length);
    PageLength += Length;
}

void Append(const char *Text)
{
    Append(Text, std::strlen(Text));
}

void ClosePage()
{
    if (PageOpen) {
        // The rest of the screen is wiped in the terminal's own colours, and whatever comes
        // after the page (an error on standard error, the shell should the program be killed)
        // is written in them too.
        Append(ResetColours);
        Append(EraseBelow);
        PageOpen = false;
    }
}

void SendPage()
{
    std::memcpy(Shown, Page, PageLength);
    ShownLength = PageLength;
    ShownAt = timeGetTime();
    PageHeld = false;
    WritePage();
}

void RestoreColoursAtExit()
{
    ConsoleFlush();
    ConsoleWrite(ResetColours, sizeof ResetColours - 1);
}

void RestoreColoursOnSignal()
{
    // Only async-signal-safe calls here.
    const ssize_t Ignored = write(OutputFd, ResetColours, sizeof ResetColours - 1);
    (void)Ignored;
}

// The terminal keeps the last colour after the process is gone; put it back however the process
// ends.
void RestoreColoursWhenTheProcessEnds()
{
    if (ColoursChanged)
        return;
    ColoursChanged = true;
    std::atexit(RestoreColoursAtExit);
    AtSignalEnd(RestoreColoursOnSignal);
}

}  // namespace

void clrscr()
{
    // A page still held back is out of date once a newer one begins.
    if (PageHeld) {
        PageLength = 0;
        PageHeld = false;
    }
    RestoreColoursWhenTheProcessEnds();
    Append(CursorHome);
    Append(BlackBackground);
    PageOpen = true;
}

void textcolor(int Colour)
{
    RestoreColoursWhenTheProcessEnds();
    Append(ColourEscape[Colour & 15]);
}

void cprintf(const char *Format, ...)
{
    char Text[1024];
    va_list Arguments;
    va_start(Arguments, Format);
    const int Length = std::vsnprintf(Text, sizeof Text, Format, Arguments);
    va_end(Arguments);
    if (Length < 0)
        return;
    const std::size_t Kept = static_cast<std::size_t>(Length) < sizeof Text
                                 ? static_cast<std::size_t>(Length)
                                 : sizeof Text - 1;
    std::size_t Start = 0;
    for (std::size_t i = 0; i < Kept; ++i) {
        if (Text[i] != '\n')
            continue;
        Append(Text + Start, i - Start);
        Append(EraseToEndOfLine);
        Start = i;
    }
    Append(Text + Start, Kept - Start);
}

void ConsoleFlush()
{
    ClosePage();
    if (PageLength == 0)
        return;
    SendPage();
    NextPageAtOnce = true;
}

void ConsolePresent()
{
    ClosePage();
    if (PageLength == 0)
        return;
    const bool Changed = ShownLength != PageLength || std::memcmp(Shown, Page, PageLength) != 0;
    if (NextPageAtOnce || PageDue(Changed, timeGetTime() - ShownAt)) {
        SendPage();
        NextPageAtOnce = false;
    } else if (Changed) {
        PageHeld = true;
    } else {
        PageLength = 0;
        PageHeld = false;
    }
}

bool PageDue(bool Changed, std::uint32_t SinceLastSent)
{
    return SinceLastSent >= (Changed ? ChangedPageInterval : UnchangedPageInterval);
}
