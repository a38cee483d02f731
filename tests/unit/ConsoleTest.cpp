#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/Console.h"
#include "support/Fakes.h"
#include "support/Terminal.h"

namespace {

// Every page starts at the top-left corner on a black background (the colours were chosen for a
// black console, and the terminal's own may be white) and ends by putting the terminal's colours
// back before it wipes the rest of the screen.
const std::string PageStart = "\x1b[H\x1b[40m";
const std::string PageEnd = "\x1b[0m\x1b[J";

TEST(ConsoleTest, EachPcColourNumberGetsTheAnsiEscapeShowingThatColour)
{
    // What a terminal shows for each PC colour number.
    const struct {
        int Colour;
        const char *Shown;
        const char *Escape;
    } Colours[] = {
        {0, "black", "\x1b[30m"},        {1, "blue", "\x1b[34m"},
        {2, "green", "\x1b[32m"},        {3, "cyan", "\x1b[36m"},
        {4, "red", "\x1b[31m"},          {5, "magenta", "\x1b[35m"},
        {6, "brown", "\x1b[33m"},        {7, "light grey", "\x1b[37m"},
        {8, "dark grey", "\x1b[90m"},    {9, "light blue", "\x1b[94m"},
        {10, "light green", "\x1b[92m"}, {11, "light cyan", "\x1b[96m"},
        {12, "light red", "\x1b[91m"},   {13, "light magenta", "\x1b[95m"},
        {14, "yellow", "\x1b[93m"},      {15, "white", "\x1b[97m"},
    };
    for (const auto &C : Colours) {
        const auto Written = CaptureWrites([&] {
            clrscr();
            textcolor(C.Colour);
            cprintf("%s", C.Shown);
            cprintf("\n");
            ConsoleFlush();
        });
        ASSERT_EQ(Written.size(), 1u) << C.Shown;
        EXPECT_EQ(Written[0], PageStart + C.Escape + C.Shown + "\x1b[K\n" + PageEnd) << C.Shown;
    }
}

TEST(ConsoleTest, PageReplacesEverythingThatWasOnTheScreen)
{
    const auto Writes = CaptureWrites([] {
        clrscr();
        textcolor(14);
        cprintf("ab\n");
        cprintf("\n");
        textcolor(2);
        cprintf("c%s%d\n", "d", -7);
        ConsoleFlush();
    });
    ASSERT_EQ(Writes.size(), 1u);
    const Screen S = PlayOnTerminal(Writes[0]);
    EXPECT_EQ(S.Rows[0], (ScreenRow{{14, "ab"}}));
    EXPECT_EQ(S.Rows[1], ScreenRow{});
    EXPECT_EQ(S.Rows[2], (ScreenRow{{2, "cd-7"}}));
    for (std::size_t Row = 3; Row < S.Rows.size(); ++Row)
        EXPECT_EQ(S.Rows[Row], ScreenRow{}) << "row " << Row + 1;
    EXPECT_EQ(S.CursorRow, 3);
    EXPECT_EQ(S.CursorColumn, 0);
    // Black behind the page's rows to the right edge, empty rows too; below them, the terminal's
    // own colours.
    for (std::size_t Row = 0; Row < S.Rows.size(); ++Row) {
        const char Expected = Row < 3 ? BlackBackground : OwnBackground;
        EXPECT_EQ(S.Backgrounds[Row], BackgroundRow(S.Backgrounds[Row].size(), Expected))
            << "row " << Row + 1;
    }
}

TEST(ConsoleTest, WhatStdioHoldsGoesOutFirst)
{
    const auto Writes = CaptureWrites([] {
        std::printf("banner\n");
        clrscr();
        cprintf("page");
        ConsoleFlush();
    });
    ASSERT_EQ(Writes.size(), 2u);
    EXPECT_EQ(Writes[0], "banner\n");
    EXPECT_EQ(Writes[1], PageStart + "page" + PageEnd);
}

TEST(ConsoleTest, NothingIsWrittenBeforeTheFlush)
{
    std::vector<std::string> BeforeFlush;
    const auto Writes = CaptureWrites([&] {
        BeforeFlush = CaptureWrites([] {
            clrscr();
            textcolor(3);
            cprintf("x");
        });
        ConsoleFlush();
    });
    EXPECT_TRUE(BeforeFlush.empty());
    EXPECT_EQ(Writes, (std::vector<std::string>{PageStart + "\x1b[36mx" + PageEnd}));
}

TEST(ConsoleTest, APageReachesTheTerminalOnlyWhenItSaysSomethingNew)
{
    // One row per event, in order: the clock moves on by Advance milliseconds, then a page is
    // formed and presented (Present), or sent at once (Flush), or, with neither, only a held
    // page may go out. Sent is the page the terminal receives then, or nullptr for no write.
    const struct {
        std::uint32_t Advance;
        const char *Present;
        const char *Flush;
        const char *Sent;
        const char *Why;
    } Events[] = {
        {0, "a", nullptr, "a", "the first page after a page sent at once goes at once"},
        {5, "a", nullptr, nullptr, "an identical page is not sent"},
        {5, "b", nullptr, nullptr, "a changed page 10 ms after the last is held"},
        {6, nullptr, nullptr, nullptr, "16 ms after the last, the held page is still held"},
        {1, nullptr, nullptr, "b", "17 ms after the last, the held page goes, with no new page"},
        {1, nullptr, nullptr, nullptr, "a page goes only once"},
        {10, "c", nullptr, nullptr, "changed again 11 ms later: held"},
        {3, "d", nullptr, nullptr, "a newer page replaces the held one"},
        {3, "d", nullptr, "d", "17 ms after the last: the newest page goes"},
        {998, "d", nullptr, nullptr, "unchanged 998 ms after it was sent: not sent"},
        {1, "d", nullptr, nullptr, "999 ms: not yet"},
        {1, "d", nullptr, "d", "unchanged for a second: sent again to mend the screen"},
        {1, nullptr, "short", "short", "a page sent at once goes at once"},
        {1, "d", nullptr, "d", "and the next page after it too"},
        {1, "e", nullptr, nullptr, "while the one after that is paced again"},
    };
    FreshConsole();
    FakeClockNow = 50000;
    for (const auto &E : Events) {
        FakeClockNow += E.Advance;
        const auto Writes = CaptureWrites([&] {
            if (E.Present || E.Flush)
                clrscr();
            if (E.Present) {
                cprintf("%s", E.Present);
                ConsolePresent();
            } else if (E.Flush) {
                cprintf("%s", E.Flush);
                ConsoleFlush();
            } else {
                ConsolePresent();
            }
        });
        if (E.Sent == nullptr) {
            EXPECT_TRUE(Writes.empty()) << E.Why;
        } else {
            ASSERT_EQ(Writes.size(), 1u) << E.Why;
            EXPECT_EQ(Writes[0], PageStart + E.Sent + PageEnd) << E.Why;
        }
    }
}

// The child writes its console output to standard error, which the death test reads.
void UseColourThen(void (*End)())
{
    dup2(2, 1);
    clrscr();
    textcolor(12);
    cprintf("red");
    ConsoleFlush();
    End();
}

TEST(ConsoleDeathTest, ColoursAreResetWhenTheProcessExits)
{
    EXPECT_EXIT(UseColourThen([] { std::exit(0); }), ::testing::ExitedWithCode(0),
                "red\x1b\\[0m\x1b\\[J\x1b\\[0m$");
}

TEST(ConsoleDeathTest, ColoursAreResetWhenASignalEndsTheProcess)
{
    EXPECT_EXIT(UseColourThen([] { std::raise(SIGINT); }), ::testing::KilledBySignal(SIGINT),
                "red\x1b\\[0m\x1b\\[J\x1b\\[0m$");
    EXPECT_EXIT(UseColourThen([] { std::raise(SIGTERM); }), ::testing::KilledBySignal(SIGTERM),
                "red\x1b\\[0m\x1b\\[J\x1b\\[0m$");
    EXPECT_EXIT(UseColourThen([] { std::raise(SIGHUP); }), ::testing::KilledBySignal(SIGHUP),
                "red\x1b\\[0m\x1b\\[J\x1b\\[0m$");
}

}  // namespace
