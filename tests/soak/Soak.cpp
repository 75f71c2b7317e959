// soak: drives a form with the component and frames through random actions and
// checks after each one that nothing was lost or misplaced:
//   every recorded control sits where its record and the last factors put it
//   (exactly, when both factors are 1), with a font of at least 1;
//   the window keeps within its limits after the user sized it;
//   the form's own window procedure received every message sent to its window.
// soak --actions N --seed S prints "N actions, V violations"; status 0 only for V = 0.
// --second-component puts two components on some of the forms; --trace names
// each action on stderr.
#include "TSoakForm.h"
#include "TSoakFrame.h"
#include "component/TScalvaneInsight.h"

#include "component/window/ScalvaneUnit.h"
#include "rtl/Exception.h"
#include "vcl/classes/ClassRegistry.h"
#include "vcl/classes/ReadComponentRes.h"
#include "vcl/extctrls/TPanel.h"
#include "vcl/extctrls/TShape.h"
#include "vcl/forms/TApplication.h"
#include "vcl/stdctrls/TButton.h"
#include "win/Desktop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// Messages and values for the check of what the form's procedure received.
bool SameMessage(const TMessageRecord& A, const TMessageRecord& B) {
    // The window field is left out because TSoakForm::WndProc records it as null.
    return A.Msg == B.Msg && A.WParam == B.WParam && A.LParam == B.LParam;
}
// Pads to at least four digits, so 5 gives 0005, while a larger value keeps all its digits; the
// buffer has room for any 32-bit value.
std::string ToHex(unsigned V) {
    char Buffer[16];
    std::snprintf(Buffer, sizeof Buffer, "%04X", V);
    return Buffer;
}
// Orders by the same three fields that SameMessage compares, so two records are equivalent here
// exactly when they are equal there. CheckMessages needs both to agree.
bool MessageBefore(const TMessageRecord& A, const TMessageRecord& B) {
    if (A.Msg != B.Msg) return A.Msg < B.Msg;
    if (A.WParam != B.WParam) return A.WParam < B.WParam;
    return A.LParam < B.LParam;
}

// Other programs' subclasses of the form's window, chained after the component's:
// each slot its own procedure, passing everything to the one it replaced.
constexpr int SubclassSlots = 8;
// Global because a window procedure gets no object pointer. An entry counts only while its index
// is below FSubclasses; FreeForm resets that count and leaves the old values to be overwritten.
LONG_PTR SubclassPrev[SubclassSlots];

// The slot is a template argument so that each slot has a function address of its own. One shared
// function could not tell at which level of the chain it was entered.
template <int Slot>
LRESULT CALLBACK SubclassProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    return CallWindowProcW(reinterpret_cast<WNDPROC>(SubclassPrev[Slot]), Wnd, Msg, WParam, LParam);
}
// Expands the sequence 0 to 7 into SubclassProc<0> to SubclassProc<7>, so an index into the table
// is also the slot in SubclassPrev.
template <int... Slot>
constexpr std::array<WNDPROC, SubclassSlots>
MakeSubclassProcs(std::integer_sequence<int, Slot...>) {
    return {&SubclassProc<Slot>...};
}
constexpr std::array<WNDPROC, SubclassSlots> SubclassProcs =
    MakeSubclassProcs(std::make_integer_sequence<int, SubclassSlots>());

// RandomNames picks from these. Controls get renamed and freed, so a list built from them may name
// something that no longer exists.
const char* const FixedNames[] = {"Panel1", "Button1",  "CheckBox1",   "Shape1",    "Button2",
                                  "Frame1", "SoakForm", "FrameButton", "FramePanel"};

// Owns one form at a time and alternates Step, which does one random action, with Check, which
// compares the outcome with the component's records. Choices are drawn from the one generator, so
// adding or removing a draw changes everything that follows for a given seed.
class TSoak {
public:
    TSoak(uint64_t Seed, bool SecondComponent, bool Trace)
        : FRandom(Seed), FSecondComponent(SecondComponent), FTrace(Trace) {}
    // Run has already freed the form when it returns normally; this covers an exception that
    // leaves Run.
    ~TSoak() { FreeForm(); }

