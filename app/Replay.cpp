#include "app/Replay.h"

#include <GL/glut.h>

#include <algorithm>
#include <iterator>

#include "app/Measure.h"
#include "measure/Frames.h"
#include "platform/Notices.h"
#include "state/State.h"

namespace {

FramesStruct Frames;
// While a frame of the past is shown: how far back, and the present it stands in for.
bool Replaying;
int ShownBack;
HopperStruct Present;
HopperStruct PresentTrail[BlurHopperCount];
int PresentContact;
int PresentMoved;

// The motion of From, into the live hopper: the settings stay the ones the person has now.
void MoveTo(const HopperStruct &From)
{
    Hopper.Hip = From.Hip;
    Hopper.Knee = From.Knee;
    Hopper.Ankle = From.Ankle;
    Hopper.Foot = From.Foot;
    Hopper.HipVelocity = From.HipVelocity;
}

}  // namespace

void KeepDrawnFrame()
{
    // A pan's frames leave the trail where it is, a frame of the past is not a new one, and
    // neither is the present drawn again while the toy's time stands.
    if (Panning || Replaying || !ReplayWanted())
        return;
    if (Frames.Count > 0 && FrameBack(Frames, 0).Time == MeasuredTime())
        return;
    KeepFrame(Frames, {MeasuredTime(), Hopper, FootContact, MeasuredAccount()});
}

void ShowFrameBack(int Back)
{
    const int Kept = FramesToLookBack(Frames);
    if (Kept == 0)
        return;
    Back = std::clamp(Back, 0, Kept - 1);
    // The present, while it is shown, is only told: the picture is its own.
    if (Back == 0 && !Replaying) {
        TellReplay(FrameBack(Frames, 0).Time, 0, Kept);
        return;
    }
    if (!Replaying) {
        Replaying = true;
        Present = Hopper;
        std::copy(std::begin(BlurHopper), std::end(BlurHopper), std::begin(PresentTrail));
        PresentContact = FootContact;
        PresentMoved = HopperMovedSinceFrame;
    }
    // The frame of the past is drawn with its own trail, which the drawing leaves as it is.
    HopperMovedSinceFrame = 0;
    ShownBack = Back;
    // The frame is drawn again as it was, its trail the frames before it. Back at the present, the
    // newest frame is the hopper as it stands, and the trail is whole again once it is drawn.
    const FrameStruct &Shown = FrameBack(Frames, Back);
    MoveTo(Shown.Hopper);
    FootContact = Shown.Contact;
    TrailOf(Frames, Back, BlurHopper);
    glutPostRedisplay();
    TellReplay(Shown.Time, Back, Kept);
}

void ContinueFromShown()
{
    if (!Replaying)
        return;
    if (ShownBack == 0) {
        BackToPresent();
        return;
    }
    // The frame is let go with those after it and drawn again as the newest, from its own trail,
    // its time and its account: the toy goes on as if it had been paused there.
    const FrameStruct Shown = FrameBack(Frames, ShownBack);
    TrailOf(Frames, ShownBack, BlurHopper);
    DropNewest(Frames, ShownBack + 1);
    Replaying = false;
    MeasureFrom(Shown.Time, Shown.Account);
    // Drawn as the newest frame again: its trail moves on behind it, and it is kept.
    HopperMovedSinceFrame = 1;
    glutPostRedisplay();
    TellContinued(Shown.Time);
}

void BackToPresent()
{
    if (!Replaying)
        return;
    Replaying = false;
    MoveTo(Present);
    FootContact = PresentContact;
    HopperMovedSinceFrame = PresentMoved;
    std::copy(std::begin(PresentTrail), std::end(PresentTrail), std::begin(BlurHopper));
}

void ForgetFrames()
{
    Frames = FramesStruct{};
    Replaying = false;
    ShownBack = 0;
}
