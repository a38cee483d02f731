// How close the simulation step comes to the exact motion of a dropped hopper, for fixed step
// lengths of 10, 1 and 0.1 ms. The step is the program's own, cut where the law switches
// (AdvanceHopperFindingContact); the exact motion is a parabola in
// flight and a damped linear oscillator in stance, joined where the hip passes the relaxed leg
// length. Prints the largest error per step length with the observed order, and writes the hip
// height of the first two seconds to a CSV file (argument 1, default hip-height.csv).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "sim/Gap.h"
#include "sim/Step.h"
#include "state/State.h"

namespace {

struct MotionStruct {
    double Z;
    double ZDot;
};

// In stance, with the push off, the hip obeys z'' = -(k/m)(z - L) - c z' - (1 - p) g. About the
// rest height z* = L - (1 - p) g m / k this is y'' + c y' + (k/m) y = 0 with y = z - z*; with the
// defaults (c^2 / 4 = 25 < k/m = 250) it is underdamped:
//   y(t) = exp(-a t) (A cos(w t) + B sin(w t)),  a = c / 2,  w = sqrt(k/m - a^2),
//   A = y(0),  B = (y'(0) + a y(0)) / w.
struct StanceLawStruct {
    double Rest;
    double Decay;
    double Frequency;
};

StanceLawStruct StanceLaw(const HopperStruct &H, double Share)
{
    const double Decay = 0.5 * H.Damping;
    const double Undamped = H.Stiffness / H.Mass;
    if (Decay * Decay >= Undamped) {
        std::fprintf(stderr, "the leg is not underdamped with these parameters\n");
        std::exit(1);
    }
    return {H.EquilibriumLength - (1.0 - Share) * H.Gravity * H.Mass / H.Stiffness, Decay,
            std::sqrt(Undamped - Decay * Decay)};
}

MotionStruct Stance(const StanceLawStruct &S, MotionStruct Start, double t)
{
    const double A = Start.Z - S.Rest;
    const double B = (Start.ZDot + S.Decay * A) / S.Frequency;
    const double Envelope = std::exp(-S.Decay * t);
    const double Cos = std::cos(S.Frequency * t), Sin = std::sin(S.Frequency * t);
    return {S.Rest + Envelope * (A * Cos + B * Sin),
            Envelope *
                ((B * S.Frequency - S.Decay * A) * Cos - (A * S.Frequency + S.Decay * B) * Sin)};
}

MotionStruct Flight(double Gravity, MotionStruct Start, double t)
{
    return {Start.Z + Start.ZDot * t - 0.5 * Gravity * t * t, Start.ZDot - Gravity * t};
}

// The exact motion as a chain of phases, each starting where the one before ends. The foot is down
// while the hip is at or below the relaxed length, as in the step's contact test.
struct PhaseStruct {
    double Start;
    MotionStruct Motion;
    bool Contact;
};

class ExactMotion {
public:
    ExactMotion(const HopperStruct &H, double Share, MotionStruct Start, bool Contact, double End)
        : Gravity(H.Gravity), Relaxed(H.EquilibriumLength), Law(StanceLaw(H, Share))
    {
        Phases.push_back({0.0, Start, Contact});
        for (;;) {
            const PhaseStruct P = Phases.back();
            const double Length = P.Contact ? TimeToTakeOff(P.Motion) : TimeToLand(P.Motion);
            if (!(P.Start + Length < End))
                break;
            Phases.push_back({P.Start + Length, At(P, Length), !P.Contact});
            Phases.back().Motion.Z = Relaxed;  // the switch happens at the relaxed length itself
        }
    }

    MotionStruct operator()(double t) const
    {
        const PhaseStruct &P = PhaseAt(t);
        return At(P, t - P.Start);
    }

    bool ContactAt(double t) const { return PhaseAt(t).Contact; }

    // When the foot first leaves the floor, or a negative number if it never does.
    double FirstTakeOff() const
    {
        for (const PhaseStruct &P : Phases)
            if (!P.Contact && P.Start > 0.0)
                return P.Start;
        return -1.0;
    }

private:
    const PhaseStruct &PhaseAt(double t) const
    {
        const PhaseStruct *P = &Phases.front();
        for (const PhaseStruct &Q : Phases)
            if (Q.Start <= t)
                P = &Q;
        return *P;
    }

