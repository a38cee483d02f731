// The text console: clear it, choose one of the 16 classic PC text colours, write formatted text
// at the cursor. Output is gathered in memory and reaches the terminal at ConsoleFlush, in one
// write, so a page that is rewritten many times a second does not flicker.
#pragma once

// Starts a new page: what is written up to the next ConsoleFlush replaces the whole screen.
void clrscr();

// Sets the colour of the text written after it: 0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 light grey, 8 dark grey, 9 light blue, 10 light green, 11 light cyan,
// 12 light red, 13 light magenta, 14 yellow, 15 white. As on the PC console, only the low four
// bits count.
void textcolor(int Colour);

// Writes printf-formatted text at the cursor in the current colour.
void cprintf(const char *Format, ...) __attribute__((format(printf, 1, 2)));

// Sends everything gathered since the last flush to standard output in one write, after
// whatever stdio still holds, so the order of the two is kept.
void ConsoleFlush();
