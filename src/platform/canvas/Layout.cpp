/*
 * Collects the roots of layouts that need work and runs their controllers from parent to child.
 * Marking climbs to the topmost controller in an unbroken chain, so changes inside nested groups
 * share one rebuild. Widths are settled for the whole tree before heights, which may depend on
 * them.
 */
#include "platform/canvas/Layout.h"

#include <algorithm>

#include "base/Immortal.h"
#include "platform/engine/SceneObject.h"

namespace Engine::Layout {
namespace {

// A rebuild that resizes something marks itself again, and normally finds nothing to do then.
constexpr int MaxRounds = 8;

std::vector<Base::Ref<RectTransform>>& Marked() {
    static Base::Immortal<std::vector<Base::Ref<RectTransform>>> marked;
    return *marked;
}

template <class Interface>
bool IsRunning(const Base::Ref<Interface>& part) {
    const auto component = part.template As<Component>();
    return component && component->IsRunning();
}

bool HasController(const RectTransform& rect) {
    return static_cast<bool>(rect.Owner().GetComponent<ILayoutController>());
}

void LayOutTree(const Base::Ref<Transform>& node, Axis axis) {
    if (!node || !node->Owner().IsActiveInHierarchy()) return;
    const auto controllers = node->Owner().GetComponents<ILayoutController>();
    // An object that sizes itself must do so before its group divides that size among the
    // children.
    for (const bool sizesItself : {true, false}) {
        for (const auto& controller : controllers) {
            if (IsRunning(controller) && controller->SizesItself() == sizesItself) controller->LayOut(axis);
        }
    }
    // A controller may have destroyed the object.
    if (!node) return;
    for (const auto& child : node->Children()) LayOutTree(child, axis);
}

}  // namespace

void RebuildNow(RectTransform& root) {
    const Base::Ref node(&root.Transform());
    LayOutTree(node, AxisX);
    LayOutTree(node, AxisY);
}

void MarkDirty(RectTransform& rect) {
    Base::Ref top(&rect);
    // The first parent without a controller ends the climb, even if one further up has one.
    for (auto parent = rect.Parent(); parent && HasController(*parent); parent = parent->Parent()) top = parent;
    if (HasController(*top) && std::ranges::find(Marked(), top) == Marked().end()) Marked().push_back(top);
}

void RebuildMarked() {
    for (int round = 0; round < MaxRounds && !Marked().empty(); ++round) {
        // Taking the list out first lets marks made during the rebuild collect for the next round.
        // Those left after the last round wait for the next call.
        for (const auto& root : std::exchange(Marked(), {})) {
            if (root) Base::RunReported([&] { RebuildNow(*root); });
        }
    }
}

float PreferredSize(const RectTransform& rect, Axis axis) {
    const auto items = rect.Owner().GetComponents<ILayoutItem>();
    const auto last = std::find_if(items.rbegin(), items.rend(), IsRunning<ILayoutItem>);
    return last == items.rend() ? rect.Size()[axis] : (*last)->PreferredSize(axis);
}

}  // namespace Engine::Layout
