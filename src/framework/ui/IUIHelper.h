#pragma once

#include <memory>
#include <string>

#include "framework/asset/AssetHandle.h"
#include "framework/ui/IUIGroup.h"

namespace Framework::UI {

enum class BorderType { Top, Bottom, Left, Right };

/// The engine's side of the UI module.
class IUIHelper : public virtual Base::Object {
public:
    using LoadDataCallback =
        Base::Delegate<void(const Base::Ref<IUIWindow>& window, const Base::Any& userData, bool success)>;

    /// Starts loading the window's template. The handle belongs to the caller.
    virtual std::shared_ptr<Asset::AssetHandle> LoadUIAsset(const std::string& packageName,
                                                            const std::string& assetName, Base::Any userData) = 0;
    /// A hidden window from the loaded template, or null when that yields none. The type may be null.
    virtual Base::Ref<IUIWindow> CreateUIWindow(Base::Type type, const Base::Any& uiAsset) = 0;
    virtual void SetGroup(const Base::Ref<IUIWindow>& window, IUIGroup& group) = 0;
    /// Runs the window's data load, shows the window unless that failed, and calls back exactly once.
    virtual void LoadData(const Base::Ref<IUIWindow>& window, LoadDataCallback callback, Base::Any userData) = 0;

    virtual void LockUI() = 0;
    virtual void UnLockUI() = 0;
    /// Moves one edge of the UI root inwards, by a fraction of the screen.
    virtual void SetBorder(BorderType borderType, float borderPercent) = 0;
    virtual void Destroy() = 0;
};

}  // namespace Framework::UI