    MotionStruct At(const PhaseStruct &P, double t) const
    {
        return P.Contact ? Stance(Law, P.Motion, t) : Flight(Gravity, P.Motion, t);
    }

    // Falling from above the relaxed length: z0 + v0 t - g t^2 / 2 = L.
    double TimeToLand(MotionStruct M) const
    {
        return (M.ZDot + std::sqrt(M.ZDot * M.ZDot + 2.0 * Gravity * (M.Z - Relaxed))) / Gravity;
    }

    // The first time the oscillator climbs above the relaxed length: found by a scan finer than
    // any hop it can make, then halving the bracket down to the last bit.
    double TimeToTakeOff(MotionStruct M) const
    {
        const double Scan = 1e-4;
        for (double t = Scan; t < 100.0; t += Scan) {
            if (Stance(Law, M, t).Z > Relaxed) {
                double Low = t - Scan, High = t;
                for (int i = 0; i < 200 && Low < High; ++i) {
                    const double Middle = 0.5 * (Low + High);
                    if (Middle <= Low || Middle >= High)
                        break;
                    (Stance(Law, M, Middle).Z > Relaxed ? High : Low) = Middle;
                }
                return High;
            }
            // Settled: the envelope no longer reaches the relaxed length.
            const double Reach = std::hypot(
                M.Z - Law.Rest, (M.ZDot + Law.Decay * (M.Z - Law.Rest)) / Law.Frequency);
            if (Reach * std::exp(-Law.Decay * t) < Relaxed - Law.Rest)
                break;
        }
        return 1e300;
    }

    double Gravity;
    double Relaxed;
    StanceLawStruct Law;
    std::vector<PhaseStruct> Phases;
};

// The hip height after each of Steps fixed steps of h seconds, slot 0 holding the start.
struct RunStruct {
    std::vector<double> Z;
    std::vector<int> Contact;
};

RunStruct Simulate(double h, int Steps, MotionStruct Start, int Contact)
{
    ResetState();
    Hopper.Hip.Z = Start.Z;
    Hopper.HipVelocity.Z = Start.ZDot;
    FootContact = Contact;
    RunStruct Run;
    Run.Z.push_back(Hopper.Hip.Z);
    Run.Contact.push_back(FootContact);
    for (int n = 1; n <= Steps; ++n) {
        AdvanceHopperFindingContact(h, [](const StepTraceStruct &, double) {});
        Run.Z.push_back(Hopper.Hip.Z);
        Run.Contact.push_back(FootContact);
    }
    return Run;
}

constexpr int StepCount = 3;
const double StepLengths[StepCount] = {0.01, 0.001, 0.0001};
constexpr double Duration = 2.0;

int StepsIn(double Time, double h)
{
    return static_cast<int>(std::lround(Time / h));
}

struct CaseStruct {
    const char *Name;
    MotionStruct Start;
    int Contact;    // at the start
    bool OnePhase;  // the whole interval lies within the starting phase
    double To;      // the end of the compared interval, on every step length's grid
    int Drops;  // starts 0.001 apart in height, placing the landing at different points of a step
};

MotionStruct Raised(MotionStruct Start, int Drop)
{
    return {Start.Z + 0.001 * Drop, Start.ZDot};
}

// The largest error of a run against the exact motion over the case's interval.
double LargestError(const RunStruct &Run, const ExactMotion &Exact, const CaseStruct &C, double h,
                    bool &LeftPhase)
{
    double Largest = 0.0;
    const int Last = StepsIn(C.To, h);
    for (int n = 0; n <= Last; ++n) {
        Largest = std::max(Largest, std::fabs(Run.Z[n] - Exact(n * h).Z));
        // A run that switched phase where the exact motion did not would compare two different
        // laws, and the error would say nothing about the integration.
        if (C.OnePhase)
            LeftPhase = LeftPhase || Run.Contact[n] != C.Contact;
    }
    LeftPhase = LeftPhase || Run.Contact[Last] != static_cast<int>(Exact.ContactAt(C.To));
    return Largest;
}

// Rounds down to the 10 ms grid that every step length shares.
double OnCoarsestGrid(double Time)
{
    return std::floor(Time / StepLengths[0]) * StepLengths[0];
}

}  // namespace

