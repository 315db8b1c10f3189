/*
 * Carries a window from binding through repeated opening and closing to its release, and keeps the
 * record of what must be undone on the way. Widget groups sit in a map by id, and widget calls
 * look the group up there and pass the work on. Subscriptions are noted beside the event system's
 * own, so that closing can withdraw them. Script hooks may call back into the window at nearly any
 * point, so state is changed before a hook runs.
 */
#include "engine_framework/ui/UIWindow.h"

#include <cstdint>
#include <limits>

#include "base/ScopeExit.h"
#include "engine_framework/ui/WidgetGroup.h"
#include "framework/log/Log.h"

namespace EngineFramework {

using namespace Framework::UI;
using Framework::Log;

void UIWindow::Init_Internal(const Base::Ref<Engine::SceneObject>& go) {
    mGameObject = go;
    mCachedDepth.reset();
    mCanvas.clear();
    // Inactive canvases count too, since they may show later. The order is noted now because
    // `DepthChanged` overwrites the canvas's own value, and adding to that again would make it
    // drift.
    for (const auto& canvas : go->GetComponentsInTree<Engine::Canvas>(Engine::Inactive::Include)) {
        mCanvas.emplace_back(canvas, canvas->SortingOrder());
    }
}

void UIWindow::Init(const std::string& packageName, const std::string& assetName) {
    // The flag is set before `OnInit` runs, so neither a reopening nor a call from within the hook
    // initialises twice.
    if (std::exchange(mIsInited, true)) return;
    mPackageName = packageName;
    mAssetName = assetName;
    OnInit();
}

void UIWindow::Open(int id, std::shared_ptr<IUIGroup> group, const Base::Any& userData) {
    mIsOpened = true;
    mId = id;
    mGroup = std::move(group);
    SetActive(true);
    OnOpen(userData);
}

void UIWindow::Close() {
    mIsOpened = false;
    DestroyWidgetGroups();
    mCovered = false;
    // Forgotten so that the next opening applies its depth even when it equals the last one.
    mCachedDepth.reset();
    SetActive(false);
    // Listening ends after `OnClose`, even when the hook throws.
    const Base::ScopeExit stopListening([&] { StopListening(); });
    OnClose();
}

void UIWindow::Cover() {
    mCovered = true;
    OnCover();
}

void UIWindow::Reveal(const Base::Any& userData) {
    mCovered = false;
    OnReveal(userData);
}

void UIWindow::DepthChanged(int groupDepth, int depthInUIGroup) {
    // Worked in 64 bits so that large depths do not overflow before the cast. Group depth 2 and
    // place 3 give 500 * 2 + 20 * (3 - 1) = 1040, and a canvas that came with order 5 then sorts
    // at 1045.
    const auto depth = static_cast<int>(std::int64_t{GroupDepthFactor} * groupDepth +
                                        UIDepthFactor * (std::int64_t{depthInUIGroup} - 1));
    if (std::exchange(mCachedDepth, depth) == depth) return;
    for (const auto& [canvas, ownOrder] : mCanvas) {
        if (!canvas) continue;
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(static_cast<int>(std::int64_t{depth} + ownOrder));
    }
}

void UIWindow::AbandonOpening() {
    DestroyWidgetGroups();
    StopListening();
    mCovered = false;
}

void UIWindow::Destroy() {
    if (std::exchange(mIsReleased, true)) return;
    AbandonOpening();
    mCanvas.clear();
    mGroup = nullptr;
    if (mGameObject) mGameObject->Destroy();
    OnRelease();
}

void UIWindow::SetActive(bool active) {
    if (mGameObject) mGameObject->SetActive(active);
}

void UIWindow::Subscribe(int id, Framework::Event::EventHandler handler) {
    // Passed on as a copy, because the handler is still needed for the record below.
    IUIWindow::Subscribe(id, handler);
    // The handlers of destroyed widgets go here, so that a window that stays open does not gather them.
    std::erase_if(mEvents, [&](const auto& subscription) {
        const bool isDead = subscription.second.IsDead();
        if (isDead) IUIWindow::Unsubscribe(subscription.first, subscription.second);
        return isDead;
    });
    mEvents.emplace_back(id, std::move(handler));
}

void UIWindow::Unsubscribe(int id, const Framework::Event::EventHandler& handler) {
    IUIWindow::Unsubscribe(id, handler);
    std::erase(mEvents, std::pair(id, handler));
}

void UIWindow::StopListening() {
    // The list is emptied before the loop, which then walks its own copy and is not disturbed by
    // changes to `mEvents`.
    mControls.Release();
    for (const auto& [id, handler] : std::exchange(mEvents, {})) IUIWindow::Unsubscribe(id, handler);
}

std::shared_ptr<WidgetGroup> UIWindow::FindWidgetGroup(int id) const {
    const auto found = mWidgetGroups.find(id);
    return found == mWidgetGroups.end() ? nullptr : found->second;
}

int UIWindow::CreateGroup(Base::Type type, const std::optional<std::string>& packageName, const std::string& assetName,
                          const Parent& parent, WidgetItems datas, WidgetCallback complete) {
    const auto package = packageName ? *packageName : RequirePackageName(assetName);
    // Only a package that had to be looked up is refused when empty; one that the caller gave is
    // used as it is.
    if (!packageName && package.empty()) return -1;
    const int id = mNextWidgetGroupId++;
    const auto group =
        std::make_shared<WidgetGroup>(*this, WidgetGroupInfo::Create(id, type, package, assetName, parent));
    // Entered before the refresh, whose hooks may already look the group up by id. They may also
    // destroy it, in which case the local pointer keeps it alive until the call returns.
    mWidgetGroups.emplace(id, group);
    group->Refresh(std::move(datas), std::move(complete));
    return id;
}

std::shared_ptr<const WidgetList> UIWindow::GetWidgets(int id) const {
    const auto group = FindWidgetGroup(id);
    // The pointer refers to the list but shares ownership of the group, so it stays valid after
    // the group leaves the map. It shows the live list, not a snapshot.
    return group ? std::shared_ptr<const WidgetList>(group, &group->Widgets()) : nullptr;
}

void UIWindow::RefreshWidgets(int id, WidgetItems datas, WidgetCallback complete) {
    const auto group = FindWidgetGroup(id);
    if (!group) return Log::Error("Refresh widget failed error : widget group {0} does not exist.", id);
    group->Refresh(std::move(datas), std::move(complete));
}

void UIWindow::InsertWidgets(int id, int index, WidgetItems datas, WidgetCallback complete) {
    if (datas.values.empty()) return;
    const auto group = FindWidgetGroup(id);
    if (!group) return Log::Error("Insert widget failed error : widget group {0} does not exist.", id);
    group->Insert(index, std::move(datas), std::move(complete));
}

void UIWindow::AddWidgets(int id, WidgetItems datas, WidgetCallback complete) {
    if (!HasWidgetGroup(id)) return Log::Error("Insert widget failed error : widgets is empty.");
    // The group clamps the index to its size, so the largest `int` means the end.
    InsertWidgets(id, std::numeric_limits<int>::max(), std::move(datas), std::move(complete));
}

void UIWindow::DestroyWidgetGroup(int id) {
    // Taken out of the map first, so hooks that run during the teardown no longer find the id.
    if (const auto entry = mWidgetGroups.extract(id)) entry.mapped()->Destroy();
}

void UIWindow::DestroyWidgetGroups() {
    const auto groups = std::exchange(mWidgetGroups, {});
    // Every group is cancelled before the first is destroyed, so no load can finish into a later
    // group while the hooks of an earlier one run.
    for (const auto& [id, group] : groups) group->Cancel();
    for (const auto& [id, group] : groups) group->Destroy();
}

void UIWindow::DestroyWidget(int id, const Base::Ref<IUIWidget>& widget) {
    const auto group = FindWidgetGroup(id);
    if (group && widget && !group->Remove(widget)) {
        Log::Error("Destroy widget failed error is widgets not contain widget.");
    }
}

void UIWindow::DestroyWidget(int id, int index) {
    const auto group = FindWidgetGroup(id);
    if (!group) return;
    if (index < 0 || index >= std::ssize(group->Widgets())) {
        return Log::Error("Destroy widget failed error is index is invalid.");
    }
    group->Remove(group->Widgets()[static_cast<std::size_t>(index)]);
}

}  // namespace EngineFramework
