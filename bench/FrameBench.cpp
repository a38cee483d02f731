// Whole frames in the real window: Display as the program calls it, each frame finished by the
// renderer before the clock stops, beside a frame that only clears and swaps.
#include <GL/glut.h>

#include <vector>

#include "BenchSupport.h"
#include "render/Frame.h"
#include "sim/Step.h"
#include "state/State.h"
#include "support/KeepTexture.h"

namespace {

constexpr double FrameBudgetMs = 1000.0 / 60.0;

// The hopper dropped with the defaults, one pose per 1/60 s for two seconds: it lands, bounces
// and settles, so the live figure and its trail stand where they stand on screen, not all on top
// of one another.
const std::vector<HopperStruct> &Hop()
{
    static const std::vector<HopperStruct> Poses = [] {
        ResetStateKeepingTexture();
        std::vector<HopperStruct> List;
        for (int Frame = 0; Frame < 120; ++Frame) {
            for (int Step = 0; Step < 16; ++Step)
                AdvanceHopper(0.001);
            List.push_back(Hopper);
        }
        return List;
    }();
    return Poses;
}

// Start state with the history as a hop left it: slot 0 the pose shown last.
void StartHopping()
{
    const std::vector<HopperStruct> &Poses = Hop();
    ResetStateKeepingTexture();
    for (int Slot = 0; Slot < BlurHopperCount; ++Slot)
        BlurHopper[Slot] = Poses[static_cast<std::size_t>(BlurHopperCount - 1 - Slot)];
    BlurHopperInitialized = 1;
    Hopper = Poses[BlurHopperCount];
}

void ReportFigures(benchmark::State &State)
{
    State.counters["figures"] = 1 + (Panning ? PanBlurTimeFrames : BlurTimeFrames);
}

// The live pose moves on every frame, as the simulation moves it between redraws.
void HoppingFrames(benchmark::State &State, int Detail)
{
    StartHopping();
    LevelOfDetail = Detail;
    const std::vector<HopperStruct> &Poses = Hop();
    std::size_t Next = BlurHopperCount;
    for (auto _ : State) {
        Hopper = Poses[Next];
        Next = (Next + 1) % Poses.size();
        Display();
        glFinish();
    }
    ReportFigures(State);
}

void Defaults(benchmark::State &State)
{
    HoppingFrames(State, 40);
}

void Detail100(benchmark::State &State)
{
    HoppingFrames(State, 100);
}

// Mid-pan, with the pan's trail as the pan start sets it: the camera looks straight at the hip,
// the simulation stands still and the history does not move.
void DuringPan(benchmark::State &State)
{
    StartHopping();
    Panning = 1;
    PanningTime = 0.5 * PanTime;
    TempBlurTransparency = BlurTransparency;
    TempBlurTransparencyDecay = BlurTransparencyDecay;
    BlurTransparency = PanBlurTransparency;
    BlurTransparencyDecay = PanBlurTransparencyDecay * BlurTransparencyDecay;
    const HopperStruct Oldest = BlurHopper[BlurHopperCount - 1];
    for (auto _ : State) {
        Display();
        glFinish();
    }
    ReportFigures(State);
    if (PanBlurTimeFrames != 15 || BlurHopper[BlurHopperCount - 1].Hip.Z != Oldest.Hip.Z)
        State.SkipWithError("not the pan frame: the trail count changed or the history moved");
    Panning = 0;
}

void Empty(benchmark::State &State)
{
    for (auto _ : State) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glutSwapBuffers();
        glFinish();
    }
}

const bool Registered = [] {
    struct CaseStruct {
        const char *Name;
        void (*Run)(benchmark::State &);
    };
    const CaseStruct Cases[] = {
        {"Frame/empty", Empty},
        {"Frame/defaults", Defaults},
        {"Frame/pan", DuringPan},
        {"Frame/detail_100", Detail100},
    };
    for (const CaseStruct &Case : Cases) {
        // Wall time is what a person waits; the CPU column is the whole process, the renderer's
        // own threads included.
        benchmark::RegisterBenchmark(Case.Name, Case.Run)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->MeasureProcessCPUTime();
        WithinBudget(Case.Name, FrameBudgetMs);
    }
    return true;
}();

}  // namespace
