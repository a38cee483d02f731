#include "render/Frame.h"

#include <GL/glut.h>

#include "camera/Camera.h"
#include "render/Figure.h"
#include "render/Lighting.h"
#include "render/Trail.h"
#include "state/State.h"

namespace {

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

    PlaceCamera();
    PlaceLights();
    DrawFloor();
    DrawHopper();

    // Only now, so the first trail shows copies of the pose just drawn.
    FillHistoryOnce();
    DrawTrail();
    AdvanceHistory();

    glPopMatrix();
    glutSwapBuffers();
}
