// What the step and loop benchmarks share: the phases of motion they hold the hopper in,
// prepared with the physics alone, and the least a step could be.
#pragma once

#include <benchmark/benchmark.h>

// The start state. Then, without gravity, the hopper hangs at its start height and every step
// takes the flight path for as long as the benchmark runs.
void Airborne();

// Flight with the push on: the sideways Runge-Kutta step runs too, until the floor's edge stops
// the hopper, and then again from rest.
void AirbornePushed();

// Dropped with the defaults and left to settle for ten seconds: it rests on its spring for good.
void Resting();

// The reference: one 1 ms Runge-Kutta step of the vertical motion on two local doubles, with the
// force law written inline, in the phase that Prepare sets up.
void Reference(benchmark::State &State, void (*Prepare)(), int Contact);
