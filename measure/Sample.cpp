#include "measure/Sample.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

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
    S.LegForce = 0.0;
    if (Contact) {
        S.LegForce = H.Stiffness * (H.EquilibriumLength - H.Hip.Z) -
                     H.Mass * H.Damping * H.HipVelocity.Z;
        if (PushOn && PushActs(H.HipVelocity.Z))
            S.LegForce += H.Mass * H.ActiveForce;
    }
    S.Contact = Contact;
    S.Energy = EnergyOf(H, Contact, GravityPercent);
    S.Account = Account;
    return S;
}

const std::string &CsvColumns()
{
    static const std::string Columns =
        "time_s,hip_x_m,hip_y_m,hip_z_m,velocity_x_m_s,velocity_y_m_s,velocity_z_m_s,"
        "horizontal_speed_m_s,leg_length_m,leg_force_n,contact,kinetic_j,gravitational_j,"
        "elastic_j,total_j,damper_taken_j,push_vertical_given_j,push_sideways_given_j,"
        "contact_switches_j,limits_taken_j,keys_changed_j";
    return Columns;
}

std::string CsvRow(const SampleStruct &S)
{
    const EnergyStruct &E = S.Energy;
    const AccountStruct &A = S.Account;
    char Row[512];
    std::snprintf(Row, sizeof Row,
                  "%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%.9g,%d,%.9g,%.9g,%.9g,%.9g,%.9g,"
                  "%.9g,%.9g,%.9g,%.9g,%.9g",
                  S.Time, S.Hip.X, S.Hip.Y, S.Hip.Z, S.Velocity.X, S.Velocity.Y, S.Velocity.Z,
                  S.HorizontalSpeed, S.LegLength, S.LegForce, S.Contact, E.Kinetic, E.Gravitational,
                  E.Elastic, TotalEnergy(E), A.Damper, A.PushVertical, A.PushSideways, A.Switches,
                  A.Limits, A.Settings);
    return Row;
}
