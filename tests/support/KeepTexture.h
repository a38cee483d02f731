// For programs that open the real window: the program's start state without losing the floor
// texture that start-up made in it.
#pragma once

void ResetStateKeepingTexture();
