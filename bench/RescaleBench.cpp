// The rescale pass against the floor of the same setters applied directly, and
// against the pass with the plain scans.
#include "SizedBenchmarks.h"
#include "TLoadedForm.h"
#include "TScalvaneBench.h"

#include "vcl/forms/TFrame.h"

#include <vector>

namespace {
// Passes alternate between two client sizes, so that every pass moves every control.
constexpr unsigned WideWidth = BenchClientWidth * 3 / 2;
constexpr unsigned WideHeight = BenchClientHeight * 3 / 2;

void RunPass(benchmark::State& State, bool Frames, bool Linear) {
    TLoadedForm F({static_cast<int>(State.range(0)), Frames});
    TScalvaneBench S(F.Form()->Scalvane1);
    S.SetLinearLookups(Linear);
    const HWND Wnd = F.Handle();
    bool Wide = false;
    for (auto _ : State) {
        Wide = !Wide;
        S.Rescale(Wnd, Wide ? WideWidth : BenchClientWidth, Wide ? WideHeight : BenchClientHeight);
    }
    CountControls(State);
}

void BM_Rescale(benchmark::State& State, bool Frames) {
    RunPass(State, Frames, false);
}

void BM_RescaleLinearScan(benchmark::State& State, bool Frames) {
    RunPass(State, Frames, true);
}

// What one pass gives one control.
struct TPlacement {
    TControl* Control;
    int FontSize, Top, Left, Width, Height;
};

std::vector<TPlacement> TakePlacements(TScalvaneBench& S) {
    std::vector<TPlacement> R;
    auto Take = [&R](TControl* C) {
        R.push_back({C, C->Font()->Size(), C->Top(), C->Left(), C->Width(), C->Height()});
    };
    for (TControl* C : S.RecordedControls()) {
        Take(C);
        if (C->Is<TFrame>())
            for (int J = 0; J < C->ComponentCount(); ++J)
                if (auto* D = DynamicCast<TControl>(C->Components(J))) Take(D);
    }
    return R;
}

// The same font sizes and the same four setters, in the pass's order, inside the
// same update lock, without records, lookups or ParentFont switching.
void BM_RescaleFloor(benchmark::State& State, bool Frames) {
    TLoadedForm F({static_cast<int>(State.range(0)), Frames});
    TScalvaneBench S(F.Form()->Scalvane1);
    const HWND Wnd = F.Handle();
    std::vector<TPlacement> Sizes[2];
    int FormFont[2];
    for (int K = 0; K < 2; ++K) {
        S.Rescale(Wnd, K ? WideWidth : BenchClientWidth, K ? WideHeight : BenchClientHeight);
        Sizes[K] = TakePlacements(S);
        FormFont[K] = F.Form()->Font()->Size();
    }
    int K = 0;
    for (auto _ : State) {
        K = 1 - K;
        F.Form()->Font()->SetSize(FormFont[K]);
        LockWindowUpdate(Wnd);
        for (const TPlacement& P : Sizes[K]) {
            P.Control->Font()->SetSize(P.FontSize);
            P.Control->SetTop(P.Top);
            P.Control->SetLeft(P.Left);
            P.Control->SetWidth(P.Width);
            P.Control->SetHeight(P.Height);
        }
        LockWindowUpdate(nullptr);
    }
    CountControls(State);
}

const bool RescaleRegistered = RegisterSized("BM_Rescale", BM_Rescale) &&
                               RegisterSized("BM_RescaleFloor", BM_RescaleFloor) &&
                               RegisterSized("BM_RescaleLinearScan", BM_RescaleLinearScan);
} // namespace
