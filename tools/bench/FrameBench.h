#pragma once

#include <benchmark/benchmark.h>

#include "engine/graphics/DrawList.h"
#include "support/Driver.h"
#include "support/TestHost.h"

namespace zelkor {

/// The driver of this benchmark's process, on a test host that lasts as long.
inline Driver& BenchDriver()
{
    static TestHost host({.savesToDisk = false});
    static Driver driver(host);
    return driver;
}

/// Times the update, the layout and the draw list of the scene as it stands, and counts its draw calls.
inline void MeasureFrames(benchmark::State& state)
{
    DrawList list;
    list.Build();
    for ([[maybe_unused]] auto frame : state) {
        BenchDriver().Frame();
        list.Build();
    }
    state.counters["draw_calls"] = static_cast<double>(list.Batches().size());
}

} // namespace zelkor
