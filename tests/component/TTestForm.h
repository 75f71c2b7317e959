// The form the tests load: fields for two components, a published handler for
// OnExitResize, and its own window procedure, which records what reaches it.
#pragma once

#include "component/Scalvane.h"
#include "vcl/forms/TForm.h"

#include <functional>
#include <vector>

// The form's own answer to this message shows that its procedure was reached.
constexpr UINT WM_TESTPING = WM_USER + 1;
constexpr LRESULT TestPingAnswer = 42;

class TTestForm : public TForm {
    VCL_DECLARE_CLASS(TTestForm, TForm)
public:
    explicit TTestForm(TComponent* AOwner) : TForm(AOwner) {}

    TScalvane* Scalvane1 = nullptr;
    TScalvane* Scalvane2 = nullptr;

    struct TExit {
        TObject* Sender;
        double XScale;
        double YScale;
        int SizesSeenByForm; // WM_SIZE messages the form's procedure had had by then
    };
    std::vector<TExit> Exits;
    // Runs inside the handler, after the call is recorded.
    std::function<void()> OnExit;
    std::vector<UINT> Received;
    // The form's own WM_SIZE handling, after the library's (as an OnResize would run).
    std::function<void()> OnSize;

    void ExitResize(TObject* Sender, double XScale, double YScale);
    int SizesReceived() const;

protected:
    LRESULT WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
};
