#include <GL/glut.h>

#include "app/Loop.h"
#include "app/Session.h"
#include "state/State.h"
#include "support/Fakes.h"

void (*FakeIdleFunc)() = nullptr;
int FakeRedisplayCount = 0;

void glutIdleFunc(void (*Callback)())
{
    // Null is kept too, and then means no idle callback.
    FakeIdleFunc = Callback;
}

void glutPostRedisplay()
{
    ++FakeRedisplayCount;
}

void ResetAll()
{
    ResetState();
    SimulationIdle = MoveHopper;
    FakeClockNow = 0;
    FakeClockWaits = 0;
    FakeIdleFunc = nullptr;
    FakeRedisplayCount = 0;
    FakeSamplesWanted = false;
    FakeSamples.clear();
    FakeReplayWanted = false;
    StartSession();
}
