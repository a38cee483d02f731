// The web page's calls that reach the program above its platform (declared with every other call
// and notice of the page's in platform/web/WebPage.h). Built into the web edition only.
#include <GL/glut.h>

#include <string>

#include "app/Replay.h"
#include "app/Setup.h"
#include "platform/Clock.h"
#include "ui/Settings.h"

// The page's speed control, held to the limits the command line keeps.
extern "C" void WebClockSpeed(double Speed)
{
    if (!Controls::SpeedAccepted(Speed))
        return;
    SetClockSpeed(Speed);
    TellSetupChanges();
}

// A value typed in the page's field of a setting; what it takes when the text is not a value of it,
// empty when taken. The text stays the program's until the next call.
extern "C" const char *WebSetSetting(const char *Name, const char *Text)
{
    static std::string Problem;
    Problem = TakeSettingText(Name, Text);
    return Problem.c_str();
}

extern "C" void WebResetSettings()
{
    ReturnToStartValues();
}

extern "C" void WebReplayShow(int Back)
{
    ShowFrameBack(Back);
}

extern "C" void WebReplayContinue()
{
    ContinueFromShown();
}

extern "C" void WebRedraw()
{
    glutPostRedisplay();
}
