// How the form's messages reach the component: the replacement window procedure
// (operating system major version 5 and later) or the thread hook (major version
// 4), the instance list, the Enabled switch and the unit's start and end.
#include "ScalvaneFixture.h"
#include "rtl/Exception.h"

#include <algorithm>
#include <utility>

namespace {

// The Windows functions this flavour's host calls.
#if defined(RTL_NARROW_STRING) && INTPTR_MAX > INT32_MAX
const char* const ProcVariant = "SetWindowLongPtrA";
#elif defined(RTL_NARROW_STRING)
// In a 32-bit build SetWindowLongPtr is a macro for SetWindowLong, so the pointer-sized name is
// expected just where pointers have 64 bits.
const char* const ProcVariant = "SetWindowLongA";
#elif INTPTR_MAX > INT32_MAX
const char* const ProcVariant = "SetWindowLongPtrW";
#else
const char* const ProcVariant = "SetWindowLongW";
#endif
#ifdef RTL_NARROW_STRING
// The character width alone decides here, as SetWindowsHookEx has no pointer-sized variant.
const char* const HookVariant = "SetWindowsHookExA";
#else
const char* const HookVariant = "SetWindowsHookExW";
#endif
// The procedure the form's window class gives it.
const char* const ClassProc = "RegisterClassW";

// The count is for the calling thread, the one that makes the forms, because a thread hook belongs
// to the thread it was set for.
int Hooks() {
    return Desktop::Get().HookCount(GetCurrentThreadId());
}
// Read through the variant the component uses, as only that one gives FormWndProc itself.
LONG_PTR Proc(HWND Wnd) {
    return GetFormWindowProc(Wnd);
}
// What Proc() returns while FormWndProc is the window's current procedure.
const LONG_PTR OwnProc = reinterpret_cast<LONG_PTR>(&FormWndProc);

const std::string OneControl = Control("Ctl1", "TFontCtl", 10, 20, 100, 30);
// The same numbers as in OneControl. Handles() takes other bounds than these to mean that the
// component moved the control, so the two must be changed together.
const TBounds Designed{10, 20, 100, 30};

class Interception : public ScalvaneFixture {
protected:
    // Extra is put between Ctl1 and the Scalvane1 entry, so a component given there is read before
    // Scalvane1.
    TTestForm* Shown(const std::string& Props = "", const std::string& Extra = "") {
        auto* Form = Load(FormFile(SizeableForm() + OneControl + Extra + ScalvaneEntry(Props)));
        Form->Show();
        return Form;
    }
    // Whether the component handled a size change: the control moved and the event came.
    static bool Handles(TTestForm* Form, int Width = 800, int Height = 600) {
        // The events are counted from here and not cleared, so what a test recorded earlier stays
        // in Exits.
        const size_t Exits = Form->Exits.size();
        ResizeClient(Form, Width, Height);
        // This has to be read before the size is put back: at 800 x 600 the control stands at 20,
        // 40, 200, 60, and at 400 x 300 it is at Designed again.
        const bool Moved = BoundsOf(Find(Form, "Ctl1")) != Designed;
        // The return to the design size lets the next call start from a scale of 1.0. It also
        // means that a call sends the form two sizes, which is why tests compare with Sizes + 2.
        ResizeClient(Form, 400, 300);
        // Both signs must agree. A control that moved without an event, or an event without a
        // move, fails here whatever result the caller expects.
        EXPECT_EQ(Moved, Form->Exits.size() > Exits);
        return Moved;
    }
};

// The same behaviour on both paths.
class BothPaths : public Interception, public ::testing::WithParamInterface<int> {
protected:
    // The version has to be in place before the test body loads a form, as the component picks its
    // path by it.
    void SetUp() override {
        Interception::SetUp();
        OSMajorVersion = GetParam();
    }
    bool HookPath() const { return GetParam() == 4; }
    // The procedure the form has of itself, under FormWndProc on its path.
    LONG_PTR FormProc(TTestForm* Form) const {
        // On the hook path the window's procedure is not replaced, so it can be read from the
        // window. On the other path the window holds FormWndProc, and the form's own is what the
        // component remembers. Call this while the component is switched on, as PrevWndProc is 0
        // once it is off.
        return HookPath() ? Proc(Form->Handle()) : TScalvaneInsight(Form->Scalvane1).PrevWndProc();
    }
};

// 10 stands for major version 5 and later, 4 for the hook. With the empty prefix a test is listed
// as BothPaths.Name/Hook or BothPaths.Name/WindowProcedure.
INSTANTIATE_TEST_SUITE_P(, BothPaths, ::testing::Values(10, 4), [](const auto& Info) {
    return Info.param == 4 ? "Hook" : "WindowProcedure";
});

// A window procedure is handed no context of its own, so the procedure beneath it is kept here.
// One window at a time can be chained this way.
LONG_PTR ChainedPrev = 0;
// The earlier procedure is called through CallWindowProcW because the value SetWindowLongPtrW
// returns may be a handle that just the CallWindowProc functions understand, not an address to
// jump to.
LRESULT CALLBACK ChainedProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    return CallWindowProcW(reinterpret_cast<WNDPROC>(ChainedPrev), Wnd, Msg, WParam, LParam);
}

