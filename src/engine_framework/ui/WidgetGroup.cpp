/*
 * Keeps one ordered list of widgets in step with the items given to it, loading instances only
 * where widgets are lacking. A refresh or insert becomes a `Call` stamped with the current round;
 * its loads report to `OnLoaded`, and the last one lets the matching finish step show, open and
 * announce the widgets. Cancelling raises the round, which makes older calls stale. Since hooks
 * may cancel or destroy the group, the steps check the round again after running script code and
 * walk copies of the list.
 */
#include "engine_framework/ui/WidgetGroup.h"

#include <algorithm>
#include <limits>

#include "engine_framework/asset/AssetManagerExtension.h"
#include "engine_framework/ui/UIScript.h"
#include "framework/log/Log.h"
#include "platform/canvas/RectTransform.h"

namespace EngineFramework {

using namespace Framework::UI;

namespace {

Base::Ref<Engine::Transform> TransformOf(const Base::Ref<Base::Object>& parent) {
    if (const auto rectangle = parent.As<Engine::RectTransform>()) return rectangle->Transform();
    return parent.As<Engine::Transform>();
}

// A widget has its names from its first `Init` on.
bool WasShown(const Base::Ref<IUIWidget>& widget) {
    return widget && !widget->AssetName().empty();
}

int SiblingIndexOf(const Base::Ref<IUIWidget>& widget) {
    return widget.As<UIWidget>()->Transform().SiblingIndex();
}

void Dispose(const Base::Ref<IUIWidget>& widget) {
    // Closing and destroying are reported apart, so a throw in the first does not prevent the
    // second. The reference is tested again because the close hook may have destroyed the widget.
    if (widget) Base::RunReported([&] { widget->Close(); });
    if (widget) Base::RunReported([&] { widget->Destroy(); });
}

}  // namespace

WidgetGroup::WidgetGroup(UIWindow& window, std::shared_ptr<WidgetGroupInfo> info)
    : mWindow(window), mInfo(std::move(info)), mParent(TransformOf(mInfo->Parent())) {}

void WidgetGroup::Refresh(WidgetItems items, WidgetCallback complete) {
    Cancel();
    // Emptied entries must not count as widgets, or too few instances would be loaded.
    std::erase(mWidgets, nullptr);
    const auto call = std::make_shared<Call>(std::move(items.values), std::move(complete), std::nullopt, mRound);
    // With 3 widgets, 5 items load 2 more, while 2 items load nothing and leave 1 surplus widget
    // for `FinishRefresh` to remove.
    if (call->items.size() > mWidgets.size()) return Load(call, call->items.size() - mWidgets.size());
    FinishRefresh(*call, false);
}

void WidgetGroup::Insert(int index, WidgetItems items, WidgetCallback complete) {
    if (mIsLoading) {
        return Framework::Log::Error(
            "Insert widget failed error is group is refreshing or creating, please wait for complete.");
    }
    // Clamped into the list: with 3 widgets, -4 becomes 0 and 10 becomes 3.
    const auto place = std::min(static_cast<std::size_t>(std::max(index, 0)), mWidgets.size());
    const auto call = std::make_shared<Call>(std::move(items.values), std::move(complete), place, mRound);
    Load(call, call->items.size());
}

bool WidgetGroup::Remove(Base::Ref<IUIWidget> widget) {
    const auto found = std::ranges::find(mWidgets, widget);
    if (found == mWidgets.end()) return false;
    // Off the list before its hooks run, so a nested removal of the same widget finds nothing.
    mWidgets.erase(found);
    Dispose(widget);
    return true;
}

void WidgetGroup::Cancel() {
    // Raised before the loads are cancelled, so a completion that this sets off already counts as
    // stale.
    ++mRound;
    mIsLoading = false;
    for (const auto& load : std::exchange(mLoads, {})) load->Cancle();
}

void WidgetGroup::Destroy() {
    Cancel();
    for (const auto& widget : std::exchange(mWidgets, {})) Dispose(widget);
    // `mInfo` is null from here on, so nothing that reads it may run afterwards.
    Framework::ReferencePool::Release(std::move(mInfo));
}

Base::Ref<UIWidget> WidgetGroup::Reach(const Call& call, const Base::Ref<IUIWidget>& widget) const {
    // `UIWidget::Destroy` clears the window, which marks a destroyed widget even while its object
    // still exists.
    return IsCurrent(call) && widget && widget->Window() ? widget.As<UIWidget>() : nullptr;
}

void WidgetGroup::Load(const CallPtr& call, std::size_t count) {
    const auto onLoaded = [self = Base::Ref(this), call](const Base::Ref<Engine::SceneObject>& instance) {
        // The group is held only for the length of the callback. An instance that arrives for a
        // stale call has no owner and is destroyed.
        if (const auto group = self.Lock(); group && group->IsCurrent(*call)) return group->OnLoaded(*call, instance);
        if (instance) instance->Destroy();
    };
    mIsLoading = true;
    // Set in full before the first load, so one that completes at once cannot bring the count to
    // zero early. `count` must be above zero, since only a completion resets `mIsLoading`.
    call->awaited = count;
    for (std::size_t i = 0; i < count && IsCurrent(*call); ++i) {
        std::shared_ptr<ILoadGameObjectHandle> load;
        Base::RunReported([&] {
            load = AssetManagerExtension::InstantiateAsync(*Framework::ModuleRef<Framework::Asset::IAssetManager>(),
                                                           mInfo->PackageName(), mInfo->AssetName(), mParent);
        });
        if (load && !load->IsDone()) mLoads.push_back(load);
        // A load that could not start still reports, as a null instance, or the call would wait
        // forever.
        load ? load->Completed().Add(onLoaded) : onLoaded(nullptr);
    }
}

void WidgetGroup::OnLoaded(Call& call, const Base::Ref<Engine::SceneObject>& instance) {
    Base::RunReported([&] { Adopt(call, instance); });
    // A failed load is counted as well, so the call finishes with the widgets it did get.
    if (--call.awaited > 0 || !IsCurrent(call)) return;
    mIsLoading = false;
    mLoads.clear();
    call.insertAt ? FinishInsert(call) : FinishRefresh(call, true);
}

void WidgetGroup::Adopt(Call& call, const Base::Ref<Engine::SceneObject>& instance) {
    const auto type = mInfo->Type();
    if (!instance) {
        return Framework::Log::Error("Load widget failed type is {0} error : create gameObject is invalid.", type);
    }
    instance->SetActive(false);
    const auto widget = instance ? ObtainScript<UIWidget>(*instance, type, type) : nullptr;
    if (!widget || !IsCurrent(call)) return instance->Destroy();

    if (const auto rectangle = instance->GetComponent<Engine::RectTransform>()) rectangle->SetAnchoredPosition({0, 0});
    widget->Init_Internal(mInfo->Id(), mWindow, instance);
    // Clamped again, because the list may have shrunk while the load ran.
    const auto place = std::min(call.insertAt.value_or(mWidgets.size()), mWidgets.size());
    mWidgets.insert(mWidgets.begin() + static_cast<std::ptrdiff_t>(place), widget);
    // Each arrival takes the same place and pushes earlier ones back, so `made` grows at the front
    // to match. Inserting at 1 into A, B with X arriving before Y gives A, Y, X, B and `made` Y,
    // X; Y then gets the first item.
    call.made.insert(call.made.begin(), widget);
}

void WidgetGroup::Show(UIWidget& widget) const {
    // Copied before activation, which may run script code that destroys the group and gives up
    // `mInfo`.
    const auto packageName = mInfo->PackageName();
    const auto assetName = mInfo->AssetName();
    widget.GameObject()->SetActive(true);
    if (widget.Window()) Base::RunReported([&] { widget.Init(packageName, assetName); });
}

// A cancelled call may have left widgets that were never shown.
void WidgetGroup::FinishRefresh(const Call& call, bool hasGrown) {
    const auto keptEnd = mWidgets.begin() + std::min(std::ssize(call.items), std::ssize(mWidgets));
    const WidgetList kept(mWidgets.begin(), keptEnd);
    const WidgetList surplus(keptEnd, mWidgets.end());
    for (const auto& entry : kept) {
        const auto widget = Reach(call, entry);
        if (!widget) continue;
        // Moving each kept widget to the end in turn leaves the siblings in list order.
        widget->Transform().SetSiblingIndex(std::numeric_limits<int>::max());
        if (hasGrown || !WasShown(widget)) Show(*widget);
    }
    OpenAll(call, kept);
    for (const auto& widget : surplus) {
        if (IsCurrent(call)) Remove(widget);
    }
    Complete(call);
}

void WidgetGroup::FinishInsert(const Call& call) {
    // List order matters: each widget shown here can serve as the predecessor of the next.
    for (const auto& entry : call.made) {
        const auto widget = Reach(call, entry);
        if (!widget) continue;
        widget->Transform().SetSiblingIndex(SiblingIndexFor(*widget));
        Show(*widget);
    }
    OpenAll(call, call.made);
    Complete(call);
}

// After its predecessor in the list, or else before the first widget. A new instance comes after both, so moving it
// shifts neither.
int WidgetGroup::SiblingIndexFor(const UIWidget& inserted) const {
    const auto place = std::ranges::find(mWidgets, &inserted, &Base::Ref<IUIWidget>::Get);
    // The reverse iterator starts at the entry before `place` and skips widgets that were never
    // shown. If that finds a predecessor at sibling index 4, the new widget gets 5.
    const auto before = std::find_if(std::reverse_iterator(place), mWidgets.rend(), WasShown);
    if (before != mWidgets.rend()) return SiblingIndexOf(*before) + 1;
    const auto first = std::ranges::find_if(mWidgets, WasShown);
    return first == mWidgets.end() ? 0 : SiblingIndexOf(*first);
}

void WidgetGroup::OpenAll(const Call& call, const WidgetList& widgets) const {
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (const auto widget = Reach(call, widgets[i])) Base::RunReported([&] { widget->Open(call.items[i]); });
    }
}

void WidgetGroup::Complete(const Call& call) const {
    if (IsCurrent(call) && call.complete) call.complete(mInfo->Id());
}

}  // namespace EngineFramework
