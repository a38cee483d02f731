// The channel between the web edition and its page: every call the page may make of the program,
// and every notice the program sends the page. On the page's side web/channel.js is the only code
// that touches the compiled module; the page's other modules import it.
//
// The program tells the page (WebPage.js hands each to the module's callback of that name):
//   onPanel(text), from WebPanelWrite: the console's bytes, text and ANSI escapes, for the panel
//   onSetting(name, value), from WebNoticeSetting: a setting changed, or a key stepped it
//   onSetup(query), from WebNoticeSetup: the setup as the page's address carries it
//   onRefused(message), from WebPageRefused: a setting of the address left out, and why
//   onSamples(values, count, columns), from WebNoticeSamples: the hop's samples since the last
//     telling, one a step, each columns numbers in the order of measure/Sample.h's columns
//   onReplay(time, back, kept), from WebNoticeReplay: the frame back frames before the newest is
//     shown, of kept that can be; time is its toy time in seconds
//   onContinued(time), from WebNoticeContinued: the toy goes on from the frame of toy time time,
//     and what was measured after it is gone
//   onScene(autopilot, push, viewAngle, swinging), from WebNoticeScene: what surrounds the hop
//     changed (platform/Notices.h)
//   onCharacter(key), from WebToolkit.js: a character reached the program's keyboard
//   onExit(), from the runtime: the program ended
//
// The page calls the program through the module:
//   _WebPageVisibilityChanged, _WebClockPause, _WebClockStep, _WebClockSpeed,
//   _WebReplayShow, _WebReplayContinue, _WebRedraw, _WebResetSettings (below)
//   setSetting(name, text) a value typed for a setting (WebSetSetting, through WebPage.js): what
//                          the setting takes when it refuses the text, '' when taken
//   typeCharacter(key), pressAt(x, y), releaseAt(x, y)   the keyboard and the left button at a
//                          pixel of the window, as the person's own keys and pointer
//                          (WebToolkit.js)
#pragma once

extern "C" {
// The program's notices, defined in WebPage.js.
void WebPanelWrite(const char *Bytes, int Length);
void WebNoticeSetting(const char *Name, double Value);
void WebNoticeSetup(const char *Query);
void WebPageRefused(const char *Message);
void WebNoticeSamples(const double *Values, int Count, int Columns);
void WebNoticeReplay(double Time, int Back, int Kept);
void WebNoticeContinued(double Time);
void WebNoticeScene(int Autopilot, int Push, double ViewAngle, int Swinging);
// Has the page call WebPageVisibilityChanged now, and again whenever the page is hidden or shown.
void WebPageWatchVisibility();

// Called by the page, defined by the program. Hidden is 1 while the page is hidden (Clock.cpp).
void WebPageVisibilityChanged(int Hidden);
// The time controls: Paused 1 stops the toy's time and 0 lets it run again; a step pauses and
// lets it run Milliseconds of its own more (Clock.cpp); Speed is the fraction of real time it runs
// at, taken only within the limits the command line keeps (app/PageCalls.cpp).
void WebClockPause(int Paused);
void WebClockStep(double Milliseconds);
void WebClockSpeed(double Speed);
// Looking back while paused (app/PageCalls.cpp): shows the frame Back frames before the newest
// (0 the present); and goes on from the frame shown, letting go of what came after it.
void WebReplayShow(int Back);
void WebReplayContinue();
// Draws the frame again, as it stands (app/PageCalls.cpp): paused, the toy draws nothing by itself,
// and a browser keeps a canvas's last frame only until it has shown it.
void WebRedraw();
// A setting's value as typed in the page: taken as the address takes it, booked and told as a
// key's change; returns what the setting takes when the text is refused, an empty text when taken
// (app/PageCalls.cpp). And every setting and the speed back at their defaults.
const char *WebSetSetting(const char *Name, const char *Text);
void WebResetSettings();
}
