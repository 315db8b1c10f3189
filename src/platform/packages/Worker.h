#pragma once

#include "base/Worker.h"

/// The threads of the package system.
namespace Platform::Packages::Worker {

/// Owns every transfer into the cache. Its jobs are short.
Base::Worker& Transfers();
/// Reads back and hashes what transfers have stored, several files at once.
Base::Worker& Hashes();
/// Reads and checks bundles, which takes long for a big one.
Base::Worker& Loads();
/// Returns once the jobs that were due at the call have run, on all of them.
void FlushAll();

}  // namespace Platform::Packages::Worker
