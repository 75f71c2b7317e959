// Reaches into a TScalvane for what the benchmarks time on their own: the rescale
// pass, the load-time capture, and the plain scans kept as the reference.
#pragma once

#include "component/Scalvane.h"

#include <vector>

class TControl;

class TScalvaneBench {
public:
    explicit TScalvaneBench(TScalvane* S) : FS(*S) {}

    void Rescale(HWND Wnd, unsigned ClientWidth, unsigned ClientHeight) {
        double XScale, YScale;
        FS.RescaleControls(Wnd, ClientWidth, ClientHeight, XScale, YScale);
    }
    void SetLinearLookups(bool Value) { FS.FLinearLookups = Value; }
    // The controls with a record in FCtrls, in record order.
    std::vector<TControl*> RecordedControls() const;
    bool IsFontScaled(TControl* Control) const;
    // Undoes the capture so that Loaded can run again: records freed, the instance
    // unlisted and the form's procedure given back.
    void ForgetCapture();
    void Loaded() { FS.Loaded(); }
    // One record with its font copy, made and freed as the capture does.
    PCtrlInfo Capture(TControl* Control) { return FS.CaptureCtrlInfo(Control, 1.0, String(), 0); }
    static void Dispose(PCtrlInfo Info) { TScalvane::DisposeCtrlInfo(Info); }
    // The form's own procedure, which FormWndProc passes every message on to.
    WNDPROC PrevWndProc() const { return reinterpret_cast<WNDPROC>(FS.lpPrevWndProc); }

private:
    TScalvane& FS;
};