// Another program's subclass of the form, counting the messages that pass it.
LONG_PTR CountingPrev = 0;
// It grows until it is cleared, which SubclassWithCounting() does. A test that wants to count from
// a later point clears it itself.
std::vector<UINT> CountingSeen;
LRESULT CALLBACK CountingProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    CountingSeen.push_back(Msg);
    return CallWindowProcW(reinterpret_cast<WNDPROC>(CountingPrev), Wnd, Msg, WParam, LParam);
}
// Returns the procedure that was there before. A result of 0 means that the subclass was not
// installed, so callers assert on it before they count anything.
LONG_PTR SubclassWithCounting(HWND Wnd) {
    CountingSeen.clear();
    CountingPrev = SetWindowLongPtrW(Wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingProc));
    return CountingPrev;
}
int CountingSaw(UINT Msg) {
    return static_cast<int>(std::count(CountingSeen.begin(), CountingSeen.end(), Msg));
}

// The form's own size handling moves Ctl1 away and, the first time, sends itself the
// same size again, as an OnResize that repositions a control and asks for a relayout.
void MoveAwayAndSendSizeAgain(TTestForm* Form) {
    Form->OnSize = [Form, Again = true]() mutable {
        // Again lives in the closure and is cleared before the size is sent. The nested WM_SIZE
        // runs this handler once more, finds false and returns, so the recursion ends after one
        // level. Without that the form would send itself sizes without end.
        if (!std::exchange(Again, false)) return;
        Find(Form, "Ctl1")->SetBounds(0, 0, 5, 5);
        // SendMessageW returns after the window has dealt with the message, so the nested size is
        // over before the outer handling goes on.
        SendMessageW(Form->Handle(), WM_SIZE, SIZE_RESTORED,
                     MAKELPARAM(Form->ClientWidth(), Form->ClientHeight()));
    };
}

} // namespace

TEST_F(Interception, WindowProcedureIsReplacedThroughThisFlavoursVariant) {
    auto* Form = Shown();
    TScalvaneInsight I(Form->Scalvane1);
    EXPECT_EQ(Desktop::Get().WndProcInstalledBy(Form->Handle()), ProcVariant);
    EXPECT_NE(I.PrevWndProc(), 0);
    // If FormWndProc were remembered as its own predecessor, passing a message on would lead
    // straight back to it.
    EXPECT_NE(I.PrevWndProc(), OwnProc);
    EXPECT_EQ(Proc(Form->Handle()), OwnProc);
    EXPECT_EQ(Hooks(), 0);
    EXPECT_TRUE(Handles(Form));
}

TEST_F(Interception, HookIsInstalledThroughThisFlavoursVariantOnMajorVersion4) {
    OSMajorVersion = 4;
    auto* Form = Shown();
    EXPECT_EQ(Desktop::Get().WndProcInstalledBy(Form->Handle()), ClassProc);
    // Nothing was replaced on this path, so there is no earlier procedure to remember.
    EXPECT_EQ(TScalvaneInsight(Form->Scalvane1).PrevWndProc(), 0);
    EXPECT_EQ(Hooks(), 1);
    EXPECT_EQ(Desktop::Get().HookInstalledBy(HookHandle), HookVariant);
    EXPECT_TRUE(Handles(Form));
}

