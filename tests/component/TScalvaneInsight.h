// Reads (and, where a test needs it, reaches into) the private state of a
// TScalvane: its records, name lists, factors, metrics and interception state.
#pragma once

#include "component/Scalvane.h"

#include <array>
#include <vector>

class TScalvaneInsight {
public:
    explicit TScalvaneInsight(TScalvane* S) : FS(*S) {}

    // The record lists in their order, empty slots included; empty without the list.
    std::vector<PCtrlInfo> Ctrls() const { return Records(FS.FCtrls); }
    std::vector<PCtrlInfo> ChildCtrls() const { return Records(FS.FChildCtrls); }
    // The first record of that name (of that frame), or nullptr.
    PCtrlInfo Ctrl(const String& Name) const {
        for (PCtrlInfo R : Ctrls())
            if (R && R->Name == Name) return R;
        return nullptr;
    }
    PCtrlInfo ChildCtrl(const String& ParentName, const String& Name) const {
        for (PCtrlInfo R : ChildCtrls())
            if (R && R->ParentName == ParentName && R->Name == Name) return R;
        return nullptr;
    }

    // The component's own lookups, through its indexes.
    int IndexOfCtrl(const String& Name) const { return FS.IndexOfCtrl(Name); }
    int IndexOfChildCtrl(const String& ParentName, const String& Name) const {
        return FS.IndexOfChildCtrl(ParentName, Name);
    }

    bool HasRecordLists() const { return FS.FCtrls && FS.FChildCtrls; }
    bool HasNameLists() const { return FS.FNoResizeCtls && FS.FNoResizeFntCtls; }
    std::vector<String> NoResizeCtls() const { return Names(FS.FNoResizeCtls); }
    std::vector<String> NoResizeFntCtls() const { return Names(FS.FNoResizeFntCtls); }
    TStringList* NoResizeCtlList() const { return FS.FNoResizeCtls; }

    double PrevScaleX() const { return FS.FPrevScaleX; }
    double PrevScaleY() const { return FS.FPrevScaleY; }
    double PrevScaleF() const { return FS.FPrevScaleF; }
    int32_t OwnerWidth() const { return FS.FOwnerWidth; }
    int32_t OwnerHeight() const { return FS.FOwnerHeight; }
    int32_t DesignFrmW() const { return FS.FDesignFrmW; }
    int32_t DesignFrmH() const { return FS.FDesignFrmH; }
    int32_t DesignDpiW() const { return FS.FDesignDpiW; }
    int32_t DesignDpiH() const { return FS.FDesignDpiH; }
    int32_t RunDpiW() const { return FS.FRunDpiW; }
    int32_t RunDpiH() const { return FS.FRunDpiH; }
    int32_t CtlCnt() const { return FS.FCtlCnt; }
    int32_t ChildCtlCnt() const { return FS.FChildCtlCnt; }
    int32_t AddCnt() const { return FS.FAddCnt; }
    TFont* OwnerFont() const { return FS.FOwnerFont; }
    const String& OwnerFormName() const { return FS.FOwnerFormName; }
    void* SelfPointer() const { return FS.FSelfPointer; }
    HWND OwnerHandle() const { return FS.FOwnerHandle; }
    LONG_PTR PrevWndProc() const { return FS.lpPrevWndProc; }
    bool IsResized() const { return FS.FIsResized; }

private:
    static std::vector<PCtrlInfo> Records(const TList* L) {
        std::vector<PCtrlInfo> R;
        for (int I = 0; L && I < L->Count(); ++I)
            R.push_back(static_cast<PCtrlInfo>(L->Items(I)));
        return R;
    }
    static std::vector<String> Names(const TStringList* L) {
        std::vector<String> R;
        for (int I = 0; L && I < L->Count(); ++I)
            R.push_back(L->Strings(I));
        return R;
    }
    TScalvane& FS;
};

// A control's place and size, and a record's reference and last applied values,
// in the order Left, Top, Width, Height.
using TBounds = std::array<int, 4>;
inline TBounds Reference(const TCtrlInfo& R) {
    return {R.Left, R.Top, R.Width, R.Height};
}
inline TBounds Applied(const TCtrlInfo& R) {
    return {R.OldLeft, R.OldTop, R.OldWidth, R.OldHeight};
}
