// TScalvane keeps a form's layout proportional to its design-time client size.
//
// Dropped on a form, the component records every control of the form (and of the
// frames on it) once the form is loaded, corrects fonts and geometry when the
// screen's pixels per inch differ from those at design time, and from then on
// moves, sizes and re-fonts every recorded control from its record whenever the
// form's client area changes size. It also keeps the form between size limits,
// gives it a start size and one of nine places on the work area, and raises
// OnExitResize after every size change it has handled.
//
//   engine/   the records of the controls, load-time capture, the rescale pass,
//             controls added and removed at run time
//   window/   the unit's start and end, the instance list, the replacement window
//             procedure and the thread hook that bring the form's messages here;
//             the first show, the size limits and the resize end; the work area,
//             the taskbar and the placement of the form
//   surface/  construction and destruction, the property setters, the name lists,
//             and the design metrics the component keeps in the form file
#pragma once

#include "component/engine/TCtrlIndex.h"
#include "rtl/TList.h"
#include "rtl/TStringList.h"
#include "vcl/classes/TComponent.h"
#include "vcl/graphics/TFont.h"
#include "win/Windows.h"

#include <cstdint>

class TControl;
class TCustomForm;
class TReader;
class TWriter;

// The record of one managed control: its geometry at a scale of exactly 1.0 and a
// copy of its font, so that every rescale starts from here and rounding never
// accumulates over a series of resizes.
struct TCtrlInfo {
    String Name;
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t OldLeft = 0;
    int32_t OldTop = 0;
    int32_t OldWidth = 0;
    int32_t OldHeight = 0;
    int32_t OldFontSize = 0;
    TFont* Font = nullptr; // owned; present when the control's class publishes "Font"
    bool ParentFont = false;
    bool OrgParentFont = false;
    String ParentName; // the owning frame's name, for controls inside frames
    int32_t ChildCtlCnt = 0;
};
using PCtrlInfo = TCtrlInfo*;
extern const TTypeInfo TypeInfoTCtrlInfo;
extern const TTypeInfo TypeInfoPCtrlInfo;

enum TResizeFormPos : uint8_t {
    rpDefault,
    rpTopLeft,
    rpTopCenter,
    rpTopRight,
    rpMiddleLeft,
    rpMiddleCenter,
    rpMiddleRight,
    rpBottomLeft,
    rpBottomCenter,
    rpBottomRight
};
extern const TTypeInfo TypeInfoTResizeFormPos;

using TExitResizeEvent = TEvent<TObject*, double, double>;
const TTypeInfo& TypeInfoTExitResizeEvent();

// The class's type information, as a property of its type would refer to it.
extern const TTypeInfo TypeInfoTScalvane;

class TScalvane : public TComponent {
    VCL_DECLARE_CLASS(TScalvane, TComponent)
public:
    explicit TScalvane(TComponent* AOwner);
    ~TScalvane() override;

    // Registers controls created after loading; unnamed ones get a name first.
    void DynamicAdd();
    // Drops the records of controls that the form, or their frame, no longer owns.
    void DynamicDelete();

