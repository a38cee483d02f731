#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "Scene.h"

namespace {

bool Same(const PixelStruct &A, const PixelStruct &B)
{
    return A.R == B.R && A.G == B.G && A.B == B.B;
}

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override { ResetSceneState(); }

    // The live figure and every history slot hold Pose.
    void Show(const HopperStruct &Pose)
    {
        Hopper = Pose;
        for (HopperStruct &Slot : BlurHopper)
            Slot = Pose;
        BlurHopperInitialized = 1;
    }
};

TEST_F(FrameTest, BackgroundIsTheClearColour)
{
    const PixelStruct P = DrawAndRead(5, 595);
    EXPECT_TRUE(Same(P, {166, 140, 255})) << P << ", expected the clear colour (166, 140, 255)";
}

TEST_F(FrameTest, FrameLeavesBlendingOffDepthWritesOnAndTheCameraPopped)
{
    DrawAndRead(0, 0);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLboolean DepthWrites;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &DepthWrites);
    EXPECT_TRUE(DepthWrites);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    GLdouble ModelView[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, ModelView);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(ModelView[i], i % 5 == 0 ? 1.0 : 0.0) << i;
}

// Floor points between the camera and the figure, each in the middle of a patch of one colour in
// the picture. The floor maps the picture twice along each side, s along X and t along Y; the
// second point lies on the letter, which a mirrored or transposed mapping would miss.
TEST_F(FrameTest, FloorShowsThePicturesTexelsOnlyWithTheTextureOn)
{
    ASSERT_NE(TextureImage, nullptr);
    struct Case {
        const char *Name;
        double X, Y;
    };
    const Case Cases[] = {
        {"a tile of the pattern", 0.3, 0.1},
        {"stem of the letter", 0.195, 0.293},
    };
    ViewAngle = 0.0;
    Show(PoseAt({0.0, -0.3, 0.3}));
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        const double s = (C.X + 0.5) * 2.0, t = (C.Y + 0.5) * 2.0;
        const int Column = static_cast<int>((s - std::floor(s)) * 256.0);
        const int Row = static_cast<int>((t - std::floor(t)) * 256.0);
        const unsigned char *Texel = TextureImage + (Row * 256 + Column) * 3;
        const PixelStruct Expected = {Texel[0], Texel[1], Texel[2]};
        // A pixel covers a few texels here; the test needs them all alike.
        for (int dr = -4; dr <= 4; ++dr)
            for (int dc = -4; dc <= 4; ++dc) {
                const unsigned char *N = TextureImage + ((Row + dr) * 256 + Column + dc) * 3;
                ASSERT_TRUE(Same({N[0], N[1], N[2]}, Expected))
                    << "picture not uniform around the point";
            }

        int X, Y;
        ProjectScenePoint({C.X, C.Y, 0.0}, X, Y);
        TextureOn = 1;
        const PixelStruct On = DrawAndRead(X, Y);
        EXPECT_TRUE(Same(On, Expected)) << On << " instead of " << Expected;
        TextureOn = 0;
        const PixelStruct Off = DrawAndRead(X, Y);
        EXPECT_FALSE(Same(Off, Expected))
            << Off << ", expected anything but the texel " << Expected;
    }
}

TEST_F(FrameTest, FigureIsDrawnWhereItsHipProjects)
{
    // An oblique camera and a hip off both axes, so a swapped or mirrored coordinate shows.
    ViewAngle = 1.2;
    const PositionStruct Hip = {0.1, -0.2, 0.3};
    const PositionStruct Mirrored = {0.1, 0.2, 0.3};
    int HipX, HipY, MirroredX, MirroredY;
    ProjectScenePoint(Hip, HipX, HipY);
    ProjectScenePoint(Mirrored, MirroredX, MirroredY);

    Show(OutOfSight(PoseAt(Hip)));
    const PixelStruct EmptyAtHip = DrawAndRead(HipX, HipY);
    const PixelStruct EmptyAtMirrored = DrawAndRead(MirroredX, MirroredY);

    Show(PoseAt(Hip));
    const PixelStruct AtHip = DrawAndRead(HipX, HipY);
    const PixelStruct AtMirrored = DrawAndRead(MirroredX, MirroredY);

    EXPECT_FALSE(Same(AtHip, EmptyAtHip)) << AtHip << ", expected the figure, not " << EmptyAtHip;
    // Gold, lit: red well above blue.
    EXPECT_GT(AtHip.R, AtHip.B + 60) << AtHip << ", expected gold: red above blue + 60";
    EXPECT_TRUE(Same(AtMirrored, EmptyAtMirrored))
        << AtMirrored << ", expected it untouched: " << EmptyAtMirrored;
}

