#include "Screen.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>

namespace {

int Shift(unsigned long Mask)
{
    int Bits = 0;
    while (Mask && !(Mask & 1)) {
        Mask >>= 1;
        ++Bits;
    }
    return Bits;
}

// An X error while reading (a window that is not viewable, a point outside it) is noted here, so
// that the run ends naming the pixel rather than with Xlib's bare report of a failed request.
int ReadError = 0;

int NoteReadError(::Display *, XErrorEvent *Event)
{
    ReadError = Event->error_code;
    return 0;
}

}  // namespace

void GiveUp(const char *Message)
{
    std::fprintf(stderr, "render tests: %s\n", Message);
    std::fflush(stderr);
    std::exit(1);
}

bool WindowViewable()
{
    ::Display *Server = glXGetCurrentDisplay();
    XWindowAttributes Attributes;
    return XGetWindowAttributes(Server, glXGetCurrentDrawable(), &Attributes) &&
           Attributes.map_state == IsViewable;
}

void ReadScreenPixel(int X, int Y, unsigned char Rgb[3])
{
    ::Display *Server = glXGetCurrentDisplay();
    const GLXDrawable Window = glXGetCurrentDrawable();
    char Message[200];
    XWindowAttributes Attributes;
    if (!Server || !XGetWindowAttributes(Server, Window, &Attributes))
        GiveUp("cannot read the window's size: no current GL window");
    XSync(Server, False);
    ReadError = 0;
    int (*Previous)(::Display *, XErrorEvent *) = XSetErrorHandler(NoteReadError);
    XImage *Image = XGetImage(Server, Window, X, Attributes.height - 1 - Y, 1, 1, AllPlanes,
                              ZPixmap);
    XSync(Server, False);
    XSetErrorHandler(Previous);
    if (!Image || ReadError) {
        char Error[80] = "no image";
        if (ReadError)
            XGetErrorText(Server, ReadError, Error, sizeof Error);
        std::snprintf(Message, sizeof Message, "XGetImage failed for pixel (%d, %d): %s", X, Y,
                      Error);
        GiveUp(Message);
    }
    const unsigned long Pixel = XGetPixel(Image, 0, 0);
    Rgb[0] = static_cast<unsigned char>((Pixel & Image->red_mask) >> Shift(Image->red_mask));
    Rgb[1] = static_cast<unsigned char>((Pixel & Image->green_mask) >> Shift(Image->green_mask));
    Rgb[2] = static_cast<unsigned char>((Pixel & Image->blue_mask) >> Shift(Image->blue_mask));
    XDestroyImage(Image);
}
