// Every platform call the component makes, made to fail: the component goes on as
// its failure rules say (results ignored, a failed rectangle read as zeros, the
// plain placement without the window manager's library), nothing is reported,
// and the form's own procedure still gets its messages.
#include "ScalvaneFixture.h"
#include "rtl/Exception.h"

#include <algorithm>
#include <functional>

namespace {

// What one run of a form through its life showed.
struct TOutcome {
    RECT Created{};      // the window before its first showing
    RECT Placed{};       // after the first showing
    TBounds Dragged{};   // Ctl1 after the right edge was dragged 200 pixels
    std::string Refusal; // the message of a refused FormMinWidth, with the locale JPN
    LRESULT Ping = 0;
    bool AllMessages = false; // the form's procedure got every message sent to its window
    int Reported = 0;         // exceptions that reached the application
    int32_t RunDpi = 0;
};

const TBounds Placed1{10, 20, 100, 30};

RECT WindowRect(HWND Wnd) {
    RECT R{};
    GetWindowRect(Wnd, &R);
    return R;
}
bool SameRect(const RECT& A, const RECT& B) {
    return EqualRect(&A, &B) != FALSE;
}

class FaultInjection : public ScalvaneFixture {
protected:
    // AtSwitchOn: the calls fail from a switch off and on after loading, not from the
    // start (the library's own windows need them while the form is made).
    TOutcome Drive(int Major, const std::vector<std::string>& Failing, bool AtSwitchOn) {
        OSMajorVersion = Major;
        OSMinorVersion = 0;
        TOutcome O;
        Application->SetOnException([&](const std::exception&) { ++O.Reported; });
        auto Fail = [&] {
            for (const std::string& F : Failing)
                Desktop::Get().SetFailing(F, true);
        };
        if (!AtSwitchOn) Fail();
        auto* Form = Load(FormFile(SizeableForm() + Control("Ctl1", "TFontCtl", 10, 20, 100, 30) +
                                   ScalvaneEntry("FormPos = rpBottomRight\n")));
        const HWND Wnd = Form->Handle();
        if (AtSwitchOn) {
            Form->Scalvane1->SetEnabled(false);
            Fail();
            Form->Scalvane1->SetEnabled(true);
        }
        Desktop::Get().SetMessageLog(true);
        Desktop::Get().ClearMessages();
        Form->Received.clear();
        O.Created = WindowRect(Wnd);
        Form->Show();
        O.Placed = WindowRect(Wnd);
        Desktop::Get().Drag(Wnd, WMSZ_RIGHT, {{200, 0}});
        O.Dragged = BoundsOf(Find(Form, "Ctl1"));
        ShowWindow(Wnd, SW_MAXIMIZE);
        ShowWindow(Wnd, SW_MINIMIZE);
        ShowWindow(Wnd, SW_RESTORE);
        Form->Scalvane1->SetFormPos(rpTopLeft);
        Desktop::Get().SetLocaleName("JPN");
        try {
            Form->Scalvane1->SetFormMinWidth(-1);
        } catch (const EInvalidOperation& E) {
            O.Refusal = E.what();
        }
        Form->Scalvane1->SetEnabled(false);
        Form->Scalvane1->SetEnabled(true);
        O.RunDpi = TScalvaneInsight(Form->Scalvane1).RunDpiW();
        EXPECT_EQ(Desktop::Get().LockedWindow(), nullptr) << "the lock always ends";
        O.Ping = SendMessageW(Wnd, WM_TESTPING, 0, 0);
        std::vector<UINT> Sent, Got = Form->Received;
        for (const TMessageRecord& M : Desktop::Get().Messages(Wnd))
            Sent.push_back(M.Msg);
        std::sort(Sent.begin(), Sent.end());
        std::sort(Got.begin(), Got.end());
        O.AllMessages = Sent == Got;
        Free(Form);
        for (const std::string& F : Failing)
            Desktop::Get().SetFailing(F, false);
        Application->SetOnException(nullptr);
        return O;
    }
};

} // namespace