// Seen along -X, a rod's tilt about X shows as a lean to the left or right. The tibia leans to +Y
// and the femur back to -Y; each rod's middle must be red, the mirrored spot untouched.
TEST_F(FrameTest, RodsLeanTowardsTheirUpperJoint)
{
    ViewAngle = 0.0;
    HopperStruct Pose = DefaultHopper;
    Pose.Foot = {0.0, 0.0, 0.1};
    Pose.Ankle = {0.0, 0.0, 0.1 + Pose.AnkleRadius};
    Pose.Knee = {0.0, 0.1, Pose.Ankle.Z + 0.075};
    Pose.Hip = {0.0, 0.0, Pose.Knee.Z + 0.075};
    struct Case {
        const char *Name;
        PositionStruct Middle, Mirrored;
    };
    const PositionStruct &A = Pose.Ankle, &K = Pose.Knee;
    const Case Cases[] = {
        {"tibia", {0.0, A.Y + 0.05, A.Z + 0.0375}, {0.0, A.Y - 0.05, A.Z + 0.0375}},
        {"femur", {0.0, K.Y - 0.05, K.Z + 0.0375}, {0.0, K.Y + 0.05, K.Z + 0.0375}},
    };
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Name);
        int X, Y, MX, MY;
        ProjectScenePoint(C.Middle, X, Y);
        ProjectScenePoint(C.Mirrored, MX, MY);
        Show(OutOfSight(Pose));
        const PixelStruct Empty = DrawAndRead(X, Y), EmptyMirrored = DrawAndRead(MX, MY);
        Show(Pose);
        const PixelStruct Rod = DrawAndRead(X, Y), Mirrored = DrawAndRead(MX, MY);
        EXPECT_FALSE(Same(Rod, Empty)) << Rod << ", expected the rod, not " << Empty;
        EXPECT_GT(Rod.R, Rod.G + 40) << Rod << ", expected red: red above green + 40";
        EXPECT_GT(Rod.R, Rod.B + 40) << Rod << ", expected red: red above blue + 40";
        EXPECT_TRUE(Same(Mirrored, EmptyMirrored))
            << Mirrored << ", expected it untouched: " << EmptyMirrored;
    }
}

TEST_F(FrameTest, AtMidPanTheCameraLooksAtTheHip)
{
    ViewAngle = 0.7;
    PanTime = 3.0;
    Show(PoseAt({0.1, -0.2, 0.3}));
    // Outside a pan the middle of the window looks past the figure at (0, 0, 0.5).
    const PixelStruct Fixed = DrawAndRead(400, 300);
    EXPECT_TRUE(Same(Fixed, {166, 140, 255}))
        << Fixed << ", expected the clear colour (166, 140, 255)";

    Panning = 1;
    PanningTime = 1.5;
    const PixelStruct Centre = DrawAndRead(400, 300);
    // Gold, lit: red well above blue.
    EXPECT_GT(Centre.R, Centre.B + 60) << Centre << ", expected gold: red above blue + 60";
}

