// Thread message hooks, subclassing and window classes.

#include "WinTest.h"

#include <thread>

namespace {

// Shared log that hooks, subclass procedures and the window's own handler append to, so one vector
// shows the order in which they ran.
std::vector<std::string> Calls;

void Record(int Hook, LPARAM LParam) {
    auto* M = reinterpret_cast<CWPSTRUCT*>(LParam);
    // Messages below WM_USER are left out, so what the system sends by itself cannot disturb the
    // expected sequences. WM_USER from Hook2 adds "hook2".
    if (M->message >= WM_USER) Calls.push_back("hook" + std::to_string(Hook));
}

LRESULT CALLBACK Hook1(int Code, WPARAM WParam, LPARAM LParam) {
    Record(1, LParam);
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

LRESULT CALLBACK Hook2(int Code, WPARAM WParam, LPARAM LParam) {
    Record(2, LParam);
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

LRESULT CALLBACK Hook3(int Code, WPARAM WParam, LPARAM LParam) {
    Record(3, LParam);
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

// Does not pass the message on.
LRESULT CALLBACK StoppingHook(int, WPARAM, LPARAM LParam) {
    Record(9, LParam);
    // Returning without CallNextHookEx ends the chain here: hooks installed earlier are not
    // reached.
    return 0;
}

// Handle that UnhookingHook removes. The test has to fill it before the first message is sent.
HHOOK Unhooked = nullptr;
LRESULT CALLBACK UnhookingHook(int Code, WPARAM WParam, LPARAM LParam) {
    Record(8, LParam);
    // Has to come before CallNextHookEx, so that the removed hook is still ahead in the chain when
    // it disappears. On later messages the call merely fails, since the handle is gone.
    UnhookWindowsHookEx(Unhooked);
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

// Copies of the records, because the struct behind LParam belongs to the call in progress and
// cannot be kept by pointer. Entry i pairs with entry i of SeenSentByOwner.
std::vector<CWPSTRUCT> Seen;
std::vector<WPARAM> SeenSentByOwner;
LRESULT CALLBACK WatchingHook(int Code, WPARAM WParam, LPARAM LParam) {
    Seen.push_back(*reinterpret_cast<CWPSTRUCT*>(LParam));
    SeenSentByOwner.push_back(WParam);
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

// Kept apart from Seen so that a test can tell which thread's hook received a message.
std::vector<CWPSTRUCT> SeenByOther;
LRESULT CALLBACK OtherThreadsHook(int Code, WPARAM WParam, LPARAM LParam) {
    SeenByOther.push_back(*reinterpret_cast<CWPSTRUCT*>(LParam));
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

// Places the window when it is first shown, as the component's hook path does.
LRESULT CALLBACK PlacingHook(int Code, WPARAM WParam, LPARAM LParam) {
    auto* M = reinterpret_cast<CWPSTRUCT*>(LParam);
    if (M->message == WM_SHOWWINDOW) {
        Calls.push_back("hook show in");
        // Runs inside the handling of WM_SHOWWINDOW, so the messages of this move pass through
        // this same hook before "hook show out" is logged.
        MoveWindow(M->hwnd, 0, 0, 640, 480, TRUE);
        Calls.push_back("hook show out");
    } else if (M->message == WM_GETMINMAXINFO)
        reinterpret_cast<MINMAXINFO*>(M->lParam)->ptMaxTrackSize = {500, 400};
    else
        Calls.push_back("hook " + MessageName(M->message));
    return CallNextHookEx(nullptr, Code, WParam, LParam);
}

// The procedures that ProcB and ProcC forward to. A test that lets messages reach either one must
// store the value returned by SetWindowLongPtrW here first.
WNDPROC PrevB = nullptr, PrevC = nullptr;

LRESULT CALLBACK ProcB(HWND W, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_USER) Calls.push_back("B");
    // The added 10 marks the result as having passed through ProcB, as the 100 does in ProcC.
    // Other messages keep their result unchanged, since the system reads meaning into it.
    return CallWindowProcW(PrevB, W, Msg, WParam, LParam) + (Msg == WM_USER ? 10 : 0);
}

LRESULT CALLBACK ProcC(HWND W, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_USER) Calls.push_back("C");
    return CallWindowProcW(PrevC, W, Msg, WParam, LParam) + (Msg == WM_USER ? 100 : 0);
}

// Set on WM_CREATE, which arrives before CreateWindowExA returns, so the caller can read it
// straight afterwards.
LPVOID AnsiCreateParams = nullptr;
LRESULT CALLBACK AnsiProc(HWND W, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (Msg == WM_CREATE)
        AnsiCreateParams = reinterpret_cast<CREATESTRUCTA*>(LParam)->lpCreateParams;
    return DefWindowProcA(W, Msg, WParam, LParam);
}

LONG_PTR AsLong(WNDPROC Proc) {
    return reinterpret_cast<LONG_PTR>(Proc);
}
WNDPROC AsProc(LONG_PTR Value) {
    return reinterpret_cast<WNDPROC>(Value);
}

class THookTest : public TWinTest {
protected:
    void SetUp() override {
        TWinTest::SetUp();
        // These vectors are globals and outlive the fixture object, so what an earlier test logged
        // has to be dropped here.
        Calls.clear();
        Seen.clear();
        SeenSentByOwner.clear();
        SeenByOther.clear();
        // Installed before the window is created, because creation already sends messages. Those
        // lie below WM_USER and get nullopt, so Calls is still empty when a test body starts. The
        // answer 1 is the base value that the subclass tests add to.
        OnMessage() = [](HWND, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (Msg < WM_USER) return std::nullopt;
            Calls.push_back("proc");
            return 1;
        };
        Wnd = CreateTestWindow(SizeableStyle, {100, 50, 500, 350});
    }
    HHOOK Install(HOOKPROC Proc) {
        // A null module goes with a hook procedure in this process and a thread id of its own. The
        // hook then covers the calling thread.
        HHOOK H = SetWindowsHookExW(WH_CALLWNDPROC, Proc, nullptr, GetCurrentThreadId());
        EXPECT_TRUE(H);
        return H;
    }
    HWND Wnd = nullptr;
};

} // namespace

TEST_F(THookTest, HooksRunNewestFirstAndPassOnToTheProcedure) {
    Install(&Hook1);
    Install(&Hook2);
    HHOOK H3 = Install(&Hook3);
    // The 1 comes from the fixture's handler, so the hooks' own return values do not replace the
    // procedure's result.
    EXPECT_EQ(SendMessageW(Wnd, WM_USER, 7, 8), 1);
    EXPECT_EQ(Calls, (std::vector<std::string>{"hook3", "hook2", "hook1", "proc"}));
    EXPECT_EQ(Desktop::Get().HookCount(GetCurrentThreadId()), 3);
    EXPECT_EQ(Desktop::Get().HookInstalledBy(H3), "SetWindowsHookExW");

    // What the hook receives: the message about to be delivered, sent by its own thread.
    Install(&WatchingHook);
    // Sent through the 8-bit call while the hook was installed through the wide one: the hook
    // still gets it, with its fields unchanged. Seen holds one entry because the earlier message
    // preceded this hook.
    SendMessageA(Wnd, WM_USER + 1, 7, 8);
    ASSERT_EQ(Seen.size(), 1u);
    EXPECT_EQ(Seen[0].hwnd, Wnd);
    EXPECT_EQ(Seen[0].message, WM_USER + 1);
    EXPECT_EQ(Seen[0].wParam, 7u);
    EXPECT_EQ(Seen[0].lParam, 8);
    // For this hook type, a nonzero WPARAM says that the current thread sent the message.
    EXPECT_NE(SeenSentByOwner[0], 0u);
}

TEST_F(THookTest, HookThatDoesNotPassOnStopsTheChainButNotTheProcedure) {
    Install(&Hook1);
    Install(&StoppingHook);
    // StoppingHook is newest and runs first, so Hook1 is cut off. Its return of 0 does not become
    // the result: the procedure still runs and answers 1.
    EXPECT_EQ(SendMessageW(Wnd, WM_USER, 0, 0), 1);
    EXPECT_EQ(Calls, (std::vector<std::string>{"hook9", "proc"}));
}

TEST_F(THookTest, HookRemovedWhileTheChainRunsIsSkipped) {
    Install(&Hook1);
    // Installed between the other two, so it is next in line when UnhookingHook, the newest,
    // removes it. The chain must then step over it to Hook1.
    Unhooked = Install(&Hook2);
    Install(&UnhookingHook);
    SendMessageW(Wnd, WM_USER, 0, 0);
    EXPECT_EQ(Calls, (std::vector<std::string>{"hook8", "hook1", "proc"}));
    // The hook has already removed this handle during the send, so a second removal fails.
    EXPECT_FALSE(UnhookWindowsHookEx(Unhooked));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HOOK_HANDLE);
    EXPECT_EQ(CallNextHookEx(nullptr, HC_ACTION, 0, 0), 0) << "outside any chain";
}

TEST_F(THookTest, HookSeesChildWindowsAndWhatTheWindowManagerSends) {
    // Created before the hook is installed, which keeps its creation messages out of Seen.
    HWND Child = CreateTestWindow(WS_CHILD, {0, 0, 50, 50}, 0, Wnd);
    Install(&WatchingHook);
    // Both position and size change, so WM_MOVE and WM_SIZE are both expected.
    MoveWindow(Child, 10, 10, 60, 60, TRUE);
    // The top left corner stays at 100, 50, so WM_SIZE is expected without WM_MOVE. Unlike the
    // child, this sizeable window is also asked for its size limits.
    MoveWindow(Wnd, 100, 50, 420, 300, TRUE);
    std::vector<std::pair<HWND, UINT>> Got;
    for (const CWPSTRUCT& M : Seen)
        Got.emplace_back(M.hwnd, M.message);
    EXPECT_EQ(Got, (std::vector<std::pair<HWND, UINT>>{{Child, WM_WINDOWPOSCHANGING},
                                                       {Child, WM_WINDOWPOSCHANGED},
                                                       {Child, WM_MOVE},
                                                       {Child, WM_SIZE},
                                                       {Wnd, WM_WINDOWPOSCHANGING},
                                                       {Wnd, WM_GETMINMAXINFO},
                                                       {Wnd, WM_WINDOWPOSCHANGED},
                                                       {Wnd, WM_SIZE}}));
}

TEST_F(THookTest, HookChangesToTheRecordReachTheWindowAndNestedMovesPassTheHook) {
    Install(&PlacingHook);
    // Replaces the fixture's handler. It logs two messages and returns nullopt for everything,
    // leaving the handling to the default path. MOVE therefore shows up from the hook without a
    // matching "proc" entry.
    OnMessage() = [](HWND, UINT Msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (Msg == WM_SHOWWINDOW || Msg == WM_SIZE) Calls.push_back("proc " + MessageName(Msg));
        return std::nullopt;
    };
    // The hook sees WM_SHOWWINDOW before the procedure does, so the whole nested move, including
    // "proc SIZE", is logged ahead of "proc SHOWWINDOW". WM_GETMINMAXINFO is missing from the list
    // because PlacingHook changes it without logging it.
    ShowWindow(Wnd, SW_SHOWNORMAL);
    // The first show of an overlapped window ends with its size and place.
    EXPECT_EQ(Calls,
              (std::vector<std::string>{"hook show in", "hook POSCHANGING", "hook POSCHANGED",
                                        "hook MOVE", "hook SIZE", "proc SIZE", "hook show out",
                                        "proc SHOWWINDOW", "hook POSCHANGING", "hook NCPAINT",
                                        "hook POSCHANGED", "hook SIZE", "proc SIZE", "hook MOVE"}));
    // The hook lowered the largest tracking size, and the move was held to it.
    EXPECT_EQ(WindowRect(Wnd), (RECT{0, 0, 500, 400}));
}

TEST_F(THookTest, HookSeesOnlyTheWindowsOfItsThread) {
    Install(&WatchingHook);
    HWND Other = nullptr;
    DWORD OtherThread = 0;
    // Joining at once means that Other and OtherThread are written before they are read below,
    // with no lock. The window and the hook are expected to remain registered after the thread
    // ends.
    std::thread([&] {
        OtherThread = GetCurrentThreadId();
        Other = CreateTestWindow(WS_POPUP, {0, 0, 10, 10});
        // Installed after the window is created, so SeenByOther starts without its creation
        // messages.
        EXPECT_TRUE(SetWindowsHookExW(WH_CALLWNDPROC, &OtherThreadsHook, nullptr, OtherThread));
    }).join();
    ASSERT_TRUE(Other);
    EXPECT_NE(OtherThread, GetCurrentThreadId());
    EXPECT_EQ(GetWindowThreadProcessId(Other, nullptr), OtherThread);

    // Both messages are sent from this thread, so what picks the hook is the thread that owns the
    // target window, not the sender.
    SendMessageW(Wnd, WM_USER, 1, 0);
    SendMessageW(Other, WM_USER, 2, 0);
    ASSERT_EQ(Seen.size(), 1u);
    EXPECT_EQ(Seen[0].hwnd, Wnd);
    ASSERT_EQ(SeenByOther.size(), 1u);
    EXPECT_EQ(SeenByOther[0].hwnd, Other);
    EXPECT_EQ(Desktop::Get().HookCount(OtherThread), 1);
}

TEST_F(THookTest, SetWindowsHookExRecordsItsVariantAndRefusesWhatWindowsRefuses) {
    HHOOK A = SetWindowsHookExA(WH_CALLWNDPROC, &Hook1, nullptr, GetCurrentThreadId());
    ASSERT_TRUE(A);
    EXPECT_EQ(Desktop::Get().HookInstalledBy(A), "SetWindowsHookExA");
    EXPECT_TRUE(UnhookWindowsHookEx(A));
    EXPECT_EQ(Desktop::Get().HookCount(GetCurrentThreadId()), 0);

    // One refused call: the four arguments of SetWindowsHookExW and the error it must leave
    // behind.
    struct TCase {
        int Type;
        HOOKPROC Proc;
        HINSTANCE Module;
        DWORD Thread;
        DWORD Error;
    };
    // Each row spoils one argument of an otherwise valid call: the hook type, the procedure, then
    // the thread twice. Thread 0 asks for a hook on all threads, which needs a module, while the
    // last row names a thread that is expected not to exist.
    const TCase Refused[] = {
        {2, &Hook1, nullptr, GetCurrentThreadId(), ERROR_INVALID_HOOK_FILTER},
        {WH_CALLWNDPROC, nullptr, nullptr, GetCurrentThreadId(), ERROR_INVALID_FILTER_PROC},
        {WH_CALLWNDPROC, &Hook1, nullptr, 0, ERROR_HOOK_NEEDS_HMOD},
        {WH_CALLWNDPROC, &Hook1, nullptr, 0x7FFFFFF0, ERROR_INVALID_PARAMETER},
    };
    for (const TCase& C : Refused) {
        SCOPED_TRACE(C.Error);
        EXPECT_EQ(SetWindowsHookExW(C.Type, C.Proc, C.Module, C.Thread), nullptr);
        EXPECT_EQ(GetLastError(), C.Error);
    }
}

TEST_F(THookTest, SubclassingReturnsThePreviousProcedureAndChains) {
    PrevB = AsProc(SetWindowLongPtrW(Wnd, GWLP_WNDPROC, AsLong(&ProcB)));
    EXPECT_EQ(PrevB, &TestWindowProc);
    PrevC = AsProc(SetWindowLongPtrW(Wnd, GWLP_WNDPROC, AsLong(&ProcC)));
    EXPECT_EQ(PrevC, &ProcB);
    EXPECT_EQ(AsProc(GetWindowLongPtrW(Wnd, GWLP_WNDPROC)), &ProcC);

    // ProcC calls ProcB, which calls the class's procedure: 1 from the handler, plus 10, plus 100.
    // The names are logged on the way in, so the outermost comes first.
    EXPECT_EQ(SendMessageW(Wnd, WM_USER, 0, 0), 111);
    EXPECT_EQ(Calls, (std::vector<std::string>{"C", "B", "proc"}));

    // Taking the last one off gives back the one before.
    EXPECT_EQ(AsProc(SetWindowLongPtrW(Wnd, GWLP_WNDPROC, AsLong(PrevC))), &ProcC);
    // With ProcC gone, 1 plus 10 remains.
    EXPECT_EQ(SendMessageW(Wnd, WM_USER, 0, 0), 11);
}

TEST_F(THookTest, SubclassingRecordsItsVariantAndLongCannotHoldAProcedureIn64Bit) {
    // A LONG holds 32 bits, so a procedure's address fits in it when pointers are 4 bytes wide.
    // The two SetWindowLong rows are expected to work in that build and to be refused in a 64-bit
    // one.
    constexpr bool Bits32 = sizeof(void*) == 4;
    // Name doubles as the text that WndProcInstalledBy must report. Unicode is the width the
    // window takes on, and Works says whether the call can carry a procedure in this build.
    struct TCase {
        const char* Name;
        std::function<LONG_PTR(HWND, LONG_PTR)> Set;
        bool Unicode;
        bool Works;
    };
    const TCase Cases[] = {
        {"SetWindowLongPtrW",
         [](HWND W, LONG_PTR P) { return SetWindowLongPtrW(W, GWLP_WNDPROC, P); }, true, true},
        {"SetWindowLongPtrA",
         [](HWND W, LONG_PTR P) { return SetWindowLongPtrA(W, GWLP_WNDPROC, P); }, false, true},
        {"SetWindowLongW",
         [](HWND W, LONG_PTR P) {
             return static_cast<LONG_PTR>(SetWindowLongW(W, GWLP_WNDPROC, static_cast<LONG>(P)));
         },
         true, Bits32},
        {"SetWindowLongA",
         [](HWND W, LONG_PTR P) {
             return static_cast<LONG_PTR>(SetWindowLongA(W, GWLP_WNDPROC, static_cast<LONG>(P)));
         },
         false, Bits32},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // A fresh window for each case, so the recorded installer and the width start from the
        // class's values.
        HWND W = CreateTestWindow(SizeableStyle, {0, 0, 200, 200});
        // Clears what earlier calls left, so the error checked in the refused branch comes from
        // this case.
        SetLastError(0);
        LONG_PTR Old = C.Set(W, AsLong(&ProcB));
        if (C.Works) {
            // The class's procedure is a wide one: read through the 8-bit call it is a
            // handle, which CallWindowProc follows and which puts it back when set.
            EXPECT_EQ(AsProc(Old) == &TestWindowProc, C.Unicode);
            EXPECT_EQ(Desktop::Get().WndProcInstalledBy(W), C.Name);
            EXPECT_EQ(IsWindowUnicode(W), C.Unicode ? TRUE : FALSE);
            // Reading with the width the procedure was installed in gives its plain address. The
            // other width gives something else, so exactly one of these two reads equals ProcB.
            EXPECT_EQ(AsProc(GetWindowLongPtrW(W, GWLP_WNDPROC)) == &ProcB, C.Unicode);
            EXPECT_EQ(AsProc(GetWindowLongPtrA(W, GWLP_WNDPROC)) == &ProcB, !C.Unicode);
            // Calls the previous procedure directly, bypassing ProcB, so the result is 1 and not
            // 11. PrevB is not set in this test, so a message sent to the window itself would not
            // be forwarded properly.
            EXPECT_EQ(CallWindowProcA(AsProc(Old), W, WM_USER, 0, 0), 1);
            EXPECT_EQ(CallWindowProcW(AsProc(Old), W, WM_USER, 0, 0), 1);
            // Read before the call: the order in which a macro's arguments are evaluated
            // is the compiler's choice.
            const LONG_PTR Current =
                C.Unicode ? AsLong(&ProcB) : GetWindowLongPtrA(W, GWLP_WNDPROC);
            EXPECT_EQ(C.Set(W, Old), Current);
            EXPECT_EQ(AsProc(GetWindowLongPtrW(W, GWLP_WNDPROC)), &TestWindowProc);
            EXPECT_EQ(IsWindowUnicode(W), TRUE) << "with its own width";
        } else {
            // A refused call changes nothing: the installer is still the class registration, and
            // the wide procedure stays in place.
            EXPECT_EQ(Old, 0);
            EXPECT_EQ(GetLastError(), ERROR_INVALID_INDEX);
            EXPECT_EQ(Desktop::Get().WndProcInstalledBy(W), "RegisterClassW");
            EXPECT_EQ(GetWindowLongW(W, GWLP_WNDPROC), 0);
        }
    }
}

TEST_F(THookTest, ProcedureReadThroughTheOtherWidthIsOneStableHandle) {
    HWND Ansi = CreateTestWindow(SizeableStyle, {0, 0, 200, 200});
    // ProcB becomes an 8-bit procedure because of the call that installs it. The function itself
    // has no width.
    SetWindowLongPtrA(Ansi, GWLP_WNDPROC, AsLong(&ProcB));
    // Asking through the wide call for an 8-bit procedure yields a handle in place of the address.
    const LONG_PTR Handle = GetWindowLongPtrW(Ansi, GWLP_WNDPROC);
    EXPECT_NE(AsProc(Handle), &ProcB);
    EXPECT_EQ(GetWindowLongPtrW(Ansi, GWLP_WNDPROC), Handle) << "the same handle each time";
    // Installed on a wide window, the handle brings the 8-bit procedure with it.
    SetWindowLongPtrW(Wnd, GWLP_WNDPROC, Handle);
    EXPECT_EQ(IsWindowUnicode(Wnd), FALSE);
    EXPECT_EQ(AsProc(GetWindowLongPtrA(Wnd, GWLP_WNDPROC)), &ProcB);
    EXPECT_EQ(GetWindowLongPtrW(Wnd, GWLP_WNDPROC), Handle);
}

TEST_F(THookTest, WindowDataKeepsWhatWasSetAndRefusesUnknownIndexes) {
    // The return value is the previous one, so the calls chain: 0 at first, then 42, with 43 left
    // in place. The LONG variant is accepted for this index, unlike for the window procedure.
    EXPECT_EQ(SetWindowLongPtrW(Wnd, GWLP_USERDATA, 42), 0);
    EXPECT_EQ(SetWindowLongW(Wnd, GWLP_USERDATA, 43), 42);
    EXPECT_EQ(GetWindowLongPtrW(Wnd, GWLP_USERDATA), 43);
    EXPECT_FALSE(GetWindowLongPtrW(Wnd, GWL_STYLE) & WS_VISIBLE);
    ShowWindow(Wnd, SW_SHOW);
    EXPECT_TRUE(GetWindowLongPtrW(Wnd, GWL_STYLE) & WS_VISIBLE);

    // A return of 0 can also be a genuine previous value, as in the first call of this test, so
    // the error code is what shows the refusal.
    EXPECT_EQ(SetWindowLongPtrW(Wnd, 99, 1), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_INDEX);
    EXPECT_EQ(SetWindowLongPtrW(reinterpret_cast<HWND>(0x4), GWLP_USERDATA, 1), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_WINDOW_HANDLE);
}

TEST_F(THookTest, WindowClassesAreFoundByNameWithoutCaseAndKeepTheirWidth) {
    WNDCLASSW Twin{};
    Twin.lpfnWndProc = &TestWindowProc;
    Twin.lpszClassName = u"SCALVANETESTWINDOW";
    // The name differs in case from the class that test windows use, which is enough for it to
    // count as already registered.
    EXPECT_EQ(RegisterClassW(&Twin), 0);
    EXPECT_EQ(GetLastError(), ERROR_CLASS_ALREADY_EXISTS);
    EXPECT_TRUE(CreateWindowExW(0, u"scalvanetestwindow", u"", WS_POPUP, 0, 0, 10, 10, nullptr,
                                nullptr, nullptr, nullptr));
    EXPECT_EQ(CreateWindowExW(0, u"NoSuchClass", u"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                              nullptr, nullptr),
              nullptr);
    EXPECT_EQ(GetLastError(), ERROR_CANNOT_FIND_WND_CLASS);
    // A child style with no parent given is refused.
    EXPECT_EQ(CreateTestWindow(WS_CHILD, {0, 0, 10, 10}), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_TLW_WITH_WSCHILD);

    // Static, so the class is registered once per process. Repeating the test in one run would
    // otherwise fail here, as a name already taken returns 0.
    static const bool AnsiRegistered = [] {
        WNDCLASSA C{};
        C.lpfnWndProc = &AnsiProc;
        C.lpszClassName = "ScalvaneAnsiWindow";
        return RegisterClassA(&C) != 0;
    }();
    ASSERT_TRUE(AnsiRegistered);
    // Its address serves as a recognisable creation parameter. It has to come out of the
    // CREATESTRUCTA that AnsiProc reads on WM_CREATE.
    int Param = 0;
    HWND W = CreateWindowExA(0, "ScalvaneAnsiWindow", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                             nullptr, &Param);
    ASSERT_TRUE(W);
    EXPECT_FALSE(IsWindowUnicode(W));
    EXPECT_EQ(Desktop::Get().WndProcInstalledBy(W), "RegisterClassA");
    EXPECT_EQ(AnsiCreateParams, &Param);
}
