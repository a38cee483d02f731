// The accelerations acting on the hip. They read the live record Hopper and the shared inputs, so
// the simulation step writes each Runge-Kutta stage into Hopper before it calls them.
#pragma once

// Gravity, the leg's spring and damper while the foot is down, and the push while the hip rises
// or rests.
double GetVerticalAcceleration();

// Whether the push acts, with the foot down and the push on, on a hip whose vertical speed is
// VelocityZ: while it rises or rests.
bool PushActs(double VelocityZ);

// Sets HorizontalForceX and HorizontalForceY from the touched regions and the camera quadrant.
void GetXYHorizontalForce();

// The horizontal push against the horizontal damper, per unit mass.
double GetXAcceleration();
double GetYAcceleration();