    int Run(long Actions) {
        // A handler armed to fail raises FExpectedErrors just before it throws, and each exception
        // arriving here uses one up. With none left, the exception counts as a violation.
        Application->SetOnException([this](const std::exception& E) {
            if (FExpectedErrors > 0)
                --FExpectedErrors;
            else
                Violation(std::string("exception reached the application: ") + E.what());
        });
        NewForm();
        for (FAction = 1; FAction <= Actions; ++FAction) {
            Step();
            // The name is printed after Step, which sets it, and before Check, so that violations
            // found by Check follow the name of their action.
            if (FTrace) std::fprintf(stderr, "%ld %s\n", FAction, FLastAction);
            Check();
        }
        // Comes before the totals are printed, since FreeForm compares the messages once more and
        // may add a violation. FAction is then one past the last action.
        FreeForm();
        // The installed lambda captures this object, so it must not outlive it.
        Application->SetOnException(nullptr);
        std::printf("%ld actions, %ld violations\n", Actions, FViolations);
        return FViolations == 0 ? 0 : 1;
    }

private:
    // Gives 0 to Count - 1. Count must be above 0, so callers picking from a list test it for
    // emptiness first.
    int Pick(int Count) { return static_cast<int>(FRandom() % static_cast<uint64_t>(Count)); }
    // Both ends are included: Between(1, 4) is 1 + Pick(4), which gives 1 to 4.
    int Between(int Low, int High) { return Low + Pick(High - Low + 1); }
    bool Chance(int Percent) { return Pick(100) < Percent; }

    // Every violation is counted, but only the first 20 are printed, so the total can exceed the
    // lines shown.
    void Violation(const std::string& What) {
        if (++FViolations <= 20)
            std::fprintf(stderr, "action %ld (%s): %s\n", FAction, FLastAction, What.c_str());
    }

    // --- the form ---

    std::string FormText(int Dpi, bool Two) const {
        // The design size repeats the form's client size below and the "design size" action;
        // change the three together. ExitResize is found by the name that TSoakForm::StaticClass
        // registers.
        auto Component = [&](const char* Name) {
            return std::string("  object ") + Name +
                   ": TScalvane\n    OnExitResize = ExitResize\n    DesignFrmW = 400\n"
                   "    DesignFrmH = 300\n    DesignDpiW = " +
                   std::to_string(Dpi) + "\n    DesignDpiH = " + std::to_string(Dpi) + "\n  end\n";
        };
        // The layout covers special cases: CheckBox1 has a Left of 0, which CheckControl treats
        // separately, Button2 has its own font, and Frame1 has children that it owns itself, so
        // they are checked through the frame.
        return "object SoakForm: TSoakForm\n  Left = 100\n  Top = 80\n  BorderStyle = bsSizeable\n"
               "  ClientWidth = 400\n  ClientHeight = 300\n" +
               Component("Scalvane1") + (Two ? Component("Scalvane2") : "") +
               "  object Panel1: TPanel\n    Left = 8\n    Top = 8\n    Width = 185\n"
               "    Height = 121\n"
               "    object Button1: TButton\n      Left = 8\n      Top = 8\n      Width = 75\n"
               "      Height = 25\n    end\n"
               "    object CheckBox1: TCheckBox\n      Left = 0\n      Top = 40\n      Width = 97\n"
               "      Height = 17\n    end\n  end\n"
               "  object Shape1: TShape\n    Left = 200\n    Top = 8\n    Width = 65\n"
               "    Height = 65\n  end\n"
               "  object Button2: TButton\n    Left = 200\n    Top = 80\n    Width = 75\n"
               "    Height = 25\n    Font.Height = -16\n    ParentFont = False\n  end\n"
               "  inline Frame1: TSoakFrame\n    Left = 8\n    Top = 140\n    Width = 320\n"
               "    Height = 120\n"
               "    object FrameButton: TButton\n      Left = 8\n      Top = 8\n      Width = 75\n"
               "      Height = 25\n    end\n"
               "    object FramePanel: TPanel\n      Left = 100\n      Top = 8\n      Width = 100\n"
               "      Height = 60\n    end\n  end\nend\n";
    }

