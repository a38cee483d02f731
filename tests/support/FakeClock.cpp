#include "platform/Clock.h"
#include "support/Fakes.h"

std::uint32_t FakeClockNow = 0;
int FakeClockWaits = 0;

std::uint32_t timeGetTime()
{
    return FakeClockNow;
}

std::uint32_t WaitForClockTick(std::uint32_t Reading)
{
    ++FakeClockWaits;
    if (FakeClockNow == Reading)
        ++FakeClockNow;
    return FakeClockNow;
}

// The speed the tests set; a fake clock runs as the test moves it, whatever the speed.
namespace {
double FakeSpeed = 1.0;
}

void SetClockSpeed(double Speed)
{
    FakeSpeed = Speed;
}

double ClockSpeed()
{
    return FakeSpeed;
}
