// Keyboard commands: tune a parameter by one step, toggle the texture or the panel, quit.
#pragma once

// The toolkit's keyboard callback. Key is case-sensitive; X and Y are not used.
void Keyboard(unsigned char Key, int X, int Y);