TEST_P(BothPaths, MessagesWithoutHandlingGoOnToTheFormUnchanged) {
    // The minimized size that is sent carries 800 x 600, which would double the control if it were
    // taken as an ordinary size. So it is the kind SIZE_MINIMIZED that must hold the component
    // back, not the numbers.
    struct {
        const char* Case;
        UINT Msg;
        std::function<void(HWND)> Send;
    } Cases[] = {
        {"minimized", WM_SIZE, [](HWND W) { ShowWindow(W, SW_MINIMIZE); }},
        {"minimized size sent", WM_SIZE,
         [](HWND W) { SendMessageW(W, WM_SIZE, SIZE_MINIMIZED, MAKELPARAM(800, 600)); }},
        {"hidden", WM_SHOWWINDOW, [](HWND W) { ShowWindow(W, SW_HIDE); }},
        {"shown after the first size change", WM_SHOWWINDOW,
         [](HWND W) {
             // Shown() has already shown the form once, so the SW_SHOW below is a later showing
             // and not the first.
             ShowWindow(W, SW_HIDE);
             ShowWindow(W, SW_SHOW);
         }},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        // A fresh form for each case, so that a minimized or hidden window does not carry over
        // into the next one.
        auto* Form = Shown();
        // Loading and showing have left their own records; after this what is found comes from
        // Send.
        Form->Exits.clear();
        Form->Received.clear();
        C.Send(Form->Handle());
        EXPECT_TRUE(Form->Exits.empty());
        EXPECT_EQ(BoundsOf(Find(Form, "Ctl1")), Designed);
        EXPECT_NE(std::find(Form->Received.begin(), Form->Received.end(), C.Msg),
                  Form->Received.end());
        EXPECT_EQ(SendMessageW(Form->Handle(), WM_TESTPING, 0, 0), TestPingAnswer)
            << "and its result comes back";
        Free(Form);
    }
}

TEST_P(BothPaths, DisabledInTheFormFileOnlyPassesMessagesOnUntilSwitchedOn) {
    auto* Form = Shown("Enabled = False\n");
    TScalvaneInsight I(Form->Scalvane1);
    // The procedure is installed all the same; on the hook path the hook goes.
    EXPECT_EQ(Desktop::Get().WndProcInstalledBy(Form->Handle()),
              HookPath() ? ClassProc : ProcVariant);
    // With its one instance switched off, the thread needs no hook.
    EXPECT_EQ(Hooks(), 0);
    const int Sizes = Form->SizesReceived();
    EXPECT_FALSE(Handles(Form));
    // Handles() resizes to 800 x 600 and back to 400 x 300, and both sizes must still arrive at
    // the form.
    EXPECT_EQ(Form->SizesReceived(), Sizes + 2);
    EXPECT_EQ(SendMessageW(Form->Handle(), WM_TESTPING, 0, 0), TestPingAnswer);

    // On the hook path this is 0 and has to stay 0, so the same comparison serves both paths.
    const LONG_PTR Prev = I.PrevWndProc();
    Form->Scalvane1->SetEnabled(true);
    EXPECT_EQ(I.PrevWndProc(), Prev) << "already installed";
    EXPECT_EQ(Hooks(), HookPath() ? 1 : 0);
    EXPECT_TRUE(Handles(Form));
}

TEST_P(BothPaths, SwitchedOffAndOnAgainTheComponentLeavesAndRejoins) {
    auto* Form = Shown();
    TScalvaneInsight I(Form->Scalvane1);
    const LONG_PTR Prev = I.PrevWndProc();
    // Taken while the component is on, as the value can't be had from PrevWndProc after the
    // switch.
    const LONG_PTR Own = FormProc(Form);
    Form->Scalvane1->SetEnabled(true);
    EXPECT_EQ(I.PrevWndProc(), Prev) << "the present value changes nothing";
    EXPECT_EQ(Hooks(), HookPath() ? 1 : 0);

    Form->Scalvane1->SetEnabled(false);
    EXPECT_EQ(Proc(Form->Handle()), Own);
    EXPECT_EQ(I.PrevWndProc(), 0);
    EXPECT_EQ(Hooks(), 0);
    EXPECT_FALSE(Handles(Form));
    // The list holds the address of the form's field and not that of the component, hence the
    // comparison with &Form->Scalvane1. Switching off takes away the procedure or the hook but
    // keeps this entry, and with it the instance's place in the order.
    EXPECT_EQ(InstanceEntries(), std::vector<void*>{&Form->Scalvane1}) << "still listed";

    Form->Scalvane1->SetEnabled(true);
    EXPECT_EQ(Proc(Form->Handle()), HookPath() ? Own : OwnProc);
    EXPECT_EQ(Desktop::Get().WndProcInstalledBy(Form->Handle()),
              HookPath() ? ClassProc : ProcVariant);
    // The form's own procedure is remembered anew; on the hook path both values are 0.
    EXPECT_EQ(I.PrevWndProc(), Prev);
    EXPECT_EQ(Hooks(), HookPath() ? 1 : 0);
    EXPECT_TRUE(Handles(Form));
}

