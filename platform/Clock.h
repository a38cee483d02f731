// The millisecond wall clock: unsigned 32-bit milliseconds from an arbitrary origin, wrapping
// modulo 2^32. Callers always take differences as unsigned 32-bit values, so a wrap is harmless.
#pragma once

#include <cstdint>

std::uint32_t timeGetTime();

// From now on the clock runs at Speed of real time: 0.25 is slow motion at a quarter. It starts
// at 1. The program's list of settings says which speeds it takes (Settings::SpeedAccepted).
void SetClockSpeed(double Speed);
// The speed it runs at now.
double ClockSpeed();

// Sleeps until the clock no longer reads Reading and returns the new reading. The wake-up is an
// absolute time on the real clock, at the moment the next millisecond begins, so the sleep
// neither spins nor overshoots the tick by more than the kernel's timer slack.
std::uint32_t WaitForClockTick(std::uint32_t Reading);
