#pragma once

#include <memory>
#include <string>

#include "platform/engine/Asset.h"
#include "platform/packages/Operation.h"

namespace Platform::Packages {

class AssetStore;

struct LoadTarget {
    Base::Lifetime package;
    std::string packageName;
    std::shared_ptr<AssetStore> store;
    std::string location;
};

/// What every load from a package does: it gets the bundles, then makes the objects of one file.
class Load : public Operation {
public:
    /// False once it is released, or the package system has shut down.
    bool IsValid() const { return IsAlive() && mTarget.package.IsAlive(); }
    /// Lets go of what was loaded. A load that is under way never completes. A second call does nothing.
    void Release() { Abandon(); }

protected:
    /// The progress at which everything is in memory.
    static constexpr float ReadyProgress = 0.9f;

    explicit Load(LoadTarget target) : Operation(target.packageName), mTarget(std::move(target)) {}

    const std::string& Location() const { return mTarget.location; }
    /// Takes the file's objects, and finishes now or later. What it throws becomes the error.
    virtual void OnLoaded(Engine::AssetList objects) = 0;

private:
    friend class Package;

    void RunNow();
    void Start();
    Base::Task Run();

    LoadTarget mTarget;
};

}  // namespace Platform::Packages
