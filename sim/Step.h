// The simulation step's physics: integration, limits, contact, sideways motion, leg geometry.
#pragma once

#include "state/State.h"

// What a step's integration gave before the limits acted on it: the contact state the law read
// for all four stages; the hip's height and vertical speed after the Runge-Kutta step, and its
// horizontal speeds after the sideways motion, before the floor square and the foot's hold; and
// the speeds at which each of the four Runge-Kutta stages evaluated the law. The horizontal stage
// speeds are written only when the push moved the hip sideways, and left unset otherwise. Limited
// tells whether anything stopped or turned the hip: the height limits, the floor square's edge, or
// a foot on the floor holding a hip that moved sideways. What a step did to the hopper's energy is
// read from these.
struct StepTraceStruct {
    // Where the hip was and how it moved when the step began: a step that switched the law is
    // taken back to here.
    PositionStruct StartHip;
    PositionStruct StartVelocity;
    int Contact;
    bool Limited;
    double HipZ;
    double HipVelocityZ;
    double HipVelocityX;
    double HipVelocityY;
    double StageVelocityZ[4];
    double StageVelocityX[4];
    double StageVelocityY[4];
};

// Advances the hopper by h seconds: integrates the hip, keeps it in its box, decides contact,
// moves it sideways and places the leg.
StepTraceStruct AdvanceHopper(double h);

// The hip's height and vertical speed one step of h seconds from now, after the height limits, as
// AdvanceHopper(h) would leave them; nothing moves. The contact test of that step reads this
// height.
struct VerticalMotionStruct {
    double Z;
    double VelocityZ;
};
VerticalMotionStruct VerticalMotionAfter(double h);

// Places foot, ankle and knee under a hip: hip, ankle and foot on one vertical line, the knee bent
// toward +Y. Foot.Z must already hold the foot's height.
void PlaceLeg(HopperStruct &H);
