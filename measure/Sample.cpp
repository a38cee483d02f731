/*
 * Turns the hopper's state into one flat measurement and writes it as comma-separated text.
 * SampleOf derives the speeds, leg values and energies; SampleValues lays them out as an array,
 * which CsvRow prints, while CsvColumns makes the matching heading from SampleColumns. Names and
 * values are paired by position alone, so the two lists have to change together.
 */
#include "measure/Sample.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "sim/Forces.h"

SampleStruct SampleOf(double Time, const HopperStruct &H, int Contact, int PushOn,
                      double GravityPercent, const AccountStruct &Account)
{
    SampleStruct S;
    S.Time = Time;
    S.Hip = H.Hip;
    S.Velocity = H.HipVelocity;
    S.HorizontalSpeed = std::hypot(H.HipVelocity.X, H.HipVelocity.Y);
    // The foot stays on the floor while the leg is shorter than relaxed, and hangs relaxed below
    // the hip in flight.
    S.LegLength = std::min(H.Hip.Z, H.EquilibriumLength);
    // Stays zero in flight, where the leg carries no load.
    S.LegForce = 0.0;
    if (Contact) {
        // Positive force pushes the hip up. Damping is an acceleration per unit of speed, hence
        // the factor of mass. With stiffness 100, relaxed length 0.5, hip at 0.4, mass 2, damping
        // 3 and vertical speed -0.1, the spring gives 10 and the damper adds 0.6, so 10.6 N.
        S.LegForce = H.Stiffness * (H.EquilibriumLength - H.Hip.Z) -
                     H.Mass * H.Damping * H.HipVelocity.Z;
        // PushActs is the same test BookStep applies to the push's work, so the force shown and
        // the energy booked agree on when the push acts.
        if (PushOn && PushActs(H.HipVelocity.Z))
            S.LegForce += H.Mass * H.ActiveForce;
    }
    S.Contact = Contact;
    S.Energy = EnergyOf(H, Contact, GravityPercent);
    S.Account = Account;
    return S;
}

const char *const *SampleColumns()
{
    // A name too many would not compile, but one too few would leave a null pointer at the end,
    // which CsvColumns would then try to append.
    static const char *const Columns[SampleColumnCount] = {"time_s",
                                                           "hip_x_m",
                                                           "hip_y_m",
                                                           "hip_z_m",
                                                           "velocity_x_m_s",
                                                           "velocity_y_m_s",
                                                           "velocity_z_m_s",
                                                           "horizontal_speed_m_s",
                                                           "leg_length_m",
                                                           "leg_force_n",
                                                           "contact",
                                                           "kinetic_j",
                                                           "gravitational_j",
                                                           "elastic_j",
                                                           "total_j",
                                                           "damper_taken_j",
                                                           "push_vertical_given_j",
                                                           "push_sideways_given_j",
                                                           "contact_switches_j",
                                                           "limits_taken_j",
                                                           "keys_changed_j"};
    return Columns;
}

void SampleValues(const SampleStruct &S, double (&Values)[SampleColumnCount])
{
    const EnergyStruct &E = S.Energy;
    const AccountStruct &A = S.Account;
    // Same order as SampleColumns. A value left out of the middle would shift the later ones under
    // the wrong names and leave a zero in the last column, without a compile error.
    const double All[SampleColumnCount] = {S.Time,
                                           S.Hip.X,
                                           S.Hip.Y,
                                           S.Hip.Z,
                                           S.Velocity.X,
                                           S.Velocity.Y,
                                           S.Velocity.Z,
                                           S.HorizontalSpeed,
                                           S.LegLength,
                                           S.LegForce,
                                           static_cast<double>(S.Contact),
                                           E.Kinetic,
                                           E.Gravitational,
                                           E.Elastic,
                                           TotalEnergy(E),
                                           A.Damper,
                                           A.PushVertical,
                                           A.PushSideways,
                                           A.Switches,
                                           A.Limits,
                                           A.Settings};
    std::copy(std::begin(All), std::end(All), std::begin(Values));
}

const std::string &CsvColumns()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::string Columns = [] {
        std::string Line;
        // The comma goes before each name but the first, which leaves none trailing. No line end
        // is added here or in CsvRow; that is left to the caller.
        for (int i = 0; i < SampleColumnCount; ++i)
            Line += std::string(i ? "," : "") + SampleColumns()[i];
        return Line;
    }();
    return Columns;
}

std::string CsvRow(const SampleStruct &S)
{
    double Values[SampleColumnCount];
    SampleValues(S, Values);
    std::string Row;
    // The longest finite number here needs a comma, a sign, nine digits, a point and an exponent
    // such as e-308: 17 characters and the terminator, well within 32.
    char Number[32];
    for (int i = 0; i < SampleColumnCount; ++i) {
        // Nine significant digits without padding: 0.5 prints as 0.5, a third as 0.333333333, and
        // the contact state as 0 or 1.
        std::snprintf(Number, sizeof Number, i ? ",%.9g" : "%.9g", Values[i]);
        Row += Number;
    }
    return Row;
}
