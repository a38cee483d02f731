// Camera pans: three quarters of a turn around the floor, eased in and out, while the simulation
// waits.
#pragma once

// Starts a pan with PanRight or PanLeft as the idle handler. Leaves the push as it is.
void StartPan(void (*Handler)());

// Idle handlers, one pan step per call: PanRight turns the camera toward larger angles, PanLeft
// toward smaller ones. The last step puts the simulating mode's idle callback back.
void PanRight();
void PanLeft();
