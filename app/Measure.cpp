#include "app/Measure.h"

#include "app/Options.h"
#include "app/Setup.h"
#include "measure/Energy.h"
#include "measure/Sample.h"
#include "platform/Clock.h"
#include "platform/RecordFile.h"
#include "ui/Settings.h"

namespace {

AccountStruct Account;
// The toy's time since the start: the sum of the steps.
double Time;

void RecordSample()
{
    if (RecordFileOpen())
        RecordLine(CsvRow(SampleOf(Time, Hopper, FootContact, ForceOn, GravityPercent, Account)));
}

}  // namespace

void StartMeasuring(const std::string &Version)
{
    Account = OpenAccount(Hopper, FootContact, GravityPercent);
    Time = 0.0;
    if (!RecordFileOpen())
        return;
    RecordLine("# tromplet " + Version);
    const std::vector<std::string> &Names = SettingNames();
    const std::vector<double> Values = SettingValues();
    for (std::size_t i = 0; i < Names.size(); ++i)
        RecordLine("# " + Names[i] + "," + Controls::Number(Values[i]));
    RecordLine("# " + Controls::Speed().Name + "," + Controls::Number(ClockSpeed()));
    const std::string Setup = CurrentSetup();
    RecordLine("# link,index.html" + (Setup.empty() ? "" : "?" + Setup));
    RecordLine(CsvColumns());
    RecordSample();
}

void MeasureStep(const MotionStruct &Before, const StepTraceStruct &Trace, double h)
{
    const StepStruct Step{h, Before, Trace, ForceOn, HorizontalForceX, HorizontalForceY};
    BookStep(Account, Step, Hopper, FootContact, GravityPercent);
    Time += h;
    RecordSample();
    WriteRecordIfDue();
}
