// The text console: clear it, choose one of the 16 classic PC text colours, write formatted text
// at the cursor. Output is gathered in memory and reaches the terminal in one write, at
// ConsoleFlush or, for a page that is formed anew many times a second, at ConsolePresent only
// when it says something new.
#pragma once

#include <cstdint>

// Starts a new page: what is written up to the next ConsoleFlush replaces the whole screen. The
// page's text stands on black whatever the terminal's own colours, and so does the rest of each
// row it ends, in a terminal that erases with the current background (xterm and most others); the
// screen below the page, and what is written after it, keep the terminal's own colours.
void clrscr();

// Sets the colour of the text written after it: 0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 light grey, 8 dark grey, 9 light blue, 10 light green, 11 light cyan,
// 12 light red, 13 light magenta, 14 yellow, 15 white. As on the PC console, only the low four
// bits count.
void textcolor(int Colour);

// Writes printf-formatted text at the cursor in the current colour.
void cprintf(const char *Format, ...) __attribute__((format(printf, 1, 2)));

// Sends everything gathered since the last flush to standard output in one write, after
// whatever stdio still holds, so the order of the two is kept. A page sent this way stands
// outside the pacing below: the next page given to ConsolePresent goes out at once.
void ConsoleFlush();

// Finishes the page begun by clrscr and sends it when it is due: a page the terminal already
// shows is sent again only once a second, a changed one at most every 17 milliseconds (60 a
// second). A changed page that is not yet due is held, and goes out at the first call once it
// is, even with no newer page; a newer page replaces it. Called with no page formed, it only
// sends a held page that has come due.
void ConsolePresent();

// The pacing rule: whether a page is due SinceLastSent milliseconds after the last one was sent.
bool PageDue(bool Changed, std::uint32_t SinceLastSent);
