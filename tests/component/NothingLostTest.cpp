// Whatever the OnExitResize handler or another subclasser of the form's window
// does, every message sent to the form's window reaches the form's own procedure.
#include "ScalvaneFixture.h"
#include "rtl/Exception.h"

#include <algorithm>
#include <functional>

namespace {

const std::string TwoControls =
    Control("Ctl1", "TFontCtl", 10, 20, 100, 30) + Control("Ctl2", "TFontCtl", 10, 60, 100, 30);

// The messages sent to the form's window since the log was cleared, against those
// its own procedure received, as sorted lists (nested messages overtake the outer).
void ExpectEveryMessageReachedTheForm(TTestForm* Form) {
    // The received list is copied before the ping at the end is sent, so the ping takes no part in
    // the comparison. Sorting keeps duplicates, so a message that arrives twice or once too few
    // still shows.
    std::vector<UINT> Sent, Got = Form->Received;
    for (const TMessageRecord& M : Desktop::Get().Messages(Form->Handle()))
        Sent.push_back(M.Msg);
    std::sort(Sent.begin(), Sent.end());
    std::sort(Got.begin(), Got.end());
    // Two empty lists would compare equal, so this makes sure that something was logged at all.
    EXPECT_FALSE(Sent.empty());
    EXPECT_EQ(Got, Sent);
    // The answer must come from the form's own procedure, which shows that the chain still ends
    // there after all that was done to the window.
    EXPECT_EQ(SendMessageW(Form->Handle(), WM_TESTPING, 0, 0), TestPingAnswer);
}

class NothingLost : public ScalvaneFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ScalvaneFixture::SetUp();
        // Set after the base set-up and before any form is loaded, so the component sees this
        // version during its whole life.
        OSMajorVersion = GetParam();
        Application->SetOnException([this](const std::exception&) { ++FReported; });
    }
    TTestForm* Shown() {
        auto* Form = Load(FormFile(SizeableForm() + TwoControls + ScalvaneEntry()));
        Form->Show();
        // Logging starts after the form is shown, and both records are emptied together. Clearing
        // only one would leave messages from the show on one side of the comparison.
        Desktop::Get().SetMessageLog(true);
        Desktop::Get().ClearMessages();
        Form->Received.clear();
        return Form;
    }
    // Exceptions that reached the application's handler. The loop over the handlers resets it each
    // round, because one fixture object serves all the cases.
    int FReported = 0;
};

INSTANTIATE_TEST_SUITE_P(, NothingLost, ::testing::Values(10, 4), [](const auto& Info) {
    return Info.param == 4 ? "Hook" : "WindowProcedure";
});

} // namespace

TEST_P(NothingLost, WhateverOnExitResizeDoesTheFormGetsEveryMessage) {
    struct TCase {
        const char* Handler;
        std::function<void(TTestForm*)> Run;
        // The drag has two points and so two size changes: a handler that throws each time is
        // reported twice.
        int Reported;
    } Cases[] = {
        {"throws", [](TTestForm*) { throw EInvalidOperation(_D("handler failed")); }, 2},
        {"frees a control", [](TTestForm* F) { delete F->FindComponent(_D("Ctl2")); }, 0},
        {"moves the window",
         [](TTestForm* F) {
             RECT R{};
             GetWindowRect(F->Handle(), &R);
             // Width and height are passed on unchanged, so the handler shifts the window by 5
             // pixels each way without asking for another size.
             MoveWindow(F->Handle(), R.left + 5, R.top + 5, R.right - R.left, R.bottom - R.top,
                        TRUE);
         },
         0},
        {"frees the component", [](TTestForm* F) { delete F->Scalvane1; }, 0},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Handler);
        FReported = 0;
        auto* Form = Shown();
        // Once in each of the two size changes of the drag.
        Form->OnExit = [&] { C.Run(Form); };
        Desktop::Get().Drag(Form->Handle(), WMSZ_BOTTOMRIGHT, {{100, 50}, {400, 300}});
        // The handler refers to locals of this round, so it is taken off before the form is
        // checked and freed.
        Form->OnExit = nullptr;
        ExpectEveryMessageReachedTheForm(Form);
        EXPECT_EQ(FReported, C.Reported);
        EXPECT_EQ(Desktop::Get().LockedWindow(), nullptr);
        // The pointer is null in the round whose handler deleted the component. Then no instance
        // entry and no hook of this thread may be left, even though the deletion happened inside
        // the component's own event.
        if (Form->Scalvane1) {
            EXPECT_TRUE(TScalvaneInsight(Form->Scalvane1).IsResized());
        } else {
            EXPECT_TRUE(InstanceEntries().empty());
            EXPECT_EQ(Desktop::Get().HookCount(GetCurrentThreadId()), 0);
        }
        Free(Form);
    }
}

namespace {
// A window procedure gets no context argument, so the procedure to call next is kept here. One
// value is enough because only one form is subclassed at a time.
LONG_PTR SubclassPrev = 0;
LRESULT CALLBACK Subclass(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    return CallWindowProcW(reinterpret_cast<WNDPROC>(SubclassPrev), Wnd, Msg, WParam, LParam);
}
} // namespace

TEST_P(NothingLost, AnotherSubclasserRemovedBeforeOrAfterTheComponentGoes) {
    for (bool SubclassGoesFirst : {true, false}) {
        SCOPED_TRACE(SubclassGoesFirst ? "subclass removed first" : "component freed first");
        auto* Form = Shown();
        const HWND Wnd = Form->Handle();
        // Installed while the component is alive, so the saved pointer is whatever procedure was
        // in place then. In the second round the subclass goes on calling it after the component
        // has been deleted, so it must stay callable.
        SubclassPrev = SetWindowLongPtrW(Wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Subclass));
        Desktop::Get().Drag(Wnd, WMSZ_RIGHT, {{100, 0}});
        // Writes the saved pointer back into the window. In the second round this happens after
        // the component is gone, and the later drag, maximize and restore must still work through
        // it.
        auto RemoveSubclass = [&] { SetWindowLongPtrW(Wnd, GWLP_WNDPROC, SubclassPrev); };
        if (SubclassGoesFirst) RemoveSubclass();
        delete Form->Scalvane1;
        Desktop::Get().Drag(Wnd, WMSZ_BOTTOM, {{0, 80}});
        if (!SubclassGoesFirst) RemoveSubclass();
        Desktop::Get().Drag(Wnd, WMSZ_LEFT, {{-30, 0}});
        ShowWindow(Wnd, SW_MAXIMIZE);
        ShowWindow(Wnd, SW_RESTORE);
        ExpectEveryMessageReachedTheForm(Form);
        EXPECT_EQ(FReported, 0);
        Free(Form);
    }
}
