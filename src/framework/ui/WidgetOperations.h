#pragma once

#include <concepts>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include "framework/ui/IUIWidget.h"

namespace Framework::UI {

using WidgetList = std::vector<Base::Ref<IUIWidget>>;
/// Receives the id of the widget group.
using WidgetCallback = Base::Delegate<void(int)>;

/// One item for each widget, from a list, an array or braces. Null is no items.
class WidgetItems {
public:
    WidgetItems() = default;
    WidgetItems(std::nullptr_t) {}
    WidgetItems(std::initializer_list<Base::Any> items) : values(items) {}
    template <std::ranges::input_range Range>
        requires(!std::convertible_to<Range, std::string_view>)
    WidgetItems(Range&& items) {
        for (std::ranges::range_value_t<Range> item : items) values.emplace_back(std::move(item));
    }

    /// Null is no items here too.
    static WidgetItems Single(Base::Any item) { return item.IsNull() ? WidgetItems() : WidgetItems{std::move(item)}; }

    std::vector<Base::Any> values;
};

/// A window's numbered groups of widgets. A group is made from one template below one `parent`, which is a transform
/// or else counts as none. Once the last instance of a call has arrived, each widget is opened with the item at its
/// place, and `complete` runs: inside the call when the template was loaded already, and never when the group is
/// refreshed or destroyed first. Groups end when their window closes.
///
///     mRows = CreateWidgets<PlayerRow>("PlayerRow", mList, players);
class WidgetOperations : public virtual Base::Object {
public:
    using Parent = Base::Ref<Base::Object>;

    // These return the id of the new group, or -1 when no package holds the asset.

    int CreateWidgets(Base::Type type, Base::NameArgument packageName, Base::NameArgument assetName,
                      const Parent& parent, WidgetItems datas, WidgetCallback complete = nullptr) {
        return CreateGroup(type, packageName.value, assetName.value, parent, std::move(datas), std::move(complete));
    }
    int CreateWidgets(Base::Type type, Base::NameArgument assetName, const Parent& parent, WidgetItems datas,
                      WidgetCallback complete = nullptr) {
        return CreateGroup(type, std::nullopt, assetName.value, parent, std::move(datas), std::move(complete));
    }
    int CreateWidget(Base::Type type, Base::NameArgument packageName, Base::NameArgument assetName,
                     const Parent& parent, const Base::Any& data, const WidgetCallback& complete = nullptr) {
        return CreateWidgets(type, packageName, assetName, parent, WidgetItems::Single(data), complete);
    }
    int CreateWidget(Base::Type type, Base::NameArgument assetName, const Parent& parent, const Base::Any& data,
                     const WidgetCallback& complete = nullptr) {
        return CreateWidgets(type, assetName, parent, WidgetItems::Single(data), complete);
    }

    template <std::derived_from<IUIWidget> T>
    int CreateWidgets(Base::NameArgument packageName, Base::NameArgument assetName, const Parent& parent,
                      WidgetItems datas, const WidgetCallback& complete = nullptr) {
        return CreateWidgets(Base::TypeOf<T>(), packageName, assetName, parent, std::move(datas), complete);
    }
    template <std::derived_from<IUIWidget> T>
    int CreateWidgets(Base::NameArgument assetName, const Parent& parent, WidgetItems datas,
                      const WidgetCallback& complete = nullptr) {
        return CreateWidgets(Base::TypeOf<T>(), assetName, parent, std::move(datas), complete);
    }
    template <std::derived_from<IUIWidget> T>
    int CreateWidget(Base::NameArgument packageName, Base::NameArgument assetName, const Parent& parent,
                     const Base::Any& data, const WidgetCallback& complete = nullptr) {
        return CreateWidget(Base::TypeOf<T>(), packageName, assetName, parent, data, complete);
    }
    template <std::derived_from<IUIWidget> T>
    int CreateWidget(Base::NameArgument assetName, const Parent& parent, const Base::Any& data,
                     const WidgetCallback& complete = nullptr) {
        return CreateWidget(Base::TypeOf<T>(), assetName, parent, data, complete);
    }

    /// Opens the widgets again with new items, and grows or shrinks the group to their number. When it grows, every
    /// widget is initialised again too.
    virtual void RefreshWidgets(int id, WidgetItems datas, WidgetCallback complete = nullptr) = 0;
    void RefreshWidget(int id, const Base::Any& data, const WidgetCallback& complete = nullptr) {
        RefreshWidgets(id, WidgetItems::Single(data), complete);
    }

    /// The index is clamped. Refused while the group is loading; without items, nothing happens at all.
    virtual void InsertWidgets(int id, int index, WidgetItems datas, WidgetCallback complete = nullptr) = 0;
    void InsertWidget(int id, int index, const Base::Any& data, const WidgetCallback& complete = nullptr) {
        InsertWidgets(id, index, WidgetItems::Single(data), complete);
    }
    virtual void AddWidgets(int id, WidgetItems datas, WidgetCallback complete = nullptr) = 0;
    /// Adds a widget for null as well.
    void AddWidget(int id, const Base::Any& data, const WidgetCallback& complete = nullptr) {
        AddWidgets(id, {data}, complete);
    }

    /// The group's own list, or null. It follows the group, so a loop that adds or destroys widgets walks a copy.
    virtual std::shared_ptr<const WidgetList> GetWidgets(int id) const = 0;
    bool HasWidgetGroup(int id) const { return GetWidgets(id) != nullptr; }
    /// The first of the group, or null.
    Base::Ref<IUIWidget> GetWidget(int id) const {
        const auto widgets = GetWidgets(id);
        return widgets && !widgets->empty() ? widgets->front() : nullptr;
    }
    template <class T>
    Base::Ref<T> GetWidget(int id) const {
        return GetWidget(id).As<T>();
    }
    /// A copy, with null for each widget that is no `T`. Nothing for a missing or empty group.
    template <class T>
    std::optional<std::vector<Base::Ref<T>>> GetWidgets(int id) const {
        const auto widgets = GetWidgets(id);
        if (!widgets || widgets->empty()) return std::nullopt;
        std::vector<Base::Ref<T>> typed;
        for (const auto& widget : *widgets) typed.push_back(widget.template As<T>());
        return typed;
    }

    virtual void DestroyWidgetGroup(int id) = 0;
    virtual void DestroyWidget(int id, const Base::Ref<IUIWidget>& widget) = 0;
    virtual void DestroyWidget(int id, int index) = 0;

private:
    virtual int CreateGroup(Base::Type type, const std::optional<std::string>& packageName,
                            const std::string& assetName, const Parent& parent, WidgetItems datas,
                            WidgetCallback complete) = 0;
};

}  // namespace Framework::UI
