// The window and its projection: opening it, the fixed graphics state, the viewport and the
// perspective that follow its size, and the depth test.
#pragma once

// Opens the program's one window: RGB, double-buffered with depth, WindowWidth by WindowHeight
// at the screen's top-left corner, titled "Tromplet", with the pale violet clear colour and no
// pointer over it. The toolkit takes the options it knows out of the arguments.
void OpenWindow(int *argc, char **argv);

// The fixed graphics state: lights, depth test, floor texture, in that order.
void InitGraphics();

// Keeps the viewport and the perspective projection in step with the window.
void Reshape(int Width, int Height);

// Switches the depth test on.
void DepthInit();
