/*
 * Copies pixels of the current GL window out of the X server with XGetImage and unpacks them to
 * RGB bytes. ReadScreen does the work and ReadScreenPixel is its 1 x 1 case; both need a current
 * GLX context. X errors during the read go through a temporary handler into ReadError, and GiveUp
 * turns them into the end of the run.
 */
#include "Screen.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace {

// Counts the zero bits below the mask's lowest set bit: 0xff00 gives 8. The test for zero keeps an
// empty mask from looping forever.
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

void ReadScreen(int X, int Y, int Width, int Height, unsigned char *Rgb)
{
    ::Display *Server = glXGetCurrentDisplay();
    const GLXDrawable Window = glXGetCurrentDrawable();
    char Message[200];
    XWindowAttributes Attributes;
    if (!Server || !XGetWindowAttributes(Server, Window, &Attributes))
        GiveUp("cannot read the window's size: no current GL window");
    // Lets errors of earlier requests reach the old handler, so that ReadError can only come from
    // the read below. False keeps queued events.
    XSync(Server, False);
    ReadError = 0;
    int (*Previous)(::Display *, XErrorEvent *) = XSetErrorHandler(NoteReadError);
    // X counts rows from the top, GL from the bottom: in a window 600 high, one row at Y = 0 is X
    // row 599.
    XImage *Image = XGetImage(Server, Window, X, Attributes.height - Y - Height,
                              static_cast<unsigned>(Width), static_cast<unsigned>(Height),
                              AllPlanes, ZPixmap);
    // Any error of the read must arrive before the old handler is put back.
    XSync(Server, False);
    XSetErrorHandler(Previous);
    if (!Image || ReadError) {
        char Error[80] = "no image";
        if (ReadError)
            XGetErrorText(Server, ReadError, Error, sizeof Error);
        std::snprintf(Message, sizeof Message, "XGetImage failed for %dx%d pixels at (%d, %d): %s",
                      Width, Height, X, Y, Error);
        GiveUp(Message);
    }
    for (int Row = 0; Row < Height; ++Row)
        for (int Column = 0; Column < Width; ++Column) {
            const unsigned long Pixel = XGetPixel(Image, Column, Row);
            unsigned char *Out = Rgb + (static_cast<std::size_t>(Row) * Width + Column) * 3;
            Out[0] = static_cast<unsigned char>((Pixel & Image->red_mask) >>
                                                Shift(Image->red_mask));
            // With a green mask of 0xff00, pixel 0x4080c0 is masked to 0x8000 and shifted down to
            // 0x80.
            Out[1] = static_cast<unsigned char>((Pixel & Image->green_mask) >>
                                                Shift(Image->green_mask));
            Out[2] = static_cast<unsigned char>((Pixel & Image->blue_mask) >>
                                                Shift(Image->blue_mask));
        }
    XDestroyImage(Image);
}

void ReadScreenPixel(int X, int Y, unsigned char Rgb[3])
{
    ReadScreen(X, Y, 1, 1, Rgb);
}
