// The graphics callbacks that belong to no subsystem: projection, depth test, quadric errors.
#pragma once

#include <GL/gl.h>

// Keeps the viewport and the perspective projection in step with the window.
void Reshape(int Width, int Height);

// Switches the depth test on.
void DepthInit();

// Reports a quadric error on standard error and ends the process with status 1.
void errorCallback(GLenum errorCode);
