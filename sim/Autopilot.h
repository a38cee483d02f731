// The autopilot: after 25 seconds without mouse input the program steers itself at random.
#pragma once

// One integer spread evenly over 0 to 32767, from the C library's generator.
int DrawRandom();

// One decision from two draws, each 0 to 32767: the push, the touched regions and maybe a pan.
void AutopilotDecision(int Draw1, int Draw2);

// Runs inside the simulation step, after the step has counted its time: decides when a new
// 1.1-second period of inactivity has begun, drawing from the C library's generator.
void RunAutopilot();
