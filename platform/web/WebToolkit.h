// The toolkit calls whose browser behaviour WebToolkit.js gives the web edition in place of
// Emscripten's. The program makes them through the usual headers, included here, so that nothing
// above the platform knows which edition it is in:
//
// - glutIdleFunc(Func): Func is called about once a millisecond, each call a 1 ms timeout started
//   from a message, as the desktop's loop calls it; the page's thread never waits or spins.
//   Emscripten's own chain of timeouts is held to 4 ms, which would pace the redraws at 50 frames
//   a second. Null stops the calls.
// - exit(Status): ends the program for good from inside a toolkit callback: the exit handlers run
//   (the last panel goes out) and the page hears of it through Module.onExit. With Emscripten's
//   own, the pending idle call would keep the program alive and step it again.
//
// And, with no call of the program's: the key and mouse callbacks run as user callbacks, so
// that they take the exit quietly and are ignored once the program has ended. The mouse is the
// pointer (mouse, finger or pen) that went down on the canvas, at pixels of the 800 by 600 window
// however large the canvas is shown, and the motion callback is given its new place rather than
// its last one. The keyboard callback is given the character the person typed, whatever Shift,
// Caps Lock or the layout did to make it. The page's buttons type characters and press at points
// of the window through the same callbacks (Module.typeCharacter, pressAt, releaseAt).
#pragma once

#include <GL/glut.h>

#include <cstdlib>
