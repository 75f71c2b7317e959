/*
 * Supplies the class data from which the form text creates the soak's form and frame, binding
 * component fields and the resize event by name. The form also records each resize end and each
 * message, which TSoak then checks.
 */
#include "TSoakForm.h"
#include "TSoakFrame.h"

#include "vcl/classes/TClassBuilder.h"

TMetaClass& TSoakForm::StaticClass() {
    static TMetaClass M(_D("TSoakForm"), &TForm::StaticClass(), &CreateComponent<TSoakForm>);
    static const bool Filled = (TClassBuilder<TSoakForm>(M)
                                    .Field(_D("Scalvane1"), &TSoakForm::Scalvane1)
                                    .Field(_D("Scalvane2"), &TSoakForm::Scalvane2)
                                    .Method<&TSoakForm::ExitResize>(_D("ExitResize")),
                                true);
    (void)Filled;
    return M;
}

TMetaClass& TSoakFrame::StaticClass() {
    static TMetaClass M(_D("TSoakFrame"), &TFrame::StaticClass(), &CreateComponent<TSoakFrame>);
    return M;
}

void TSoakForm::ExitResize(TObject* Sender, double XScale, double YScale) {
    ExitSender = Sender;
    ExitX = XScale;
    ExitY = YScale;
    ++Exits;
    if (Armed) {
        // Armed is emptied before the call, so the action runs once even if it throws or sets off
        // another resize.
        auto Action = std::move(Armed);
        Armed = nullptr;
        Action();
    }
}

LRESULT TSoakForm::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    Received.push_back({nullptr, Msg, WParam, LParam});
    return TForm::WndProc(Msg, WParam, LParam);
}
