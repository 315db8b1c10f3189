/*
 * Holds one process-wide settings value behind a mutex. Readers get a copy, so a later Configure
 * does not alter what they already took.
 */
#include "platform/net/Settings.h"

#include <mutex>

#include "base/Immortal.h"

namespace Platform::Net {
namespace {

std::mutex sMutex;

Settings& TheSettings() {
    static Base::Immortal<Settings> settings;
    return *settings;
}

}  // namespace

void Configure(Settings settings) {
    const std::scoped_lock lock(sMutex);
    TheSettings() = std::move(settings);
}

Settings CurrentSettings() {
    const std::scoped_lock lock(sMutex);
    return TheSettings();
}

}  // namespace Platform::Net
