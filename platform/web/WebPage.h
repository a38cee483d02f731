// What the web edition's platform layer asks of the page around the canvas (WebPage.js), and what
// the page tells it.
#pragma once

extern "C" {
// Hands the page Length bytes of the console: text and ANSI escapes. The page's onPanel draws
// them in the panel beside the canvas.
void WebPanelWrite(const char *Bytes, int Length);
// Has the page call WebPageVisibilityChanged now, and again whenever the page is hidden or shown.
void WebPageWatchVisibility();

// Defined by the program (Clock.cpp), called by the page: Hidden is 1 while the page is hidden.
void WebPageVisibilityChanged(int Hidden);
}