    void NewForm() {
        FreeForm();
        // The version decides the path: the hook on 4.0 and 4.10, the procedure on 10.0.
        static const int Versions[][2] = {{10, 0}, {10, 0}, {4, 0}, {4, 10}};
        // 10.0 is listed twice, so it is used for about half of the forms.
        const int* V = Versions[Pick(4)];
        // The simulated desktop and the library's own version variables must agree, and both are
        // set before the form is read.
        Desktop::Get().SetVersion(V[0], V[1]);
        OSMajorVersion = V[0];
        OSMinorVersion = V[1];
        // Either the present screen resolution or 96. On a screen at 144 the form is designed for
        // 144 or for 96, so both equal and differing resolutions occur.
        const int Dpi = Chance(50) ? Desktop::Get().PixelsPerInchY() : 96;
        FForm = dynamic_cast<TSoakForm*>(ReadComponentFromFormFile(
            FormText(Dpi, FSecondComponent && Chance(25)), _D("Soak.dfm"), nullptr));
        // Everything after this uses FForm without a test, so there is no way to go on.
        if (!FForm) std::abort();
        FWnd = FForm->Handle();
        FForm->Show();
        // Drops what was logged while the window was created and shown, so that both logs start
        // the first action empty.
        ClearMessages();
    }

    void FreeForm() {
        if (!FForm) return;
        // Must precede the delete, because it reads the messages the form has recorded.
        CheckMessages();
        delete FForm;
        FForm = nullptr;
        // The subclasses went with the window, so the next form starts again at slot 0.
        FSubclasses = 0;
        FWnd = nullptr;
        // Calls the desktop directly, because the member ClearMessages also uses FForm, which is
        // null by now.
        Desktop::Get().ClearMessages();
    }

    // Both logs are emptied together; clearing one alone would make the next CheckMessages report
    // a difference.
    void ClearMessages() {
        Desktop::Get().ClearMessages();
        FForm->Received.clear();
    }

    // Goes by owner, not by parent: Button1 inside Panel1 is included, while the children of
    // Frame1 are not, as the frame owns them. The pointers hold only until a control is freed, so
    // callers fetch a fresh list.
    std::vector<TControl*> OwnedControls() const {
        std::vector<TControl*> R;
        for (int I = 0; I < FForm->ComponentCount(); ++I)
            if (auto* C = DynamicCast<TControl>(FForm->Components(I))) R.push_back(C);
        return R;
    }
    // Null fields are skipped, so the list may be empty and AnyComponent may return null; its
    // callers test for that.
    std::vector<TScalvane*> Components() const {
        std::vector<TScalvane*> R;
        for (TScalvane* S : {FForm->Scalvane1, FForm->Scalvane2})
            if (S) R.push_back(S);
        return R;
    }
    TScalvane* AnyComponent() {
        auto C = Components();
        return C.empty() ? nullptr : C[Pick(static_cast<int>(C.size()))];
    }
    // One counter serves all prefixes and is never reset, so a name made here does not come up
    // twice in a run.
    String NewName(const char* Prefix) { return UTF8ToString(Prefix + std::to_string(++FNames)); }
    // The width of the borders. MoveWindow takes the outer size, so this is added to the client
    // width wanted: a window 416 wide with a client area of 400 gives 16.
    int ClientToWindowWidth() const { return FForm->Width() - FForm->ClientWidth(); }
    int ClientToWindowHeight() const { return FForm->Height() - FForm->ClientHeight(); }

    // --- the actions ---

    void Step() {
        // Check compares this with the count after the action to see whether a resize pass ended
        // in between.
        FExitsBefore = FForm->Exits;
        // Cleared each time because only the sizing actions set these flags; a stale one would
        // make CheckLimits judge a window that was not sized.
        FSized = false;
        FDragged = false;
        try {
            RandomAction();
        } catch (const Exception&) {
            // A setter's refusal of a value, or a name already taken: the user's fault.
        } catch (const std::exception& E) {
            Violation(std::string("unexpected exception: ") + E.what());
        }
    }

