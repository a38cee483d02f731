// Where the mouse steers, in pixels of the window the program opens. The --help text, the manual
// page and the web page's guide are written from these same numbers (tools/WriteControls.cpp).
#pragma once

// A press this close to a side edge pans the camera toward that side.
constexpr int PressPanZone = 100;
// A drag needs a wider pan zone than a press, so that steering toward a side does not swing the
// camera by accident.
constexpr int DragPanZone = 125;
// A drag this close to a side edge pushes toward the other side; nearer the middle it keeps the
// side it has, so that a drag across the middle does not flip the push.
constexpr int DragPushBand = 240;
// A press more than this far above the bottom edge pushes toward the viewer, a lower one away:
// the line lies here, not midway.
constexpr int PushLine = 240;
