// The notices recorded for the tests, one line each: the notice's name as the page hears it, then
// its values ("setting damping 10.1", "setup damping=10.1", "scene 0 1 0 0"). The samples are kept
// as numbers instead, and so are the ticks told to a controller.
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/Notices.h"
#include "support/Fakes.h"

std::vector<std::string> FakeNotices;
bool FakeSamplesWanted;
std::vector<std::vector<double>> FakeSamples;
std::vector<std::vector<double>> FakeControllerTicks;
bool FakeReplayWanted;

namespace {

void Add(std::string &Line, const char *Text)
{
    Line += ' ';
    Line += Text;
}

void Add(std::string &Line, double Value)
{
    char Text[32];
    // Six significant digits: 10.1 stays "10.1", but 0.1234567 is told as "0.123457".
    std::snprintf(Text, sizeof Text, " %g", Value);
    Line += Text;
}

void Add(std::string &Line, int Value)
{
    Line += ' ' + std::to_string(Value);
}

// Each value's type picks its Add, in argument order, so "Setting", "damping", 10.1 becomes
// "setting damping 10.1".
template <class... Values>
void Record(const char *Notice, Values... Told)
{
    std::string Line = Notice;
    Line[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(Line[0])));
    (Add(Line, Told), ...);
    FakeNotices.push_back(Line);
}

// Being no template, this wins over the general Record when the types match exactly. Values holds
// its rows end to end: with 3 columns, row 1 is Values[3] to Values[5]. A Count of zero adds
// nothing.
void Record(const char *Notice, const double *Values, int Count, int Columns)
{
    std::vector<std::vector<double>> &Rows = std::string(Notice) == "Samples" ? FakeSamples
                                                                              : FakeControllerTicks;
    for (int i = 0; i < Count; ++i)
        Rows.emplace_back(Values + i * Columns, Values + (i + 1) * Columns);
}

// The leading number is dropped; only the rows are kept.
void Record(const char *Notice, double, const double *Values, int Count, int Columns)
{
    Record(Notice, Values, Count, Columns);
}

// The bytes are bounded by Length, so they are copied into a string to gain the terminator that
// Add relies on.
void Record(const char *Notice, const char *Bytes, int Length)
{
    Record(Notice, std::string(Bytes, static_cast<std::size_t>(Length)).c_str());
}

}  // namespace

// Makes one Tell function from each NOTICE entry in the included list. Arguments arrives in its
// own parentheses, which TOLD strips, so the values reach Record separately and their types choose
// the overload.
#define NOTICE(Name, Parameters, Arguments)                                                        \
    void Tell##Name Parameters                                                                     \
    {                                                                                              \
        Record(#Name, TOLD Arguments);                                                             \
    }
#define TOLD(...) __VA_ARGS__
#include "platform/Channel.def"
#undef TOLD

bool SamplesWanted()
{
    return FakeSamplesWanted;
}

bool ReplayWanted()
{
    return FakeReplayWanted;
}
