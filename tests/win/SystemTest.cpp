// The desktop's facts as the system functions report them, and failure injection.

#include "WinTest.h"

#include <cstdlib>
#include <cstring>

namespace {

// Configures the desktop through its setters and checks that the Windows functions answer to
// match: taskbar and work area, metrics, device contexts, locale, text, version, injected failures
// and Reset. The taskbar, locale and failure tests run over tables of cases, with SCOPED_TRACE
// naming the case that broke. Taskbar queries start from a record with cbSize filled in, because
// one that is too short is refused. The settings belong to one desktop shared by the tests and are
// put back by the fixture's Reset; environment variables lie outside it, so a guard object
// restores those.
APPBARDATA TaskbarRecord() {
    APPBARDATA Data{};
    Data.cbSize = sizeof(Data);
    return Data;
}

// Sets the locale variables for one test and puts the old ones back.
class TEnvironment {
public:
    // Only variables that are set get an entry, so a missing entry means the variable was unset.
    // The values are copied into strings because later setenv calls may overwrite what getenv
    // points to.
    TEnvironment() {
        for (const char* Name : Names)
            if (const char* Value = std::getenv(Name)) FSaved.emplace_back(Name, Value);
    }
    // Clears all three names before putting the saved values back. Otherwise a variable that was
    // unset at the start would keep the test's value.
    ~TEnvironment() {
        for (const char* Name : Names)
            unsetenv(Name);
        for (const auto& [Name, Value] : FSaved)
            setenv(Name.c_str(), Value.c_str(), 1);
    }
    // A null argument unsets the variable, which is not the same as setting it to an empty value.
    void Set(const char* LcAll, const char* LcMessages, const char* Lang) {
        const char* Values[] = {LcAll, LcMessages, Lang};
        for (int I = 0; I < 3; ++I)
            if (Values[I])
                setenv(Names[I], Values[I], 1);
            else
                unsetenv(Names[I]);
    }

private:
    // Set matches its arguments to these names by index, so the two orders must agree.
    static constexpr const char* Names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::pair<std::string, std::string>> FSaved;
};

// A failed call comes back as an empty string, which lets a caller test for failure without
// looking at the error code.
std::string LocaleInfo() {
    char Buffer[16] = {};
    return GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, Buffer, sizeof(Buffer))
               ? Buffer
               : "";
}

} // namespace

TEST_F(TWinTest, TaskbarIsReportedOnEachEdgeAndTakesItsRoomFromTheWorkArea) {
    struct TCase {
        UINT Edge;
        int Thickness;
        RECT Bar, Work;
    };
    // The screen is 1920x1080. A bar 50 thick on the right starts at 1920 - 50 = 1870, and the
    // work area ends there; the other edges work the same way.
    const TCase Cases[] = {
        {ABE_BOTTOM, 40, {0, 1040, 1920, 1080}, {0, 0, 1920, 1040}},
        {ABE_TOP, 30, {0, 0, 1920, 30}, {0, 30, 1920, 1080}},
        {ABE_LEFT, 60, {0, 0, 60, 1080}, {60, 0, 1920, 1080}},
        {ABE_RIGHT, 50, {1870, 0, 1920, 1080}, {0, 0, 1870, 1080}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Edge);
        // The bottom case skips the setter and so checks the taskbar that Reset leaves: at the
        // bottom, 40 thick.
        if (C.Edge != ABE_BOTTOM) Desktop::Get().SetTaskbar(C.Edge, C.Thickness);
        APPBARDATA Data = TaskbarRecord();
        EXPECT_EQ(SHAppBarMessage(ABM_GETTASKBARPOS, &Data), TRUE);
        EXPECT_EQ(Data.uEdge, C.Edge);
        EXPECT_EQ(Data.rc, C.Bar);
        EXPECT_EQ(Desktop::Get().WorkArea(), C.Work);
        EXPECT_FALSE(SHAppBarMessage(ABM_GETSTATE, &Data) & ABS_AUTOHIDE);
    }
}

