/*
 * Turns the shared view angle and pan state into an eye and target, and hands them to gluLookAt.
 */
#include "camera/Camera.h"

#include <GL/glu.h>

#include "camera/View.h"
#include "state/State.h"

void PlaceCamera()
{
    const PositionStruct Eye = EyePosition(ViewAngle);
    const PositionStruct Target = LookAtPoint(Panning, PanningTime, PanTime, Hopper.Hip);
    gluLookAt(Eye.X, Eye.Y, Eye.Z, Target.X, Target.Y, Target.Z, 0.0, 0.0, 1.0);
}
