#include "platform/Clock.h"

#include <time.h>

#include <cerrno>
#include <cmath>

#include "platform/ToyTime.h"

namespace {

// The toy's time: real time at the speed --speed asks for (all of it, unless told).
ToyTimeStruct Time;

// CLOCK_MONOTONIC is the clock that std::chrono::steady_clock reads here; it is used directly so
// that the wake-up below is set on exactly the clock that the readings come from.
double RealMilliseconds()
{
    timespec Reading;
    clock_gettime(CLOCK_MONOTONIC, &Reading);
    return static_cast<double>(Reading.tv_sec) * 1000.0 +
           static_cast<double>(Reading.tv_nsec) / 1e6;
}

std::uint32_t Truncated(double Milliseconds)
{
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(std::floor(Milliseconds)));
}

}  // namespace

std::uint32_t timeGetTime()
{
    return Truncated(ToyMilliseconds(Time, RealMilliseconds()));
}

void SetClockSpeed(double Speed)
{
    SetSpeed(Time, RealMilliseconds(), Speed);
}

double ClockSpeed()
{
    return Time.Speed;
}

std::uint32_t WaitForClockTick(std::uint32_t Reading)
{
    for (;;) {
        const double Toy = ToyMilliseconds(Time, RealMilliseconds());
        if (Truncated(Toy) != Reading)
            return Truncated(Toy);
        // Asleep until the real moment the toy's time reaches its next millisecond.
        const double Next = RealTimeOf(Time, std::floor(Toy) + 1.0);
        timespec WakeUp;
        WakeUp.tv_sec = static_cast<time_t>(std::floor(Next / 1000.0));
        WakeUp.tv_nsec = static_cast<long>((Next - static_cast<double>(WakeUp.tv_sec) * 1000.0) *
                                           1e6);
        if (WakeUp.tv_nsec > 999999999L)
            WakeUp.tv_nsec = 999999999L;
        // A signal may end the sleep early; the loop reads the clock again and sleeps on.
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &WakeUp, nullptr) == EINTR) {
        }
    }
}