TEST_F(TWinTest, AutoHiddenTaskbarSaysSoAndLeavesTheWholeScreen) {
    Desktop::Get().SetTaskbarAutoHide(true);
    APPBARDATA Data = TaskbarRecord();
    EXPECT_EQ(SHAppBarMessage(ABM_GETSTATE, &Data), ABS_AUTOHIDE | ABS_ALWAYSONTOP);
    SHAppBarMessage(ABM_GETTASKBARPOS, &Data);
    EXPECT_EQ(Data.rc, (RECT{0, 1040, 1920, 1080})) << "its place when shown";
    // A hidden bar keeps its rectangle but takes no room, so the work area is the full 1080 high
    // instead of ending at 1040.
    EXPECT_EQ(Desktop::Get().WorkArea(), (RECT{0, 0, 1920, 1080}));
}

TEST_F(TWinTest, TaskbarQueryChecksTheRecordAndReportsAnExactRectangle) {
    // Callers fill in this size and the query checks it, so the layout must match the real one.
    // With 4-byte pointers the members add up to 4 + 4 + 4 + 4 + 16 + 4 = 36; with 8-byte ones,
    // the wider window handle and LPARAM plus 4 bytes of padding after cbSize give 48.
    static_assert(sizeof(APPBARDATA) == (sizeof(void*) == 8 ? 48 : 36));
    APPBARDATA Data = TaskbarRecord();
    Data.cbSize = sizeof(Data) - 4;
    EXPECT_EQ(SHAppBarMessage(ABM_GETTASKBARPOS, &Data), 0u);
    EXPECT_EQ(SHAppBarMessage(ABM_GETTASKBARPOS, nullptr), 0u);

    // The rectangle is reported exactly as set, though it reaches 2 pixels past three screen
    // edges. Only its bottom at 40 cuts into the work area, which keeps the screen's own left and
    // right.
    Desktop::Get().SetTaskbarRect(ABE_TOP, {-2, -2, 1922, 40});
    Data = TaskbarRecord();
    SHAppBarMessage(ABM_GETTASKBARPOS, &Data);
    EXPECT_EQ(Data.rc, (RECT{-2, -2, 1922, 40})) << "reaching past the screen as configured";
    EXPECT_EQ(Desktop::Get().WorkArea(), (RECT{0, 40, 1920, 1080}));

    Desktop::Get().RemoveTaskbar();
    Data = TaskbarRecord();
    EXPECT_EQ(SHAppBarMessage(ABM_GETTASKBARPOS, &Data), 0u);
    EXPECT_EQ(SHAppBarMessage(ABM_GETSTATE, &Data), 0u);
    EXPECT_EQ(Desktop::Get().WorkArea(), (RECT{0, 0, 1920, 1080}));
}

TEST_F(TWinTest, SystemMetricsAndWindowLimitsFollowTheScreen) {
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
    Desktop::Get().SetScreenSize(1024, 768);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    // A maximized window hangs over by its 8-pixel frame on each side: 1024 + 16 = 1040 wide. The
    // height starts from the work area, 768 - 40 = 728, and comes to 744.
    EXPECT_EQ(GetSystemMetrics(SM_CXMAXIMIZED), 1024 + 16);
    EXPECT_EQ(GetSystemMetrics(SM_CYMAXIMIZED), 728 + 16);
    EXPECT_EQ(GetSystemMetrics(12345), 0);

    // The limits a window is told follow the screen, whatever the taskbar takes.
    MINMAXINFO Told{};
    // LParam points to a structure that is only good during the call, so it is copied. Returning
    // nullopt leaves the default handling in place.
    OnMessage() = [&](HWND, UINT Msg, WPARAM, LPARAM LParam) -> std::optional<LRESULT> {
        if (Msg == WM_GETMINMAXINFO) Told = *reinterpret_cast<MINMAXINFO*>(LParam);
        return std::nullopt;
    };
    // Set before the window is created, because the limits are sent during creation.
    Desktop::Get().SetTaskbar(ABE_TOP, 30);
    CreateTestWindow(SizeableStyle, {0, 0, 400, 300});
    // The height is 768 + 16 = 784, from the whole screen. Had the 30-pixel taskbar been taken
    // off, it would be 754.
    EXPECT_EQ(Told.ptMaxSize, (POINT{1040, 784}));
    EXPECT_EQ(Told.ptMaxPosition, (POINT{-8, -8}));
    EXPECT_EQ(Told.ptMinTrackSize,
              (POINT{GetSystemMetrics(SM_CXMINTRACK), GetSystemMetrics(SM_CYMINTRACK)}));
    EXPECT_EQ(Told.ptMaxTrackSize,
              (POINT{GetSystemMetrics(SM_CXMAXTRACK), GetSystemMetrics(SM_CYMAXTRACK)}));
    EXPECT_EQ(Told.ptMaxTrackSize, (POINT{1040, 784}));
}

