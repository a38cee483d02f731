#include "app/Measure.h"

#include "app/Options.h"
#include "app/Session.h"
#include "app/Setup.h"
#include "measure/Energy.h"
#include "measure/Sample.h"
#include "platform/Clock.h"
#include "platform/Notices.h"
#include "platform/RecordFile.h"
#include "state/State.h"
#include "ui/Settings.h"

namespace {

// The samples stand at least a millisecond of the toy's time apart, the clock's tick: the pieces
// of a step cut at a landing and the short steps of a stiff spring are booked, each of them, and
// sampled at the tick. So a second holds at most a thousand samples, as the history expects.
constexpr double SampleSpacing = 0.001 - 1e-9;

MeasuringStruct &Measuring()
{
    return Session().Measuring;
}

void KeepSampleForTelling()
{
    if (!SamplesWanted())
        return;
    MeasuringStruct &M = Measuring();
    if (M.WaitingCount == MeasuringStruct::MostWaiting)
        TellMeasuredSteps();
    SampleValues(SampleOf(M.Time, Hopper, FootContact, ForceOn, GravityPercent, M.Account),
                 M.Waiting[M.WaitingCount++]);
}

void RecordSample()
{
    const MeasuringStruct &M = Measuring();
    if (RecordFileOpen())
        RecordLine(
            CsvRow(SampleOf(M.Time, Hopper, FootContact, ForceOn, GravityPercent, M.Account)));
}

void Sample()
{
    Measuring().SampledAt = Measuring().Time;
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
    Measuring().Account = OpenAccount(Hopper, FootContact, GravityPercent);
    KeepSampleForTelling();
    if (!RecordFileOpen())
        return;
    RecordLine(RecordFirstWords() + Version);
    const std::vector<std::string> &Names = Settings::Names();
    const std::vector<double> Values = Settings::Values();
    for (std::size_t i = 0; i < Names.size(); ++i)
        RecordLine("# " + Names[i] + "," + CsvNumber(Values[i]));
    RecordLine("# " + Settings::Speed().Name + "," + CsvNumber(ClockSpeed()));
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
    MeasuringStruct &M = Measuring();
    if (h == 0.0) {
        if (M.Time != M.SampledAt)
            Sample();
        TellMeasuredSteps();
        return;
    }
    BookStep(M.Account, {h, Trace, ForceOn, HorizontalForceX, HorizontalForceY}, Hopper,
             FootContact);
    M.Time += h;
    if (M.Time - M.SampledAt >= SampleSpacing)
        Sample();
    WriteRecordIfDue();
}

void MeasureSettings()
{
    BookSettings(Measuring().Account, Hopper, FootContact, GravityPercent);
}

void RestartMeasuredHopper()
{
    MeasureSettings();
    const double Before = TotalEnergy(EnergyOf(Hopper, FootContact, GravityPercent));
    RestartHopper();
    const double After = TotalEnergy(EnergyOf(Hopper, FootContact, GravityPercent));
    Measuring().Account.Settings += After - Before;
}

void TellMeasuredSteps()
{
    MeasuringStruct &M = Measuring();
    if (M.WaitingCount == 0)
        return;
    TellSamples(&M.Waiting[0][0], M.WaitingCount, SampleColumnCount);
    M.WaitingCount = 0;
}

double MeasuredTime()
{
    return Measuring().Time;
}

const AccountStruct &MeasuredAccount()
{
    return Measuring().Account;
}

void MeasureFrom(double From, const AccountStruct &Then)
{
    MeasuringStruct &M = Measuring();
    M.Time = From;
    M.SampledAt = From;
    M.Account = Then;
    MeasureSettings();
}