// A single trail copy over an empty spot: the frame shows alpha x copy + (1 - alpha) x what lay
// behind it, with the copy's colour taken from a fully opaque copy. The trail writes no depth, so
// the far side of a sphere would blend in as a second layer; culling back faces here leaves the
// one layer whose blend is exact.
TEST_F(FrameTest, TrailCopyBlendsWithItsOpacity)
{
    ViewAngle = 0.3;
    const HopperStruct Pose = PoseAt({-0.1, 0.15, 0.35});
    const HopperStruct Away = OutOfSight(Pose);
    // On the copy's hip sphere, clear of the trunk above it and the femur below.
    int X, Y;
    ProjectScenePoint({Pose.Hip.X, Pose.Hip.Y - 0.03, Pose.Hip.Z - 0.015}, X, Y);

    // Each frame moves the history on, so the copy goes back into slot 0 before every frame.
    auto Frame = [&](int Frames, double Transparency) {
        Show(Away);
        BlurHopper[0] = Pose;
        BlurTimeFrames = Frames;
        BlurTransparency = Transparency;
        return DrawAndRead(X, Y);
    };
    glEnable(GL_CULL_FACE);
    const PixelStruct Behind = Frame(0, 1.0);
    const PixelStruct Opaque = Frame(1, 1.0);
    std::vector<std::pair<double, PixelStruct>> Blended;
    for (double Alpha : {0.25, 0.025})
        Blended.push_back({Alpha, Frame(1, Alpha)});
    glDisable(GL_CULL_FACE);

    ASSERT_GT(Opaque.R, Opaque.B + 60) << "not on the gold hip: " << Opaque;
    for (const auto &[Alpha, P] : Blended) {
        SCOPED_TRACE(Alpha);
        EXPECT_NEAR(P.R, Alpha * Opaque.R + (1.0 - Alpha) * Behind.R, 1.01);
        EXPECT_NEAR(P.G, Alpha * Opaque.G + (1.0 - Alpha) * Behind.G, 1.01);
        EXPECT_NEAR(P.B, Alpha * Opaque.B + (1.0 - Alpha) * Behind.B, 1.01);
        EXPECT_FALSE(Same(P, Behind));
    }
}

// The history moves on with the frames that follow a step, and neither during a pan nor when the
// same moment is drawn again.
TEST_F(FrameTest, FirstFrameFillsTheHistoryAndLaterFramesShiftIt)
{
    Hopper = PoseAt({0.05, 0.0, 0.3});
    BlurHopper[7].Hip.X = 9.0;
    DrawAndRead(0, 0);
    EXPECT_EQ(BlurHopperInitialized, 1);
    for (const HopperStruct &Slot : BlurHopper)
        EXPECT_EQ(Slot.Hip.X, 0.05);

    Hopper.Hip.X = 0.07;
    HopperMovedSinceFrame = 1;
    DrawAndRead(0, 0);
    EXPECT_EQ(BlurHopper[0].Hip.X, 0.07);
    EXPECT_EQ(BlurHopper[1].Hip.X, 0.05);
    DrawAndRead(0, 0);
    EXPECT_EQ(BlurHopper[1].Hip.X, 0.05);

    Panning = 1;
    Hopper.Hip.X = 0.09;
    HopperMovedSinceFrame = 1;
    DrawAndRead(0, 0);
    EXPECT_EQ(BlurHopper[0].Hip.X, 0.07);
}

// While a pan runs the trail has the pan's own length (15 copies: slots 0 to 14), whatever the
// user's. Only one slot holds a pose in view; the others hold it out of sight.
TEST_F(FrameTest, DuringAPanTheTrailHasThePansLength)
{
    ViewAngle = 0.0;
    const HopperStruct Pose = PoseAt({0.0, 0.1, 0.3});
    int X, Y;
    ProjectScenePoint({Pose.Hip.X, Pose.Hip.Y - 0.02, Pose.Hip.Z - 0.01}, X, Y);
    const auto OnlyInSlot = [&](int Slot) {
        Show(OutOfSight(Pose));
        BlurHopper[Slot] = Pose;
        BlurTimeFrames = 0;
        BlurTransparency = 1.0;
        BlurTransparencyDecay = 1.0;
        // At the pan's start the camera looks where it does outside a pan.
        Panning = 1;
        PanningTime = 0.0;
        return DrawAndRead(X, Y);
    };
    const PixelStruct Background = {166, 140, 255};
    const PixelStruct Slot14 = OnlyInSlot(14);
    EXPECT_GT(Slot14.R, Slot14.B + 60)
        << Slot14 << ": expected the gold hip of the copy in slot 14";
    const PixelStruct Slot15 = OnlyInSlot(15);
    EXPECT_TRUE(Same(Slot15, Background)) << Slot15 << ": expected the background " << Background;
}

