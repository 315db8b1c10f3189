#pragma once

#include <atomic>
#include <thread>

namespace Base {

/// A lock for a few instructions on a hot path, at half the price of a mutex. Never hold it across a callback.
class SpinLock {
public:
    void lock() {
        while (mIsHeld.exchange(true, std::memory_order_acquire)) std::this_thread::yield();
    }
    void unlock() { mIsHeld.store(false, std::memory_order_release); }

private:
    std::atomic<bool> mIsHeld = false;
};

}  // namespace Base
