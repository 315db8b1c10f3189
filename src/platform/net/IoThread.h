#pragma once

#include <thread>

#include "base/Delegate.h"

namespace Platform::Net {

/// Starts a thread for socket work. It takes no signals, so a write to a broken connection is an error rather than
/// the end of the process. Private to this library.
std::thread StartIoThread(const char* name, Base::Action run);

}  // namespace Platform::Net
