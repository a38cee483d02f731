#include "support/Scenes.h"

#include <GL/glut.h>

#include <algorithm>
#include <cstring>

#include "camera/Pan.h"
#include "camera/View.h"
#include "render/Frame.h"
#include "sim/Step.h"
#include "state/State.h"
#include "support/KeepTexture.h"

namespace {

// Where a hopper dropped from the start-up height comes to rest.
constexpr double RestHeight = 0.266353;

// The hopper with its hip at (X, Y, Z): standing on the floor when the leg at its equilibrium
// length would reach below it, in flight otherwise.
HopperStruct Posed(double X, double Y, double Z)
{
    HopperStruct Pose = DefaultHopper;
    Pose.Hip = {X, Y, Z};
    Pose.Foot = {X, Y, std::max(0.0, Z - Pose.EquilibriumLength)};
    PlaceLeg(Pose);
    return Pose;
}

void Resting()
{
    Hopper = Posed(0.0, 0.0, RestHeight);
    for (HopperStruct &Slot : BlurHopper)
        Slot = Hopper;
    BlurHopperInitialized = 1;
}

// Pushed off from (0, 0.15) toward -Y, a frame apart: each older copy stands further back and
// lower, down to the spot it left from.
void MidHop()
{
    Hopper = Posed(0.0, -0.1, 0.42);
    for (int Slot = 0; Slot < BlurHopperCount; ++Slot) {
        const int Back = std::min(Slot + 1, 5);
        BlurHopper[Slot] = Posed(0.0, -0.1 + 0.05 * Back,
                                 std::max(RestHeight, 0.42 - 0.012 * Back * Back));
    }
    BlurHopperInitialized = 1;
}

// A pan to the right begun at the mid-hop pose, a quarter of its time gone.
void QuarterPan()
{
    MidHop();
    StartPan(PanRight);
    // The pan is posed, not run: no idle callback may step it on.
    glutIdleFunc(nullptr);
    PanningTime = PanTime / 4.0;
    ViewAngle = InitialViewAngle + PanEasing(PanningTime, PanTime) * PanSweep;
}

void BareFloor()
{
    Resting();
    TextureOn = 0;
}

void CoarsestDetail()
{
    Resting();
    LevelOfDetail = 10;
}

}  // namespace

const std::array<SceneStruct, 5> Scenes = {{
    {"resting", Resting},
    {"mid-hop", MidHop},
    {"quarter-pan", QuarterPan},
    {"bare-floor", BareFloor},
    {"coarsest-detail", CoarsestDetail},
}};

const SceneStruct *FindScene(const char *Name)
{
    for (const SceneStruct &Scene : Scenes)
        if (std::strcmp(Scene.Name, Name) == 0)
            return &Scene;
    return nullptr;
}

void DrawScene(const SceneStruct &Scene)
{
    for (int Frame = 0; Frame < 2; ++Frame) {
        ResetStateKeepingTexture();
        Scene.Pose();
        Display();
    }
}
