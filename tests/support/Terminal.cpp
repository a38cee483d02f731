/*
 * Catches what code writes to standard output and works out what a terminal would show for it.
 * CaptureWrites swaps descriptor 1 for a socket while an action runs and returns one string per
 * write. PlayOnTerminal feeds bytes through a small terminal model, then folds its cells into runs
 * of one colour and a background string for each row. Escapes and control characters the model
 * does not know become test failures.
 */
#include "support/Terminal.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "platform/Console.h"

std::vector<std::string> CaptureWrites(const std::function<void()> &Action)
{
    // A sequenced-packet socket keeps the boundary of every write, so the reader sees how many
    // writes there were and what each one carried.
    int Ends[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, Ends) != 0) {
        ADD_FAILURE() << "socketpair failed";
        return {};
    }
    // Text buffered before the swap must go to the old output, or it would turn up as the action's
    // first write.
    std::fflush(stdout);
    const int SavedStdout = dup(1);
    dup2(Ends[0], 1);
    Action();
    // What the action left in the stdio buffer has to go out while descriptor 1 is still the
    // socket.
    std::fflush(stdout);
    // This also closes the socket's copy on descriptor 1.
    dup2(SavedStdout, 1);
    close(SavedStdout);
    close(Ends[0]);

    std::vector<std::string> Writes;
    char Buffer[65536];
    for (;;) {
        // The action is over, so every packet is already queued: a result of zero or less means
        // that none is left, and the call must not wait for more.
        const ssize_t Length = recv(Ends[1], Buffer, sizeof Buffer, MSG_DONTWAIT);
        if (Length <= 0)
            break;
        Writes.emplace_back(Buffer, static_cast<std::size_t>(Length));
    }
    close(Ends[1]);
    return Writes;
}

void FreshConsole()
{
    // The captured bytes are dropped, so the clearing does not show up on the test run's own
    // output.
    CaptureWrites([] {
        clrscr();
        ConsoleFlush();
    });
}

namespace {

constexpr int Height = 40;
constexpr int Width = 100;
// Lies outside the PC colours 0 to 15, and differs from the -2 that PcColourOf gives for an
// unknown code.
constexpr int NoColour = -1;

struct Cell {
    char Character;
    int Colour;
    char Background;
};

// The ANSI foreground codes by the PC colour each one shows, one case to a line.
// clang-format off
int PcColourOf(int Code)
{
    switch (Code) {
    case 30: return 0;   // black
    case 34: return 1;   // blue
    case 32: return 2;   // green
    case 36: return 3;   // cyan
    case 31: return 4;   // red
    case 35: return 5;   // magenta
    case 33: return 6;   // brown
    case 37: return 7;   // light grey
    case 90: return 8;   // dark grey
    case 94: return 9;   // light blue
    case 92: return 10;  // light green
    case 96: return 11;  // light cyan
    case 91: return 12;  // light red
    case 95: return 13;  // light magenta
    case 93: return 14;  // yellow
    case 97: return 15;  // white
    default: return -2;
    }
}
// clang-format on

}  // namespace