    // Each of the 22 cases is equally likely, so an action with two labels comes up twice as
    // often. FLastAction is set before the action starts, so a violation raised in the middle of
    // it carries the right name.
    void RandomAction() {
        switch (Pick(22)) {
        case 0:
        case 1: {
            FLastAction = "drag";
            std::vector<POINT> Steps(Between(1, 4));
            for (POINT& P : Steps)
                P = {Between(-300, 300), Between(-300, 300)};
            // The edge is any of the eight sides and corners, whose constants run from WMSZ_LEFT
            // to WMSZ_BOTTOMRIGHT. If Drag returns false, both flags stay false and the limits are
            // not checked.
            FDragged = FSized =
                Desktop::Get().Drag(FWnd, Between(WMSZ_LEFT, WMSZ_BOTTOMRIGHT), Steps);
            break;
        }
        case 2:
        case 3: {
            FLastAction = "client size";
            // An empty client area is made more likely than the plain range would make it, since
            // factors near 0 are an edge case for positions and fonts.
            const int W = Chance(10) ? 0 : Between(0, 1200), H = Chance(10) ? 0 : Between(0, 900);
            MoveWindow(FWnd, FForm->Left(), FForm->Top(), W + ClientToWindowWidth(),
                       H + ClientToWindowHeight(), TRUE);
            // The limits are checked only for a window in its normal state, not for a minimized or
            // maximized one.
            FSized = !IsIconic(FWnd) && !IsZoomed(FWnd);
            break;
        }
        case 4:
            // Brings the client area back to 400 by 300, where the factors can be exactly 1 and
            // CheckControl then allows no rounding.
            FLastAction = "design size";
            MoveWindow(FWnd, FForm->Left(), FForm->Top(), 400 + ClientToWindowWidth(),
                       300 + ClientToWindowHeight(), TRUE);
            FSized = !IsIconic(FWnd) && !IsZoomed(FWnd);
            break;
        case 5: {
            static const int Commands[] = {SW_MAXIMIZE, SW_MINIMIZE, SW_RESTORE};
            const int Command = Commands[Pick(3)];
            FLastAction = Command == SW_MAXIMIZE   ? "maximize"
                          : Command == SW_MINIMIZE ? "minimize"
                                                   : "restore";
            ShowWindow(FWnd, Command);
            break;
        }
        case 6:
            FLastAction = "move";
            MoveWindow(FWnd, Between(-300, 2000), Between(-300, 1200), FForm->Width(),
                       FForm->Height(), TRUE);
            break;
        case 7:
            FLastAction = "FormPos";
            if (TScalvane* S = AnyComponent()) S->SetFormPos(static_cast<TResizeFormPos>(Pick(10)));
            break;
        case 8:
            FLastAction = "limits";
            if (TScalvane* S = AnyComponent()) ChangeLimits(S);
            break;
        case 9:
            FLastAction = "Enabled";
            if (TScalvane* S = AnyComponent()) S->SetEnabled(!S->Enabled());
            break;
        case 10:
            FLastAction = "name lists";
            if (TScalvane* S = AnyComponent()) {
                // An action replaces one of the two name lists and leaves the other, so the lists
                // can overlap.
                if (Chance(30)) S->SetResizeFont(!S->ResizeFont());
                if (Chance(50))
                    S->SetNoResizeCtl(RandomNames());
                else
                    S->SetNoResizeFntCtl(RandomNames());
            }
            break;
        case 11:
        case 12:
            FLastAction = "create control";
            CreateControl();
            break;
        case 13:
            FLastAction = "rename control";
            // CheckPlacement looks records up by the current name, so a renamed control is checked
            // only if its record is found under the new name.
            if (auto C = OwnedControls(); !C.empty())
                C[Pick(static_cast<int>(C.size()))]->SetName(NewName("Ren"));
            break;
        case 14:
            FLastAction = "free control";
            FreeControl();
            break;
        case 15:
            FLastAction = "create frame";
            CreateFrame();
            break;
        case 16:
            FLastAction = "screen";
            ChangeScreen();
            break;
        case 17:
            FLastAction = "subclass";
            ChangeSubclass();
            break;
        case 18:
            FLastAction = "arm OnExitResize";
            ArmHandler();
            break;
        case 19:
            FLastAction = "hide or show";
            FForm->SetVisible(!FForm->Visible());
            break;
        case 20:
            FLastAction = "free component";
            if (Chance(30))
                if (TScalvane* S = AnyComponent()) delete S;
            break;
        case 21:
            // A new form comes up about once in 220 actions, which gives each form time to gather
            // controls, subclasses and limits.
            if (Chance(10)) {
                FLastAction = "new form";
                NewForm();
            } else {
                FLastAction = "DynamicAdd/DynamicDelete";
                if (TScalvane* S = AnyComponent())
                    Chance(50) ? S->DynamicAdd() : S->DynamicDelete();
            }
            break;
        }
    }

