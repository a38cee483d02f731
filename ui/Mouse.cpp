#include "ui/Mouse.h"

#include <GL/glut.h>

#include "app/State.h"
#include "sim/Step.h"
#include "ui/Pan.h"

// The regions are fixed pixels of the 800 by 600 window the program opens; they do not follow a
// resized window. A drag needs wider pan zones than a press, so that steering toward a side does
// not swing the camera by accident, and narrower push bands, so that the middle keeps the side it
// has.

namespace {

constexpr int WindowHeight = 600;

// Any mouse event is a sign of life and holds off the autopilot, even during a pan.
void NoteInteraction()
{
    TimeSinceLastInteraction = 0.0;
    HoldTimeCounter = 0;
}

void PanFromTheMouse(void (*Handler)())
{
    ForceOn = 0;
    StartPan(Handler);
}

}  // namespace

void Mouse(int button, int state, int MouseX, int MouseY)
{
    NoteInteraction();
    if (Panning)
        return;
    if (button != 0)
        return;
    if (state != 0) {
        ForceOn = 0;
        glutIdleFunc(MoveHopper);
        return;
    }

    if (MouseX < 100) {
        PanFromTheMouse(PanLeft);
    } else if (MouseX > 700) {
        PanFromTheMouse(PanRight);
    } else {
        ForceOn = 1;
        // The line between top and bottom lies 240 pixels above the bottom edge, not midway.
        VerticalTouch = WindowHeight - MouseY > 240 ? Top : Bottom;
        HorizontalTouch = MouseX > 400 ? Right : Left;
    }
}

void MouseMotion(int MouseX, int MouseY)
{
    (void)MouseY;
    NoteInteraction();
    if (Panning)
        return;

    if (MouseX < 125) {
        PanFromTheMouse(PanLeft);
    } else if (MouseX > 675) {
        PanFromTheMouse(PanRight);
    } else {
        ForceOn = 1;
        if (MouseX < 240)
            HorizontalTouch = Left;
        else if (MouseX > 560)
            HorizontalTouch = Right;
    }
}
