#pragma once

#include <chrono>

#include "base/Delegate.h"

/// The one way from socket and file threads back to the main thread.
namespace Base::MainThread {

/// Queues `work` for the next `Drain`. Any thread; the work keeps its order of posting.
void Post(Action work);

/// Runs what was posted before this call and reports what it throws. The frame loop calls it once a frame.
void Drain();

/// Sleeps until there is something to drain or `timeout` is over, and returns whether there is.
bool WaitForWork(std::chrono::microseconds timeout);

/// Drops everything that waits, without running it.
void Discard();

/// Whether the caller is the thread that started the process.
bool IsCurrent();

}  // namespace Base::MainThread
