// The simulation step: the idle callback while the program simulates.
#pragma once

#include "app/State.h"

// Advances the hopper by the wall-clock time since the previous call, then asks for a redraw when
// a frame is due and refreshes the console panel.
void MoveHopper();

// Steps 3 to 8 of MoveHopper for a step of h seconds: integrates the hip, keeps it in its box,
// decides contact, moves it sideways and places the leg. No clock, no redraw, no panel.
void AdvanceHopper(double h);

// Places foot, ankle and knee under a hip: hip, ankle and foot on one vertical line, the knee bent
// toward +Y. Foot.Z must already hold the foot's height.
void PlaceLeg(HopperStruct &H);
