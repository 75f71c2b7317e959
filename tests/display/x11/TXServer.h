// A private X server for the tests of the real window: Xvfb on a display number it
// picks itself, with openbox as the window manager, started before the first test
// of the program and stopped after the last. Every wait has a generous deadline
// and ends as soon as what it waits for is there.
#pragma once

// GoogleTest before Xlib, whose macros (None, Bool) it would meet.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace XTest {

using TClock = std::chrono::steady_clock;
constexpr auto ServerTimeout = std::chrono::seconds(30);

inline int MillisecondsUntil(TClock::time_point T) {
    return static_cast<int>(std::max<long long>(
        0, std::chrono::duration_cast<std::chrono::milliseconds>(T - TClock::now()).count()));
}

// Starts Program with Args; stdout (and stderr when not redirected) are the caller's
// unless fds are given. The environment is this process's.
inline pid_t Spawn(const std::vector<std::string>& Argv, int Stdout = -1, int Stderr = -1,
                   const std::string& Directory = {}, int ExtraFd = -1) {
    const pid_t Pid = ::fork();
    if (Pid != 0) return Pid;
    if (Stdout >= 0) ::dup2(Stdout, 1);
    if (Stderr >= 0) ::dup2(Stderr, 2);
    if (!Directory.empty() && ::chdir(Directory.c_str()) != 0) ::_exit(126);
    for (int Fd = 3; Fd < 256; ++Fd)
        if (Fd != ExtraFd) ::close(Fd);
    std::vector<char*> A;
    for (const std::string& S : Argv)
        A.push_back(const_cast<char*>(S.c_str()));
    A.push_back(nullptr);
    ::execvp(A[0], A.data());
    ::_exit(127);
}

// Waits for Pid to end, at most Timeout; kills it when it does not. Its exit status,
// or -1 when it was killed or died of a signal.
inline int Reap(pid_t Pid, std::chrono::milliseconds Timeout) {
    const auto Until = TClock::now() + Timeout;
    for (;;) {
        int Code = 0;
        const pid_t R = ::waitpid(Pid, &Code, WNOHANG);
        if (R == Pid) return WIFEXITED(Code) ? WEXITSTATUS(Code) : -1;
        if (R < 0) return -1;
        if (TClock::now() >= Until) {
            ::kill(Pid, SIGKILL);
            ::waitpid(Pid, &Code, 0);
            return -1;
        }
        ::usleep(20000);
    }
}

class TXServer : public ::testing::Environment {
public:
    static TXServer*& Instance() {
        static TXServer* Current = nullptr;
        return Current;
    }
    Display* Connection() const { return FDisplay; }

    void SetUp() override {
        Instance() = this;
        // For the programs the tests start, in the sanitizer build.
        ::setenv("LSAN_OPTIONS", "suppressions=" X11_LSAN_SUPPRESSIONS ":print_suppressions=0", 1);
        int Fds[2];
        ASSERT_EQ(::pipe(Fds), 0);
        // Xvfb writes the display number it took to the descriptor it is given.
        FServer = Spawn({"Xvfb", "-displayfd", std::to_string(Fds[1]), "-screen", "0",
                         "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                        -1, -1, {}, Fds[1]);
        ::close(Fds[1]);
        std::string Number;
        const auto Until = TClock::now() + ServerTimeout;
        for (;;) {
            pollfd P{Fds[0], POLLIN, 0};
            if (::poll(&P, 1, MillisecondsUntil(Until)) <= 0) break;
            char C;
            if (::read(Fds[0], &C, 1) != 1 || C == '\n') break;
            Number += C;
        }
        ::close(Fds[0]);
        ASSERT_FALSE(Number.empty()) << "Xvfb did not start (is it installed?)";
        Name = ":" + Number;
        ::setenv("DISPLAY", Name.c_str(), 1);
        FDisplay = XOpenDisplay(Name.c_str());
        ASSERT_NE(FDisplay, nullptr) << Name;
        FManager = Spawn({"openbox", "--sm-disable"});
        // The window manager is there when it names its check window on the root and
        // has worked out the work area.
        auto Has = [&](const char* Name) {
            Atom Type;
            int Format;
            unsigned long Count, After;
            unsigned char* Data = nullptr;
            const bool Found =
                XGetWindowProperty(FDisplay, DefaultRootWindow(FDisplay),
                                   XInternAtom(FDisplay, Name, False), 0, 1, False, AnyPropertyType,
                                   &Type, &Format, &Count, &After, &Data) == Success &&
                Data && Count >= 1;
            if (Data) XFree(Data);
            return Found;
        };
        bool Ready = false;
        while (!Ready && TClock::now() < Until) {
            Ready = Has("_NET_SUPPORTING_WM_CHECK") && Has("_NET_WORKAREA");
            if (!Ready) ::usleep(50000);
        }
        ASSERT_TRUE(Ready) << "openbox did not start on " << Name;
    }

    void TearDown() override {
        if (FDisplay) XCloseDisplay(FDisplay);
        for (pid_t P : {FManager, FServer})
            if (P > 0) {
                ::kill(P, SIGTERM);
                Reap(P, std::chrono::seconds(10));
            }
        Instance() = nullptr;
    }

    std::string Name;

private:
    pid_t FServer = -1, FManager = -1;
    Display* FDisplay = nullptr;
};

// One server for every test file of the program.
inline const ::testing::Environment* const Server =
    ::testing::AddGlobalTestEnvironment(new TXServer);

} // namespace XTest
