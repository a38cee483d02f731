// The simulating mode's idle callback: one step of the program's life while nobody pans.
#pragma once

// Reads the clock (waiting for its next tick if it has not moved), lets the autopilot decide and
// maybe start a pan, advances the hopper by the time since the last call, asks for a redraw when
// a frame is due and forms the console panel.
void MoveHopper();