    // Width and height are set in pairs, both positive or both 0, as CheckLimits uses a limit only
    // when both are above 0. Minimum and maximum are drawn independently, so a minimum of 700 may
    // be tried against a maximum of 150; if a setter throws, Step swallows it.
    void ChangeLimits(TScalvane* S) {
        switch (Pick(4)) {
        case 0:
            S->SetFormMaxWidth(Between(150, 1600));
            S->SetFormMaxHeight(Between(100, 1000));
            break;
        case 1:
            S->SetFormMaxWidth(0);
            S->SetFormMaxHeight(0);
            break;
        case 2:
            S->SetFormMinWidth(Between(100, 700));
            S->SetFormMinHeight(Between(80, 500));
            break;
        case 3:
            S->SetFormMinWidth(0);
            S->SetFormMinHeight(0);
            break;
        }
    }

    String RandomNames() {
        String R;
        // A separator goes before every name but the first, as in "Panel1;Shape1". With nine names
        // at 15 percent each, about one list in four is empty, which clears the property.
        for (const char* N : FixedNames)
            if (Chance(15)) R += (R.empty() ? String() : _D(";")) + UTF8ToString(N);
        return R;
    }

    // A control in a frame is owned by the frame, so CheckPlacement reaches it through the frame's
    // record. One in Panel1 is still owned by the form and is reached through OwnedControls.
    void CreateControl() {
        TComponent* Owner = FForm;
        TWinControl* Parent = FForm;
        auto Frames = FramesOnForm();
        if (!Frames.empty() && Chance(25))
            Owner = Parent = Frames[Pick(static_cast<int>(Frames.size()))];
        else if (auto* Panel = DynamicCast<TWinControl>(FForm->FindComponent(_D("Panel1")));
                 Panel && Chance(30))
            Parent = Panel;
        TControl* C = nullptr;
        switch (Pick(3)) {
        case 0:
            C = new TButton(Owner);
            break;
        case 1:
            C = new TPanel(Owner);
            break;
        default:
            C = new TShape(Owner);
            break;
        }
        // The others stay without a name, so nameless controls are exercised too.
        if (Chance(70)) C->SetName(NewName("Dyn"));
        C->SetParent(Parent);
        // Each range includes 0, so the special case for 0 in CheckControl comes up for new
        // controls as well.
        C->SetBounds(Between(0, 300), Between(0, 200), Between(0, 150), Between(0, 100));
        // In the other half of the cases no component is told about the new control.
        if (Chance(50))
            if (TScalvane* S = AnyComponent()) S->DynamicAdd();
    }

    // Freeing a container such as Panel1 also frees the controls inside it, so the list must not
    // be used again after the delete.
    void FreeControl() {
        auto C = OwnedControls();
        if (C.empty()) return;
        delete C[Pick(static_cast<int>(C.size()))];
        if (Chance(50))
            if (TScalvane* S = AnyComponent()) S->DynamicDelete();
    }

    std::vector<TSoakFrame*> FramesOnForm() const {
        std::vector<TSoakFrame*> R;
        for (TControl* C : OwnedControls())
            if (auto* F = DynamicCast<TSoakFrame>(C)) R.push_back(F);
        return R;
    }

    void CreateFrame() {
        auto* Frame = new TSoakFrame(FForm);
        Frame->SetName(NewName("DynFrame"));
        Frame->SetParent(FForm);
        Frame->SetBounds(Between(0, 300), Between(0, 200), Between(50, 200), Between(50, 150));
        auto* Inside = new TButton(Frame);
        // The same name as in Frame1. Names need to be unique only within one owner, so this tests
        // that child records are told apart by frame and child name together.
        Inside->SetName(_D("FrameButton"));
        Inside->SetParent(Frame);
        Inside->SetBounds(Between(0, 40), Between(0, 40), Between(10, 60), Between(10, 30));
        if (Chance(50))
            if (TScalvane* S = AnyComponent()) S->DynamicAdd();
    }

    // The changes stay on the desktop when a new form is made; NewForm sets only the version
    // again.
    void ChangeScreen() {
        Desktop& D = Desktop::Get();
        switch (Pick(5)) {
        case 0: {
            static const int Dpis[] = {72, 96, 96, 120, 144, 192};
            const int Dpi = Dpis[Pick(6)];
            D.SetPixelsPerInch(Dpi, Dpi);
            break;
        }
        case 1:
            D.SetTaskbar(static_cast<UINT>(Pick(4)), Between(0, 200));
            break;
        case 2:
            D.SetTaskbarAutoHide(Chance(50));
            break;
        case 3:
            D.RemoveTaskbar();
            break;
        case 4: {
            static const int Sizes[][2] = {{1920, 1080}, {1280, 720}, {800, 600}, {3840, 2160}};
            const int* S = Sizes[Pick(4)];
            D.SetScreenSize(S[0], S[1]);
            break;
        }
        }
        // Independent of the screen change above, so the switch can flip under any screen layout.
        if (Chance(20))
            if (TScalvane* S = AnyComponent()) S->SetValidTaskbar(!S->ValidTaskbar());
    }

