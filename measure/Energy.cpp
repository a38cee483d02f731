#include "measure/Energy.h"

#include "sim/Forces.h"

namespace {

EnergyLawStruct LawOf(const HopperStruct &H, double GravityPercent)
{
    return {H.Mass, H.Stiffness, H.EquilibriumLength, H.Gravity, GravityPercent};
}

bool operator!=(const EnergyLawStruct &A, const EnergyLawStruct &B)
{
    return A.Mass != B.Mass || A.Stiffness != B.Stiffness ||
           A.EquilibriumLength != B.EquilibriumLength || A.Gravity != B.Gravity ||
           A.GravityPercent != B.GravityPercent;
}

// The energy with the hip at height Z moving at V, under the law of Contact.
EnergyStruct EnergyAt(const EnergyLawStruct &Law, double Z, const PositionStruct &V, int Contact)
{
    const double Kinetic = 0.5 * Law.Mass * (V.X * V.X + V.Y * V.Y + V.Z * V.Z);
    if (!Contact)
        return {Kinetic, Law.Mass * Law.Gravity * Z, 0.0};
    const double Given = Law.GravityPercent * Law.Gravity;
    const double Stretch = Z - Law.EquilibriumLength;
    return {Kinetic,
            Law.Mass * (Law.Gravity - Given) * Z + Law.Mass * Given * Law.EquilibriumLength,
            0.5 * Law.Stiffness * Stretch * Stretch};
}

double TotalAt(const EnergyLawStruct &Law, double Z, const PositionStruct &V, int Contact)
{
    return TotalEnergy(EnergyAt(Law, Z, V, Contact));
}

// The integral over a step of length h of a power given at each Runge-Kutta stage (PowerAt(0) to
// PowerAt(3)), weighted as the integrator weighs the stages: the work comes out of the same
// integration as the motion, with an error of the same order.
template <typename Power>
double StageIntegral(double h, Power PowerAt)
{
    return (((2.0 * PowerAt(1) + PowerAt(0)) + 2.0 * PowerAt(2)) + PowerAt(3)) * (h / 6.0);
}

}  // namespace

double TotalEnergy(const EnergyStruct &Energy)
{
    return Energy.Kinetic + Energy.Gravitational + Energy.Elastic;
}

EnergyStruct EnergyOf(const HopperStruct &H, int Contact, double GravityPercent)
{
    return EnergyAt(LawOf(H, GravityPercent), H.Hip.Z, H.HipVelocity, Contact);
}

AccountStruct OpenAccount(const HopperStruct &Hopper, int Contact, double GravityPercent)
{
    AccountStruct Account{};
    Account.Law = LawOf(Hopper, GravityPercent);
    Account.Start = TotalAt(Account.Law, Hopper.Hip.Z, Hopper.HipVelocity, Contact);
    return Account;
}

double AccountedEnergy(const AccountStruct &A)
{
    return A.PushVertical + A.PushSideways - A.LegDamper - A.HorizontalDamper + A.Switches -
           A.Limits + A.Settings;
}

void BookSettings(AccountStruct &Account, const HopperStruct &H, int Contact, double GravityPercent)
{
    const EnergyLawStruct Law = LawOf(H, GravityPercent);
    if (!(Law != Account.Law))
        return;
    // The energy moved without any work.
    Account.Settings += TotalAt(Law, H.Hip.Z, H.HipVelocity, Contact) -
                        TotalAt(Account.Law, H.Hip.Z, H.HipVelocity, Contact);
    Account.Law = Law;
}

void BookStep(AccountStruct &Account, const StepStruct &Step, const HopperStruct &H, int Contact)
{
    const StepTraceStruct &T = Step.Trace;
    const EnergyLawStruct &Law = Account.Law;
    const double h = Step.h;

    // Vertical: in stance the damper takes and the push, while it acts, gives; in flight gravity
    // alone acts and the energy stays.
    const double(&VZ)[4] = T.StageVelocityZ;
    if (T.Contact) {
        const double Damping = H.Mass * H.Damping;
        Account.LegDamper += StageIntegral(h, [&](int i) { return Damping * VZ[i] * VZ[i]; });
        if (Step.PushOn) {
            const double Push = H.Mass * H.ActiveForce;
            Account.PushVertical += StageIntegral(
                h, [&](int i) { return PushActs(VZ[i]) ? Push * VZ[i] : 0.0; });
        }
    }
    // Horizontal: pushed in flight, against the horizontal damper; coasting, unchanged.
    if (Step.PushOn && !Contact) {
        const double(&VX)[4] = T.StageVelocityX;
        const double(&VY)[4] = T.StageVelocityY;
        const double D = H.HorizontalDamping;
        Account.PushSideways += StageIntegral(
            h, [&](int i) { return Step.PushX * VX[i] + Step.PushY * VY[i]; });
        Account.HorizontalDamper += StageIntegral(
            h, [&](int i) { return D * (VX[i] * VX[i] + VY[i] * VY[i]); });
    }
    // What stopped or turned the hip, under the law the step ran with: the height limits; the
    // foot that holds the hopper still while it stands; the floor square's edge, which stops the
    // hip with the push on and turns it back with the push off.
    if (T.Limited) {
        Account.Limits += TotalAt(Law, T.HipZ, {0.0, 0.0, T.HipVelocityZ}, T.Contact) -
                          TotalAt(Law, H.Hip.Z, {0.0, 0.0, H.HipVelocity.Z}, T.Contact);
        Account.Limits += TotalAt(Law, 0.0, {T.HipVelocityX, T.HipVelocityY, 0.0}, 0) -
                          TotalAt(Law, 0.0, {H.HipVelocity.X, H.HipVelocity.Y, 0.0}, 0);
    }
    // Then the switch to the new contact's law.
    if (Contact != T.Contact)
        Account.Switches += TotalAt(Law, H.Hip.Z, {0.0, 0.0, H.HipVelocity.Z}, Contact) -
                            TotalAt(Law, H.Hip.Z, {0.0, 0.0, H.HipVelocity.Z}, T.Contact);
}
