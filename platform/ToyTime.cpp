#include "platform/ToyTime.h"

#include <algorithm>

namespace {

// Starts the next spell from Now, where the time has got to.
void Rebase(ToyTimeStruct &Time, double Now)
{
    Time.Toy = ToyMilliseconds(Time, Now);
    Time.Since = Now;
}

}  // namespace

double ToyMilliseconds(const ToyTimeStruct &Time, double Now)
{
    if (Time.Hidden)
        return Time.Toy;
    const double Running = Time.Toy + (Now - Time.Since) * Time.Speed;
    return Time.Paused ? std::clamp(Running, Time.Toy, std::max(Time.Toy, Time.StepEnd)) : Running;
}

double RealTimeOf(const ToyTimeStruct &Time, double Toy)
{
    if (Time.Hidden || (Time.Paused && Toy > Time.StepEnd))
        return -1.0;
    return Time.Since + (Toy - Time.Toy) / Time.Speed;
}

void SetHidden(ToyTimeStruct &Time, double Now, bool Hidden)
{
    Rebase(Time, Now);
    Time.Hidden = Hidden;
}

void SetPaused(ToyTimeStruct &Time, double Now, bool Paused)
{
    Rebase(Time, Now);
    Time.Paused = Paused;
    Time.StepEnd = Time.Toy;
}

void SetSpeed(ToyTimeStruct &Time, double Now, double Speed)
{
    Rebase(Time, Now);
    Time.Speed = Speed;
}

void StepTime(ToyTimeStruct &Time, double Now, double Milliseconds)
{
    Rebase(Time, Now);
    Time.Paused = true;
    Time.StepEnd = Time.Toy + Milliseconds;
}
