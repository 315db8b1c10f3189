#pragma once

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/engine/Component.h"

namespace RuntimeCollector {

/// An entry of the list that editing tools keep.
struct ItemChild {
    /// A component or a scene object.
    Base::Ref<Engine::NamedObject> component;
    std::string componentName;
    std::string dropdownName = "SceneObject";
    std::string InternalPath;

    /// By path and then by `dropdownName`, as in a dictionary: case only breaks ties. Empty paths come last.
    int CompareTo(const ItemChild& other) const;
};
BOOST_DESCRIBE_STRUCT(ItemChild, (), (component, componentName, dropdownName, InternalPath))

/// The objects and components that a window's view code needs, in the order in which its binder reads them:
///
///     { "type": "RuntimeCollector.RuntimeComponents", "m_objects": ["@Title:Engine.Text", "@Logo"] }
class RuntimeComponents final : public Engine::Component {
public:
    using Entry = Base::Ref<Engine::NamedObject>;

    void Reset() { m_index = 0; }
    /// The next entry, or null after the last.
    Entry CurrentObject() { return m_index < m_objects.size() ? m_objects[m_index++] : nullptr; }
    const std::vector<Entry>& Objects() const { return m_objects; }

    /// The first entry of that name whose class is exactly `T`.
    template <class T>
    bool TryGetComponentByName(std::string_view name, Base::Ref<T>& value) const {
        value = Find(name, typeid(T)).template As<T>();
        return static_cast<bool>(value);
    }

    /// Works out the paths of `list` and sorts it. The order of `Objects` stays.
    void Sort();

    std::vector<ItemChild> list;

private:
    Entry Find(std::string_view name, const std::type_info& type) const;

    std::vector<std::string> m_aliases;  // This and `focusIndex` are kept for editing tools.
    std::vector<Entry> m_objects;
    int focusIndex = -1;
    std::size_t m_index = 0;

    BOOST_DESCRIBE_CLASS(RuntimeComponents, (Engine::Component), (list), (), (m_aliases, m_objects, focusIndex))
};

}  // namespace RuntimeCollector
