#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <tuple>
#include <utility>

#include "framework/data_struct/ChangeCounter.h"

namespace Framework::DataStruct {

/// A walk over a container. It gives copies of the items, so no change to the container leaves its caller with a
/// dangling reference. Copying a walk copies its position.
template <class Item>
class Walk {
public:
    /// Gives the next item, or nothing at the end. Its position is in what it captured.
    using Step = std::function<std::optional<Item>()>;

    class Iterator;

    /// A walk without items.
    Walk() : Walk([] { return std::optional<Item>(); }) {}
    explicit Walk(Step step) : mStart(step), mStep(std::move(step)) {}

    /// Over a standard container, whose every change `changes` is told of.
    template <class Range>
    static Walk Over(Range&& range, const ChangeCounter& changes) {
        return Walk([watch = changes.StartWatch(), at = range.begin(), last = range.end()]() mutable {
            watch.Check();
            return at == last ? std::optional<Item>() : std::optional<Item>(std::in_place, *at++);
        });
    }

    /// This walk, with each item turned into something else.
    template <class Convert>
    auto Transformed(Convert convert) const {
        using Result = std::invoke_result_t<Convert&, Item>;
        return Walk<Result>([inner = mStep, convert]() mutable {
            auto item = inner();
            return item ? std::optional<Result>(std::in_place, convert(std::move(*item))) : std::optional<Result>();
        });
    }

    /// This walk, which also fails once `changes` is told of a change.
    Walk Guarded(const ChangeCounter& changes) const {
        return Walk([inner = mStep, watch = changes.StartWatch()]() mutable {
            watch.Check();
            return inner();
        });
    }

    /// The next item, which does not become `Current`.
    std::optional<Item> Next() { return mStep(); }

    bool MoveNext() {
        mCurrent = Next();
        return mCurrent.has_value();
    }
    /// The default value before the first item and after the last.
    Item Current() const { return mCurrent ? *mCurrent : Item(); }
    void Reset() {
        mStep = mStart;
        mCurrent.reset();
    }
    /// A walk holds nothing that its destructor does not free.
    void Dispose() {}

    /// Over the items that are left.
    Iterator begin() const { return Iterator(mStep); }
    Iterator end() const { return {}; }

private:
    Step mStart;
    Step mStep;
    std::optional<Item> mCurrent;
};

template <class Item>
class Walk<Item>::Iterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = Item;
    using difference_type = std::ptrdiff_t;
    using pointer = const Item*;
    using reference = const Item&;

    Iterator() = default;
    explicit Iterator(Step step) : mStep(std::move(step)) { ++*this; }

    const Item& operator*() const { return mItem.value(); }
    const Item* operator->() const { return &mItem.value(); }
    Iterator& operator++() {
        if (mStep) mItem = mStep();
        return *this;
    }
    Iterator operator++(int) {
        auto before = *this;
        ++*this;
        return before;
    }
    /// Only tells the end from everything else.
    bool operator==(const Iterator& other) const { return mItem.has_value() == other.mItem.has_value(); }

private:
    Step mStep;
    std::optional<Item> mItem;
};

/// The items of `open(entry)` for each entry of `outer`. Every step first checks `changes`.
template <class Item, class Entry, class Open>
Walk<Item> WalkNested(Walk<Entry> outer, const ChangeCounter& changes, Open open) {
    return Walk<Item>([outer, open, inner = Walk<Item>()]() mutable {
               auto item = inner.Next();
               while (!item) {
                   const auto entry = outer.Next();
                   if (!entry) break;
                   inner = open(*entry);
                   item = inner.Next();
               }
               return item;
           })
        .Guarded(changes);
}

/// Calls `callback` with the parts of each pair or tuple, until it returns false.
template <class Range, class Callback>
void VisitWhile(const Range& range, Callback&& callback) {
    for (const auto& item : range) {
        if (!std::apply(callback, item)) return;
    }
}

/// Gives range-`for` and the standard algorithms to a container that has a `GetEnumerator`.
template <class Container, class Item>
class Walkable {
public:
    using Enumerator = Walk<Item>;
    using value_type = Item;
    using const_iterator = typename Enumerator::Iterator;

    const_iterator begin() const { return static_cast<const Container&>(*this).GetEnumerator().begin(); }
    const_iterator end() const { return {}; }
};

/// A base of the containers whose entries are shared with callers, so that a copy could not be independent.
class Pinned {
protected:
    Pinned() = default;
    ~Pinned() = default;

public:
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;
};

}  // namespace Framework::DataStruct
