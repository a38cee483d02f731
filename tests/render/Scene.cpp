/*
 * Sets up, draws and measures scenes for the rendering tests. ResetSceneState comes first, a test
 * then changes the program's global state, and DrawAndRead shows it. ProjectScenePoint reads the
 * same ViewAngle and tells which pixel to ask for.
 */
#include "Scene.h"

#include "Screen.h"

#include <GL/glu.h>
#include <GL/glut.h>

#include <cmath>

#include "render/Frame.h"
#include "sim/Step.h"
#include "support/KeepTexture.h"

std::ostream &operator<<(std::ostream &Out, const PixelStruct &P)
{
    return Out << "(" << P.R << ", " << P.G << ", " << P.B << ")";
}

void ResetSceneState()
{
    ResetStateKeepingTexture();
    // Runs after the reset, so each trail slot holds the fresh hopper and no pose from an earlier
    // test.
    for (HopperStruct &Slot : BlurHopper)
        Slot = Hopper;
}

PixelStruct DrawAndRead(int X, int Y)
{
    Display();
    glFinish();
    unsigned char Rgb[3];
    ReadScreenPixel(X, Y, Rgb);
    return {Rgb[0], Rgb[1], Rgb[2]};
}

void ProjectScenePoint(const PositionStruct &P, int &X, int &Y)
{
    GLdouble ModelView[16], Projection[16];
    GLint Viewport[4];
    glMatrixMode(GL_MODELVIEW);
    // The camera is built on a pushed matrix and popped, leaving the model-view matrix as it was;
    // the matrix mode stays GL_MODELVIEW.
    glPushMatrix();
    glLoadIdentity();
    gluLookAt(2.0 * std::cos(ViewAngle), 2.0 * std::sin(ViewAngle), 0.5, 0.0, 0.0, 0.5, 0.0, 0.0,
              1.0);
    glGetDoublev(GL_MODELVIEW_MATRIX, ModelView);
    glPopMatrix();
    glGetDoublev(GL_PROJECTION_MATRIX, Projection);
    glGetIntegerv(GL_VIEWPORT, Viewport);
    GLdouble WX, WY, WZ;
    gluProject(P.X, P.Y, P.Z, ModelView, Projection, Viewport, &WX, &WY, &WZ);
    // floor rather than a bare cast: -0.2 lies in pixel -1, not 0.
    X = static_cast<int>(std::floor(WX));
    Y = static_cast<int>(std::floor(WY));
}

HopperStruct PoseAt(const PositionStruct &Hip)
{
    HopperStruct Pose = DefaultHopper;
    Pose.Hip = Hip;
    Pose.Foot.Z = Hip.Z - Pose.EquilibriumLength;
    // Comes last, because the leg is placed from the hip and foot set above.
    PlaceLeg(Pose);
    return Pose;
}

HopperStruct OutOfSight(const HopperStruct &Pose)
{
    HopperStruct Far = Pose;
    for (PositionStruct *P : {&Far.Hip, &Far.Knee, &Far.Ankle, &Far.Foot})
        P->Z -= 60.0;
    return Far;
}
