// What the window shows, read from the X server: the frame as a person sees it after the swap.
#pragma once

// Kept apart from the program's headers: Xlib has a type named like the program's Display().

// True once the current GL window is mapped and viewable.
bool WindowViewable();

// The pixel at (X, Y), origin bottom left as in GL, as the screen shows it. A pixel that cannot
// be read ends the whole run with a message and status 1: a test that went on would compare
// against a colour nobody saw.
void ReadScreenPixel(int X, int Y, unsigned char Rgb[3]);

// The Width x Height pixels whose bottom-left corner is (X, Y), as the screen shows them, into
// Rgb (3 bytes a pixel), top row first as in a picture file. Fails like ReadScreenPixel.
void ReadScreen(int X, int Y, int Width, int Height, unsigned char *Rgb);

// Prints "render tests: " and Message on standard error and ends the run with status 1.
[[noreturn]] void GiveUp(const char *Message);
