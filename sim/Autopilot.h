// The autopilot: after 25 seconds without mouse input the program steers itself at random.
#pragma once

// Seconds of the toy's time without a mouse event before the autopilot drives.
constexpr double AutopilotWait = 25.0;

// A pan the autopilot asks for. It only decides; the caller starts the pan.
enum PanRequestEnum : int { NoPan = 0, PanToTheLeft = 1, PanToTheRight = 2 };

// Whether the autopilot drives now: no mouse event for longer than the wait.
bool AutopilotDriving();

// One integer spread evenly over 0 to 32767, from the C library's generator.
int DrawRandom();

// One decision from two draws, each 0 to 32767: sets the push and the touched regions, and
// answers whether to pan.
PanRequestEnum AutopilotDecision(int Draw1, int Draw2);

// Runs inside the simulation step, after the step has counted its time: decides when a new
// 1.1-second period of inactivity has begun, drawing from the C library's generator. Answers the
// pan the decision asks for, NoPan when there was no decision.
PanRequestEnum RunAutopilot();
