// What the web edition's platform asks of the page's runtime beside the notices (WebPage.js), and
// the runtime's answer. The
// notices and the page's calls are listed in platform/Channel.def; on the page's side
// web/channel.js is the only code that touches the compiled module.
#pragma once

extern "C" {
// Has the page's runtime call WebPageVisibilityChanged now, and again whenever the page is hidden
// or shown.
void WebPageWatchVisibility();
// Hidden is 1 while the page is hidden, 0 while it is shown: the toy's time stands still while
// hidden (Clock.cpp).
void WebPageVisibilityChanged(int Hidden);
}
