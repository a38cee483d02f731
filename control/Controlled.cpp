#include "control/Controlled.h"

void PutHands(const HandsStruct &Hands)
{
    ForceOn = Hands.Push ? 1 : 0;
    // The push seen from quadrant 1 runs toward +X for a touch at the top and toward +Y for one on
    // the left; each further quadrant turns it a quarter turn counter-clockwise (sim/Forces.h).
    // So the wanted direction is turned back clockwise as many times, and read as touches there.
    int X = Hands.SteerX < 0 ? -1 : 1;
    int Y = Hands.SteerY < 0 ? -1 : 1;
    for (int Turn = 1; Turn < ViewQuadrant; ++Turn) {
        const int OldX = X;
        X = Y;
        Y = -OldX;
    }
    VerticalTouch = X < 0 ? Bottom : Top;
    HorizontalTouch = Y > 0 ? Left : Right;
}

SampleStruct ControllerView(double Time, const AccountStruct &Account)
{
    return SampleOf(Time, Hopper, FootContact, ForceOn, GravityPercent, Account);
}
