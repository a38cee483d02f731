/*
 * Turns what the program tells the outside into lines in FakeNotices and rows in FakeSamples, in
 * the order told, and answers whether samples or a replay are wanted from flags the tests set.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Notices.h"
#include "support/Fakes.h"

std::vector<std::string> FakeNotices;

void TellSetting(const std::string &Name, double Value)
{
    char Text[64];
    // Six significant digits at most, without trailing zeros: 251.0 gives "251", 0.1234567 gives
    // "0.123457".
    std::snprintf(Text, sizeof Text, "%g", Value);
    FakeNotices.push_back(Name + " " + Text);
}

void TellSetup(const std::string &Query)
{
    FakeNotices.push_back("setup " + Query);
}

bool FakeSamplesWanted;
std::vector<std::vector<double>> FakeSamples;

bool SamplesWanted()
{
    return FakeSamplesWanted;
}

void TellSamples(const double *Values, int Count, int Columns)
{
    // The rows lie end to end: with three columns, row 1 is Values[3] to Values[5].
    for (int i = 0; i < Count; ++i)
        FakeSamples.emplace_back(Values + i * Columns, Values + (i + 1) * Columns);
}

bool FakeReplayWanted;

bool ReplayWanted()
{
    return FakeReplayWanted;
}

void TellReplay(double Time, int Back, int Kept)
{
    char Text[96];
    std::snprintf(Text, sizeof Text, "replay %g %d %d", Time, Back, Kept);
    FakeNotices.push_back(Text);
}

void TellContinued(double Time)
{
    char Text[64];
    std::snprintf(Text, sizeof Text, "continued %g", Time);
    FakeNotices.push_back(Text);
}

void TellScene(int Autopilot, int Push, double ViewAngle, int Swinging)
{
    char Text[96];
    std::snprintf(Text, sizeof Text, "scene autopilot %d push %d angle %.4f swinging %d", Autopilot,
                  Push, ViewAngle, Swinging);
    FakeNotices.push_back(Text);
}