    TResizeFormPos FormPos() const { return FFormPos; }
    void SetFormPos(TResizeFormPos Value);
    int32_t FormWidth() const { return FFormWidth; }
    void SetFormWidth(int32_t Value);
    int32_t FormHeight() const { return FFormHeight; }
    void SetFormHeight(int32_t Value);
    int32_t FormMaxWidth() const { return FFormMaxWidth; }
    void SetFormMaxWidth(int32_t Value);
    int32_t FormMaxHeight() const { return FFormMaxHeight; }
    void SetFormMaxHeight(int32_t Value);
    int32_t FormMinWidth() const { return FFormMinWidth; }
    void SetFormMinWidth(int32_t Value);
    int32_t FormMinHeight() const { return FFormMinHeight; }
    void SetFormMinHeight(int32_t Value);
    bool ResizeFont() const { return FResizeFont; }
    void SetResizeFont(bool Value);
    const String& NoResizeFntCtl() const { return FNoResizeFntCtl; }
    void SetNoResizeFntCtl(const String& Value);
    const String& NoResizeCtl() const { return FNoResizeCtl; }
    void SetNoResizeCtl(const String& Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool ValidTaskbar() const { return FValidTaskbar; }
    void SetValidTaskbar(bool Value);
    const TExitResizeEvent& OnExitResize() const { return FOnExitResize; }
    void SetOnExitResize(TExitResizeEvent Value) { FOnExitResize = Value; }

protected:
    void DefineProperties(TFiler& Filer) override;
    void Loaded() override;

private:
    friend class TScalvaneInsight; // tests read the private state through it
    friend class TScalvaneBench;   // benchmarks time the plain scans against the indexes
    friend TScalvane* FindInstance(HWND Wnd);
    friend void ListInstance(TScalvane* Instance);
    friend void UnlistInstance(TScalvane* Instance);
    friend void ReindexInstances();
    friend void ScalvaneFinalization();
    friend LRESULT CALLBACK FormWndProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
    friend LRESULT CALLBACK CallWndHookProc(int Code, WPARAM WParam, LPARAM LParam);
    friend void DispatchFormMessage(TScalvane* Instance, HWND Wnd, UINT Msg, WPARAM WParam,
                                    LPARAM LParam, bool HookPath);

    bool Designing() const { return ComponentState().Contains(csDesigning); }
    TCustomForm* OwnerForm() const;

    // engine/
    static void DisposeCtrlInfo(PCtrlInfo Info);
    int IndexOfCtrl(const String& Name) const;
    int IndexOfChildCtrl(const String& ParentName, const String& Name) const;
    // Appends a record to FCtrls or FChildCtrls and to that list's index.
    void FileCtrlInfo(TList* List, PCtrlInfo Info);
    static void GetFontSetting(TFont*& Font, TComponent* Component);
    PCtrlInfo CaptureCtrlInfo(TControl* Control, double Rx, const String& ParentName,
                              int32_t ChildCount);
    void RescaleControls(HWND Wnd, unsigned ClientWidth, unsigned ClientHeight, double& XScale,
                         double& YScale);
    void PlaceControl(TControl* Control, PCtrlInfo Info, double Sx, double Sy, double Sf);
    void SwitchParentFont(bool Before, PCtrlInfo Info, TControl* Control);
    void SyncControlRecords();
    void AddNewControls(int32_t Count, int32_t Sum);
    void DeleteMissingControls(int32_t Count, int32_t Sum);
    void AddCtrlInfo(TControl* Control, const String& ParentName, int32_t ChildCount);
    bool IsNoResizeCtl(const String& Name) const { return FNoResizeCtls->IndexOf(Name) >= 0; }
    bool IsNoResizeFntCtl(const String& Name) const { return FNoResizeFntCtls->IndexOf(Name) >= 0; }

    // window/
    void StartInterception();
    void StopInterception();
    void AcquireHookAtCreate();
    void ReleaseHook();
    void ResizeEnd(HWND Wnd, double XScale, double YScale);
    // Sizes count only in pairs: a width without its height sets nothing.
    bool StartSizeSet() const { return FFormWidth > 0 && FFormHeight > 0; }
    bool MaxSizeSet() const { return FFormMaxWidth > 0 && FFormMaxHeight > 0; }
    bool MinSizeSet() const { return FFormMinWidth > 0 && FFormMinHeight > 0; }
    bool InMDIException() const;
    void FirstShow(HWND Wnd, bool HookPath);
    void LimitMaxInfo(HWND Wnd, MINMAXINFO& Info, bool HookPath);
    void LimitDragRect(RECT& Rect) const;
    void KeepZoomedInWorkArea(HWND Wnd);
    void CheckScreenChange(HWND Wnd);

    // surface/
    void SetNoResizeFntCtls();
    void SetNoResizeCtls();
    void ReadDesignFrmW(TReader& Reader);
    void ReadDesignFrmH(TReader& Reader);
    void ReadDesignDpiW(TReader& Reader);
    void ReadDesignDpiH(TReader& Reader);
    void WriteDesignFrmW(TWriter& Writer);
    void WriteDesignFrmH(TWriter& Writer);
    void WriteDesignDpiW(TWriter& Writer);
    void WriteDesignDpiH(TWriter& Writer);
    bool CheckJapan() const;

    String FOwnerFormName;
    int32_t FOwnerWidth = 0;
    int32_t FOwnerHeight = 0;
    HWND FOwnerHandle = nullptr;
    TFont* FOwnerFont = nullptr;
    TList* FCtrls = nullptr;
    void* FSelfPointer = nullptr;
    TStringList* FNoResizeFntCtls = nullptr;
    TStringList* FNoResizeCtls = nullptr;
    int32_t FAddCnt = 0;
    double FPrevScaleX = 0;
    double FPrevScaleY = 0;
    double FPrevScaleF = 0;
    int32_t FDesignFrmW = 0;
    int32_t FDesignFrmH = 0;
    int32_t FDesignDpiW = 0;
    int32_t FDesignDpiH = 0;
    int32_t FRunDpiW = 0;
    int32_t FRunDpiH = 0;
    bool FIsResized = false;
    TResizeFormPos FFormPos = rpDefault;
    int32_t FFormWidth = 0;
    int32_t FFormHeight = 0;
    int32_t FFormMaxWidth = 0;
    int32_t FFormMaxHeight = 0;
    int32_t FFormMinWidth = 0;
    int32_t FFormMinHeight = 0;
    bool FResizeFont = true;
    String FNoResizeFntCtl;
    String FNoResizeCtl;
    int32_t FCtlCnt = 0;
    TExitResizeEvent FOnExitResize;
    bool FEnabled = true;
    bool FValidTaskbar = true;
    LONG_PTR lpPrevWndProc = 0;
    TList* FChildCtrls = nullptr;
    int32_t FChildCtlCnt = 0;
    // The first record of each name in FCtrls and in FChildCtrls, kept in step with
    // every append and every pack.
    TCtrlIndex FCtrlIndex;
    TCtrlIndex FChildIndex;
    bool FLinearLookups = false; // the plain scans instead, for comparison
    // The resize ends under way, innermost first: the OnExitResize handler may free
    // the instance, and each of them must then stop touching it.
    struct TResizeEndFrame {
        bool Alive = true;
        TResizeEndFrame* Outer = nullptr;
    };
    TResizeEndFrame* FResizeEnds = nullptr;
};
