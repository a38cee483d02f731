// A controller driving the toy in place of the person's hands and the autopilot (control/): while
// one is attached, the toy's time runs on the controller's grid, so that its run is the same step
// for step whatever the frames, and the autopilot stays out of it.
#pragma once

#include "control/Controlled.h"

// Attaches Controller from the toy's time now: its first tick is now, its first hands DelayTicks
// ticks later. Detaching gives the hands back: the push off, the person's and the autopilot's
// again.
void AttachController(ControllerFunction Controller);
void DetachController();
bool ControllerAttached();

// Attaches a controller that answers later (the page's, in a thread of its own): each tick is told
// (TellControllerTick) and waits for AnswerTick's hands.
void AttachTellingController();
// The hands that answer the oldest tick told and not yet answered; the run goes on with the time
// it owes, unless a frame of the past is shown.
void AnswerTick(const HandsStruct &Hands);

// The attached controller's run begun again from the hopper as it stands: its first tick now, the
// hands it asked before forgotten.
void RestartControlledRun();

// Runs the toy's time on by Gap seconds as the attached controller's run does, booking each step
// with MeasureStep.
void AdvanceUnderController(double Gap);
