// Helpers for the rendering tests: a fresh program state that keeps the window's texture, a
// frame drawn and read back, and where a scene point lands in the window.
#pragma once

#include <ostream>

#include "state/State.h"

struct PixelStruct {
    int R, G, B;
};
std::ostream &operator<<(std::ostream &Out, const PixelStruct &P);

// The program's start values, but with the floor texture that start-up made.
void ResetSceneState();

// Draws one frame with Display and reads the pixel that the screen then shows at window position
// (X, Y), origin bottom left.
PixelStruct DrawAndRead(int X, int Y);

// The window position of a scene point under the camera that Display sets for the current
// ViewAngle outside a pan: the pixel that contains it.
void ProjectScenePoint(const PositionStruct &P, int &X, int &Y);

// A hopper resting with its hip at Hip, joints where the simulation puts them, so that the drawn
// hip sphere is centred on Hip.
HopperStruct PoseAt(const PositionStruct &Hip);

// The same pose moved far below the floor, out of sight.
HopperStruct OutOfSight(const HopperStruct &Pose);
