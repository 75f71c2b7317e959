// Run-time adding and deleting, one control changed on a form of N.
#include "SizedBenchmarks.h"
#include "TLoadedForm.h"

#include "vcl/stdctrls/TButton.h"

namespace {
// The name is fixed and has to be unique within its owner, so each button must be freed before the
// next is made.
TButton* NewButton(TBenchForm* Form) {
    auto* B = new TButton(Form);
    B->SetName(_D("AddedAtRunTime"));
    B->SetParent(Form);
    B->SetBounds(20, 20, 75, 25);
    return B;
}

void BM_DynamicAdd(benchmark::State& State, bool Frames) {
    TLoadedForm F({static_cast<int>(State.range(0)), Frames});
    TScalvane* S = F.Form()->Scalvane1;
    for (auto _ : State) {
        State.PauseTiming();
        TButton* B = NewButton(F.Form());
        State.ResumeTiming();
        S->DynamicAdd();
        State.PauseTiming();
        // Undone outside the timing, so that every timed DynamicAdd starts from the same N
        // controls plus one new button.
        delete B;
        S->DynamicDelete();
        State.ResumeTiming();
    }
    CountControls(State);
}

void BM_DynamicDelete(benchmark::State& State, bool Frames) {
    TLoadedForm F({static_cast<int>(State.range(0)), Frames});
    TScalvane* S = F.Form()->Scalvane1;
    for (auto _ : State) {
        State.PauseTiming();
        TButton* B = NewButton(F.Form());
        // Untimed here: it lets the component take the button in before it is freed.
        S->DynamicAdd();
        delete B;
        State.ResumeTiming();
        S->DynamicDelete();
    }
    CountControls(State);
}

// Evaluated at static initialization, before main runs the benchmarks; RegisterSized returns true,
// so the second call is reached.
const bool DynamicRegistered = RegisterSized("BM_DynamicAdd", BM_DynamicAdd) &&
                               RegisterSized("BM_DynamicDelete", BM_DynamicDelete);
} // namespace
