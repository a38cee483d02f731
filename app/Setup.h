// The graphics callbacks that belong to no subsystem: projection, depth test, quadric errors.
#pragma once

#include <GL/gl.h>

// Opens the program's one window: RGB, double-buffered with depth, 800 by 600 at the screen's
// top-left corner, titled "Tromplet", with the pale violet clear colour. The toolkit takes the
// options it knows out of the arguments.
void OpenWindow(int *argc, char **argv);

// The fixed graphics state: lights, depth test, floor texture, in that order.
void InitGraphics();

// Keeps the viewport and the perspective projection in step with the window.
void Reshape(int Width, int Height);

// Switches the depth test on.
void DepthInit();

// Reports a quadric error on standard error and ends the process with status 1.
void errorCallback(GLenum errorCode);
