// The program's shared state: the hopper record, its pose history and every variable that more
// than one part of the program reads or writes. Everything runs on the toolkit's one thread, so
// these are plain globals with no locking.
#pragma once

#include <cstdint>

struct PositionStruct {
    double X;
    double Y;
    double Z;
};

// Which part of the window was touched, by the mouse or by the autopilot.
enum TouchEnum : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };

// The whole state and parameter set of one hopper. It is copied whole into the pose history, so
// it stays a plain copyable record.
struct HopperStruct {
    PositionStruct Hip;
    PositionStruct Knee;
    PositionStruct Ankle;
    PositionStruct Foot;
    PositionStruct HipVelocity;
    double Stiffness;
    double EquilibriumLength;
    double Damping;
    double ActiveForce;
    double Mass;
    double Gravity;
    double HorizontalForce;
    double HorizontalDamping;
    double AnkleRadius;
    double TibiaRadius;
    double KneeRadius;
    double FemurRadius;
    double HipRadius;
    double TibiaLength;
    double FemurLength;
    double TrunkLength;
};

// The one window's size in pixels. The mouse regions are fixed pixels of a window this size; they
// do not follow a resized window.
constexpr int WindowWidth = 800;
constexpr int WindowHeight = 600;

// The hopper as it stands before the first simulation step.
extern const HopperStruct DefaultHopper;

constexpr int BlurHopperCount = 40;

// The live record and the history (slot 0 newest).
extern HopperStruct Hopper;
extern HopperStruct BlurHopper[BlurHopperCount];
extern int BlurHopperInitialized;
// Whether the toy's time has moved the hopper since the last frame moved the history on: a frame
// drawn again while the time stands (an expose, a key while paused, a picture saved) leaves the
// trail as it is.
extern int HopperMovedSinceFrame;

// The hopper as drawn at a moment, beside its settings: its motion, its foot's contact, the trail
// behind it and whether the toy's time moved it since the last frame. Looking back puts a moment
// of the past in place of the present, and the present back again.
struct HopperPoseStruct {
    HopperStruct Hopper;
    int Contact;
    HopperStruct Trail[BlurHopperCount];
    int Moved;
};

// The live hopper's pose.
HopperPoseStruct CurrentPose();
// Puts Pose in place of the live hopper's: its motion (the settings stay the person's now), the
// foot's contact, the trail and whether it moved.
void PlacePose(const HopperPoseStruct &Pose);

// Puts the live hopper back where it stands before the first step, its settings the person's now:
// its motion, the foot in the air, the push off and the trail begun afresh.
void RestartHopper();

// Simulation inputs and contact.
extern double GravityPercent;
extern int FootContact;
extern int ForceOn;
extern TouchEnum HorizontalTouch;
extern TouchEnum VerticalTouch;
extern double HorizontalForceX;
extern double HorizontalForceY;

// Clocks and pacing. Clock readings are 32-bit milliseconds that wrap.
extern std::uint32_t CurrentTime;
extern double TimeSinceDisplayRefresh;
extern int FramesPerSecond;
extern int ActualFramesPerSecond;
extern double TimeSinceLastInteraction;
extern int HoldTimeCounter;

// Camera and pans.
extern double ViewAngle;
extern double InitialViewAngle;
extern int ViewQuadrant;
extern int Panning;
extern double PanTime;
extern double PanningTime;
extern std::uint32_t InitialPanningTime;
extern std::uint32_t CurrentPanningTime;
extern std::uint32_t PreviousPanningTime;

// Trail parameters.
extern int BlurTimeFrames;
extern int PanBlurTimeFrames;
extern double BlurTransparency;
extern double BlurTransparencyDecay;
extern double PanBlurTransparency;
extern double PanBlurTransparencyDecay;
extern double TempBlurTransparency;
extern double TempBlurTransparencyDecay;

// Display options and the floor texture.
extern int DisplayInfoOn;
extern int TextureOn;
extern int LevelOfDetail;
extern unsigned char *TextureImage;
extern int TextureWidth;
extern int TextureHeight;
extern unsigned int texName;

// The idle callback of the simulating mode. Start-up sets it; a pan's end and a mouse release put
// it back as the idle callback, without knowing who provides it. ResetState leaves it alone.
extern void (*SimulationIdle)();

// Puts every variable above back to its value at process start. The program itself never calls
// it; it lets each test start from the state the program starts from.
void ResetState();
