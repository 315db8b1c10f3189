/*
 * Waits for the bundles of one location in turn, then has the store make its objects; the first
 * failed fetch ends the load.
 */
#include "platform/packages/Load.h"

#include "platform/packages/AssetStore.h"

namespace Platform::Packages {

void Load::RunNow() {
    try {
        OnLoaded(mTarget.store->Load(mTarget.location));
    } catch (const std::exception& error) {
        Finish(error.what());
    }
}

void Load::Start() {
    Begin();
    Run();
}

Base::Task Load::Run() {
    const auto fetches = mTarget.store->Prefetch(mTarget.location);
    co_await NextFrame();
    float fetched = 0;
    for (const auto& fetch : fetches) {
        co_await fetch->Task();
        if (!fetch->Error().empty()) co_return Finish(fetch->Error());
        // The extra one leaves a share for the last step: two fetches give 0.3, then 0.6.
        SetProgress(ReadyProgress * ++fetched / static_cast<float>(fetches.size() + 1));
    }
    RunNow();
}

}  // namespace Platform::Packages
