#include "Screen.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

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

}  // namespace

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
    XWindowAttributes Attributes;
    XGetWindowAttributes(Server, Window, &Attributes);
    XSync(Server, False);
    XImage *Image = XGetImage(Server, Window, X, Attributes.height - 1 - Y, 1, 1, AllPlanes,
                              ZPixmap);
    const unsigned long Pixel = XGetPixel(Image, 0, 0);
    Rgb[0] = static_cast<unsigned char>((Pixel & Image->red_mask) >> Shift(Image->red_mask));
    Rgb[1] = static_cast<unsigned char>((Pixel & Image->green_mask) >> Shift(Image->green_mask));
    Rgb[2] = static_cast<unsigned char>((Pixel & Image->blue_mask) >> Shift(Image->blue_mask));
    XDestroyImage(Image);
}
