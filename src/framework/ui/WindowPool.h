#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/object_pool/IObjectPool.h"
#include "framework/ui/IUIHelper.h"

namespace Framework::UI {

/// Private to the UI module: every window that exists, open or not, and the template handle that each was made from.
class WindowPool final : public virtual Base::Object {
public:
    /// What names a window and says how to make it.
    struct Source {
        Base::Type type;
        std::string packageName;
        std::string assetName;
    };
    using Loaded = Base::Delegate<void(std::shared_ptr<Asset::AssetHandle> handle)>;

    void Init();
    /// Destroys every window, and gives up the loads that are under way.
    void Destroy();

    int Capacity() const { return mPool ? mPool->Capacity() : 0; }
    void SetCapacity(int capacity);

    /// Calls back once, with a handle that the callee passes to `Make` or releases. It is null when loading threw.
    void Load(IUIHelper& helper, const Source& source, Base::Any userData, const Loaded& loaded);
    /// A new window that takes the handle over; or null, with the handle released.
    std::shared_ptr<IUIWindow> Make(IUIHelper& helper, const Source& source, std::shared_ptr<Asset::AssetHandle> handle,
                                    bool isInUse);

    /// A free window of that template, or null.
    std::shared_ptr<IUIWindow> Spawn(const Source& source);
    void Unspawn(IUIWindow& window);
    void Keep(IUIWindow& window);
    /// Destroys a window that is in use and not fit to be used again.
    void Discard(IUIWindow& window);

private:
    std::shared_ptr<ObjectPool::IObjectPool<IUIWindow>> mPool;
    std::map<const IUIWindow*, std::shared_ptr<Asset::AssetHandle>> mAssetHandles;
    std::vector<std::shared_ptr<Asset::AssetHandle>> mLoads;
};

}  // namespace Framework::UI
