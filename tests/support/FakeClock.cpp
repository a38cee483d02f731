#include "platform/Clock.h"
#include "support/Fakes.h"

std::uint32_t FakeClockNow = 0;

std::uint32_t timeGetTime()
{
    return FakeClockNow;
}
