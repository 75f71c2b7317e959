// Fixture for the desktop's tests: a fresh desktop per test, one window class whose
// procedure a test can take over, and the message log written out as text.
#pragma once

#include "win/Desktop.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

// The test's own handling of a message; nullopt passes it to DefWindowProcW.
using TMessageHandler = std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)>;

// Holds the handler that TestWindowProc asks first. Being a static inside an inline function, it
// is one object shared by the files that include this header. Tests often store a lambda that
// refers to their locals, so the fixture empties it between tests.
inline TMessageHandler& OnMessage() {
    static TMessageHandler Handler;
    return Handler;
}

// An empty std::function throws when called, hence the check first. The optional keeps an answer
// of 0 apart from no answer, so a handler can watch a message and still leave it to the default.
inline LRESULT TestWindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (OnMessage())
        if (std::optional<LRESULT> Result = OnMessage()(Wnd, Msg, WParam, LParam)) return *Result;
    return DefWindowProcW(Wnd, Msg, WParam, LParam);
}

// Registered once: classes belong to the program and outlive Reset.
inline LPCWSTR TestClass() {
    static const bool Registered = [] {
        WNDCLASSW C{};
        C.lpfnWndProc = &TestWindowProc;
        C.lpszClassName = u"ScalvaneTestWindow";
        return RegisterClassW(&C) != 0;
    }();
    EXPECT_TRUE(Registered);
    return u"ScalvaneTestWindow";
}

// R holds edges, while CreateWindowExW wants a position and a size: {100, 50, 500, 350} becomes a
// window at 100,50 that is 400 wide and 300 high.
inline HWND CreateTestWindow(DWORD Style, RECT R, DWORD ExStyle = 0, HWND Parent = nullptr) {
    return CreateWindowExW(ExStyle, TestClass(), u"", Style, R.left, R.top, R.right - R.left,
                           R.bottom - R.top, Parent, nullptr, nullptr, nullptr);
}

inline std::string MessageName(UINT Msg) {
    switch (Msg) {
    case WM_CREATE:
        return "CREATE";
    case WM_DESTROY:
        return "DESTROY";
    case WM_MOVE:
        return "MOVE";
    case WM_SIZE:
        return "SIZE";
    case WM_PAINT:
        return "PAINT";
    case WM_CLOSE:
        return "CLOSE";
    case WM_SHOWWINDOW:
        return "SHOWWINDOW";
    case WM_GETMINMAXINFO:
        return "GETMINMAXINFO";
    case WM_NCDESTROY:
        return "NCDESTROY";
    case WM_SIZING:
        return "SIZING";
    case WM_ENTERSIZEMOVE:
        return "ENTERSIZEMOVE";
    case WM_EXITSIZEMOVE:
        return "EXITSIZEMOVE";
    case WM_WINDOWPOSCHANGING:
        return "POSCHANGING";
    case WM_WINDOWPOSCHANGED:
        return "POSCHANGED";
    case WM_NCPAINT:
        return "NCPAINT";
    case WM_NCACTIVATE:
        return "NCACTIVATE";
    case WM_DISPLAYCHANGE:
        return "DISPLAYCHANGE";
    default:
        // WM_USER + 3 reads "USER+3"; a lower message without a name above is shown as its decimal
        // number.
        return Msg >= WM_USER ? "USER+" + std::to_string(Msg - WM_USER) : std::to_string(Msg);
    }
}

// "MOVE(108,81)" for a move, "SIZE(2,1920x1017)" for a size, and so on.
inline std::string Describe(const TMessageRecord& M) {
    std::string Name = MessageName(M.Msg);
    switch (M.Msg) {
    case WM_MOVE:
        // These macros keep the sign, so a position left of or above the origin prints as
        // negative. The sizes below are read as unsigned words.
        return Name + "(" + std::to_string(GET_X_LPARAM(M.LParam)) + "," +
               std::to_string(GET_Y_LPARAM(M.LParam)) + ")";
    case WM_SIZE:
        return Name + "(" + std::to_string(M.WParam) + "," + std::to_string(LOWORD(M.LParam)) +
               "x" + std::to_string(HIWORD(M.LParam)) + ")";
    case WM_SHOWWINDOW:
    case WM_SIZING:
        return Name + "(" + std::to_string(M.WParam) + ")";
    default:
        return Name;
    }
}