    // The slots form a stack with the top at FSubclasses - 1. With two in use, adding fills slot 2
    // and makes the count 3, and removing then compares with SubclassProcs[2].
    void ChangeSubclass() {
        if (FSubclasses > 0 && Chance(60)) {
            // A subclasser takes itself out only while it is on top; otherwise it stays,
            // passing everything on.
            const auto Top = reinterpret_cast<LONG_PTR>(SubclassProcs[FSubclasses - 1]);
            if (GetWindowLongPtrW(FWnd, GWLP_WNDPROC) == Top) {
                SetWindowLongPtrW(FWnd, GWLP_WNDPROC, SubclassPrev[FSubclasses - 1]);
                --FSubclasses;
            }
            // Returns even when nothing could be removed, so one action never both removes and
            // adds.
            return;
        }
        if (FSubclasses < SubclassSlots) {
            const auto Proc = reinterpret_cast<LONG_PTR>(SubclassProcs[FSubclasses]);
            // The returned value is the procedure just replaced, which SubclassProc of the same
            // slot passes messages on to.
            SubclassPrev[FSubclasses] = SetWindowLongPtrW(FWnd, GWLP_WNDPROC, Proc);
            ++FSubclasses;
        }
    }

    // The action stored here runs once, in the next ExitResize, while the component is still
    // inside its resize pass. Arming again replaces an action that has not run yet.
    void ArmHandler() {
        switch (Pick(4)) {
        case 0:
            FForm->Armed = [this] {
                // Raised before the throw, so the application's exception handler finds the error
                // announced.
                ++FExpectedErrors;
                throw EInvalidOperation(_D("the handler failed"));
            };
            break;
        case 1:
            FForm->Armed = [this] {
                // The control is chosen when the event fires, not when it is armed, because those
                // present now may be gone by then.
                if (auto C = OwnedControls(); !C.empty())
                    delete C[Pick(static_cast<int>(C.size()))];
            };
            break;
        case 2:
            FForm->Armed = [this] {
                // Inside the size message the form does not know its new size yet: the
                // window does.
                RECT R{};
                GetWindowRect(FWnd, &R);
                MoveWindow(FWnd, Between(0, 600), Between(0, 400), R.right - R.left,
                           R.bottom - R.top, TRUE);
            };
            break;
        case 3:
            FForm->Armed = [this] {
                // May free the very component whose event is running, or the other one if the form
                // has two.
                if (Chance(30))
                    if (TScalvane* S = AnyComponent()) delete S;
            };
            break;
        }
    }

    // --- the checks ---

    void Check() {
        // Without a finished pass the controls need not match their records yet, for example after
        // a new control has been given its bounds.
        if (FForm->Exits != FExitsBefore) CheckPlacement();
        if (FSized) CheckLimits();
        CheckMessages();
        ClearMessages();
    }

    // ExitSender may point to a component that has been freed, so it is only compared as an
    // address with the live ones, never used. The result is null if the sender is gone.
    TScalvane* Handler() const {
        for (TScalvane* S : Components())
            if (S == FForm->ExitSender) return S;
        return nullptr;
    }

    void CheckPlacement() {
        TScalvane* S = Handler();
        if (!S) return;
        TScalvaneInsight I(S);
        auto NoResize = [&](const String& Name) { return I.NoResizeCtlList()->IndexOf(Name) >= 0; };
        // The factors of the last pass: a pass that a move inside the resize end set off
        // comes before the outer pass's OnExitResize, which reports the older factors.
        const double Sx = I.PrevScaleX(), Sy = I.PrevScaleY();
        for (TControl* C : OwnedControls()) {
            // Skipping a frame here also skips its children.
            if (NoResize(C->Name())) continue;
            const TCtrlInfo* R = I.Ctrl(C->Name());
            // A control the component has no record of, such as one it was never told about, has
            // nothing to be compared with.
            if (!R) continue;
            CheckControl(C, *R, Sx, Sy, S);
            if (!C->Is<TFrame>()) continue;
            // A frame's children are owned by the frame and missing from OwnedControls; their
            // records are found by the names of frame and child.
            for (int J = 0; J < C->ComponentCount(); ++J) {
                auto* D = DynamicCast<TControl>(C->Components(J));
                if (!D || NoResize(D->Name())) continue;
                if (const TCtrlInfo* R2 = I.ChildCtrl(C->Name(), D->Name()))
                    CheckControl(D, *R2, Sx, Sy, S);
            }
        }
    }

