// Stand-ins for the platform's edge, linked into the unit tests in place of the real clock and
// toolkit: the tests set the clock and read what the code asked of the toolkit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What timeGetTime() returns. Waiting for the clock's tick moves it on by one millisecond, and
// counts the wait.
extern std::uint32_t FakeClockNow;
extern int FakeClockWaits;

// The handler last given to glutIdleFunc, and how many redraws were asked for.
extern void (*FakeIdleFunc)();
extern int FakeRedisplayCount;

// What the program told, one notice a line: "setting stiffness 251", "setup stiffness=251".
extern std::vector<std::string> FakeNotices;
// Whether the program is told that someone listens to its samples, and each sample it told, in
// order (one vector of numbers a step).
extern bool FakeSamplesWanted;
extern std::vector<std::vector<double>> FakeSamples;
// The rows of every controller tick told, each the sample's columns.
extern std::vector<std::vector<double>> FakeControllerTicks;

// Whether the program is told that someone can look back at its frames.
extern bool FakeReplayWanted;

// Puts the program state to its start values and the stand-ins to a fresh start.
void ResetAll();
