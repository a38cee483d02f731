// Time that passes only while the page is shown. Browsers slow or stop a hidden page's timers;
// had the clock run on, the first step after the page came back would integrate the whole
// absence at once. The simulation stands still while the page is hidden instead, as it does
// during a camera pan.
#pragma once

struct VisibleTimeStruct {
    double HiddenTotal = 0.0;
    double HiddenSince = 0.0;
    bool Hidden = false;
};

// Now is a monotonic reading in milliseconds; repeated calls with the same state are harmless.
void PageHidden(VisibleTimeStruct &Time, double Now);
void PageShown(VisibleTimeStruct &Time, double Now);

// The milliseconds the page has been shown, up to Now.
double VisibleMilliseconds(const VisibleTimeStruct &Time, double Now);
