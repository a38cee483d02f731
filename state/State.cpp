/*
 * Holds the storage for the shared globals and gives them their starting values by running
 * ResetState once during static initialization, through the constant at the end. Poses travel by
 * value: CurrentPose copies the live motion, contact and trail out, and PlacePose writes such a
 * copy back without touching the live settings. RestartHopper goes the same way with a pose built
 * from the defaults, then clears the flags that a pose does not carry.
 */
#include "state/State.h"

#include <algorithm>
#include <cstring>
#include <iterator>

// The hip starts 0.5 - 0.278125 = 0.221875 above the contact height, so the first step is in
// flight. The knee, ankle and foot heights here last only until that step, which places the leg
// anew from the hip.
const HopperStruct DefaultHopper = {
    {0.0, 0.0, 0.5},    // Hip
    {0.0, 0.5, 0.495},  // Knee
    {0.0, 0.0, 0.49},   // Ankle
    {0.0, 0.0, 0.485},  // Foot
    {0.0, 0.0, 0.0},    // HipVelocity
    250.0,              // Stiffness
    0.278125,           // EquilibriumLength
    10.0,               // Damping
    40.0,               // ActiveForce
    1.0,                // Mass
    9.81,               // Gravity
    4.0,                // HorizontalForce
    6.0,                // HorizontalDamping
    0.03125,            // AnkleRadius
    0.0125,             // TibiaRadius
    0.03125,            // KneeRadius
    0.0125,             // FemurRadius
    0.0625,             // HipRadius
    0.125,              // TibiaLength
    0.125,              // FemurLength
    0.125,              // TrunkLength
};

HopperStruct Hopper;
HopperStruct BlurHopper[BlurHopperCount];
int BlurHopperInitialized;
int HopperMovedSinceFrame;

double GravityPercent;
int FootContact;
int ForceOn;
TouchEnum HorizontalTouch;
TouchEnum VerticalTouch;
double HorizontalForceX;
double HorizontalForceY;

std::uint32_t CurrentTime;
double TimeSinceDisplayRefresh;
int FramesPerSecond;
int ActualFramesPerSecond;
double TimeSinceLastInteraction;
int HoldTimeCounter;

double ViewAngle;
double InitialViewAngle;
int ViewQuadrant;
int Panning;
double PanTime;
double PanningTime;
std::uint32_t InitialPanningTime;
std::uint32_t CurrentPanningTime;
std::uint32_t PreviousPanningTime;

int BlurTimeFrames;
int PanBlurTimeFrames;
double BlurTransparency;
double BlurTransparencyDecay;
double PanBlurTransparency;
double PanBlurTransparencyDecay;
double TempBlurTransparency;
double TempBlurTransparencyDecay;

int DisplayInfoOn;
int TextureOn;
int LevelOfDetail;
unsigned char *TextureImage;
int TextureWidth;
int TextureHeight;
unsigned int texName;

void (*SimulationIdle)();

// The one list of initial values. It runs once while the program loads (below), so the values a
// reader finds here are the ones the program starts with.
void ResetState()
{
    Hopper = DefaultHopper;
    std::memset(BlurHopper, 0, sizeof BlurHopper);
    BlurHopperInitialized = 0;
    HopperMovedSinceFrame = 0;

    // A fraction, not a percentage: in stance 0.7 * 9.81 - 9.81 leaves -2.943 m/s^2, which the
    // spring balances at 2.943 / 250, about 0.0118 m of compression.
    GravityPercent = 0.7;
    FootContact = 0;
    ForceOn = 0;
    HorizontalTouch = Left;
    // Zero is Left, neither Top nor Bottom; GetXYHorizontalForce tests only for Bottom, so until a
    // touch sets it this acts as Top.
    VerticalTouch = static_cast<TouchEnum>(0);
    HorizontalForceX = 0.0;
    HorizontalForceY = 0.0;

    CurrentTime = 0;
    TimeSinceDisplayRefresh = 0.0;
    FramesPerSecond = 60;
    ActualFramesPerSecond = 0;
    TimeSinceLastInteraction = 0.0;
    HoldTimeCounter = 0;

    ViewAngle = 0.0;
    InitialViewAngle = 0.0;
    ViewQuadrant = 1;
    Panning = 0;
    PanTime = 3.0;
    PanningTime = 0.0;
    InitialPanningTime = 0;
    CurrentPanningTime = 0;
    PreviousPanningTime = 0;

    BlurTimeFrames = 5;
    PanBlurTimeFrames = 15;
    BlurTransparency = 0.025;
    BlurTransparencyDecay = 0.957;
    PanBlurTransparency = 0.1;
    PanBlurTransparencyDecay = 0.95;
    TempBlurTransparency = 0.0;
    TempBlurTransparencyDecay = 0.0;

    DisplayInfoOn = 1;
    TextureOn = 1;
    LevelOfDetail = 40;
    TextureImage = nullptr;
    TextureWidth = 0;
    TextureHeight = 0;
    texName = 0;
}

HopperPoseStruct CurrentPose()
{
    HopperPoseStruct Pose{Hopper, FootContact, {}, HopperMovedSinceFrame};
    std::copy(std::begin(BlurHopper), std::end(BlurHopper), std::begin(Pose.Trail));
    return Pose;
}

void PlacePose(const HopperPoseStruct &Pose)
{
    // Copied field by field, since assigning the whole record would also overwrite the live
    // stiffness, mass and other settings.
    Hopper.Hip = Pose.Hopper.Hip;
    Hopper.Knee = Pose.Hopper.Knee;
    Hopper.Ankle = Pose.Hopper.Ankle;
    Hopper.Foot = Pose.Hopper.Foot;
    Hopper.HipVelocity = Pose.Hopper.HipVelocity;
    FootContact = Pose.Contact;
    std::copy(std::begin(Pose.Trail), std::end(Pose.Trail), std::begin(BlurHopper));
    HopperMovedSinceFrame = Pose.Moved;
}

void RestartHopper()
{
    HopperPoseStruct Start{DefaultHopper, 0, {}, 1};
    std::fill(std::begin(Start.Trail), std::end(Start.Trail), DefaultHopper);
    PlacePose(Start);
    // PlacePose leaves this flag and ForceOn as they were, so both are cleared here.
    BlurHopperInitialized = 0;
    ForceOn = 0;
}

namespace {
// Exists for its initializer's side effect; DefaultHopper is constant-initialized, so it is ready
// by then.
const bool StateLoaded = (ResetState(), true);
}