TEST_P(BothPaths, EachFormsMessagesReachOnlyItsOwnInstance) {
    auto* A = Shown();
    auto* B = Shown();
    // Events from B's own loading and showing are dropped, so that an entry found below could come
    // from A's sizes alone.
    B->Exits.clear();
    EXPECT_TRUE(Handles(A));
    EXPECT_TRUE(B->Exits.empty());
    EXPECT_TRUE(Handles(B));
    EXPECT_EQ(Hooks(), HookPath() ? 1 : 0) << "one hook serves the thread";
}

TEST_P(BothPaths, OfTwoComponentsOnOneFormOnlyTheFirstListedHandles) {
    // Scalvane2 stands first in the form file, so it is loaded and listed first.
    auto* Form = Shown("", ScalvaneEntry("", Metrics(400, 300, 96), "Scalvane2"));
    EXPECT_EQ(InstanceEntries(), (std::vector<void*>{&Form->Scalvane2, &Form->Scalvane1}));
    EXPECT_TRUE(Handles(Form));
    ASSERT_FALSE(Form->Exits.empty());
    // Both components report into the same Exits, so Sender is what tells them apart.
    for (const auto& E : Form->Exits)
        EXPECT_EQ(E.Sender, Form->Scalvane2);
    EXPECT_FALSE(TScalvaneInsight(Form->Scalvane1).IsResized());
}

TEST_P(BothPaths, DestroyedWhileTheWindowLivesTheFormKeepsWorking) {
    auto* Form = Shown();
    // Must be read before the delete, as on one path it comes out of the component itself.
    const LONG_PTR Own = FormProc(Form);
    delete Form->Scalvane1;
    EXPECT_TRUE(InstanceEntries().empty());
    EXPECT_EQ(Proc(Form->Handle()), Own) << "its own procedure back";
    // Read back through the variant it was installed with, FormWndProc is recognised
    // and the form's procedure returns with its own character width.
    EXPECT_NE(Proc(Form->Handle()), OwnProc);
    // The window class was registered with RegisterClassW, so the window has to count as Unicode
    // again, also in the narrow flavour, where the procedure was installed through an A function.
    EXPECT_EQ(IsWindowUnicode(Form->Handle()), TRUE);
    EXPECT_EQ(Hooks(), 0);
    EXPECT_EQ(SendMessageW(Form->Handle(), WM_TESTPING, 0, 0), TestPingAnswer);
    ResizeClient(Form, 800, 600);
    EXPECT_EQ(BoundsOf(Find(Form, "Ctl1")), Designed);
}

TEST_P(BothPaths, ExceptionFromOnExitResizeReachesTheApplication) {
    auto* Form = Shown();
    std::vector<std::string> Caught;
    // A start value that no count can have, so a report that never came is not mistaken for one
    // after zero sizes.
    int SizesAtReport = -1;
    Application->SetOnException([&](const std::exception& E) {
        Caught.push_back(E.what());
        SizesAtReport = Form->SizesReceived();
    });
    const int Reported = Application->ExceptionCount();
    Form->OnExit = [] { throw EInvalidOperation(_D("handler failed")); };
    const int Sizes = Form->SizesReceived();

    ResizeClient(Form, 800, 600);
    EXPECT_EQ(Caught, std::vector<std::string>{"handler failed"});
    EXPECT_EQ(Application->ExceptionCount(), Reported + 1);
    EXPECT_EQ(Form->SizesReceived(), Sizes + 1) << "the form's own handling still ran";
    // The hook runs before the form's procedure, so only the procedure can report after it.
    if (!HookPath()) {
        // The message is counted in SizesReceived when the form gets it. Sizes + 1 at the time of
        // the report therefore means that the form had it before the exception reached the
        // application.
        EXPECT_EQ(SizesAtReport, Sizes + 1) << "reported after the form's handling";
    }
    // The work was complete when the event came, so the exception undoes nothing: 400 x 300 to 800
    // x 600 doubles 10, 20, 100, 30.
    EXPECT_EQ(BoundsOf(Find(Form, "Ctl1")), (TBounds{20, 40, 200, 60}));
    EXPECT_TRUE(TScalvaneInsight(Form->Scalvane1).IsResized());
    // An exception leaving the handler must not leave a window locked against drawing.
    EXPECT_EQ(Desktop::Get().LockedWindow(), nullptr);
}

