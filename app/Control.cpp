#include "app/Control.h"

#include <utility>

#include "app/Measure.h"
#include "app/Replay.h"
#include "app/Session.h"
#include "platform/Notices.h"

void AttachController(ControllerFunction Controller)
{
    ControlStruct &Control = Session().Control;
    Control.Controller = std::move(Controller);
    Control.Run = ControlledRunStruct{};
}

void DetachController()
{
    Session().Control = ControlStruct{};
    ForceOn = 0;
}

void RestartControlledRun()
{
    Session().Control.Run = ControlledRunStruct{};
    ForceOn = 0;
}

bool ControllerAttached()
{
    return static_cast<bool>(Session().Control.Controller);
}

void AdvanceUnderController(double Gap)
{
    // A gap of no time (the page's clock, paused) is the one step of 0 it is without a controller.
    if (Gap == 0.0) {
        IntegrateGap(0.0, MeasureStep);
        return;
    }
    ControlStruct &Control = Session().Control;
    AdvanceControlled(Control.Run, Gap, Control.Controller, MeasureStep);
}

void AttachTellingController()
{
    AttachController([](const SampleStruct &Now) -> std::optional<HandsStruct> {
        double Values[SampleColumnCount];
        SampleValues(Now, Values);
        TellControllerTick(MeasuredTime(), Values, 1, SampleColumnCount);
        return std::nullopt;
    });
}

void AnswerTick(const HandsStruct &Hands)
{
    ControlStruct &Control = Session().Control;
    if (!Control.Controller)
        return;
    AnswerController(Control.Run, Hands);
    // While a frame of the past is shown, the answer waits with the toy: the present goes on
    // when it is back.
    if (!ShowingThePast())
        AdvanceControlled(Control.Run, 0.0, Control.Controller, MeasureStep);
}
