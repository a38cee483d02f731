// Reading what the program writes to its terminal: every write(2) to standard output as it was
// made, and a small model of a terminal that shows what those bytes leave on the screen.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

// Runs Action with standard output connected to a packet socket and returns the bytes of each
// write(2) made to it, one string per write.
std::vector<std::string> CaptureWrites(const std::function<void()> &Action);

// A row of the screen as runs of text of one colour (the classic PC colour numbers), trailing
// blanks left out. An empty row has no runs.
using ScreenRow = std::vector<std::pair<int, std::string>>;

// The background of each cell of a row, one letter a cell.
using BackgroundRow = std::string;
constexpr char BlackBackground = 'k';
constexpr char OwnBackground = '.';

struct Screen {
    std::vector<ScreenRow> Rows;
    std::vector<BackgroundRow> Backgrounds;
    int CursorRow;
    int CursorColumn;
};

// Plays Bytes on a 40 by 100 terminal whose screen is full of other text on its own background
// beforehand and whose cursor stands somewhere in the middle. Understands the escapes a
// well-behaved program uses for a full-screen page (cursor home, erase to end of line, erase
// below, erase all, the sixteen foreground colours, a black and the default background, and
// reset); anything else is reported as a test failure. Erasing fills with the current background,
// as xterm and most terminals since do.
Screen PlayOnTerminal(const std::string &Bytes);

// Sends the console a page at once and throws the bytes away, so that the next page a test forms
// goes to the terminal whatever earlier tests sent.
void FreshConsole();