TEST_P(BothPaths, EveryStepOfADragAndAMaximizeIsHandled) {
    auto* Form = Shown();
    Form->Exits.clear();
    Form->Received.clear();
    // The offsets of the right edge count from the start of the drag and not from the step before:
    // 400 + 100 = 500 gives 500 / 400 = 1.25, and 400 + 400 = 800 gives 2.0. The height stays at
    // 300, a scale of 1.0.
    Desktop::Get().Drag(Form->Handle(), WMSZ_RIGHT, {{100, 0}, {400, 0}});
    ASSERT_EQ(Form->Exits.size(), 2u);
    EXPECT_EQ(Form->Exits[0].XScale, 1.25);
    EXPECT_EQ(Form->Exits[1].XScale, 2.0);
    EXPECT_EQ(Form->Exits[1].YScale, 1.0);
    EXPECT_EQ(std::count(Form->Received.begin(), Form->Received.end(), WM_SIZING), 2)
        << "passed on to the form";
    EXPECT_EQ(Form->ClientWidth(), 800) << "the drag rectangle is not limited";

    ShowWindow(Form->Handle(), SW_MAXIMIZE);
    ASSERT_EQ(Form->Exits.size(), 3u);
    // The maximized size depends on the screen, so the expected scale is worked out from the
    // client size. It is measured against the designed 400 x 300 and not against the 800 the drag
    // ended with.
    EXPECT_DOUBLE_EQ(Form->Exits[2].XScale, Form->ClientWidth() / 400.0);
    EXPECT_DOUBLE_EQ(Form->Exits[2].YScale, Form->ClientHeight() / 300.0);
}

TEST_P(BothPaths, WindowMadeAnewIsTakenOverBySwitchingOffAndOn) {
    auto* Form = Shown();
    const HWND Old = Form->Handle();
    Form->DestroyHandle();
    // Asking for the handle makes the new window here.
    const HWND New = Form->Handle();
    // If the system gave the same handle value again, the rest of the test would prove nothing.
    ASSERT_NE(New, Old);
    Form->Show();
    EXPECT_FALSE(Handles(Form)) << "the instance still knows the old window";
    // Both calls are needed: Enabled is already true, and setting the present value changes
    // nothing.
    Form->Scalvane1->SetEnabled(false);
    Form->Scalvane1->SetEnabled(true);
    EXPECT_EQ(TScalvaneInsight(Form->Scalvane1).OwnerHandle(), New);
    EXPECT_TRUE(Handles(Form));
}

TEST_F(Interception, SwitchedOffItGivesTheProcedureBackOnTheWindowTheFormHasNow) {
    auto* Form = Shown();
    Form->DestroyHandle();
    const HWND New = Form->Handle();
    // The instance still holds the old window's handle, so switching off has to ask the form for
    // its present one.
    ASSERT_NE(TScalvaneInsight(Form->Scalvane1).OwnerHandle(), New);
    Form->Scalvane1->SetEnabled(false);
    // An untouched new window would name RegisterClassW here. The variant's name shows that the
    // procedure was written to this window.
    EXPECT_EQ(Desktop::Get().WndProcInstalledBy(New), ProcVariant);
    EXPECT_EQ(TScalvaneInsight(Form->Scalvane1).PrevWndProc(), 0);
    EXPECT_EQ(SendMessageW(New, WM_TESTPING, 0, 0), TestPingAnswer);
}

TEST_F(Interception, OfTwoComponentsOnOneFormTheOtherTakesOverWhenOneGoes) {
    // Scalvane2 is listed first and installed first; Scalvane1 chains onto it.
    auto* Form = Shown("", ScalvaneEntry("", Metrics(400, 300, 96), "Scalvane2"));
    // Scalvane2 was installed on the bare form, so what it remembers is the form's own procedure.
    // Scalvane1, installed after it, remembers FormWndProc.
    const LONG_PTR Own = TScalvaneInsight(Form->Scalvane2).PrevWndProc();
    delete Form->Scalvane2;
    EXPECT_EQ(Proc(Form->Handle()), OwnProc) << "still there for the other one";
    // The form's own procedure has to be handed on when Scalvane2 goes. Left with FormWndProc as
    // its predecessor, Scalvane1 would pass messages round in a circle.
    EXPECT_EQ(TScalvaneInsight(Form->Scalvane1).PrevWndProc(), Own);
    Form->Exits.clear();
    EXPECT_TRUE(Handles(Form));
    for (const auto& E : Form->Exits)
        EXPECT_EQ(E.Sender, Form->Scalvane1);
    EXPECT_EQ(SendMessageW(Form->Handle(), WM_TESTPING, 0, 0), TestPingAnswer);

    delete Form->Scalvane1;
    EXPECT_EQ(Proc(Form->Handle()), Own) << "the last one gives the form its procedure back";
    EXPECT_EQ(SendMessageW(Form->Handle(), WM_TESTPING, 0, 0), TestPingAnswer);
    EXPECT_FALSE(Handles(Form));
}