    void CheckControl(TControl* C, const TCtrlInfo& R, double Sx, double Sy, TScalvane* S) {
        const int Actual[] = {C->Left(), C->Top(), C->Width(), C->Height()};
        const int Reference[] = {R.Left, R.Top, R.Width, R.Height};
        // In the order of the two arrays above: left and width follow the horizontal factor, top
        // and height the vertical one.
        const double Factor[] = {Sx, Sy, Sx, Sy};
        for (int K = 0; K < 4; ++K) {
            const double Expected = Reference[K] * Factor[K];
            // Rounded to the pixel, and a 0 moved one pixel in; at factor 1 exactly so.
            const bool Exact = Factor[K] == 1.0;
            // A recorded Left of 8 at factor 1.5 gives 12, and 11 to 13 pass. At factor 1 only 8
            // passes, and a recorded 0 must have become 1.
            const int Want = Reference[K] == 0 ? 1 : Reference[K];
            if (Exact ? Actual[K] != Want : std::fabs(Actual[K] - Expected) > 1.0)
                Violation(StringToUTF8(C->Name()) + " is at " + std::to_string(Actual[K]) +
                          " (value " + std::to_string(K) + "), its record and factor give " +
                          std::to_string(Expected));
        }
        // A control that follows its parent's font has the form's, which the pass may
        // leave at 0 for a client area sized down to nothing.
        if (S->ResizeFont() && R.Font && !C->ParentFont() && C->Font()->Size() < 1 &&
            TScalvaneInsight(S).NoResizeFntCtls().end() ==
                std::find(TScalvaneInsight(S).NoResizeFntCtls().begin(),
                          TScalvaneInsight(S).NoResizeFntCtls().end(), C->Name()))
            Violation(StringToUTF8(C->Name()) + " has font size " +
                      std::to_string(C->Font()->Size()));
    }

    void CheckLimits() {
        TScalvane* S = nullptr;
        // Takes the first enabled component, but an enabled one that raised the last OnExitResize
        // wins over it, as its limits were the last applied.
        for (TScalvane* C : Components())
            if (C->Enabled() && (!S || C == FForm->ExitSender)) S = C;
        // Limits are applied in a resize pass, so without one in this action there is nothing to
        // judge.
        if (!S || FForm->Exits == FExitsBefore || IsIconic(FWnd) || IsZoomed(FWnd)) return;
        RECT R{};
        GetWindowRect(FWnd, &R);
        const int W = R.right - R.left, H = R.bottom - R.top;
        // The window manager's own smallest tracking size wins over a smaller maximum.
        if (S->FormMaxWidth() > 0 && S->FormMaxHeight() > 0 &&
            (W > std::max(S->FormMaxWidth(), 136) || H > std::max(S->FormMaxHeight(), 39)))
            Violation("window " + std::to_string(W) + "x" + std::to_string(H) +
                      " is over its limit " + std::to_string(S->FormMaxWidth()) + "x" +
                      std::to_string(S->FormMaxHeight()));
        // MoveWindow may go below the minimum, so this is checked only after a drag.
        if (FDragged && S->FormMinWidth() > 0 && S->FormMinHeight() > 0) {
            // A drag keeps the minimum unless the maximum or the work area is smaller.
            const RECT A = Desktop::Get().WorkArea();
            int LimitW = S->ValidTaskbar() ? A.right - A.left : Desktop::Get().ScreenWidth();
            int LimitH = S->ValidTaskbar() ? A.bottom - A.top : Desktop::Get().ScreenHeight();
            if (S->FormMaxWidth() > 0 && S->FormMaxHeight() > 0) {
                LimitW = std::min(LimitW, S->FormMaxWidth());
                LimitH = std::min(LimitH, S->FormMaxHeight());
            }
            // The smaller of minimum and limit is what counts: with a minimum of 700 and a maximum
            // of 500, a width of 500 passes.
            if (W < std::min(S->FormMinWidth(), LimitW) || H < std::min(S->FormMinHeight(), LimitH))
                Violation("dragged window " + std::to_string(W) + "x" + std::to_string(H) +
                          " is under its minimum " + std::to_string(S->FormMinWidth()) + "x" +
                          std::to_string(S->FormMinHeight()) + " (maximum " +
                          std::to_string(S->FormMaxWidth()) + "x" +
                          std::to_string(S->FormMaxHeight()) + ", work area " +
                          std::to_string(LimitW) + "x" + std::to_string(LimitH) + ")");
        }
    }

