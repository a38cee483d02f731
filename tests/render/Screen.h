// What the window shows, read from the X server: the frame as a person sees it after the swap.
#pragma once

// Kept apart from the program's headers: Xlib has a type named like the program's Display().

// True once the current GL window is mapped and viewable.
bool WindowViewable();

// The pixel at (X, Y), origin bottom left as in GL, as the screen shows it.
void ReadScreenPixel(int X, int Y, unsigned char Rgb[3]);
