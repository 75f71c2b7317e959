// The window drag's twin without a window: the same form, the same steps of the same
// hand from a fresh start at the same rate, each painted into a picture kept from step
// to step as the window paints into its own, so that what a frame of the window costs
// beyond it is the window's own. The rate matters: a step after the core has idled a
// frame's time costs two to three times one straight after the last.
//
//   scalvane-bench --headless-drag N [STEPS [RATE]]
//
// prints one line of JSON: the CPU time per step and the part of it spent in the pass
// (the form's WM_SIZE), with the client size the last step reached.
#include "HeadlessDrag.h"

#include "DragWalk.h"
#include "TLoadedForm.h"
#include "TPassTimer.h"

#include "display/TPainter.h"
#include "vcl/forms/TApplication.h"
#include "win/Desktop.h"

#include <cairo.h>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

int RunHeadlessDrag(int Controls, int Steps, int Rate) {
    TBenchForm* Form = TLoadedForm::Read(TLoadedForm::FormFile({Controls, false}));
    Application->AdoptForm(Form);
    Form->SetLeft(0);
    Form->SetTop(0);
    Form->Show();
    PumpMessages();
    const HWND Wnd = Form->Handle();
    RECT C0{};
    GetClientRect(Wnd, &C0);
    // Room for the largest picture of the drag, as the window's memory has.
    constexpr int Furthest = DragWalk::Growth * DragWalk::Reach;
    std::vector<unsigned char> Pixels(static_cast<size_t>(cairo_format_stride_for_width(
                                          CAIRO_FORMAT_ARGB32, C0.right + Furthest)) *
                                      static_cast<size_t>(C0.bottom + Furthest));
    auto Paint = [&] {
        RECT C{};
        GetClientRect(Wnd, &C);
        cairo_surface_t* Image = cairo_image_surface_create_for_data(
            Pixels.data(), CAIRO_FORMAT_ARGB32, C.right, C.bottom,
            cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, C.right));
        cairo_t* Cr = cairo_create(Image);
        TPainter().Paint(Form, Cr, C.right, C.bottom);
        cairo_destroy(Cr);
        cairo_surface_flush(Image);
        cairo_surface_destroy(Image);
    };
    // The window shows its first picture before the drag begins.
    Paint();
    double Cpu = 0, PassMs = 0;
    {
        const TPassTimer Pass(Wnd);
        const double Cpu0 = TPassTimer::ThreadCpuMs();
        Desktop::Get().BeginDrag(Wnd, WMSZ_BOTTOMRIGHT);
        const auto Period = std::chrono::nanoseconds(1000000000LL / Rate);
        const auto Start = std::chrono::steady_clock::now();
        for (int I = 0; I < Steps; ++I) {
            std::this_thread::sleep_until(Start + I * Period);
            const int D = DragWalk::Out(I);
            Desktop::Get().DragStep(Wnd, {D, D});
            PumpMessages();
            Paint();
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