TEST_F(TWinTest, DeviceCapsGiveTheScreensPixelsPerInch) {
    HDC DC = GetDC(nullptr);
    ASSERT_TRUE(DC);
    EXPECT_EQ(GetDeviceCaps(DC, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(DC, LOGPIXELSY), 96);
    // The device context opened earlier reports the new values, so they are looked up at each
    // call. The two differ so that a mix-up of the axes would show.
    Desktop::Get().SetPixelsPerInch(120, 144);
    EXPECT_EQ(GetDeviceCaps(DC, LOGPIXELSX), 120);
    EXPECT_EQ(GetDeviceCaps(DC, LOGPIXELSY), 144);
    EXPECT_EQ(Desktop::Get().OpenDCCount(), 1);
    EXPECT_EQ(ReleaseDC(nullptr, DC), 1);
    EXPECT_EQ(Desktop::Get().OpenDCCount(), 0);
    // After release the handle is no longer known: the query gives 0, and so does a second
    // ReleaseDC.
    EXPECT_EQ(GetDeviceCaps(DC, LOGPIXELSX), 0) << "released";
    EXPECT_EQ(ReleaseDC(nullptr, DC), 0);
}

TEST_F(TWinTest, LocaleNameComesFromTheFirstLocaleVariableSet) {
    struct TCase {
        const char *LcAll, *LcMessages, *Lang, *Expected;
    };
    // A null entry leaves that variable unset. In the row with "C" and "ja_JP.UTF-8" the first one
    // counts as set and decides, giving ENU. What follows a dot or an at sign, as in "fr_FR@euro",
    // does not change the name.
    const TCase Cases[] = {
        {"ja_JP.UTF-8", "en_US.UTF-8", "de_DE", "JPN"}, {"", "ja_JP.eucJP", "de_DE", "JPN"},
        {nullptr, nullptr, "de_DE.UTF-8", "DEU"},       {nullptr, nullptr, "fr_FR@euro", "FRA"},
        {nullptr, nullptr, "en_GB.UTF-8", "ENG"},       {nullptr, nullptr, "pt_BR", "PTB"},
        {nullptr, nullptr, "zh_TW.UTF-8", "CHT"},       {nullptr, nullptr, "ja", "JPN"},
        {"C", "ja_JP.UTF-8", nullptr, "ENU"},           {nullptr, nullptr, "POSIX", "ENU"},
        {nullptr, nullptr, "C.UTF-8", "ENU"},           {nullptr, nullptr, nullptr, "ENU"},
    };
    // Destroyed when the test body ends, before TearDown calls Reset, so the desktop then picks up
    // its default locale from the restored variables.
    TEnvironment Environment;
    for (const TCase& C : Cases) {
        SCOPED_TRACE(std::string(C.LcAll ? C.LcAll : "-") + " " +
                     (C.LcMessages ? C.LcMessages : "-") + " " + (C.Lang ? C.Lang : "-"));
        Environment.Set(C.LcAll, C.LcMessages, C.Lang);
        EXPECT_EQ(Desktop::LocaleNameFromEnvironment(), C.Expected);
    }
    Environment.Set("ja_JP.UTF-8", nullptr, nullptr);
    // The desktop's own locale name is taken from the environment on Reset, so changing the
    // variable alone would not be enough here.
    Desktop::Get().Reset();
    EXPECT_EQ(LocaleInfo(), "JPN") << "the default follows the environment";
}

TEST_F(TWinTest, GetLocaleInfoReportsTheNameAndFailsWithoutOne) {
    Desktop::Get().SetLocaleName("JPN");
    // A size of 0 asks for the room needed: three letters and the terminator make 4. The 3-byte
    // buffer below is therefore one byte too small.
    EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, nullptr, 0), 4);
    char Small[3];
    EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, Small, 3), 0);
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
    EXPECT_EQ(LocaleInfo(), "JPN");
    char Buffer[8];
    EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, 0x1001, Buffer, 8), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_FLAGS);

    Desktop::Get().SetLocaleName("");
    EXPECT_EQ(GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SABBREVLANGNAME, Buffer, 8), 0);
    EXPECT_EQ(LocaleInfo(), "");
}

