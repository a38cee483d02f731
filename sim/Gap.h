// The time between two readings of the clock, integrated as steps the hopper can take: none longer
// than its law allows, and each cut where the hip crosses the leg's relaxed length, so that the
// law switches between flight and stance exactly where it is continuous.
#pragma once

#include "sim/Step.h"
#include "state/State.h"

// No step is longer than this, whatever the law. It is twice the clock's tick, so a gap of a few
// ticks is cut into equal steps that are never shorter than a tick, and a second of the toy's
// time never holds more than a thousand steps (plus the cuts at the contact changes).
constexpr double LongestStepAnywhere = 0.002;
// The step's length times the law's fastest rate (LongestStep). The classical Runge-Kutta step
// multiplies a mode of rate w by R(wh) = 1 + wh + (wh)^2/2 + (wh)^3/6 + (wh)^4/24; for the
// undamped spring, w = i sqrt(k/m), |R|^2 = 1 - (wh)^6/72 + (wh)^8/576, which grows past 1, and
// the step blows up, beyond wh = 2 sqrt(2). At wh = 1/20 the spring keeps its energy to 2.2e-10
// a step, 2.8e-8 of it over a swing of the spring, whatever the stiffness and the mass.
constexpr double StepTimesRate = 0.05;
// A gap that would need more steps than this is integrated for as long as they reach, and the
// rest of it passes as if the toy had been paused: a laptop that wakes after an hour costs at
// most this many steps. At the longest step that is 20 s of the toy's time; only a spring so
// stiff for its mass that a millisecond needs more (k/m above about 2.5e11) makes the toy run
// slower than the clock, and then its motion stays right rather than its pace.
constexpr int MostStepsInAGap = 10000;

// The longest step the law of H allows: StepTimesRate over the fastest rate of its motion, and no
// more than LongestStepAnywhere. With the foot down the hip is a damped spring,
//   z'' = -(k/m) (z - L) - c z' + constant,
// whose rates are the roots of w^2 + c w + k/m = 0, all within |c|/2 + sqrt(c^2/4 + |k|/m); pushed
// in flight, the horizontal damper D slows the hip at the rate |D|/m.
double LongestStep(const HopperStruct &H);

// What is told of each step: the step (AdvanceHopper's trace) and its length.
using AfterStepFunction = void (*)(const StepTraceStruct &Trace, double h);

// Advances the hopper by Gap seconds in equal steps no longer than LongestStep(Hopper), each cut
// where the contact changes, and calls AfterStep after every step and every cut piece of one. A
// gap of 0 is one step of 0 (the contact test and the leg still run). Returns the time integrated:
// Gap, or less when it needed more than MostStepsInAGap steps.
double IntegrateGap(double Gap, AfterStepFunction AfterStep);

// One step of h seconds, cut where the contact changes within it: a step that would end with the
// contact changed is taken to the moment the hip crosses the relaxed length, by the same law, and
// the rest of it by the other law. Calls AfterStep for each piece.
void AdvanceHopperFindingContact(double h, AfterStepFunction AfterStep);
