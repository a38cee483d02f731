// The toy's time, which the millisecond clock reads: real time, less the spells it stood still,
// run at a chosen speed. It stands still while the page is hidden (browsers slow or stop a hidden
// page's timers, and the first step after it came back would otherwise integrate the whole
// absence at once) and while the person has paused it; a single step lets it run one more frame
// interval and stand again. Nothing above the clock knows: the simulation stands still as it does
// during a camera pan, and runs slowly as it would on a clock that ticks slowly.
#pragma once

struct ToyTimeStruct {
    // The toy's milliseconds at the real reading Since; from there it runs at Speed unless it
    // stands still.
    double Toy = 0.0;
    double Since = 0.0;
    double Speed = 1.0;
    bool Hidden = false;
    bool Paused = false;
    // While paused, a step runs the time on up to here.
    double StepEnd = 0.0;
};

// Now is a monotonic real reading in milliseconds. Each change counts from Now; telling the same
// state twice is harmless.
void SetHidden(ToyTimeStruct &Time, double Now, bool Hidden);
void SetPaused(ToyTimeStruct &Time, double Now, bool Paused);
// Speed is a fraction of real time, more than 0.
void SetSpeed(ToyTimeStruct &Time, double Now, double Speed);
// Pauses, and lets the time run Milliseconds of the toy's own more, at the speed it has.
void StepTime(ToyTimeStruct &Time, double Now, double Milliseconds);

// The toy's milliseconds at Now.
double ToyMilliseconds(const ToyTimeStruct &Time, double Now);
// The real reading at which the toy's time reaches Toy, or a negative number when it stands still
// before it does.
double RealTimeOf(const ToyTimeStruct &Time, double Toy);
