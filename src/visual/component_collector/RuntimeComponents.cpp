/*
 * Sorts the editing list by hierarchy path, and looks up entries of `m_objects` by name and exact
 * class. `Sort` refreshes the stored paths before it compares, because `CompareTo` reads only that
 * text.
 */
#include "visual/component_collector/RuntimeComponents.h"

#include <algorithm>

#include "base/Text.h"
#include "platform/engine/SceneObject.h"
#include "quorvel/TransformHelper.h"

namespace RuntimeCollector {
namespace {

int CompareAsWords(std::string_view a, std::string_view b) {
    auto order = Base::ToLowerAscii(a) <=> Base::ToLowerAscii(b);
    // The operands are swapped because "A" (65) is below "a" (97) in ASCII, and "a" has to come
    // first.
    if (order == 0) order = b <=> a;  // Lower case first.
    return (order > 0) - (order < 0);
}

Base::Ref<Engine::Transform> TransformOf(const RuntimeComponents::Entry& entry) {
    if (const auto object = entry.As<Engine::SceneObject>()) return object->Transform();
    if (const auto component = entry.As<Engine::Component>()) return component->Transform();
    return nullptr;
}

}  // namespace

int ItemChild::CompareTo(const ItemChild& other) const {
    // Gives 1 when only this path is empty, -1 when only the other is, and 0 when both are,
    // whatever their `dropdownName`.
    if (InternalPath.empty() || other.InternalPath.empty()) return InternalPath.empty() - other.InternalPath.empty();
    const int byPath = CompareAsWords(InternalPath, other.InternalPath);
    return byPath != 0 ? byPath : CompareAsWords(dropdownName, other.dropdownName);
}

void RuntimeComponents::Sort() {
    for (auto& item : list) {
        // An entry without a transform keeps the path it already had.
        if (const auto transform = TransformOf(item.component)) {
            item.InternalPath = Quorvel::TransformHelper::GetInternalPath(transform, Transform());
        }
    }
    std::ranges::sort(list, [](const ItemChild& a, const ItemChild& b) { return a.CompareTo(b) < 0; });
}

RuntimeComponents::Entry RuntimeComponents::Find(std::string_view name, const std::type_info& type) const {
    const auto found = std::ranges::find_if(m_objects, [&](const Entry& entry) {
        return entry && entry->Name() == name && entry->GetType().Info() == type;
    });
    return found == m_objects.end() ? nullptr : *found;
}

}  // namespace RuntimeCollector
