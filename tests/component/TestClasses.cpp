// The published parts of the test classes, and the test form's own handling.
#include "TBareForm.h"
#include "TBoxCtl.h"
#include "TCompoundCtl.h"
#include "TEditCtl.h"
#include "TFontCtl.h"
#include "TPlainCtl.h"
#include "TTestForm.h"
#include "TTestFrame.h"
#include "vcl/classes/TClassBuilder.h"

#include <algorithm>

// Builds the metaclasses of the test classes on first use and gives the test form its recording of
// messages and events. A metaclass is a static inside StaticClass that refers to its parent's, so
// the parent's is built first, and it carries the function that creates the component. Where a
// class publishes something, a second static fills the metaclass once. In the form, WndProc feeds
// Received, and ExitResize later counts the sizes in it.
TMetaClass& TFontCtl::StaticClass() {
    static TMetaClass M(_D("TFontCtl"), &TGraphicControl::StaticClass(),
                        &CreateComponent<TFontCtl>);
    static const bool Filled =
        (TClassBuilder<TFontCtl>(M)
             .Str(_D("Caption"), &TFontCtl::Caption, &TFontCtl::SetCaption)
             .Obj<TFont>(_D("Font"), &TFontCtl::Font, &TFontCtl::SetFont)
             .Stored(&TFontCtl::IsFontStored)
             .Bool(_D("ParentFont"), &TFontCtl::ParentFont, &TFontCtl::SetParentFont, true),
         true);
    (void)Filled;
    return M;
}

TMetaClass& TPlainCtl::StaticClass() {
    static TMetaClass M(_D("TPlainCtl"), &TGraphicControl::StaticClass(),
                        &CreateComponent<TPlainCtl>);
    return M;
}

TMetaClass& TEditCtl::StaticClass() {
    static TMetaClass M(_D("TEditCtl"), &TWinControl::StaticClass(), &CreateComponent<TEditCtl>);
    // The comma expression runs the builder chain for its effect and yields true. As the
    // initializer of a static it runs on the first call only; a plain statement would add the
    // properties again on later calls. It has to stand after M, which it fills.
    static const bool Filled =
        (TClassBuilder<TEditCtl>(M)
             .Str(_D("Text"), &TEditCtl::Text, &TEditCtl::SetText)
             .Obj<TFont>(_D("Font"), &TEditCtl::Font, &TEditCtl::SetFont)
             .Stored(&TEditCtl::IsFontStored)
             .Bool(_D("ParentFont"), &TEditCtl::ParentFont, &TEditCtl::SetParentFont, true),
         true);
    (void)Filled;
    return M;
}

TMetaClass& TBoxCtl::StaticClass() {
    static TMetaClass M(_D("TBoxCtl"), &TWinControl::StaticClass(), &CreateComponent<TBoxCtl>);
    static const bool Filled =
        (TClassBuilder<TBoxCtl>(M)
             .Str(_D("Caption"), &TBoxCtl::Caption, &TBoxCtl::SetCaption)
             .Obj<TFont>(_D("Font"), &TBoxCtl::Font, &TBoxCtl::SetFont)
             .Stored(&TBoxCtl::IsFontStored)
             .Bool(_D("ParentFont"), &TBoxCtl::ParentFont, &TBoxCtl::SetParentFont, true),
         true);
    (void)Filled;
    return M;
}

TMetaClass& TCompoundCtl::StaticClass() {
    static TMetaClass M(_D("TCompoundCtl"), &TGraphicControl::StaticClass(),
                        &CreateComponent<TCompoundCtl>);
    return M;
}

TMetaClass& TTestFrame::StaticClass() {
    static TMetaClass M(_D("TTestFrame"), &TFrame::StaticClass(), &CreateComponent<TTestFrame>);
    return M;
}

TMetaClass& TBareForm::StaticClass() {
    static TMetaClass M(_D("TBareForm"), &TForm::StaticClass(), &CreateComponent<TBareForm>);
    return M;
}

TMetaClass& TTestForm::StaticClass() {
    static TMetaClass M(_D("TTestForm"), &TForm::StaticClass(), &CreateComponent<TTestForm>);
    // Field ties a component's name in the form file to the member the tests read, and Method lets
    // the file name ExitResize as an event handler.
    static const bool Filled = (TClassBuilder<TTestForm>(M)
                                    .Field(_D("Scalvane1"), &TTestForm::Scalvane1)
                                    .Field(_D("Scalvane2"), &TTestForm::Scalvane2)
                                    .Method<&TTestForm::ExitResize>(_D("ExitResize")),
                                true);
    (void)Filled;
    return M;
}

void TTestForm::ExitResize(TObject* Sender, double XScale, double YScale) {
    // Stored before OnExit runs, so the callback finds its own call in Exits, and sizes it causes
    // are not counted in this entry.
    Exits.push_back({Sender, XScale, YScale, SizesReceived()});
    if (OnExit) OnExit();
}

int TTestForm::SizesReceived() const {
    // Counts from the first message on, including sizes sent before the form is shown, so tests
    // should compare differences or know the start.
    return static_cast<int>(std::count(Received.begin(), Received.end(), WM_SIZE));
}

LRESULT TTestForm::WndProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // Recorded ahead of any handling, so messages sent while this one is handled stand after it in
    // the list.
    Received.push_back(Msg);
    // Answered without the library, so 42 can only come from this procedure.
    if (Msg == WM_TESTPING) return TestPingAnswer;
    const LRESULT Result = TForm::WndProc(Msg, WParam, LParam);
    // Runs after the library's handling, so the callback sees the form with its new size.
    if (Msg == WM_SIZE && OnSize) OnSize();
    return Result;
}
