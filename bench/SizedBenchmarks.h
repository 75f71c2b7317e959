// Registers a benchmark at the three form sizes, on plain controls and, as
// "<Name>/frames", on frames of ten controls each.
#pragma once

#include <benchmark/benchmark.h>
#include <string>

using TSizedBenchmark = void (*)(benchmark::State& State, bool Frames);

inline const int FormSizes[] = {100, 1000, 10000};

inline bool RegisterSized(const char* Name, TSizedBenchmark Run, bool WithFrames = true) {
    for (bool Frames : {false, true}) {
        if (Frames && !WithFrames) continue;
        std::string Full = std::string(Name) + (Frames ? "/frames" : "");
        auto* B = benchmark::RegisterBenchmark(
            Full.c_str(), [Run, Frames](benchmark::State& State) { Run(State, Frames); });
        for (int N : FormSizes)
            B->Arg(N);
        B->Unit(benchmark::kMicrosecond);
    }
    return true;
}

// The counters every sized benchmark reports: the number of controls.
inline void CountControls(benchmark::State& State) {
    State.counters["controls"] = static_cast<double>(State.range(0));
}
