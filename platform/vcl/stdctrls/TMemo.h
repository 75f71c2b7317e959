// A text box of many lines, held in Lines; the control's text is all of them.
#pragma once

#include "vcl/classes/TStrings.h"
#include "vcl/controls/TAlignment.h"
#include "vcl/controls/TWinControl.h"

#include <memory>

// Holds a memo's content as a list of lines that it owns, along with its display and input
// settings. Edits to the list reach the control's text through LinesChanged, and edits to the text
// reach the list through TextChanged. The settings' setters only store their values.
class TMemo : public TWinControl {
    VCL_DECLARE_CLASS(TMemo, TWinControl)
public:
    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value) { FAlignment = Value; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value) { FBorderStyle = Value; }
    // The memo keeps ownership; changing the returned list changes the memo's text.
    TStrings* Lines() const { return FLines.get(); }
    // Assigns into the existing list instead of replacing it, so the change handler set in the
    // constructor stays attached.
    void SetLines(TStrings* Value) { FLines->Assign(Value); }
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int Value) { FMaxLength = Value; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle Value) { FScrollBars = Value; }
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool Value) { FWantReturns = Value; }
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool Value) { FWantTabs = Value; }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value) { FWordWrap = Value; }
    const TNotifyEvent& OnChange() const { return FOnChange; }
    void SetOnChange(TNotifyEvent Value) { FOnChange = Value; }

protected:
    void TextChanged() override;

private:
    // Lines and text are one content; each follows the other's changes.
    void LinesChanged();
    // True while one side is being copied to the other; both change methods return early then,
    // which prevents endless mutual updates.
    bool FSyncing = false;
    TAlignment FAlignment = taLeftJustify;
    TBorderStyle FBorderStyle = bsSingle;
    std::unique_ptr<TStrings> FLines;
    int FMaxLength = 0;
    bool FReadOnly = false;
    TScrollStyle FScrollBars = ssNone;
    bool FWantReturns = true;
    bool FWantTabs = false;
    bool FWordWrap = true;
    TNotifyEvent FOnChange;
    // These three have no accessors here; StaticClass publishes the fields directly.
    TNotifyEvent FOnDblClick;
    TNotifyEvent FOnEnter;
    TNotifyEvent FOnExit;
};
