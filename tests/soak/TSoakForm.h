// The form the soak drives: fields for two components, a handler of OnExitResize
// that records the factors and can run one armed action, and its own window
// procedure, which records every message that reaches it.
#pragma once

#include "component/Scalvane.h"
#include "vcl/forms/TForm.h"
#include "win/TMessageRecord.h"

#include <functional>
#include <vector>

class TSoakForm : public TForm {
    VCL_DECLARE_CLASS(TSoakForm, TForm)
public:
    explicit TSoakForm(TComponent* AOwner) : TForm(AOwner) {}

    TScalvane* Scalvane1 = nullptr;
    TScalvane* Scalvane2 = nullptr;

    // The last OnExitResize: its sender and factors, and how many there were.
    TObject* ExitSender = nullptr;
    double ExitX = 1.0, ExitY = 1.0;
    int Exits = 0;
    // Runs once, inside the next OnExitResize.
    std::function<void()> Armed;
    std::vector<TMessageRecord> Received;

    void ExitResize(TObject* Sender, double XScale, double YScale);

protected:
    LRESULT WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
};
