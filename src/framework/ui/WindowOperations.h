#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/NameArgument.h"
#include "base/NonTextAny.h"
#include "base/TypeOf.h"
#include "framework/ui/ModuleBase.h"

namespace Framework::UI {

class IUIGroup;
class IUIWindow;
class UIManager;

using WindowList = std::vector<Base::Ref<IUIWindow>>;

/// Opening, finding and closing windows, as members of the UI module and of every window and widget. A form without a
/// package name asks the asset module for it. Main thread only.
///
///     const int id = OpenWindow<RulesWindow>("Rules", "Default", rule);
class WindowOperations : public virtual Base::Object {
public:
    /// The UI takes no input until each `Lock` has had its `UnLock`.
    void Lock();
    void UnLock();
    bool IsLocked() const;

    // These return the window's id at once, or -1 for an unknown group or package. Windows are then made one at a time,
    // in the order of the requests. Three texts are package, asset and group: there, a text that is meant as user data
    // is passed as `Base::Any("text")`.

    int OpenWindow(Base::Type type, Base::NameArgument packageName, Base::NameArgument assetName,
                   Base::NameArgument groupName, std::same_as<bool> auto closeOthers, Base::Any userData = {}) {
        return Request(type, packageName.value, assetName.value, groupName.value, closeOthers, std::move(userData));
    }
    int OpenWindow(Base::Type type, Base::NameArgument packageName, Base::NameArgument assetName,
                   Base::NameArgument groupName, Base::Any userData = {}) {
        return Request(type, packageName.value, assetName.value, groupName.value, false, std::move(userData));
    }
    int OpenWindow(Base::Type type, Base::NameArgument assetName, Base::NameArgument groupName,
                   std::same_as<bool> auto closeOthers, Base::Any userData = {}) {
        return Request(type, std::nullopt, assetName.value, groupName.value, closeOthers, std::move(userData));
    }
    int OpenWindow(Base::Type type, Base::NameArgument assetName, Base::NameArgument groupName,
                   Base::NonTextAny userData = {}) {
        return Request(type, std::nullopt, assetName.value, groupName.value, false, std::move(userData.value));
    }
    /// Takes what the forms above take after the type.
    template <std::derived_from<IUIWindow> T, class... Args>
    int OpenWindow(Args&&... arguments) {
        return OpenWindow(Base::TypeOf<T>(), std::forward<Args>(arguments)...);
    }

    // Closing also withdraws the requests that have not become a window yet.
    void CloseWindow(int id);
    void CloseWindow(const Base::Ref<IUIWindow>& window);
    void CloseGroup(const Base::NameArgument& groupName);
    void CloseGroup(const std::shared_ptr<IUIGroup>& group);
    void CloseAllWindows();

    Base::Ref<IUIWindow> GetWindow(int id) const;
    Base::Ref<IUIWindow> GetWindow(const std::string& packageName, const std::string& assetName,
                                   const std::string& groupName) const;
    Base::Ref<IUIWindow> GetWindow(const std::string& assetName, const std::string& groupName) const;
    /// The top one first. Nothing for an unknown group or package.
    std::optional<WindowList> GetWindows(const std::string& packageName, const std::string& assetName,
                                         const std::string& groupName) const;
    std::optional<WindowList> GetWindows(const std::string& assetName, const std::string& groupName) const;

    /// Brings an open window to the top of its group. The user data reaches it only when it was covered.
    void FocusWindow(const Base::Ref<IUIWindow>& window, const Base::Any& userData = {});
    void FocusWindow(int id, const Base::Any& userData = {});

    template <std::derived_from<ModuleBase> T>
    std::shared_ptr<T> GetModule() {
        static_assert(std::is_default_constructible_v<T>, "A logic module needs a constructor without arguments.");
        return std::static_pointer_cast<T>(GetModule(Base::TypeOf<T>()));
    }

protected:
    /// Empty, after an error line, when no package holds the asset.
    static std::string RequirePackageName(const std::string& assetName);

private:
    /// Who does the work. Throws `FrameworkException` while there is no UI module.
    virtual std::shared_ptr<UIManager> Manager() const;

    int Request(Base::Type type, const std::optional<std::string>& packageName, const std::string& assetName,
                const std::string& groupName, bool closeOthers, Base::Any userData);
    std::shared_ptr<ModuleBase> GetModule(Base::Type type);
};

}  // namespace Framework::UI
