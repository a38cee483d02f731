#include "ui/Mouse.h"

#include <GL/glut.h>

#include "camera/Pan.h"
#include "state/State.h"
#include "ui/MouseZones.h"

// The regions are fixed pixels of the window the program opens; they do not follow a resized
// window. Each zone is symmetric about the window's middle.

namespace {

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
        glutIdleFunc(SimulationIdle);
        return;
    }

    if (MouseX < PressPanZone) {
        PanFromTheMouse(PanLeft);
    } else if (MouseX > WindowWidth - PressPanZone) {
        PanFromTheMouse(PanRight);
    } else {
        ForceOn = 1;
        VerticalTouch = WindowHeight - MouseY > PushLine ? Top : Bottom;
        HorizontalTouch = MouseX > WindowWidth / 2 ? Right : Left;
    }
}

void MouseMotion(int MouseX, int MouseY)
{
    (void)MouseY;
    NoteInteraction();
    if (Panning)
        return;

    if (MouseX < DragPanZone) {
        PanFromTheMouse(PanLeft);
    } else if (MouseX > WindowWidth - DragPanZone) {
        PanFromTheMouse(PanRight);
    } else {
        ForceOn = 1;
        if (MouseX < DragPushBand)
            HorizontalTouch = Left;
        else if (MouseX > WindowWidth - DragPushBand)
            HorizontalTouch = Right;
    }
}
