/*
 * Turns the window calls shared by the UI module, windows and widgets into work for one UIManager.
 * Manager() finds that object; opening then ends in Enqueue, closing in Withdraw or in a group,
 * and a search by id walks the groups. Forms without a package name first ask the asset module for
 * it. An id, group or window that is not found leaves closing and focusing without effect.
 */
#include "framework/ui/WindowOperations.h"

#include "framework/asset/IAssetManager.h"
#include "framework/log/Log.h"
#include "framework/ui/UIManager.h"

namespace Framework::UI {
namespace {

std::string PackageOf(const std::string& assetName) {
    return ModuleRef<Asset::IAssetManager>()->GetPackageName(assetName);
}

}  // namespace

// Serves objects that are not the module themselves: the virtual call lands in the module's own
// override. The module has to override this, or the call would come back here without end.
std::shared_ptr<UIManager> WindowOperations::Manager() const {
    const WindowOperations& module = *ModuleRef<IUIManager>();
    return module.Manager();
}

std::string WindowOperations::RequirePackageName(const std::string& assetName) {
    auto packageName = PackageOf(assetName);
    if (packageName.empty()) Log::Error("Open window '{0}' failed error: package name is invalid.", assetName);
    return packageName;
}

void WindowOperations::Lock() {
    Manager()->RaiseLock();
}

void WindowOperations::UnLock() {
    Manager()->LowerLock();
}

bool WindowOperations::IsLocked() const {
    return Manager()->mLockedCount > 0;
}

int WindowOperations::Request(Base::Type type, const std::optional<std::string>& packageName,
                              const std::string& assetName, const std::string& groupName, bool closeOthers,
                              Base::Any userData) {
    const auto package = packageName ? *packageName : RequirePackageName(assetName);
    // A package that the caller names goes on as given, even an empty one. Only a failed lookup
    // ends here, with its error already logged.
    if (!packageName && package.empty()) return -1;
    return Manager()->Enqueue(type, package, assetName, groupName, closeOthers, std::move(userData));
}

void WindowOperations::CloseWindow(int id) {
    // A waiting request may have no window for GetWindow to find, so the requests are tried first
    // and the open windows only when none matched.
    if (!Manager()->Withdraw([&](const auto& request) { return request.info->Id() == id; })) CloseWindow(GetWindow(id));
}

void WindowOperations::CloseWindow(const Base::Ref<IUIWindow>& window) {
    // The strong reference keeps the window alive until the end of the call, even when closing
    // drops the others.
    const auto held = window.Lock();
    if (!held) return;
    if (!held->IsOpened()) {
        // A window can exist before it is opened, so its request is matched by the window itself
        // rather than by id.
        Manager()->Withdraw([&](const auto& request) { return request.window == held; });
    } else if (const auto group = std::dynamic_pointer_cast<UIGroup>(held->Group())) {
        group->CloseWindow(*held);
    }
}

void WindowOperations::CloseGroup(const Base::NameArgument& groupName) {
    CloseGroup(Manager()->GetGroup(groupName.value));
}

void WindowOperations::CloseGroup(const std::shared_ptr<IUIGroup>& group) {
    if (group) group->CloseGroup();
}

void WindowOperations::CloseAllWindows() {
    for (const auto& group : Manager()->GetAllGroups()) group->CloseGroup();
}

Base::Ref<IUIWindow> WindowOperations::GetWindow(int id) const {
    for (const auto& group : Manager()->GetAllGroups()) {
        if (auto window = group->GetWindow(id)) return window;
    }
    return nullptr;
}

Base::Ref<IUIWindow> WindowOperations::GetWindow(const std::string& packageName, const std::string& assetName,
                                                 const std::string& groupName) const {
    const auto group = Manager()->GetGroup(groupName);
    return group ? group->GetWindow(packageName, assetName) : nullptr;
}

Base::Ref<IUIWindow> WindowOperations::GetWindow(const std::string& assetName, const std::string& groupName) const {
    const auto packageName = PackageOf(assetName);
    // Logs nothing here, unlike RequirePackageName: a search that finds no package just gives
    // null.
    return packageName.empty() ? nullptr : GetWindow(packageName, assetName, groupName);
}

std::optional<WindowList> WindowOperations::GetWindows(const std::string& packageName, const std::string& assetName,
                                                       const std::string& groupName) const {
    const auto group = Manager()->GetGroup(groupName);
    return group ? group->GetWindows(packageName, assetName) : std::nullopt;
}

std::optional<WindowList> WindowOperations::GetWindows(const std::string& assetName,
                                                       const std::string& groupName) const {
    const auto packageName = PackageOf(assetName);
    return packageName.empty() ? std::nullopt : GetWindows(packageName, assetName, groupName);
}

void WindowOperations::FocusWindow(const Base::Ref<IUIWindow>& window, const Base::Any& userData) {
    // The window is tested before its group is asked for, so the id form can pass on an empty
    // result of GetWindow.
    if (const auto group = window ? window->Group() : nullptr) group->FocusWindow(window, userData);
}

void WindowOperations::FocusWindow(int id, const Base::Any& userData) {
    FocusWindow(GetWindow(id), userData);
}

// The public template casts this result to T without a check, so ModuleOf has to answer with an
// object of exactly the type asked for.
std::shared_ptr<ModuleBase> WindowOperations::GetModule(Base::Type type) {
    return Manager()->ModuleOf(type);
}

}  // namespace Framework::UI