Screen PlayOnTerminal(const std::string &Bytes)
{
    // The screen starts full of '#' and the cursor away from the corner, so cells that the bytes
    // neither erase nor overwrite stay visible in the result.
    std::vector<std::vector<Cell>> Cells(Height,
                                         std::vector<Cell>(Width, Cell{'#', 7, OwnBackground}));
    int Row = 17, Column = 33;
    int Colour = NoColour;
    char Background = OwnBackground;

    for (std::size_t i = 0; i < Bytes.size(); ++i) {
        const char C = Bytes[i];
        if (C == '\n') {
            // A terminal in its usual mode turns a line end into carriage return and line feed.
            Column = 0;
            if (++Row >= Height) {
                ADD_FAILURE() << "output scrolled the screen";
                Row = Height - 1;
            }
        } else if (C == '\x1b') {
            if (i + 1 >= Bytes.size() || Bytes[i + 1] != '[') {
                ADD_FAILURE() << "escape without '[' at byte " << i;
                // Only the escape byte is skipped; what follows it is read as ordinary text.
                continue;
            }
            // For ESC[93m with the escape at byte 5, End starts at 7 and stops at 9, on the 'm',
            // which leaves "93" as the parameter.
            std::size_t End = i + 2;
            while (End < Bytes.size() &&
                   (std::isdigit(static_cast<unsigned char>(Bytes[End])) || Bytes[End] == ';'))
                ++End;
            if (End >= Bytes.size()) {
                ADD_FAILURE() << "unfinished escape at byte " << i;
                break;
            }
            const std::string Parameter = Bytes.substr(i + 2, End - i - 2);
            const char Final = Bytes[End];
            // Erased cells take the background in force at that moment, not the terminal's own.
            const Cell Blank = {' ', NoColour, Background};
            if (Final == 'H' && Parameter.empty()) {
                Row = 0;
                Column = 0;
            } else if (Final == 'K' && Parameter.empty()) {
                for (int x = Column; x < Width; ++x)
                    Cells[Row][x] = Blank;
            } else if (Final == 'J' && Parameter.empty()) {
                for (int x = Column; x < Width; ++x)
                    Cells[Row][x] = Blank;
                for (int y = Row + 1; y < Height; ++y)
                    Cells[y].assign(Width, Blank);
            } else if (Final == 'J' && Parameter == "2") {
                for (auto &Line : Cells)
                    Line.assign(Width, Blank);
            } else if (Final == 'm' && (Parameter.empty() || Parameter == "0")) {
                Colour = NoColour;
                Background = OwnBackground;
            } else if (Final == 'm' && Parameter == "40") {
                Background = BlackBackground;
            } else if (Final == 'm' && Parameter == "49") {
                Background = OwnBackground;
            } else if (Final == 'm' && PcColourOf(std::atoi(Parameter.c_str())) >= 0 &&
                       Parameter.find(';') == std::string::npos) {
                // atoi stops at a semicolon and would read "31;40" as 31, so the condition also
                // demands that there is none; combined codes end in the failure below.
                Colour = PcColourOf(std::atoi(Parameter.c_str()));
            } else {
                ADD_FAILURE() << "unexpected escape ESC[" << Parameter << Final;
            }
            // Stops on the final byte; the loop's own step moves past it.
            i = End;
        } else if (static_cast<unsigned char>(C) >= 0x20 && C != 0x7f) {
            // There is no wrapping: characters beyond the last column are dropped and Column stays
            // at Width until a line end or a cursor move.
            if (Column < Width)
                Cells[Row][Column++] = Cell{C, Colour, Background};
        } else {
            ADD_FAILURE() << "control character " << int(C) << " at byte " << i;
        }
    }

    Screen Result{{}, {}, Row, Column};
    for (const auto &Line : Cells) {
        BackgroundRow Backgrounds;
        for (const Cell &Each : Line)
            Backgrounds += Each.Background;
        Result.Backgrounds.push_back(Backgrounds);
        // Trailing spaces without a colour are cut, while a coloured space ends the trimming. A
        // wholly blank row leaves Last at -1 and so yields no runs; its background string keeps
        // the full width.
        int Last = Width - 1;
        while (Last >= 0 && Line[Last].Character == ' ' && Line[Last].Colour == NoColour)
            --Last;
        // A new run starts where the colour changes: "ab" in colour 14 followed by a plain "c"
        // gives {14, "ab"} and {-1, "c"}.
        ScreenRow Runs;
        for (int x = 0; x <= Last; ++x) {
            if (Runs.empty() || Runs.back().first != Line[x].Colour)
                Runs.push_back({Line[x].Colour, std::string()});
            Runs.back().second += Line[x].Character;
        }
        Result.Rows.push_back(Runs);
    }
    return Result;
}
