/*
 * Benchmarks level play inside the one game that Play() starts: generating pieces for a fixed
 * board, making whole moves of classic games, and drawing frames of a crowded adventure level.
 * Each benchmark stages its own level through the shared LevelDriver before it measures. Move and
 * LevelFrame pause the timer wherever they have to rebuild or plan something, so the times hold
 * only the work named.
 */
#include "app/profile/ClassicProgress.h"
#include "app/profile/Profile.h"
#include "bench/FrameBench.h"
#include "level/LevelController.h"
#include "level/LevelPanel.h"
#include "level/emitters/Emitters.h"
#include "level/field/LevelField.h"
#include "support/LevelDriver.h"

namespace zelkor {
namespace {

/// Far enough into the adventure for every booster to show.
constexpr int kPlayerLevel = 12;

LevelDriver& Play()
{
    // StartWith runs on the first call only, however often the library repeats a benchmark in this
    // process.
    static LevelDriver play(BenchDriver().StartWith({.level = kPlayerLevel}));
    return play;
}

void Refill(benchmark::State& state)
{
    Play().Classic(
        MakeLevel({"rrr  gg ", "rr    g ", "r   bbb ", "    b  y", "pp     y", "pp  oo y", "ttt oo y", "tt rr gg"}));
    const StandardEmitter emitter;
    const LevelField& field = *Play().Level().field;
    std::vector<std::string> queue;
    // Nothing is placed between iterations, so each call generates three pieces for the same mask.
    for ([[maybe_unused]] auto refill : state)
        benchmark::DoNotOptimize(emitter.Generate(3, queue, field.GetMask()));
}
BENCHMARK(Refill)->Unit(benchmark::kMicrosecond);

/// The mean over whole classic games, with their lines and refills.
void Move(benchmark::State& state)
{
    LevelController::skipAnimations = true;
    Play().Classic();
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        // The frame frees the nodes of the move before.
        BenchDriver().Frame();
        if (!Play().IsActive())
            Play().Classic();
        // The search is left out of the time. value() throws when no move is found, so this relies
        // on the check above having started a new game once the old one ended.
        const LevelDriver::Move move = Play().FindBestMove().value();
        state.ResumeTiming();

        Play().Level().field->TryPlaceBlock(Play().Piece(move.slot), move.col, move.row);
        // Saving belongs to the cost of a move and is timed with it; the host of BenchDriver() is
        // made with savesToDisk false.
        Profile::classic.SaveIfDirty();
    }
}
BENCHMARK(Move)->Unit(benchmark::kMicrosecond);

/// A crowded board in the half second after six lines have burst, while the next piece is previewed.
void StageBusiestMoment()
{
    LevelData level = MakeLevel(
        {"   RGBY3", "   OPRGr", "   ryb2g", "rgb  Y b", "RGB  t y", "y3o p  o", "tPr g   ", "bOg O   "},
        {"s3", "i2_a", "l_a"}, {{"gem_red", 0, 20}, {"gem_green", 0, 20}, {"rocks", 0, 20}, {"bubbles", 0, 16}});
    // The 48 spaces and 16 dots make 64 characters, one for each cell of the 8 by 8 board, and the
    // 16 dots equal the goal of 16 bubbles.
    level.modifiers = {{"rocks", "6,6,2,2,5"}, {"bubbles", std::string(48, ' ') + std::string(16, '.')}};
    Play().withKeys = true;
    Play().Adventure(level).Drop(0, 0, 0).Hold(1, 3, 3);
}

void LevelFrame(benchmark::State& state)
{
    constexpr int kBusyFrames = 25;

    DrawList list;
    size_t drawCalls = 0;
    for (int frame = 0; [[maybe_unused]] auto iteration : state) {
        // True for frames 0, 25, 50 and so on, so the first timed frame already has a staged
        // board.
        if (frame++ % kBusyFrames == 0) {
            state.PauseTiming();
            // Play() has to start the game before anything else here; Release() then ends the Hold
            // that the staging before this one left.
            Play();
            BenchDriver().Release();
            StageBusiestMoment();
            list.Build();
            state.ResumeTiming();
        }
        BenchDriver().Frame();
        list.Build();
        // The number of batches can change from frame to frame, so the highest one is reported.
        drawCalls = std::max(drawCalls, list.Batches().size());
    }
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
}
BENCHMARK(LevelFrame)->Name("Frame/level")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zelkor
