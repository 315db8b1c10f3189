/*
 * Pairs pooled windows with the asset handles they were made from, so that both are given up
 * together. Load obtains a handle, Make turns it into a registered window, Spawn and Unspawn reuse
 * that window, and Discard ends it. Init has to come first: without mPool, Spawn gives null and
 * Make only releases its handle.
 */
#include "framework/ui/WindowPool.h"

#include "framework/object_pool/IObjectPoolManager.h"

namespace Framework::UI {
namespace {

constexpr ModuleRef<ObjectPool::IObjectPoolManager> PoolManager;

// Package "Common" and asset "Rules" give "Common.Rules". The type is not part of the name.
std::string EntryName(const WindowPool::Source& source) {
    return Utility::Text::Format("{0}.{1}", source.packageName, source.assetName);
}

}  // namespace

void WindowPool::Init() {
    mPool = PoolManager->CreateObjectPool<IUIWindow>(
        "UIPool", false, 0, nullptr, {this, [this](const auto&, const auto& window) { Discard(*window); }}, nullptr,
        [](const auto&, const auto& window) { window->SetActive(false); });
}

void WindowPool::Destroy() {
    // Both members are emptied before the calls, so code that runs during them sees no loads and
    // no pool.
    for (const auto& load : std::exchange(mLoads, {})) load->Release();
    if (const auto pool = std::exchange(mPool, nullptr); PoolManager) PoolManager->DestroyObjectPool(pool);
}

void WindowPool::SetCapacity(int capacity) {
    if (mPool) mPool->SetCapacity(capacity);
}

void WindowPool::Load(IUIHelper& helper, const Source& source, Base::Any userData, const Loaded& loaded) {
    std::shared_ptr<Asset::AssetHandle> handle;
    Base::RunReported([&] { handle = helper.LoadUIAsset(source.packageName, source.assetName, std::move(userData)); });
    if (!handle) return loaded(nullptr);
    // Listed before the callback is attached, so that onLoaded finds the handle whenever it runs.
    mLoads.push_back(handle);
    const auto onLoaded = [this, loaded](Asset::AssetHandle& done) {
        auto shared = Base::Share(done);
        // From here the callee owns the handle, and Destroy must not release it as well.
        std::erase(mLoads, shared);
        loaded(std::move(shared));
    };
    handle->CompletedCallback().Add({this, onLoaded});
}

std::shared_ptr<IUIWindow> WindowPool::Make(IUIHelper& helper, const Source& source,
                                            std::shared_ptr<Asset::AssetHandle> handle, bool isInUse) {
    if (!handle) return nullptr;
    std::shared_ptr<IUIWindow> window;
    if (mPool && handle->Error().empty()) {
        Base::RunReported([&] { window = helper.CreateUIWindow(source.type, handle->Object()).Lock(); });
    }
    // The pool is tested again because creating the window runs helper code, during which Destroy
    // may have been called.
    if (!window || !mPool) {
        handle->Release();
        return nullptr;
    }
    // Recorded before Register, so that a Discard during that call finds the handle.
    mAssetHandles.emplace(window.get(), std::move(handle));
    mPool->Register(EntryName(source), window, isInUse);
    return window;
}

std::shared_ptr<IUIWindow> WindowPool::Spawn(const Source& source) {
    return mPool ? mPool->Spawn(EntryName(source)) : nullptr;
}

void WindowPool::Unspawn(IUIWindow& window) {
    if (mPool) mPool->Unspawn(window);
}

void WindowPool::Keep(IUIWindow& window) {
    if (mPool) mPool->Lock(window);
}

// The pool lets go of the entry of a destroyed window by itself.
void WindowPool::Discard(IUIWindow& window) {
    // Taking the entry out first makes a repeated or nested call for the same window return at
    // once. The handle is released last, after the window made from it is gone.
    const auto entry = mAssetHandles.extract(&window);
    if (!entry) return;
    Base::RunReported([&] { window.Destroy(); });
    entry.mapped()->Release();
}

}  // namespace Framework::UI