int main(int argc, char **argv)
{
    const char *CsvPath = argc > 1 ? argv[1] : "hip-height.csv";
    ResetState();
    const HopperStruct H = Hopper;
    const double Share = GravityPercent;
    const MotionStruct Drop = {H.Hip.Z, 0.0};
    const ExactMotion ExactDrop(H, Share, Drop, false, Duration);

    const double Landing = std::sqrt(2.0 * (Drop.Z - H.EquilibriumLength) / H.Gravity);
    const MotionStruct Landed = {H.EquilibriumLength, -H.Gravity * Landing};
    const ExactMotion ExactStance(H, Share, Landed, true, Duration);
    const double Margin = 0.03;  // keeps the coarsest run inside the phase it is compared in

    // The sweep ends before the earliest of its take-offs.
    const int Drops = 20;
    double SweepEnd = Duration;
    for (int j = 0; j < Drops; ++j)
        SweepEnd = std::min(SweepEnd,
                            ExactMotion(H, Share, Raised(Drop, j), false, Duration).FirstTakeOff());

    const CaseStruct Cases[] = {
        {"flight: parabola", Drop, 0, true, OnCoarsestGrid(Landing - Margin), 1},
        {"one stance, push off: oscillator", Landed, 1, true,
         OnCoarsestGrid(ExactStance.FirstTakeOff() - Margin), 1},
        {"across the landing", Drop, 0, false, OnCoarsestGrid(ExactDrop.FirstTakeOff() - Margin),
         1},
        {"  worst of 20 drops, 0.500-0.519", Drop, 0, false, OnCoarsestGrid(SweepEnd - Margin),
         Drops},
        {"whole drop: hops and rest", Drop, 0, false, Duration, 1},
    };

    std::printf("Largest error of the hip height (scene units) against the exact motion\n");
    std::printf("%-34s %-13s", "case", "interval (s)");
    for (double h : StepLengths)
        std::printf("  h = %-6g", h * 1000.0);
    std::printf("   order 10->1  order 1->0.1\n");

    for (const CaseStruct &C : Cases) {
        double Errors[StepCount] = {};
        bool LeftPhase = false;
        for (int j = 0; j < C.Drops; ++j) {
            const MotionStruct Start = Raised(C.Start, j);
            const ExactMotion Exact(H, Share, Start, C.Contact, Duration);
            for (int i = 0; i < StepCount; ++i) {
                const double h = StepLengths[i];
                const RunStruct Run = Simulate(h, StepsIn(C.To, h), Start, C.Contact);
                Errors[i] = std::max(Errors[i], LargestError(Run, Exact, C, h, LeftPhase));
            }
        }
        std::printf("%-34s %4.2f - %4.2f  ", C.Name, 0.0, C.To);
        for (double E : Errors)
            std::printf("  %9.2e ", E);
        for (int i = 0; i + 1 < StepCount; ++i)
            std::printf("  %11.2f", std::log10(Errors[i] / Errors[i + 1]));
        std::printf("%s\n", LeftPhase ? "   (a run left the phase!)" : "");
    }
    std::printf("(ms per step in the header; order = log10 of the error ratio per tenfold step)\n");
    std::printf("exact landing at %.6f s, first take-off at %.6f s, rest height %.6f\n", Landing,
                ExactDrop.FirstTakeOff(), StanceLaw(H, Share).Rest);

    // The hip height every millisecond; a step length only fills the rows on its own grid.
    std::vector<RunStruct> DropRuns;
    for (double h : StepLengths)
        DropRuns.push_back(Simulate(h, StepsIn(Duration, h), Drop, 0));
    std::FILE *Csv = std::fopen(CsvPath, "w");
    if (Csv == nullptr) {
        std::perror(CsvPath);
        return 1;
    }
    std::fprintf(Csv, "time_s,exact,step_10ms,step_1ms,step_0.1ms\n");
    for (int n = 0; n <= StepsIn(Duration, 0.001); ++n) {
        const double t = n * 0.001;
        std::fprintf(Csv, "%.4f,%.17g,", t, ExactDrop(t).Z);
        if (n % 10 == 0)
            std::fprintf(Csv, "%.17g", DropRuns[0].Z[n / 10]);
        std::fprintf(Csv, ",%.17g,%.17g\n", DropRuns[1].Z[n], DropRuns[2].Z[n * 10]);
    }
    std::fclose(Csv);
    return 0;
}
