#include "app/Replay.h"

#include <GL/glut.h>

#include <algorithm>

#include "app/Control.h"
#include "app/Measure.h"
#include "app/Session.h"
#include "measure/Frames.h"
#include "platform/Notices.h"
#include "state/State.h"

namespace {

ReplayStruct &Replay()
{
    return Session().Replay;
}

// The frame Back frames before the newest as it was drawn, its trail the frames before it; Moved
// says whether the trail moves on behind it at the next frame.
HopperPoseStruct PoseOf(const FramesStruct &Frames, int Back, int Moved)
{
    const FrameStruct &Frame = FrameBack(Frames, Back);
    HopperPoseStruct Pose{Frame.Hopper, Frame.Contact, {}, Moved};
    TrailOf(Frames, Back, Pose.Trail);
    return Pose;
}

}  // namespace

void KeepDrawnFrame()
{
    // A pan's frames leave the trail where it is, a frame of the past is not a new one, and
    // neither is the present drawn again while the toy's time stands.
    FramesStruct &Frames = Replay().Frames;
    if (Panning || Replay().Replaying || !ReplayWanted())
        return;
    if (Frames.Count > 0 && FrameBack(Frames, 0).Time == MeasuredTime())
        return;
    KeepFrame(Frames, {MeasuredTime(), Hopper, FootContact, MeasuredAccount()});
}

void ShowFrameBack(int Back)
{
    ReplayStruct &R = Replay();
    const int Kept = FramesToLookBack(R.Frames);
    if (Kept == 0)
        return;
    Back = std::clamp(Back, 0, Kept - 1);
    // The present, while it is shown, is only told: the picture is its own.
    if (Back == 0 && !R.Replaying) {
        TellReplay(FrameBack(R.Frames, 0).Time, 0, Kept);
        return;
    }
    if (!R.Replaying) {
        R.Replaying = true;
        R.Present = CurrentPose();
    }
    R.ShownBack = Back;
    // The frame is drawn again as it was, with its own trail, which the drawing leaves as it is.
    // Back at the present, the newest frame is the hopper as it stands, and the trail is whole
    // again once it is drawn.
    PlacePose(PoseOf(R.Frames, Back, 0));
    glutPostRedisplay();
    TellReplay(FrameBack(R.Frames, Back).Time, Back, Kept);
}

void ContinueFromShown()
{
    ReplayStruct &R = Replay();
    if (!R.Replaying)
        return;
    if (R.ShownBack == 0) {
        BackToPresent();
        return;
    }
    // The frame is let go with those after it and drawn again as the newest, from its own trail,
    // its time and its account: the toy goes on as if it had been paused there. Drawn as the
    // newest frame again, its trail moves on behind it, and it is kept.
    const FrameStruct Shown = FrameBack(R.Frames, R.ShownBack);
    PlacePose(PoseOf(R.Frames, R.ShownBack, 1));
    DropNewest(R.Frames, R.ShownBack + 1);
    R.Replaying = false;
    MeasureFrom(Shown.Time, Shown.Account);
    // A controller cannot be taken back to what it knew then: it starts again from here.
    if (ControllerAttached())
        RestartControlledRun();
    glutPostRedisplay();
    TellContinued(Shown.Time);
}

bool ShowingThePast()
{
    return Replay().Replaying;
}

void BackToPresent()
{
    ReplayStruct &R = Replay();
    if (!R.Replaying)
        return;
    R.Replaying = false;
    PlacePose(R.Present);
}
