/*
 * Plays the steps of the command line against a form and reports the outcome of each. Run shows
 * the form and reports it as step 0, then alternates RunStep and Report until the steps are used
 * up or the program ends. RunStep acts through window calls and the simulated desktop, then
 * empties the message queue, so that Report reads a settled layout. The options decide whether a
 * report is text, a picture, both or nothing.
 */
#include "THeadlessDemo.h"
#include "TFormPreview.h"

#include "display/Snapshot.h"
#include "rtl/FileReplace.h"
#include "vcl/forms/TApplication.h"
#include "vcl/forms/TCustomForm.h"
#include "vcl/forms/TFrame.h"
#include "win/Desktop.h"

// Options and Out are kept by reference and the form by pointer, so all three must outlive the
// demo; nothing here deletes the form.
THeadlessDemo::THeadlessDemo(TCustomForm* Form, const TShowcaseOptions& Options, std::ostream& Out)
    : FForm(Form), FOptions(Options), FOut(Out) {}

std::string SnapshotPath(const std::string& Pattern, int Number) {
    std::string R = Pattern;
    // Only the first "%d" is replaced: "s%d.png" with 3 gives "s3.png". A pattern without it gives
    // the same path for every step.
    size_t At = R.find("%d");
    if (At != std::string::npos) R.replace(At, 2, std::to_string(Number));
    return R;
}

void THeadlessDemo::Run() {
    ShowForm();
    Report(0, "show");
    for (const TShowcaseStep& Step : FOptions.Steps) {
        RunStep(Step);
        // A step that closed the main form ends the program; nothing is left to show.
        if (Application->Terminated() || !Application->MainForm()) return;
        // Report stores the number it is given, so the count moves on by one here: 0 for the show,
        // then 1, 2 and so on.
        Report(FStepCount + 1, Step.Text);
    }
}

void THeadlessDemo::ShowForm() {
    FForm->Show();
}

void THeadlessDemo::RunStep(const TShowcaseStep& Step) {
    HWND Wnd = FForm->Handle();
    RECT Window, Client;
    // Both rectangles are taken before the step acts, because the client and move steps work from
    // the present size.
    GetWindowRect(Wnd, &Window);
    GetClientRect(Wnd, &Client);
    switch (Step.Kind) {
    // With a client area of 400x300, "client 500x250" becomes a drag by 100, -50.
    case TShowcaseStep::skClient:
        // One drag of the bottom-right corner by the difference; the window manager
        // ignores it for a minimized or maximized window.
        Desktop::Get().Drag(Wnd, WMSZ_BOTTOMRIGHT,
                            {{Step.A - Client.right, Step.B - Client.bottom}});
        break;
    case TShowcaseStep::skDrag:
        Desktop::Get().Drag(Wnd, Step.Edge, {{Step.A, Step.B}});
        break;
    case TShowcaseStep::skMaximize:
        ShowWindow(Wnd, SW_MAXIMIZE);
        break;
    case TShowcaseStep::skMinimize:
        ShowWindow(Wnd, SW_MINIMIZE);
        break;
    case TShowcaseStep::skRestore:
        ShowWindow(Wnd, SW_RESTORE);
        break;
    case TShowcaseStep::skMove:
        // MoveWindow sets the size along with the place, so the present width and height are
        // passed back to keep them.
        MoveWindow(Wnd, Step.A, Step.B, Window.right - Window.left, Window.bottom - Window.top,
                   TRUE);
        break;
    case TShowcaseStep::skClick: {
        auto* C = DynamicCast<TControl>(FForm->FindComponent(UTF8ToString(Step.Name)));
        // The name can be looked up only now: the step was parsed without a form at hand.
        if (!C) throw EUsage("bad step '" + Step.Text + "': the form has no control of that name");
        C->Click();
        break;
    }
    case TShowcaseStep::skHide:
        FForm->Hide();
        break;
    case TShowcaseStep::skShow:
        FForm->Show();
        break;
    }
    // Whatever the step made the window manager post is handled before the report.
    MSG Msg;
    // PM_NOREMOVE leaves the message in the queue for ProcessMessage to take. Termination is
    // tested first, so the loop ends once a message closes the program.
    while (!Application->Terminated() && PeekMessageW(&Msg, nullptr, 0, 0, PM_NOREMOVE))
        Application->ProcessMessage();
}

void THeadlessDemo::Report(int Number, const std::string& Action) {
    // Stored even when neither output is asked for, since Run numbers the next step from it.
    FStepCount = Number;
    if (FOptions.Dump) DumpLayout(Number, Action);
    if (FOptions.SnapshotPattern) {
        const std::string Path = SnapshotPath(*FOptions.SnapshotPattern, Number);
        // A snapshot never lands on the form file it shows.
        if (FOptions.FormFile) RefuseSameFile(*FOptions.FormFile, Path);
        SaveSnapshot(FForm, Path);
    }
}

namespace {
void DumpControl(std::ostream& Out, const std::string& Name, TControl* C) {
    Out << "ctl " << Name << ' ' << C->Left() << ' ' << C->Top() << ' ' << C->Width() << ' '
        << C->Height() << " font " << C->Font()->Size() << " parentfont "
        << (C->ParentFont() ? 1 : 0) << '\n';
}
} // namespace

void THeadlessDemo::DumpLayout(int Number, const std::string& Action) {
    HWND Wnd = FForm->Handle();
    RECT Window, Client;
    GetWindowRect(Wnd, &Window);
    GetClientRect(Wnd, &Client);
    const char* State = IsIconic(Wnd) ? "minimized" : IsZoomed(Wnd) ? "maximized" : "normal";
    FOut << "step " << Number << ' ' << Action << '\n';
    FOut << "form " << StringToUTF8(FForm->Name()) << " window " << Window.left << ' ' << Window.top
         << ' ' << Window.right - Window.left << ' ' << Window.bottom - Window.top << " client "
         << Client.right << ' ' << Client.bottom << " font " << FForm->Font()->Size() << " state "
         << State << '\n';
    // Printed once, at step 0, right after the form line.
    if (Number == 0) TFormPreview::ReportScalvanes(FForm, FOut);
    for (int I = 0; I < FForm->ComponentCount(); ++I) {
        auto* C = DynamicCast<TControl>(FForm->Components(I));
        if (!C) continue;
        std::string Name = StringToUTF8(C->Name());
        DumpControl(FOut, Name, C);
        // A frame's own controls follow it under a joined name, such as "Frame1.Button1". This
        // goes one level down: a frame inside a frame gets its line, but its contents do not.
        if (C->Is<TFrame>())
            for (int J = 0; J < C->ComponentCount(); ++J)
                if (auto* D = DynamicCast<TControl>(C->Components(J)))
                    DumpControl(FOut, Name + "." + StringToUTF8(D->Name()), D);
    }
    FOut.flush();
}