// The messages in order; the ones every move and showing brings (WM_WINDOWPOSCHANGING,
// WM_WINDOWPOSCHANGED, WM_NCPAINT) only when Full.
inline std::string Trace(const std::vector<TMessageRecord>& Messages, bool Full = false) {
    std::string Result;
    for (const TMessageRecord& M : Messages) {
        if (!Full &&
            (M.Msg == WM_WINDOWPOSCHANGING || M.Msg == WM_WINDOWPOSCHANGED || M.Msg == WM_NCPAINT))
            continue;
        // The space goes in only once something has been written, so skipped messages leave no
        // gaps and a log with nothing to show gives an empty string.
        Result += (Result.empty() ? "" : " ") + Describe(M);
    }
    return Result;
}

// Covers what the log holds for this window since the last ClearMessages, so the message log must
// be switched on.
inline std::string Trace(HWND Wnd, bool Full = false) {
    return Trace(Desktop::Get().Messages(Wnd), Full);
}

// Uses EXPECT because a gtest ASSERT cannot be used in a function that returns a value. If the
// call fails, the test is marked as failed.
inline RECT WindowRect(HWND Wnd) {
    RECT R{};
    EXPECT_TRUE(GetWindowRect(Wnd, &R));
    return R;
}

inline RECT ClientRect(HWND Wnd) {
    RECT R{};
    EXPECT_TRUE(GetClientRect(Wnd, &R));
    return R;
}

// EXPECT_EQ needs this operator, as the plain Windows structures have none of their own.
inline bool operator==(const RECT& A, const RECT& B) {
    return A.left == B.left && A.top == B.top && A.right == B.right && A.bottom == B.bottom;
}
inline bool operator==(const POINT& A, const POINT& B) {
    return A.x == B.x && A.y == B.y;
}

// GoogleTest finds this function by the argument's type and uses it in failure messages, instead
// of dumping the raw bytes.
inline void PrintTo(const RECT& R, std::ostream* Out) {
    *Out << "{" << R.left << ", " << R.top << ", " << R.right << ", " << R.bottom << "}";
}

inline void PrintTo(const POINT& P, std::ostream* Out) {
    *Out << "(" << P.x << ", " << P.y << ")";
}

// A procedure that changes the limits the window manager proposes.
inline TMessageHandler SetLimits(std::optional<POINT> MinTrack, std::optional<POINT> MaxTrack,
                                 std::optional<POINT> MaxSize = {},
                                 std::optional<POINT> MaxPosition = {}) {
    // Captures by copy, because the handler is called long after SetLimits has returned.
    return [=](HWND, UINT Msg, WPARAM, LPARAM LParam) -> std::optional<LRESULT> {
        if (Msg != WM_GETMINMAXINFO) return std::nullopt;
        auto* M = reinterpret_cast<MINMAXINFO*>(LParam);
        if (MinTrack) M->ptMinTrackSize = *MinTrack;
        if (MaxTrack) M->ptMaxTrackSize = *MaxTrack;
        if (MaxSize) M->ptMaxSize = *MaxSize;
        if (MaxPosition) M->ptMaxPosition = *MaxPosition;
        // Answering here keeps DefWindowProcW from seeing the message. Limits that were not given
        // keep the proposed values.
        return 0;
    };
}

class TWinTest : public ::testing::Test {
protected:
    // The handler goes first: Reset drops the windows, and no message from that may reach a lambda
    // of an earlier test.
    void SetUp() override {
        OnMessage() = nullptr;
        Desktop::Get().Reset();
        // The desktop's tests read what was delivered.
        Desktop::Get().SetMessageLog(true);
    }
    // By now the test's locals are gone, so the handler must be emptied before Reset touches the
    // windows that would call it.
    void TearDown() override {
        OnMessage() = nullptr;
        Desktop::Get().Reset();
    }
};

// Does not include WS_VISIBLE, so a window made with it alone stays hidden until shown.
constexpr DWORD SizeableStyle = WS_OVERLAPPEDWINDOW;
