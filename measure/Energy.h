// The hopper's energy as its force law defines it, and an account of where it goes: what the
// damper takes, what the push gives, what the contact switches and the limits change, and what
// a key changes. Plain arithmetic on values handed in; nothing here reads the shared state.
#pragma once

#include "sim/Step.h"
#include "state/State.h"

// In joules, for the hopper's mass; heights from the floor, in metres.
struct EnergyStruct {
    double Kinetic;
    double Gravitational;
    double Elastic;
};

double TotalEnergy(const EnergyStruct &Energy);

// The energy of Hopper under the law the next step applies: Contact is the contact state that law
// reads (FootContact). The law divides only the spring by the mass; gravity, the damper and the
// push enter it as accelerations. So for the mass m, in flight the acceleration is -g and the
// energy is
//   kinetic 1/2 m (vx^2 + vy^2 + vz^2), gravitational m g z, elastic 0;
// with the foot down the floor gives back GravityPercent p of gravity and the leg's spring of
// stiffness k pulls toward its relaxed length L, so the potential of that law is
//   gravitational m (1 - p) g z + m p g L, elastic 1/2 k (z - L)^2,
// its constant chosen so that both laws give the hip the same energy at z = L, where the foot
// touches down and lifts off: a landing or a lift-off there makes and takes no energy. Its rate of
// change along the law is then exactly what the dampers and the push do (BookStep).
EnergyStruct EnergyOf(const HopperStruct &Hopper, int Contact, double GravityPercent);

// The values besides the motion that the energy depends on.
struct EnergyLawStruct {
    double Mass;
    double Stiffness;
    double EquilibriumLength;
    double Gravity;
    double GravityPercent;
};

// Running totals since the account was opened, in joules.
struct AccountStruct {
    // The total energy when the account was opened.
    double Start;
    // Taken by the leg's damper, and by the horizontal damper in pushed flight.
    double LegDamper;
    double HorizontalDamper;
    // Given by the push along the leg, and by the sideways push in flight.
    double PushVertical;
    double PushSideways;
    // Changed when the foot touches down or lifts off: nothing where it happens at the relaxed
    // length, where both laws agree; the difference of the laws' energies at the height where
    // the step left the hip otherwise (a step that does not stop at the crossing).
    double Switches;
    // Taken by what stops the hip: the ceiling and the lowest height, the floor square's edge with
    // the push on, and the foot that holds the hopper still while it stands.
    double Limits;
    // Changed from outside between steps: by the keys and the page's settings (a new mass,
    // stiffness, gravity...), and by the page putting the hopper back at its start.
    double Settings;
    // The law the account reckons with now.
    EnergyLawStruct Law;
};

// Opens an account for Hopper as it stands now.
AccountStruct OpenAccount(const HopperStruct &Hopper, int Contact, double GravityPercent);

// What the account explains: the energy now minus the energy at the start, as the work, the
// losses and the changes give it. Against the energy itself, the difference is the integrator's.
double AccountedEnergy(const AccountStruct &Account);

// What one step of h seconds did: its integration (AdvanceHopper's trace), and the inputs it ran
// with: the push switch and the sideways push it applied (HorizontalForceX, HorizontalForceY). The
// trace stays where the step left it: a copy of it costs about as much as booking the step.
struct StepStruct {
    double h;
    const StepTraceStruct &Trace;
    int PushOn;
    double PushX;
    double PushY;
};

// Books one step that left Hopper in contact state Contact. The damper's loss and the push's work
// are the integrals of their power over the step, taken with the Runge-Kutta weights at the speeds
// at which the step's stages evaluated the law (StepTraceStruct):
//   leg damper  m c vz^2 (stance), horizontal damper D (vx^2 + vy^2) (pushed flight),
//   push        m A vz while it acts (stance), Fx vx + Fy vy (pushed flight),
// which is where the law's accelerations times the mass and the speed leave the energy above.
// The limits and the contact switches are booked as the difference they made. The law must be the
// one the account reckons with (BookSettings): a step is the program's most frequent work, and the
// law changes only between steps.
void BookStep(AccountStruct &Account, const StepStruct &Step, const HopperStruct &Hopper,
              int Contact);

// Books what a change of the law (a key: a new mass, stiffness, gravity...) did to the energy of
// Hopper as it stands, and reckons with the new law from here on. Nothing when the law is the one
// the account has. Call it wherever the settings may have changed, before the next step.
void BookSettings(AccountStruct &Account, const HopperStruct &Hopper, int Contact,
                  double GravityPercent);
