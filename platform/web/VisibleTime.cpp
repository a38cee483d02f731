#include "platform/web/VisibleTime.h"

void PageHidden(VisibleTimeStruct &Time, double Now)
{
    if (Time.Hidden)
        return;
    Time.Hidden = true;
    Time.HiddenSince = Now;
}

void PageShown(VisibleTimeStruct &Time, double Now)
{
    if (!Time.Hidden)
        return;
    Time.Hidden = false;
    Time.HiddenTotal += Now - Time.HiddenSince;
}

double VisibleMilliseconds(const VisibleTimeStruct &Time, double Now)
{
    const double Shown = Now - Time.HiddenTotal;
    return Time.Hidden ? Shown - (Now - Time.HiddenSince) : Shown;
}
