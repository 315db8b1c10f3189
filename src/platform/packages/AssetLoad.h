#pragma once

#include <memory>

#include "base/Type.h"
#include "platform/packages/Load.h"

namespace Platform::Packages {

/// A load of one object of a file, or of all that have a type. It holds them until it is released.
class AssetLoad final : public Load {
public:
    enum class Extent { First, All };

    AssetLoad(LoadTarget target, Base::Type type, Extent extent)
        : Load(std::move(target)), mType(type), mExtent(extent) {}

    /// Null until the load has succeeded, and when it found none.
    std::shared_ptr<Engine::Asset> AssetObject() const { return mObjects.empty() ? nullptr : mObjects.front(); }
    const Engine::AssetList& Objects() const { return mObjects; }

private:
    void OnLoaded(Engine::AssetList objects) override;
    void Abandon() override;

    Base::Type mType;
    Extent mExtent;
    Engine::AssetList mFile;  // Whole, so that other loads of the file get the same objects.
    Engine::AssetList mObjects;
};

}  // namespace Platform::Packages
