// The simulation step's physics: integration, limits, contact, sideways motion, leg geometry.
#pragma once

#include "state/State.h"

// Advances the hopper by h seconds: integrates the hip, keeps it in its box, decides contact,
// moves it sideways and places the leg.
void AdvanceHopper(double h);

// Places foot, ankle and knee under a hip: hip, ankle and foot on one vertical line, the knee bent
// toward +Y. Foot.Z must already hold the foot's height.
void PlaceLeg(HopperStruct &H);
