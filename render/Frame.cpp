#include "render/Frame.h"

#include <GL/glu.h>
#include <GL/glut.h>

#include <cmath>

#include "app/State.h"
#include "render/Figure.h"
#include "render/FrameMath.h"
#include "render/History.h"

namespace {

// Placed after the camera, so the lights stay put in the scene while the camera circles.
void PlaceLights()
{
    const GLfloat Light00Position[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    const GLfloat Light01Position[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    const GLfloat Light02Position[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    struct LightPlaceStruct {
        GLenum Light;
        const GLfloat *Position;
        GLfloat X, Y, Z;
    };
    const LightPlaceStruct Lights[3] = {
        {GL_LIGHT0, Light00Position, 2.121f, 0.0f, 0.3f},
        {GL_LIGHT1, Light01Position, -0.75f, 0.75f, 0.3f},
        {GL_LIGHT2, Light02Position, -0.75f, -0.75f, 0.3f},
    };
    for (const LightPlaceStruct &L : Lights) {
        glPushMatrix();
        glTranslatef(L.X, L.Y, L.Z);
        glLightfv(L.Light, GL_POSITION, L.Position);
        glPopMatrix();
    }
}

// The floor sets no normal or material of its own: it is shaded with whatever the last drawing
// left. In decal mode the texture's colour replaces that shading.
void DrawFloor()
{
    if (TextureOn) {
        glEnable(GL_TEXTURE_2D);
        glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
        glBindTexture(GL_TEXTURE_2D, texName);
        glBegin(GL_QUADS);
        glTexCoord2f(0.0f, 0.0f);
        glVertex3f(-0.5f, -0.5f, 0.0f);
        glTexCoord2f(2.0f, 0.0f);
        glVertex3f(0.5f, -0.5f, 0.0f);
        glTexCoord2f(2.0f, 2.0f);
        glVertex3f(0.5f, 0.5f, 0.0f);
        glTexCoord2f(0.0f, 2.0f);
        glVertex3f(-0.5f, 0.5f, 0.0f);
        glEnd();
        glDisable(GL_TEXTURE_2D);
    } else {
        glBegin(GL_QUADS);
        glVertex3f(-0.5f, -0.5f, 0.0f);
        glVertex3f(0.5f, -0.5f, 0.0f);
        glVertex3f(0.5f, 0.5f, 0.0f);
        glVertex3f(-0.5f, 0.5f, 0.0f);
        glEnd();
    }
}

}  // namespace

void Display()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();

    const PositionStruct Target = LookAtPoint(Panning, PanningTime, PanTime, Hopper.Hip);
    gluLookAt(2.0 * std::cos(ViewAngle), 2.0 * std::sin(ViewAngle), 0.5, Target.X, Target.Y, Target.Z, 0.0, 0.0, 1.0);

    PlaceLights();
    DrawFloor();
    DrawHopper();

    // Only now, so the first trail shows copies of the pose just drawn.
    FillHistoryOnce();

    // The trail writes no depth: the floor and the live figure still hide what lies behind them,
    // but a copy never hides anything drawn after it.
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Oldest first, so newer copies blend over older ones.
    const int Count = Panning ? PanBlurTimeFrames : BlurTimeFrames;
    for (int BlurHopperIndex = Count - 1; BlurHopperIndex >= 0; --BlurHopperIndex)
        DrawBlurHopperN(BlurHopperIndex);

    AdvanceHistory();

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glPopMatrix();
    glutSwapBuffers();
}
