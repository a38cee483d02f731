#include "render/Window.h"

#include <GL/glu.h>
#include <GL/glut.h>

#include "render/Lighting.h"
#include "render/Texture.h"
#include "state/State.h"

void OpenWindow(int *argc, char **argv)
{
    glutInit(argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(WindowWidth, WindowHeight);
    glutInitWindowPosition(0, 0);
    glutCreateWindow("Tromplet");
    glClearColor(0.65f, 0.55f, 1.0f, 1.0f);
    // Nothing on the screen is pointed at; the pointer would only hide the figure.
    glutSetCursor(GLUT_CURSOR_NONE);
}

void InitGraphics()
{
    LightingInit();
    DepthInit();
    TextureInit();
}

void Reshape(int Width, int Height)
{
    glViewport(0, 0, Width, Height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A minimised window reports a height of 0; treat it as 1 rather than divide by zero.
    const double SafeHeight = Height > 0 ? static_cast<double>(Height) : 1.0;
    gluPerspective(40.0, static_cast<double>(Width) / SafeHeight, 0.0001, 20.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void DepthInit()
{
    glEnable(GL_DEPTH_TEST);
}