TEST_F(TWinTest, CharUpperAFollowsTheLocalesCodePage) {
    Desktop::Get().SetLocaleName("ENU");
    char Latin[] = "jpn \xE9\xFF";
    // The text is changed in place and the same pointer comes back. Under this locale 0xE9 becomes
    // 0xC9 and 0xFF becomes 0x9F, as in code page 1252.
    EXPECT_EQ(CharUpperA(Latin), Latin);
    EXPECT_STREQ(Latin, "JPN \xC9\x9F");
    // A value this small is not an address but a single character, and the upper-case character is
    // returned in the same form.
    EXPECT_EQ(CharUpperA(reinterpret_cast<LPSTR>(static_cast<uintptr_t>('q'))),
              reinterpret_cast<LPSTR>(static_cast<uintptr_t>('Q')));

    // Double-byte characters of code page 932 are left alone, trail bytes included.
    Desktop::Get().SetLocaleName("JPN");
    // The pair 0x83 0x61 is the telling one: its trail byte equals 'a' and must not turn into 'A',
    // while the separate x after it does become X. The final 0xE9 is a lead byte with nothing
    // after it and stays as it is.
    char Japanese[] = "jpn\x82\xA0\x83\x61x\xE9";
    CharUpperA(Japanese);
    EXPECT_STREQ(Japanese, "JPN\x82\xA0\x83\x61X\xE9");
}

TEST_F(TWinTest, LstrcmpAComparesInTheLocalesOrder) {
    EXPECT_EQ(lstrcmpA("JPN", "JPN"), 0);
    EXPECT_GT(lstrcmpA("JPN", "ENU"), 0);
    EXPECT_LT(lstrcmpA("abc", "abd"), 0);
    // By code 'B' (66) would come before 'a' (97), so a plain byte comparison gives the opposite
    // sign.
    EXPECT_LT(lstrcmpA("a", "B"), 0) << "alphabetical, not by code";
    EXPECT_LT(lstrcmpA("a", "A"), 0) << "case decides only between equal letters";
    EXPECT_GT(lstrcmpA("JPN", "jpn"), 0);
    EXPECT_LT(lstrcmpA("ab", "abc"), 0);
    EXPECT_LT(lstrcmpA("-", "1"), 0);
    EXPECT_LT(lstrcmpA("1", "a"), 0);
    EXPECT_EQ(lstrcmpA(nullptr, nullptr), 0);
    EXPECT_LT(lstrcmpA(nullptr, ""), 0);
}

