// Looking back while the toy is paused: the frames drawn over the last 10 s of the toy's time are
// kept (measure/Frames.h) where someone can look back at them (the web page), and any of them can
// be shown again, the hopper and its trail as they were, and the toy can go on from it.
#pragma once

// Keeps the frame just drawn (render/Frame.h), as the newest.
void KeepDrawnFrame();

// Shows the frame Back frames before the newest (0 the present), held to the frames kept, and
// tells which it shows and how many can be (platform/Notices.h).
void ShowFrameBack(int Back);

// The frame shown becomes the present: what was kept and measured after it is let go, and the toy
// goes on from its motion, its contact state and its account. Showing the present, it does nothing.
void ContinueFromShown();

// Whether a frame of the past is shown in place of the present.
bool ShowingThePast();

// Called before a step that runs the toy's time on: what it runs on from is the present, not the
// frame shown.
void BackToPresent();