TEST_F(FaultInjection, EachFailingCallGivesTheBehaviourItsFailureRuleSays) {
    using TCheck = std::function<void(const TOutcome& Base, const TOutcome& Got)>;
    // The drag rescaled the control; as without the failure where the window's size is the same.
    const TCheck Handled = [](const TOutcome&, const TOutcome& Got) {
        EXPECT_NE(Got.Dragged, Placed1);
    };
    const TCheck HandledAsBefore = [](const TOutcome& Base, const TOutcome& Got) {
        EXPECT_EQ(Got.Dragged, Base.Dragged);
        EXPECT_NE(Got.Dragged, Placed1);
    };
    const TCheck NotHandled = [](const TOutcome&, const TOutcome& Got) {
        EXPECT_EQ(Got.Dragged, Placed1);
        EXPECT_TRUE(SameRect(Got.Placed, Got.Created)) << "no first show";
    };
    struct TCase {
        std::vector<std::string> Failing;
        int Major;
        std::function<void()> Setup;
        TCheck Check;
        bool AtSwitchOn = false;
    } Cases[] = {
        // Installing the procedure or the hook fails: the form keeps its own handling.
        {{"SetWindowLong", "SetWindowLongPtr"},
         10,
         [] {},
         [](const TOutcome&, const TOutcome& Got) { EXPECT_EQ(Got.Dragged, Placed1); },
         true},
        {{"SetWindowsHookEx"}, 4, [] {}, NotHandled},
        {{"UnhookWindowsHookEx"}, 4, [] {}, HandledAsBefore},
        // The form's own procedure cannot be reached: its answer is the failure's 0, and
        // the size messages that its default handling of WM_WINDOWPOSCHANGED would send
        // never come.
        {{"CallWindowProc"},
         10,
         [] {},
         [&](const TOutcome&, const TOutcome& Got) {
             EXPECT_EQ(Got.Dragged, Placed1);
             EXPECT_EQ(Got.Ping, 0);
         }},
        // A failed rectangle reads as zeros: the form is placed at the smallest size.
        {{"GetWindowRect"},
         10,
         [] {},
         [&](const TOutcome& Base, const TOutcome& Got) {
             Handled(Base, Got);
             EXPECT_LT(Got.Placed.right - Got.Placed.left, Base.Placed.right - Base.Placed.left);
         }},
        {{"MoveWindow"},
         10,
         [] {},
         [&](const TOutcome& Base, const TOutcome& Got) {
             HandledAsBefore(Base, Got);
             EXPECT_TRUE(SameRect(Got.Placed, Got.Created)) << "the placement did not move it";
         }},
        {{"IsIconic"}, 10, [] {}, HandledAsBefore},
        {{"IsZoomed"}, 10, [] {}, HandledAsBefore},
        {{"IsIconic", "IsZoomed"}, 4, [] {}, HandledAsBefore},
        // The taskbar is not known: its 40 pixels at the bottom count as work area.
        {{"SHAppBarMessage"},
         10,
         [] {},
         [&](const TOutcome& Base, const TOutcome& Got) {
             HandledAsBefore(Base, Got);
             EXPECT_EQ(Got.Placed.top - Base.Placed.top, 40);
         }},
        {{"LockWindowUpdate"}, 10, [] {}, HandledAsBefore},
        // No pixels per inch from the screen: the design's 96 stand in for the 120.
        {{"GetDC"},
         10,
         [] { SetScreenDpi(120); },
         [](const TOutcome& Base, const TOutcome& Got) {
             EXPECT_EQ(Base.RunDpi, 120);
             EXPECT_EQ(Got.RunDpi, 96);
         }},
        {{"GetDeviceCaps"},
         10,
         [] { SetScreenDpi(120); },
         [](const TOutcome&, const TOutcome& Got) { EXPECT_EQ(Got.RunDpi, 96); }},
        // No locale: the refusal is in English.
        {{"GetLocaleInfoA"},
         10,
         [] {},
         [&](const TOutcome& Base, const TOutcome& Got) {
             HandledAsBefore(Base, Got);
             EXPECT_NE(Got.Refusal, Base.Refusal);
             EXPECT_EQ(Got.Refusal.find_first_of("\x80\xff"), std::string::npos) << Got.Refusal;
         }},
        // No frame query: the plain placement, the window's corner at the work area's.
        {{"DwmGetWindowAttribute"},
         10,
         [] {},
         [&](const TOutcome& Base, const TOutcome& Got) {
             HandledAsBefore(Base, Got);
             EXPECT_EQ(Got.Placed.right, 1920);
             EXPECT_EQ(Got.Placed.bottom, 1040);
             EXPECT_NE(Base.Placed.right, 1920);
         }},
        // No screen size: a work area of nothing; the form still takes its messages.
        {{"GetSystemMetrics"}, 10, [] {}, Handled},
        {{"GetSystemMetrics"}, 4, [] {}, Handled},
    };
    for (const TCase& C : Cases) {
        std::string Names;
        for (const std::string& F : C.Failing)
            Names += F + " ";
        SCOPED_TRACE(Names + (C.Major == 4 ? "(hook)" : "(procedure)"));
        C.Setup();
        const TOutcome Base = Drive(C.Major, {}, false);
        ASSERT_TRUE(Base.AllMessages);
        const TOutcome Got = Drive(C.Major, C.Failing, C.AtSwitchOn);
        C.Check(Base, Got);
        EXPECT_EQ(Got.Reported, 0) << "no failure is reported";
        if (C.Failing[0] != "CallWindowProc") {
            EXPECT_EQ(Got.Ping, TestPingAnswer);
            EXPECT_TRUE(Got.AllMessages);
        }
        Desktop::Get().Reset();
    }
}

