// The web page's calls that reach the program above its platform (listed with every other call
// and notice of the page's in platform/Channel.def). Built into the web edition only.
#include "platform/PageCalls.h"

#include <GL/glut.h>

#include <string>

#include "app/Control.h"
#include "app/Measure.h"
#include "app/Replay.h"
#include "app/Setup.h"
#include "platform/Clock.h"
#include "state/State.h"
#include "ui/Settings.h"

// Defined as C functions, as declared: the compiler holds each to its line of the list.
extern "C" {

// The page's speed control, held to the limits the command line keeps.
void WebClockSpeed(double Speed)
{
    if (!Settings::SpeedAccepted(Speed))
        return;
    SetClockSpeed(Speed);
    TellSetupChanges();
}

// A value typed in the page's field of a setting; what it takes when the text is not a value of it,
// empty when taken. The text stays the program's until the next call.
const char *WebSetSetting(const char *Name, const char *Text)
{
    static std::string Problem;
    Problem = TakeSettingText(Name, Text);
    return Problem.c_str();
}

void WebResetSettings()
{
    ReturnToStartValues();
}

void WebReplayShow(int Back)
{
    ShowFrameBack(Back);
}

void WebReplayContinue()
{
    ContinueFromShown();
}

void WebRedraw()
{
    glutPostRedisplay();
}

// From the present: a frame looked back at is let go, not started from.
void WebControllerStart()
{
    BackToPresent();
    RestartMeasuredHopper();
    AttachTellingController();
    glutPostRedisplay();
}

void WebControllerHands(int Push, int SteerX, int SteerY)
{
    AnswerTick({Push != 0, SteerX, SteerY});
}

void WebControllerStop(int Restart)
{
    DetachController();
    if (Restart) {
        BackToPresent();
        RestartMeasuredHopper();
    }
    glutPostRedisplay();
}

}  // extern "C"