TEST_F(Interception, DestroyingTheSecondOfTwoComponentsLeavesTheFirstHandling) {
    auto* Form = Shown("", ScalvaneEntry("", Metrics(400, 300, 96), "Scalvane2"));
    delete Form->Scalvane1;
    // Scalvane1 was installed last, but Scalvane2 still needs FormWndProc, so the window must keep
    // it.
    EXPECT_EQ(Proc(Form->Handle()), OwnProc);
    EXPECT_TRUE(Handles(Form));
    EXPECT_EQ(SendMessageW(Form->Handle(), WM_TESTPING, 0, 0), TestPingAnswer);
}

TEST_F(Interception, RenamedComponentLeavesTheFormItsOwnHandling) {
    auto* Form = Shown();
    // The pointer is kept because the field is cleared by the renaming, and the component could
    // not be reached through the form afterwards.
    TScalvane* S = Form->Scalvane1;
    S->SetName(_D("Renamed"));
    ASSERT_EQ(Form->Scalvane1, nullptr) << "the library clears the form's field";
    EXPECT_EQ(SendMessageW(Form->Handle(), WM_TESTPING, 0, 0), TestPingAnswer);
    const int Sizes = Form->SizesReceived();
    EXPECT_FALSE(Handles(Form)) << "the field no longer leads to the component";
    EXPECT_EQ(Form->SizesReceived(), Sizes + 2) << "the form's own handling ran";
    S->SetName(_D("Scalvane1"));
    EXPECT_TRUE(Handles(Form)) << "found again under its old name";
}

TEST_F(Interception, NeverListedInstanceInstallsNothingWhenSwitchedOn) {
    auto* Form = Load<TBareForm>(
        FormFile(SizeableForm() + ScalvaneEntry("", Metrics(400, 300, 96), "Scalvane1", false),
                 "TBareForm"));
    // The form has no field for the component, so it is looked up by name.
    auto* S = Find<TScalvane>(Form, "Scalvane1");
    const LONG_PTR Own = Proc(Form->Handle());
    // Off first, so that the second call is a real change and gets as far as it would on a listed
    // instance.
    S->SetEnabled(false);
    S->SetEnabled(true);
    EXPECT_EQ(Proc(Form->Handle()), Own);
    EXPECT_EQ(TScalvaneInsight(S).PrevWndProc(), 0);
}

TEST_F(Interception, DesignModeInstanceInstallsNoHookAndSwitchesNothing) {
    OSMajorVersion = 4;
    // OSMajorVersion is 4, so a run-time instance would set a hook during this load.
    auto* Form = LoadDesigning(FormFile(SizeableForm() + ScalvaneEntry()));
    EXPECT_EQ(Hooks(), 0);
    Form->Scalvane1->SetEnabled(false);
    Form->Scalvane1->SetEnabled(true);
    EXPECT_TRUE(Form->Scalvane1->Enabled());
    EXPECT_EQ(Hooks(), 0);
    EXPECT_TRUE(InstanceEntries().empty());
}

TEST_F(Interception, HookPathSwitchingOneInstanceOffLeavesTheOthersServed) {
    OSMajorVersion = 4;
    auto* A = Shown();
    auto* B = Shown();
    EXPECT_EQ(Hooks(), 1);
    A->Scalvane1->SetEnabled(false);
    // B is still switched on and shares the thread's hook, so the hook may go only with the last
    // instance that needs it.
    EXPECT_EQ(Hooks(), 1);
    EXPECT_FALSE(Handles(A));
    EXPECT_TRUE(Handles(B));
    B->Scalvane1->SetEnabled(false);
    EXPECT_EQ(Hooks(), 0);
    EXPECT_FALSE(Handles(B));
    // The hook comes back for A, but B stays switched off, although its messages pass the same
    // hook.
    A->Scalvane1->SetEnabled(true);
    EXPECT_EQ(Hooks(), 1);
    EXPECT_TRUE(Handles(A));
    EXPECT_FALSE(Handles(B));
    // A was the last one switched on. B is still listed, yet a listed instance that is off does
    // not hold the hook.
    Free(A);
    EXPECT_EQ(Hooks(), 0);
    Free(B);
    EXPECT_EQ(Hooks(), 0);
}