// A trail copy is the pose at 0.8 of the figure's thickness. A point 0.9 hip radii from the hip's
// centre, across the line of sight and clear of the trunk and the femur, lies on the live figure's
// hip but outside the copy's; one at 0.7 radii lies on both.
TEST_F(FrameTest, TrailCopiesAreSlimmer)
{
    ViewAngle = 0.0;
    const HopperStruct Pose = PoseAt({0.0, 0.1, 0.3});
    const double r = Pose.HipRadius;
    int OuterX, OuterY, InnerX, InnerY;
    ProjectScenePoint({Pose.Hip.X, Pose.Hip.Y - 0.9 * r, Pose.Hip.Z - 0.005}, OuterX, OuterY);
    ProjectScenePoint({Pose.Hip.X, Pose.Hip.Y - 0.7 * r, Pose.Hip.Z - 0.005}, InnerX, InnerY);
    const PixelStruct Background = {166, 140, 255};

    Show(Pose);
    BlurTimeFrames = 0;
    const PixelStruct LiveOuter = DrawAndRead(OuterX, OuterY);
    EXPECT_GT(LiveOuter.R, LiveOuter.B + 60) << LiveOuter << ": expected the live hip's gold";

    const auto CopyOnly = [&](int X, int Y) {
        Show(OutOfSight(Pose));
        BlurHopper[0] = Pose;
        BlurTimeFrames = 1;
        BlurTransparency = 1.0;
        return DrawAndRead(X, Y);
    };
    const PixelStruct CopyOuter = CopyOnly(OuterX, OuterY);
    EXPECT_TRUE(Same(CopyOuter, Background))
        << CopyOuter << ": expected the background " << Background;
    const PixelStruct CopyInner = CopyOnly(InnerX, InnerY);
    EXPECT_GT(CopyInner.R, CopyInner.B + 60) << CopyInner << ": expected the copy's gold";
}

// The trail writes no depth. An older copy drawn half-transparent in front of a newer, opaque one
// on the same line of sight: drawn after it, the newer copy still covers it, as it would not if
// the older one had written its depth.
TEST_F(FrameTest, TheTrailWritesNoDepth)
{
    ViewAngle = 0.0;
    const PositionStruct Eye = {2.0, 0.0, 0.5};
    const PositionStruct Far = {-0.2, 0.0, 0.4};
    const PositionStruct Near = {Eye.X + 0.8 * (Far.X - Eye.X), Eye.Y + 0.8 * (Far.Y - Eye.Y),
                                 Eye.Z + 0.8 * (Far.Z - Eye.Z)};
    int X, Y;
    ProjectScenePoint(Far, X, Y);
    const auto Trail = [&](int Frames) {
        Show(OutOfSight(PoseAt(Far)));
        BlurHopper[0] = PoseAt(Far);
        BlurHopper[1] = PoseAt(Near);
        BlurTimeFrames = Frames;
        // Slot 0 opaque, slot 1 half-transparent.
        BlurTransparency = 1.0;
        BlurTransparencyDecay = 0.5;
        return DrawAndRead(X, Y);
    };
    // One layer per sphere: without depth writes the far side would blend in too.
    glEnable(GL_CULL_FACE);
    const PixelStruct NewerAlone = Trail(1);
    const PixelStruct Both = Trail(2);
    glDisable(GL_CULL_FACE);
    ASSERT_GT(NewerAlone.R, NewerAlone.B + 60) << NewerAlone << ": not on the newer copy's hip";
    EXPECT_NEAR(Both.R, NewerAlone.R, 1.01) << Both << " instead of " << NewerAlone;
    EXPECT_NEAR(Both.G, NewerAlone.G, 1.01) << Both << " instead of " << NewerAlone;
    EXPECT_NEAR(Both.B, NewerAlone.B, 1.01) << Both << " instead of " << NewerAlone;
}

}  // namespace
