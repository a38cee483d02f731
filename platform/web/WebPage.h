// What the web edition's platform layer asks of the page around the canvas (WebPage.js), and what
// the page tells it.
#pragma once

extern "C" {
// Hands the page Length bytes of the console: text and ANSI escapes. The page's onPanel draws
// them in the panel beside the canvas.
void WebPanelWrite(const char *Bytes, int Length);
// Has the page say Message, a setting of its address that the program left out, and why.
void WebPageRefused(const char *Message);
// Has the page call WebPageVisibilityChanged now, and again whenever the page is hidden or shown.
void WebPageWatchVisibility();

// Defined by the program (Clock.cpp), called by the page: Hidden is 1 while the page is hidden.
void WebPageVisibilityChanged(int Hidden);
// The page's time controls (Module._WebClockPause and so on): Paused 1 stops the toy's time and
// 0 lets it run again; a step pauses and lets it run Milliseconds of its own more; Speed is the
// fraction of real time it runs at, taken only within the limits the command line keeps.
void WebClockPause(int Paused);
void WebClockStep(double Milliseconds);
void WebClockSpeed(double Speed);

// Defined by the program above the platform (app/Setup.cpp), called by the page: the setup as the
// page's address carries it, a query without its "?".
const char *SetupAddress();
}
