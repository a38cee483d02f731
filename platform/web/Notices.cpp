/*
 * Forwards each notice to the page as it comes, keeping no state; both questions of what is wanted
 * get a fixed yes.
 */
#include "platform/Notices.h"

#include "platform/web/WebPage.h"

void TellSetting(const std::string &Name, double Value)
{
    // The pointer is good only while Name lives unchanged, so the text must be read or copied
    // during the call.
    WebNoticeSetting(Name.c_str(), Value);
}

void TellSetup(const std::string &Query)
{
    WebNoticeSetup(Query.c_str());
}

bool SamplesWanted()
{
    return true;
}

void TellSamples(const double *Values, int Count, int Columns)
{
    WebNoticeSamples(Values, Count, Columns);
}

bool ReplayWanted()
{
    return true;
}

void TellReplay(double Time, int Back, int Kept)
{
    WebNoticeReplay(Time, Back, Kept);
}

void TellContinued(double Time)
{
    WebNoticeContinued(Time);
}

void TellScene(int Autopilot, int Push, double ViewAngle, int Swinging)
{
    WebNoticeScene(Autopilot, Push, ViewAngle, Swinging);
}
