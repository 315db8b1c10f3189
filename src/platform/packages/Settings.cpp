#include "platform/packages/Settings.h"

#include "base/Immortal.h"

namespace Platform::Packages {
namespace {

Settings& Stored() {
    static Base::Immortal<Settings> settings;
    return *settings;
}

}  // namespace

void Configure(Settings settings) {
    Stored() = std::move(settings);
}

const Settings& CurrentSettings() {
    return Stored();
}

}  // namespace Platform::Packages