TEST_F(Interception, HookLeavesWindowsThatNoInstanceOwnsAlone) {
    OSMajorVersion = 4;
    // Box is a window of its own inside the form, so its messages carry a handle other than the
    // form's.
    auto* Form = Shown("", Control("Box", "TBoxCtl", 150, 150, 100, 100));
    auto* Other = Load<TBareForm>(FormFile(SizeableForm(), "TBareForm", "OtherForm"));
    Other->Show();
    Form->Exits.clear();
    // A thread hook sees the messages of all windows of its thread, so these two sizes pass it as
    // well. Taken for the form's, 800 x 600 would double Ctl1.
    for (HWND Wnd : {Find<TWinControl>(Form, "Box")->Handle(), Other->Handle()})
        SendMessageW(Wnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(800, 600));
    EXPECT_TRUE(Form->Exits.empty());
    EXPECT_EQ(BoundsOf(Find(Form, "Ctl1")), Designed);
}

TEST_F(Interception, NoHookOutlivesTheUnit) {
    OSMajorVersion = 4;
    // The form is still alive when the unit ends, so the hook has to be removed by the unit's end
    // and not by the instance's destruction.
    Shown();
    EXPECT_EQ(Hooks(), 1);
    ScalvaneFinalization();
    EXPECT_EQ(Hooks(), 0);
    EXPECT_EQ(InstanceList, nullptr);
    // Balances the end above, so the unit is left started, as the test found it.
    ScalvaneInitialization();
}

TEST_F(Interception, UnitStartedTwiceMakesOneListAndFreesItAtTheSecondEnd) {
    auto* Form = Shown();
    TList* List = InstanceList;
    ASSERT_NE(List, nullptr);
    // Starts and ends are counted. The unit was started before the test and is started again here,
    // so the first end below leaves the list and its entries alone and the second one frees it.
    ScalvaneInitialization();
    EXPECT_EQ(InstanceList, List);
    ScalvaneFinalization();
    EXPECT_EQ(InstanceList, List);
    EXPECT_EQ(InstanceEntries(), std::vector<void*>{&Form->Scalvane1});
    EXPECT_TRUE(Handles(Form));
    ScalvaneFinalization();
    EXPECT_EQ(InstanceList, nullptr);
    // The third start makes up for the second end and leaves the unit started once, as before.
    ScalvaneInitialization();
}

TEST_F(Interception, AFormThatOutlivesTheUnitKeepsItsOwnProcedure) {
    auto* Form = Shown();
    ScalvaneFinalization();
    EXPECT_EQ(SendMessageW(Form->Handle(), WM_TESTPING, 0, 0), TestPingAnswer);
    // 0 shows that the component has given the procedure back, although it lives on itself.
    EXPECT_EQ(TScalvaneInsight(Form->Scalvane1).PrevWndProc(), 0);
    ScalvaneInitialization();
}

TEST_F(Interception, DestroyedBehindAnotherSubclasserMessagesStillReachTheForm) {
    auto* Form = Shown();
    // ChainedProc now lies above FormWndProc and passes its messages down to it.
    ChainedPrev =
        SetWindowLongPtrW(Form->Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ChainedProc));
    // The window's current procedure is no longer FormWndProc, so the component can't put the
    // form's back without cutting off ChainedProc. The chain has to stay, and FormWndProc must
    // still lead to the form with no component left.
    delete Form->Scalvane1;
    EXPECT_EQ(GetWindowLongPtrW(Form->Handle(), GWLP_WNDPROC),
              reinterpret_cast<LONG_PTR>(&ChainedProc));
    EXPECT_EQ(SendMessageW(Form->Handle(), WM_TESTPING, 0, 0), TestPingAnswer);
    ResizeClient(Form, 800, 600);
    EXPECT_EQ(BoundsOf(Find(Form, "Ctl1")), Designed);
}

