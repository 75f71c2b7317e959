// A message the component does not handle, through FormWndProc with 1 and 64
// listed instances, against the form's own procedure called directly.
#include "TLoadedForm.h"
#include "TScalvaneBench.h"

#include "component/window/ScalvaneUnit.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {
constexpr UINT UnhandledMessage = WM_USER + 0x100;

void BM_WndProcUnhandled(benchmark::State& State) {
    std::vector<std::unique_ptr<TLoadedForm>> Forms;
    for (int64_t I = 0; I < State.range(0); ++I)
        Forms.push_back(std::make_unique<TLoadedForm>(TFormShape{10, false}));
    // The form listed last: the longest way for a search of the list.
    const HWND Wnd = Forms.back()->Handle();
    for (auto _ : State)
        benchmark::DoNotOptimize(FormWndProc(Wnd, UnhandledMessage, 0, 0));
    State.counters["instances"] = static_cast<double>(State.range(0));
}
BENCHMARK(BM_WndProcUnhandled)->Arg(1)->Arg(64);

void BM_CallWindowProcBare(benchmark::State& State) {
    TLoadedForm F({10, false});
    const WNDPROC Prev = TScalvaneBench(F.Form()->Scalvane1).PrevWndProc();
    const HWND Wnd = F.Handle();
    for (auto _ : State)
        benchmark::DoNotOptimize(CallWindowProcW(Prev, Wnd, UnhandledMessage, 0, 0));
}
BENCHMARK(BM_CallWindowProcBare);
} // namespace
