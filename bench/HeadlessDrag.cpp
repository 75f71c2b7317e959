// The window drag's twin without a window: the same form, the same steps of the same
// hand from a fresh start, each with its picture of the client area, so that what a
// frame of the window costs beyond it is the window's own.
//
//   scalvane-bench --headless-drag N [STEPS]
//
// prints one line of JSON: the CPU time per step and the part of it spent in the pass
// (the form's WM_SIZE), with the client size the last step reached.
#include "HeadlessDrag.h"

#include "DragWalk.h"
#include "TLoadedForm.h"
#include "TPassTimer.h"

#include "display/Snapshot.h"
#include "vcl/forms/TApplication.h"
#include "win/Desktop.h"

#include <cstdio>

int RunHeadlessDrag(int Controls, int Steps) {
    TBenchForm* Form = TLoadedForm::Read(TLoadedForm::FormFile({Controls, false}));
    Application->AdoptForm(Form);
    Form->SetLeft(0);
    Form->SetTop(0);
    Form->Show();
    PumpMessages();
    // The window shows its first picture before the drag begins.
    RenderClientArea(Form);
    const HWND Wnd = Form->Handle();
    double Cpu = 0, PassMs = 0;
    {
        const TPassTimer Pass(Wnd);
        const double Cpu0 = TPassTimer::ThreadCpuMs();
        Desktop::Get().BeginDrag(Wnd, WMSZ_BOTTOMRIGHT);
        for (int I = 0; I < Steps; ++I) {
            const int D = DragWalk::Out(I);
            Desktop::Get().DragStep(Wnd, {D, D});
            PumpMessages();
            RenderClientArea(Form);
        }
        Cpu = TPassTimer::ThreadCpuMs() - Cpu0;
        PassMs = Pass.Ms();
        Desktop::Get().EndDrag(Wnd);
        PumpMessages();
    }
    RECT C{};
    GetClientRect(Wnd, &C);
    std::printf("{\"controls\": %d, \"steps\": %d, \"cpu_per_step_ms\": %.3f, "
                "\"pass_per_step_ms\": %.3f, \"client\": [%ld, %ld]}\n",
                Controls, Steps, Cpu / Steps, PassMs / Steps, static_cast<long>(C.right),
                static_cast<long>(C.bottom));
    delete Form;
    return 0;
}
