#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/IUIHelper.h"

namespace Framework::UI {

/// Whether the UI takes input while a window is being made.
enum class UILoadMode { Lock, UnLock };
BOOST_DESCRIBE_ENUM(UILoadMode, Lock, UnLock)

/// Whether a window's or widget's script is on its template already, or is made from the type in the request.
enum class UIScriptMode { Static, Dynamic };
BOOST_DESCRIBE_ENUM(UIScriptMode, Static, Dynamic)

/// A window to make ahead of need. Without a package name, the asset module is asked for it.
class PreloadWindowInfo {
public:
    /// `isLock` takes nothing but a `bool`, so that a text in its place is refused rather than read as true.
    PreloadWindowInfo(Base::Type type, std::string packageName, std::string assetName, std::same_as<bool> auto isLock)
        : mPackageName(std::move(packageName)), mAssetName(std::move(assetName)), mIsLock(isLock), mType(type) {}

    const std::string& PackageName() const { return mPackageName; }
    const std::string& AssetName() const { return mAssetName; }
    /// The pool keeps it whatever its capacity.
    bool IsLock() const { return mIsLock; }
    Base::Type Type() const { return mType; }

private:
    std::string mPackageName;
    std::string mAssetName;
    bool mIsLock;
    Base::Type mType;
};

/// Opens windows into named groups, and keeps closed ones in the pool "UIPool". A request whose template or data fails
/// to load never becomes a window. What a window's hook throws is reported; thrown while it opens, that ends its
/// request. It needs the object-pool module before it. Main thread only.
class IUIManager : public WindowOperations {
public:
    virtual UIScriptMode ScriptMode() const = 0;
    virtual void SetScriptMode(UIScriptMode scriptMode) = 0;
    virtual UI::UILoadMode UILoadMode() const = 0;
    virtual void SetUILoadMode(UI::UILoadMode loadMode) = 0;
    /// Of the window pool, open windows included. It takes effect when the next window closes.
    virtual int Capacity() const = 0;
    virtual void SetCapacity(int capacity) = 0;
    virtual void SetUIHelper(std::shared_ptr<IUIHelper> uiHelper) = 0;

    virtual int GroupCount() const = 0;
    bool HasGroup(const std::string& groupName) const { return GetGroup(groupName) != nullptr; }
    virtual std::shared_ptr<IUIGroup> GetGroup(const std::string& groupName) const = 0;
    /// In the order of their addition.
    virtual std::vector<std::shared_ptr<IUIGroup>> GetAllGroups() const = 0;
    /// Does nothing without a name or a helper, or when the name is taken.
    virtual void AddGroup(const std::string& groupName, int groupDepth,
                          std::shared_ptr<IUIGroupHelper> groupHelper) = 0;

    /// Group by group, each from its top window down.
    virtual WindowList GetAllWindows() const = 0;
    virtual void SetBorder(BorderType borderType, float borderPercent) = 0;
    /// Leaves the windows free in the pool. `complete` runs once, when each has been made or has failed.
    virtual void PreloadWindows(const std::vector<PreloadWindowInfo>& preloadWindowInfos, Base::Action complete) = 0;
};

}  // namespace Framework::UI
