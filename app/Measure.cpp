#include "app/Measure.h"

#include "app/Options.h"
#include "app/Setup.h"
#include "measure/Energy.h"
#include "measure/Sample.h"
#include "platform/Clock.h"
#include "platform/Notices.h"
#include "platform/RecordFile.h"
#include "ui/Settings.h"

namespace {

AccountStruct Account;
// The toy's time since the start: the sum of the steps.
double Time;
// The samples stand at least a millisecond of the toy's time apart, the clock's tick: the pieces
// of a step cut at a landing and the short steps of a stiff spring are booked, each of them, and
// sampled at the tick. So a second holds at most a thousand samples, as the history expects.
constexpr double SampleSpacing = 0.001 - 1e-9;
// The toy's time of the newest sample.
double SampledAt;

// The samples of the steps since the last telling, for whoever listens (the web page's plots).
// Told with each frame; a second of steps at the clock's finest fits.
constexpr int MostWaiting = 1024;
double Waiting[MostWaiting][SampleColumnCount];
int WaitingCount;

void KeepSampleForTelling()
{
    if (!SamplesWanted())
        return;
    if (WaitingCount == MostWaiting)
        TellMeasuredSteps();
    SampleValues(SampleOf(Time, Hopper, FootContact, ForceOn, GravityPercent, Account),
                 Waiting[WaitingCount++]);
}

void RecordSample()
{
    if (RecordFileOpen())
        RecordLine(CsvRow(SampleOf(Time, Hopper, FootContact, ForceOn, GravityPercent, Account)));
}

void Sample()
{
    SampledAt = Time;
    RecordSample();
    KeepSampleForTelling();
}

}  // namespace

const std::string &RecordFirstWords()
{
    static const std::string Words = "# tromplet ";
    return Words;
}

void StartMeasuring(const std::string &Version)
{
    Account = OpenAccount(Hopper, FootContact, GravityPercent);
    Time = 0.0;
    SampledAt = 0.0;
    WaitingCount = 0;
    KeepSampleForTelling();
    if (!RecordFileOpen())
        return;
    RecordLine(RecordFirstWords() + Version);
    const std::vector<std::string> &Names = SettingNames();
    const std::vector<double> Values = SettingValues();
    for (std::size_t i = 0; i < Names.size(); ++i)
        RecordLine("# " + Names[i] + "," + CsvNumber(Values[i]));
    RecordLine("# " + Controls::Speed().Name + "," + CsvNumber(ClockSpeed()));
    const std::string Setup = CurrentSetup();
    RecordLine("# link,index.html" + (Setup.empty() ? "" : "?" + Setup));
    RecordLine(CsvColumns());
    RecordSample();
}

void MeasureStep(const StepTraceStruct &Trace, double h)
{
    // A step of no time (the web page's clock, paused) moves nothing; no frame will come while
    // the clock stands, so the hopper as it stands is sampled if it is not yet, and what waits is
    // told now.
    if (h == 0.0) {
        if (Time != SampledAt)
            Sample();
        TellMeasuredSteps();
        return;
    }
    BookStep(Account, {h, Trace, ForceOn, HorizontalForceX, HorizontalForceY}, Hopper, FootContact);
    Time += h;
    if (Time - SampledAt >= SampleSpacing)
        Sample();
    WriteRecordIfDue();
}

void MeasureSettings()
{
    BookSettings(Account, Hopper, FootContact, GravityPercent);
}

void TellMeasuredSteps()
{
    if (WaitingCount == 0)
        return;
    TellSamples(&Waiting[0][0], WaitingCount, SampleColumnCount);
    WaitingCount = 0;
}

double MeasuredTime()
{
    return Time;
}

const AccountStruct &MeasuredAccount()
{
    return Account;
}

void MeasureFrom(double From, const AccountStruct &Then)
{
    Time = From;
    SampledAt = From;
    Account = Then;
    MeasureSettings();
}