    // Compares the two logs as sorted copies, so the order of arrival does not matter but the
    // number of equal messages does.
    void CheckMessages() {
        std::vector<TMessageRecord> Sent = Desktop::Get().Messages(FWnd);
        std::vector<TMessageRecord> Got = FForm->Received;
        std::sort(Sent.begin(), Sent.end(), MessageBefore);
        std::sort(Got.begin(), Got.end(), MessageBefore);
        if (std::equal(Sent.begin(), Sent.end(), Got.begin(), Got.end(), SameMessage)) return;
        std::vector<TMessageRecord> Missing;
        // Duplicates are counted: a message sent three times and received twice is listed once.
        // Messages received but never sent are not listed, so the report can end with an empty
        // list.
        std::set_difference(Sent.begin(), Sent.end(), Got.begin(), Got.end(),
                            std::back_inserter(Missing), MessageBefore);
        std::string Which;
        for (const TMessageRecord& M : Missing)
            Which += " 0x" + ToHex(M.Msg);
        Violation("the form's procedure received " + std::to_string(Got.size()) + " of " +
                  std::to_string(Sent.size()) + " messages sent to its window; missing" + Which);
    }

    std::mt19937_64 FRandom;
    const bool FSecondComponent; // some forms carry two components
    const bool FTrace;           // each action named on stderr
    TSoakForm* FForm = nullptr;
    HWND FWnd = nullptr;
    // 0 while the first form is made, then the number of the current action, used in the violation
    // reports.
    long FAction = 0;
    long FViolations = 0;
    // Errors announced by an armed handler that have not yet reached the application.
    int FExpectedErrors = 0;
    int FExitsBefore = 0;
    int FNames = 0;
    int FSubclasses = 0; // the slots in use, on the present form's window
    // FDragged implies FSized; the reverse does not hold, as MoveWindow sets FSized alone.
    bool FSized = false, FDragged = false;
    const char* FLastAction = "";
};

} // namespace

// A negative Actions marks a bad command line and ends with status 2, which keeps it apart from
// the 0 and 1 that Run returns.
int main(int argc, char** argv) {
    long Actions = 10000;
    uint64_t Seed = 1;
    bool SecondComponent = false, Trace = false;
    for (int I = 1; I < argc; ++I) {
        // An option that needs a value but comes last falls through to the usage message.
        const bool HasValue = I + 1 < argc;
        char* End = nullptr;
        if (std::strcmp(argv[I], "--second-component") == 0) {
            SecondComponent = true;
        } else if (std::strcmp(argv[I], "--trace") == 0) {
            Trace = true;
        } else if (std::strcmp(argv[I], "--actions") == 0 && HasValue) {
            Actions = std::strtol(argv[++I], &End, 10);
            // Anything left after the digits, as in "10x", is refused.
            if (*End || Actions < 0) Actions = -1;
        } else if (std::strcmp(argv[I], "--seed") == 0 && HasValue) {
            Seed = std::strtoull(argv[++I], &End, 10);
            if (*End) Actions = -1;
        } else {
            Actions = -1;
        }
        // Tested after every argument, so that a later valid --actions cannot hide an earlier
        // mistake.
        if (Actions < 0) {
            std::fprintf(stderr,
                         "usage: soak [--actions N] [--seed S] [--second-component] [--trace]\n");
            return 2;
        }
    }
    // The form text names its classes, so they must be registered before NewForm reads it.
    RegisterClass(TScalvane::StaticClass());
    RegisterClass(TSoakForm::StaticClass());
    RegisterClass(TSoakFrame::StaticClass());
    Desktop::Get().Reset();
    // What the form's procedure received is checked against what the desktop delivered.
    Desktop::Get().SetMessageLog(true);
    ScalvaneInitialization();
    int Status;
    {
        // The inner block destroys TSoak, and any form it still holds, before the component's
        // finalization runs.
        TSoak Soak(Seed, SecondComponent, Trace);
        Status = Soak.Run(Actions);
    }
    ScalvaneFinalization();
    return Status;
}
