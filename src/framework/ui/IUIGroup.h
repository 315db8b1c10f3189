#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/ui/IUIWindow.h"

namespace Framework::UI {

/// The engine's side of a window group.
class IUIGroupHelper : public virtual Base::Object {
public:
    virtual void SetDepth(int depth) = 0;
    virtual void Destroy() = 0;
};

/// One layer of the screen: a stack of open windows, of which all but the top one are covered. Lists and searches go
/// from the top down. An empty name is logged, and finds nothing.
class IUIGroup : public virtual Base::Object {
public:
    virtual const std::string& Name() const = 0;
    virtual int Depth() const = 0;
    virtual void SetDepth(int depth) = 0;
    virtual int WindowCount() const = 0;
    /// The top window, or null.
    virtual Base::Ref<IUIWindow> CurrentWindow() const = 0;
    virtual std::shared_ptr<IUIGroupHelper> Helper() const = 0;

    bool HasWindow(const std::string& packageName, const std::string& assetName) const {
        return static_cast<bool>(GetWindow(packageName, assetName));
    }
    virtual Base::Ref<IUIWindow> GetWindow(int id) const = 0;
    virtual Base::Ref<IUIWindow> GetWindow(const std::string& packageName, const std::string& assetName) const = 0;
    virtual std::optional<WindowList> GetWindows(const std::string& packageName,
                                                 const std::string& assetName) const = 0;
    virtual WindowList GetAllWindows() const = 0;

    /// A window that is not open is ignored.
    virtual void FocusWindow(const Base::Ref<IUIWindow>& window, const Base::Any& userData) = 0;
    /// Closes every window, and withdraws the group's requests.
    virtual void CloseGroup() = 0;
};

}  // namespace Framework::UI