namespace {

// The unit takes the version and the window manager's state once per process, at
// its first start: each case runs in a process of its own.
int FirstStartWith(const char* Failing, int Expect) {
    Desktop::Get().Reset();
    RegisterClass(TScalvane::StaticClass());
    RegisterClass(TTestForm::StaticClass());
    RegisterClass(TFontCtl::StaticClass());
    Desktop::Get().SetFailing(Failing, true);
    ScalvaneInitialization();
    bool Ok = Expect == 0 ? OSMajorVersion == 0 : OSMajorVersion == 10 && !DwmFrameActive;
    {
        std::unique_ptr<TComponent> Root(ReadComponentFromFormFile(
            FormFile(SizeableForm() + Control("Ctl1", "TFontCtl", 10, 20, 100, 30) +
                     ScalvaneEntry("FormPos = rpBottomRight\n")),
            _D("Test.dfm"), nullptr));
        auto* Form = dynamic_cast<TTestForm*>(Root.get());
        Form->Show();
        const RECT R = WindowRect(Form->Handle());
        Desktop::Get().Drag(Form->Handle(), WMSZ_RIGHT, {{200, 0}});
        const bool Moved =
            BoundsOf(dynamic_cast<TControl*>(Form->FindComponent(_D("Ctl1")))) != Placed1;
        // Without a version nothing is installed; without the library the plain placement.
        Ok = Ok && (Expect == 0 ? !Moved : Moved && R.right == 1920 && R.bottom == 1040);
        Ok = Ok && SendMessageW(Form->Handle(), WM_TESTPING, 0, 0) == TestPingAnswer;
    }
    ScalvaneFinalization();
    return Ok ? 0 : 1;
}

} // namespace

TEST(UnitStartFaults, TheUnitStartsWithoutTheVersionOrTheWindowManagersLibrary) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::pair<const char*, int> Cases[] = {{"GetVersionEx", 0},
                                                 {"LoadLibrary", 10},
                                                 {"GetProcAddress", 10},
                                                 {"DwmIsCompositionEnabled", 10}};
    for (const auto& [Failing, Expect] : Cases)
        EXPECT_EXIT(std::exit(FirstStartWith(Failing, Expect)), ::testing::ExitedWithCode(0), "")
            << Failing;
}
