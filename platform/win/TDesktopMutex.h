// The desktop's lock. Every Windows function takes it, most of them several times
// a call, and almost never against another thread: taking and leaving it is a few
// inline instructions, and only a thread that finds it held waits in the kernel.
#pragma once

#include <atomic>

namespace WinImpl {

class TDesktopMutex {
public:
    [[gnu::always_inline]] void lock() {
        int Expected = Free;
        if (!FState.compare_exchange_strong(Expected, Held, std::memory_order_acquire))
            LockContended();
    }

    [[gnu::always_inline]] void unlock() {
        if (FState.exchange(Free, std::memory_order_release) == Waited) FState.notify_one();
    }

private:
    // Held, so that whoever leaves it next wakes a waiter; the extra wake-up when
    // nobody waits any more costs less than counting the waiters.
    void LockContended() {
        while (FState.exchange(Waited, std::memory_order_acquire) != Free)
            FState.wait(Waited, std::memory_order_relaxed);
    }

    static constexpr int Free = 0, Held = 1, Waited = 2;
    std::atomic<int> FState{Free};
};

} // namespace WinImpl
