// The accelerations acting on the hip. They read the live record Hopper and the shared inputs, so
// the simulation step writes each Runge-Kutta stage into Hopper before it calls them.
#pragma once

#include "state/State.h"

// Gravity, the leg's spring and damper while the foot is down, and the push while the hip rises
// or rests.
double GetVerticalAcceleration();

// The leg's law with the foot down, written once: its spring and damper per unit mass,
// -(k/m)(z - L) - c vz; and the force the leg pushes the hip up with, in newtons, the mass times
// that and the push while it acts: k (L - z) - m c vz + m A.
double LegSpringAndDamper(const HopperStruct &H);
double LegForce(const HopperStruct &H, int PushOn);

// Whether the push acts, with the foot down and the push on, on a hip whose vertical speed is
// VelocityZ: while it rises or rests.
bool PushActs(double VelocityZ);

// Sets HorizontalForceX and HorizontalForceY from the touched regions and the camera quadrant.
void GetXYHorizontalForce();

// The horizontal push against the horizontal damper, per unit mass.
double GetXAcceleration();
double GetYAcceleration();
