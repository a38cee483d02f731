#include "platform/Clock.h"

#include <time.h>

#include <cerrno>

namespace {

// CLOCK_MONOTONIC is the clock that std::chrono::steady_clock reads here; it is used directly so
// that the wake-up below is set on exactly the clock that the readings come from.
timespec Now()
{
    timespec Time;
    clock_gettime(CLOCK_MONOTONIC, &Time);
    return Time;
}

std::uint64_t Milliseconds(const timespec &Time)
{
    return static_cast<std::uint64_t>(Time.tv_sec) * 1000u +
           static_cast<std::uint64_t>(Time.tv_nsec) / 1000000u;
}

}  // namespace

std::uint32_t timeGetTime()
{
    return static_cast<std::uint32_t>(Milliseconds(Now()));
}

std::uint32_t WaitForClockTick(std::uint32_t Reading)
{
    for (;;) {
        const timespec Time = Now();
        const std::uint64_t Current = Milliseconds(Time);
        if (static_cast<std::uint32_t>(Current) != Reading)
            return static_cast<std::uint32_t>(Current);
        const std::uint64_t Next = Current + 1;
        timespec WakeUp;
        WakeUp.tv_sec = static_cast<time_t>(Next / 1000u);
        WakeUp.tv_nsec = static_cast<long>((Next % 1000u) * 1000000u);
        // A signal may end the sleep early; the loop reads the clock again and sleeps on.
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &WakeUp, nullptr) == EINTR) {
        }
    }
}
