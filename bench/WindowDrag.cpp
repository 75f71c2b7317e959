// The window path of a live drag: a generated form in a real window on the X server
// DISPLAY names, resized from another connection at a steady rate as a window
// manager does while the user drags, and every picture the window shows timed
// against the configure it answers.
//
//   scalvane-bench --window-drag N [STEPS [RATE]]
//
// prints one line of JSON: the frames shown per second, the latency from each
// configure to the first frame that shows it or a later one (median, 95th percentile,
// largest, the share within 16 ms), the longest time without a frame while the drag
// lasted, and the program's CPU time per frame (without the round trip that times a
// frame) with the part of it spent in the pass (the form's WM_SIZE). The hand is
// DragWalk's, as in the headless twin (--headless-drag) and BM_ShowcaseDrag, so that a
// frame here and a headless step of that drag draw the same pictures.
#include "WindowDrag.h"

#include "DragWalk.h"
#include "TLoadedForm.h"
#include "TPassTimer.h"

#include "display/x11/TX11Display.h"
#include "display/x11/TX11Window.h"
#include "vcl/forms/TApplication.h"
#include "win/Desktop.h"

#include <X11/Xlib.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {
using TClock = std::chrono::steady_clock;

double Ms(TClock::duration D) {
    return std::chrono::duration<double, std::milli>(D).count();
}

struct TShownFrame {
    TClock::time_point At;
    int Width;
};

double Percentile(std::vector<double> V, double P) {
    if (V.empty()) return 0;
    std::sort(V.begin(), V.end());
    return V[std::min(V.size() - 1, static_cast<size_t>(P * static_cast<double>(V.size())))];
}
// Waits, a while at most, for a window manager that has worked out the work area:
// a server started just before has none yet.
void WaitForWindowManager() {
    ::Display* D = XOpenDisplay(nullptr);
    if (!D) return;
    auto Has = [&](const char* Name) {
        Atom Type;
        int Format;
        unsigned long Count, After;
        unsigned char* Data = nullptr;
        const bool Found =
            XGetWindowProperty(D, DefaultRootWindow(D), XInternAtom(D, Name, False), 0, 1, False,
                               AnyPropertyType, &Type, &Format, &Count, &After, &Data) == Success &&
            Data && Count >= 1;
        if (Data) XFree(Data);
        return Found;
    };
    const auto Until = TClock::now() + std::chrono::seconds(20);
    while (!(Has("_NET_SUPPORTING_WM_CHECK") && Has("_NET_WORKAREA")) && TClock::now() < Until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    XCloseDisplay(D);
}
} // namespace

