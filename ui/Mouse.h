// Mouse steering: presses and drags push the hopper or, near the side edges, pan the camera.
#pragma once

// The toolkit's button callback. Only the left button (0) steers; state 0 is a press.
void Mouse(int button, int state, int MouseX, int MouseY);

// The toolkit's drag callback, for a drag with any button held.
void MouseMotion(int MouseX, int MouseY);