TEST_F(Interception, ASizeTheFormSendsItselfFromItsOwnHandlingIsRescaledAgain) {
    auto* Form = Shown();
    MoveAwayAndSendSizeAgain(Form);
    const size_t Exits = Form->Exits.size();
    ResizeClient(Form, 800, 600);
    // The 0, 0, 5, 5 that the form set leaves no trace, as the bounds come from the designed 10,
    // 20, 100, 30 times 2 and not from where the control was found.
    EXPECT_EQ(BoundsOf(Find(Form, "Ctl1")), (TBounds{20, 40, 200, 60}))
        << "the nested size went through the component after the form moved the control";
    // One event for the outer size and one for the nested.
    EXPECT_EQ(Form->Exits.size(), Exits + 2);
}

TEST_F(Interception, ASubclassInstalledWhileSwitchedOffStaysBeneathTheComponent) {
    auto* Form = Shown();
    Form->Scalvane1->SetEnabled(false);
    ASSERT_NE(SubclassWithCounting(Form->Handle()), 0);
    const LONG_PTR Counting = Proc(Form->Handle()); // as this flavour's variant reads it
    Form->Scalvane1->SetEnabled(true);
    // The subclass was on the window when the component came back, so it is what the component
    // passes messages to, not the form's own procedure.
    EXPECT_EQ(TScalvaneInsight(Form->Scalvane1).PrevWndProc(), Counting);

    MoveAwayAndSendSizeAgain(Form);
    ResizeClient(Form, 800, 600);
    EXPECT_EQ(CountingSaw(WM_SIZE), 2) << "the outer size and the one the form sent";
    EXPECT_EQ(BoundsOf(Find(Form, "Ctl1")), (TBounds{20, 40, 200, 60}));

    // Renamed, the component no longer leads the form's messages anywhere: they go to
    // what lies beneath it now, the subclass.
    Form->Scalvane1->SetName(_D("Renamed"));
    // The count starts again, so that the ping below is looked for among new messages.
    CountingSeen.clear();
    EXPECT_EQ(SendMessageW(Form->Handle(), WM_TESTPING, 0, 0), TestPingAnswer);
    EXPECT_EQ(CountingSaw(WM_TESTPING), 1);
}

TEST_F(Interception, ACircleThroughAnotherSubclassEndsAtTheFormsOwnHandling) {
    // Scalvane2 is listed first and handles; Scalvane1 chains onto it. Switched off in
    // that order, the window is left with FormWndProc, a subclass goes on top of it,
    // and Scalvane2 switched on again installs itself above the subclass: FormWndProc
    // passes to the subclass, which passes to FormWndProc.
    auto* Form = Shown("", ScalvaneEntry("", Metrics(400, 300, 96), "Scalvane2"));
    Form->Scalvane2->SetEnabled(false);
    Form->Scalvane1->SetEnabled(false);
    // Scalvane1 was installed on top of FormWndProc, so switching it off last puts FormWndProc
    // back, with no component switched on behind it.
    ASSERT_EQ(Proc(Form->Handle()), OwnProc);
    ASSERT_NE(SubclassWithCounting(Form->Handle()), 0);
    const LONG_PTR Counting = Proc(Form->Handle());
    Form->Scalvane2->SetEnabled(true);
    ASSERT_EQ(TScalvaneInsight(Form->Scalvane2).PrevWndProc(), Counting);

    Form->Received.clear();
    // That the call returns at all is the first thing checked: a circle with no end would exhaust
    // the stack.
    EXPECT_EQ(SendMessageW(Form->Handle(), WM_TESTPING, 0, 0), TestPingAnswer);
    // The way of the ping is FormWndProc, CountingProc, FormWndProc again and then the form, so
    // the subclass and the form see it once each.
    EXPECT_EQ(CountingSaw(WM_TESTPING), 1);
    EXPECT_EQ(std::count(Form->Received.begin(), Form->Received.end(), WM_TESTPING), 1);
    const size_t Exits = Form->Exits.size();
    ResizeClient(Form, 800, 600);
    EXPECT_EQ(BoundsOf(Find(Form, "Ctl1")), (TBounds{20, 40, 200, 60}));
    EXPECT_EQ(Form->Exits.size(), Exits + 1) << "handled once, not again on the way round";

    // A size the form sends itself inside the circle is still a fresh message.
    MoveAwayAndSendSizeAgain(Form);
    ResizeClient(Form, 400, 300);
    EXPECT_EQ(BoundsOf(Find(Form, "Ctl1")), Designed);
    // The 800 x 600 above made one event; the outer 400 x 300 and its nested copy add two. The
    // guard against the circle must therefore tell a message coming round again from a new one
    // with the same contents.
    EXPECT_EQ(Form->Exits.size(), Exits + 3);
}