int RunWindowDrag(int Controls, int Steps, int Rate) {
    XInitThreads();
    WaitForWindowManager();
    auto Display = TX11Display::Open();
    if (!Display) {
        std::fprintf(stderr, "scalvane-bench: --window-drag needs an X server (DISPLAY)\n");
        return 2;
    }
    Display->ReadDesktopFacts();
    Display->Attach();
    int Result = 0;
    {
        TBenchForm* Form = TLoadedForm::Read(TLoadedForm::FormFile({Controls, false}));
        // The display mirrors the application's forms.
        Application->AdoptForm(Form);
        Form->SetLeft(0);
        Form->SetTop(0);
        Form->Show();
        const HWND Wnd = Form->Handle();
        Display->WaitFor(
            [&] {
                const TX11Window* W = Display->WindowOf(Wnd);
                return W && W->Mapped() && W->Exposed();
            },
            60000);
        Display->Settle();
        const TX11Window* W = Display->WindowOf(Wnd);
        if (!W) {
            std::fprintf(stderr, "scalvane-bench: the form's window did not appear\n");
            delete Form;
            return 1;
        }
        const unsigned long XWindow = W->Handle();
        RECT C{};
        GetClientRect(Wnd, &C);
        const int Width0 = C.right, Height0 = C.bottom;
        using DragWalk::Out;

        std::vector<TShownFrame> Frames;
        // The round trip that times a frame is the measure's, not the program's: its CPU
        // is left out of the program's.
        double ObserverCpu = 0;
        Display->SetFrameObserver([&](HWND Of, int Width, int) {
            if (Of != Wnd) return;
            const double Before = TPassTimer::ThreadCpuMs();
            // Timed once the server has the picture.
            XSync(Display->Handle(), False);
            Frames.push_back({TClock::now(), Width});
            ObserverCpu += TPassTimer::ThreadCpuMs() - Before;
        });
        std::vector<TClock::time_point> Sent(static_cast<size_t>(Steps));
        std::atomic<bool> Done = false;
        const auto Period = std::chrono::nanoseconds(1000000000LL / Rate);
        const auto Start = TClock::now() + std::chrono::milliseconds(50);
        // The window manager's side: the sizes at a steady rate on a connection of its own.
        std::thread Driver([&] {
            ::Display* D = XOpenDisplay(nullptr);
            for (int I = 0; I < Steps && D; ++I) {
                std::this_thread::sleep_until(Start + I * Period);
                XResizeWindow(D, XWindow, static_cast<unsigned>(Width0 + Out(I)),
                              static_cast<unsigned>(Height0 + Out(I)));
                XFlush(D);
                Sent[static_cast<size_t>(I)] = TClock::now();
            }
            if (D) XCloseDisplay(D);
            Done = true;
        });
        std::optional<TPassTimer> Pass(std::in_place, Wnd);
        const double Cpu0 = TPassTimer::ThreadCpuMs();
        const int Last = Width0 + Out(Steps - 1);
        auto Finished = [&] {
            return Done && !Frames.empty() && Frames.back().Width == Last &&
                   Frames.back().At >= Sent.back();
        };
        const auto GiveUp = Start + Steps * Period + std::chrono::seconds(30);
        while (!Finished() && TClock::now() < GiveUp) {
            Display->Wait();
            PumpMessages();
        }
        const double Cpu = TPassTimer::ThreadCpuMs() - Cpu0 - ObserverCpu;
        const double PassMs = Pass->Ms();
        Pass.reset();
        Driver.join();
        Display->SetFrameObserver(nullptr);

        // The step each frame shows: the latest one sent before it of its size (near a
        // turn two steps share a size, and the later is taken).
        std::vector<int> Shows(Frames.size(), -1);
        for (size_t F = 0, Sent0 = 0; F < Frames.size(); ++F) {
            while (Sent0 < Sent.size() && Sent[Sent0] <= Frames[F].At)
                ++Sent0;
            for (int J = static_cast<int>(Sent0) - 1; J >= 0 && Shows[F] < 0; --J)
                if (Width0 + Out(J) == Frames[F].Width) Shows[F] = J;
        }
        std::vector<double> Latency;
        size_t F = 0;
        for (int I = 0; I < Steps; ++I) {
            while (F < Frames.size() && Shows[F] < I)
                ++F;
            if (F == Frames.size()) break;
            Latency.push_back(Ms(Frames[F].At - Sent[static_cast<size_t>(I)]));
        }
        std::vector<TShownFrame> During;
        for (const TShownFrame& Fr : Frames)
            if (Fr.At >= Sent.front()) During.push_back(Fr);
        double Gap = During.empty() ? 0 : Ms(During.front().At - Sent.front());
        for (size_t I = 1; I < During.size(); ++I)
            Gap = std::max(Gap, Ms(During[I].At - During[I - 1].At));
        const double Span = During.empty() ? 0 : Ms(During.back().At - Sent.front());
        const double Within = static_cast<double>(std::count_if(Latency.begin(), Latency.end(),
                                                                [](double L) { return L <= 16; })) /
                              std::max<double>(1, static_cast<double>(Steps));
        std::printf("{\"controls\": %d, \"steps\": %d, \"rate\": %d, \"frames\": %zu, "
                    "\"fps\": %.1f, \"latency_median_ms\": %.2f, \"latency_p95_ms\": %.2f, "
                    "\"latency_max_ms\": %.2f, \"within_16ms\": %.3f, \"longest_gap_ms\": %.1f, "
                    "\"cpu_per_frame_ms\": %.2f, \"pass_per_frame_ms\": %.3f}\n",
                    Controls, Steps, Rate, During.size(),
                    Span > 0 ? static_cast<double>(During.size()) * 1000.0 / Span : 0.0,
                    Percentile(Latency, 0.5), Percentile(Latency, 0.95),
                    Latency.empty() ? 0.0 : *std::max_element(Latency.begin(), Latency.end()),
                    Within, Gap, During.empty() ? 0.0 : Cpu / static_cast<double>(During.size()),
                    During.empty() ? 0.0 : PassMs / static_cast<double>(During.size()));
        if (Latency.size() < static_cast<size_t>(Steps)) Result = 1;
        delete Form;
        Display->Settle();
    }
    Display.reset();
    return Result;
}