TEST_F(TWinTest, GetVersionExReportsTheVersionIntoARecordOfTheRightSize) {
    OSVERSIONINFOA A{};
    A.dwOSVersionInfoSize = sizeof(A);
    ASSERT_TRUE(GetVersionExA(&A));
    EXPECT_EQ(A.dwMajorVersion, 10u);
    EXPECT_EQ(A.dwMinorVersion, 0u);
    EXPECT_EQ(A.dwPlatformId, VER_PLATFORM_WIN32_NT);

    // Major version 4 with minor 10 also changes the platform, from NT to
    // VER_PLATFORM_WIN32_WINDOWS.
    Desktop::Get().SetVersion(4, 10, 2222);
    // The same function accepts this longer record. It knows it by the size field, which must be
    // set before the call, and fills in the product type as well.
    OSVERSIONINFOEXW W{};
    W.dwOSVersionInfoSize = sizeof(W);
    ASSERT_TRUE(GetVersionExW(&W));
    EXPECT_EQ(W.dwMajorVersion, 4u);
    EXPECT_EQ(W.dwMinorVersion, 10u);
    EXPECT_EQ(W.dwBuildNumber, 2222u);
    EXPECT_EQ(W.dwPlatformId, VER_PLATFORM_WIN32_WINDOWS);
    EXPECT_EQ(W.wProductType, VER_NT_WORKSTATION);

    // One byte more matches neither record, so the call is refused.
    A.dwOSVersionInfoSize = sizeof(A) + 1;
    EXPECT_FALSE(GetVersionExA(&A));
    EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

TEST_F(TWinTest, FunctionsMadeToFailFailAsTheRealOnes) {
    HWND W = CreateTestWindow(SizeableStyle, {100, 50, 500, 350});
    // The window has to be maximized for the IsZoomed case, which otherwise could not tell a
    // failing call from a working one.
    ShowWindow(W, SW_MAXIMIZE);
    RECT R;
    struct TCase {
        const char* Name;
        // Returns true when the call failed and left its output or state alone. It runs twice,
        // first with the failure on and then off, so it must set up its own data each time.
        std::function<bool()> Fails;
    };
    const TCase Cases[] = {
        {"GetWindowRect",
         [&] {
             // Known values go in first, so that an untouched left of 1 proves the failed call
             // wrote nothing there.
             R = {1, 2, 3, 4};
             return !GetWindowRect(W, &R) && R.left == 1;
         }},
        {"GetSystemMetrics", [] { return GetSystemMetrics(SM_CXSCREEN) == 0; }},
        {"SHAppBarMessage",
         [] {
             APPBARDATA Data = TaskbarRecord();
             return SHAppBarMessage(ABM_GETTASKBARPOS, &Data) == 0 && Data.rc.bottom == 0;
         }},
        {"GetDC", [] { return GetDC(nullptr) == nullptr; }},
        {"GetDeviceCaps",
         [] {
             HDC DC = GetDC(nullptr);
             bool Failed = GetDeviceCaps(DC, LOGPIXELSX) == 0;
             ReleaseDC(nullptr, DC);
             return Failed;
         }},
        {"GetLocaleInfoA", [] { return LocaleInfo().empty(); }},
        {"IsZoomed", [&] { return !IsZoomed(W); }},
        {"OffsetRect",
         [&] {
             R = {1, 2, 3, 4};
             return !OffsetRect(&R, 5, 5) && R.left == 1;
         }},
        {"LockWindowUpdate",
         [&] { return !LockWindowUpdate(W) && !Desktop::Get().LockedWindow(); }},
        {"SetWindowLongPtrW",
         [&] {
             // The name of the installer is still RegisterClassW, which shows that the failed call
             // did not replace the procedure.
             return SetWindowLongPtrW(W, GWLP_WNDPROC,
                                      reinterpret_cast<LONG_PTR>(&DefWindowProcW)) == 0 &&
                    Desktop::Get().WndProcInstalledBy(W) == "RegisterClassW";
         }},
        {"SetWindowsHookExW",
         [] {
             return !SetWindowsHookExW(
                 WH_CALLWNDPROC, [](int, WPARAM, LPARAM) -> LRESULT { return 0; }, nullptr,
                 GetCurrentThreadId());
         }},
        {"MoveWindow",
         [&] {
             // Emptied first, so an empty log afterwards proves that the failed move sent no
             // message.
             Desktop::Get().ClearMessages();
             return !MoveWindow(W, 0, 0, 10, 10, TRUE) && Desktop::Get().Messages().empty();
         }},
        {"LoadLibrary", [] { return !LoadLibraryW(u"dwmapi.dll") && !LoadLibraryA("dwmapi.dll"); }},
        // The procedure is not run: it would answer 1.
        {"CallWindowProc",
         [] {
             WNDPROC One = [](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 1; };
             return CallWindowProcW(One, nullptr, WM_NULL, 0, 0) == 0 &&
                    CallWindowProcA(One, nullptr, WM_NULL, 0, 0) == 0;
         }},
        {"GetVersionEx",
         [] {
             OSVERSIONINFOA A{};
             A.dwOSVersionInfoSize = sizeof(A);
             OSVERSIONINFOW W{};
             W.dwOSVersionInfoSize = sizeof(W);
             return !GetVersionExA(&A) && !GetVersionExW(&W);
         }},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Desktop::Get().SetFailing(C.Name, true);
        EXPECT_TRUE(Desktop::Get().IsFailing(C.Name));
        // Cleared after the switch is set, so the error code read below can only come from the
        // call under test.
        SetLastError(0);
        EXPECT_TRUE(C.Fails());
        EXPECT_EQ(GetLastError(), ERROR_GEN_FAILURE);
        Desktop::Get().SetFailing(C.Name, false);
        EXPECT_FALSE(C.Fails()) << "works again once switched off";
    }
    // A name without a suffix, as in the table, covers both variants, while one with A or W covers
    // just that one.
    Desktop::Get().SetFailing("GetVersionExA", true);
    EXPECT_FALSE(Desktop::Get().IsFailing("GetVersionExW")) << "one variant alone";
    // An unknown name throws, so a misspelled one cannot leave a test running with no failure
    // switched on.
    EXPECT_THROW(Desktop::Get().SetFailing("GetWindowRekt", true), std::invalid_argument);
}

TEST_F(TWinTest, ResetRestoresTheDefaultsAndDropsEverythingButClasses) {
    HWND W = CreateTestWindow(SizeableStyle, {0, 0, 400, 300});
    ASSERT_TRUE(SetWindowsHookExW(
        WH_CALLWNDPROC, [](int, WPARAM, LPARAM) -> LRESULT { return 0; }, nullptr,
        GetCurrentThreadId()));
    LockWindowUpdate(W);
    GetDC(nullptr);
    PostQuitMessage(0);
    Desktop& D = Desktop::Get();
    // The settings changed from here on are moved away from the defaults checked below, so those
    // checks cannot pass unless Reset did its work.
    D.SetScreenSize(800, 600);
    D.SetPixelsPerInch(120, 120);
    D.SetTaskbar(ABE_LEFT, 70);
    D.SetVersion(4, 10);
    D.SetLocaleName("XYZ");
    D.SetDwmPresent(false);
    D.SetCompositionEnabled(false);
    D.SetFrameMetrics(TFrameKind::Sizeable, {1, 1, 1, 1});
    D.SetInvisibleMargins(TFrameKind::Sizeable, {0, 0, 0, 0});
    D.SetFailing("GetWindowRect", true);

    D.Reset();
    EXPECT_FALSE(IsWindow(W));
    EXPECT_EQ(D.WindowCount(), 0);
    EXPECT_EQ(D.HookCount(GetCurrentThreadId()), 0);
    EXPECT_EQ(D.LockedWindow(), nullptr);
    EXPECT_EQ(D.OpenDCCount(), 0);
    EXPECT_TRUE(D.Messages().empty());
    MSG M;
    EXPECT_FALSE(PeekMessageW(&M, nullptr, 0, 0, PM_REMOVE)) << "the quit is gone too";
    EXPECT_EQ(D.ScreenWidth(), 1920);
    EXPECT_EQ(D.ScreenHeight(), 1080);
    EXPECT_EQ(D.PixelsPerInchX(), 96);
    EXPECT_EQ(D.PixelsPerInchY(), 96);
    // The default taskbar is back at the bottom: 1080 - 40 = 1040.
    EXPECT_EQ(D.WorkArea(), (RECT{0, 0, 1920, 1040}));
    EXPECT_EQ(D.LocaleName(), Desktop::LocaleNameFromEnvironment());
    EXPECT_TRUE(D.DwmPresent());
    EXPECT_TRUE(D.CompositionEnabled());
    EXPECT_EQ(D.FrameMetrics(TFrameKind::Sizeable), (TFrameMetrics{8, 31, 8, 8}));
    EXPECT_EQ(D.InvisibleMargins(TFrameKind::Sizeable), (TFrameMetrics{7, 0, 7, 7}));
    EXPECT_FALSE(D.IsFailing("GetWindowRect"));
    OSVERSIONINFOA V{};
    V.dwOSVersionInfoSize = sizeof(V);
    GetVersionExA(&V);
    EXPECT_EQ(V.dwMajorVersion, 10u);
    // TestClass registers its class just once per process, so a Reset that dropped classes would
    // make this creation, and those of later tests, fail.
    EXPECT_TRUE(CreateTestWindow(WS_POPUP, {0, 0, 10, 10})) << "the class is still registered";
}
