#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "base/Delegate.h"

namespace Base {

template <class Signature>
class Multicast;

/// An ordered list of callbacks. A call runs the list as it was when the call began, so a callback may change or
/// destroy the list; an exception ends the call. Copies are cheap and independent. One thread at a time.
template <class... Args>
class Multicast<void(Args...)> {
public:
    using Callback = Delegate<void(Args...)>;

    /// Appends, also what is there already. An empty callback is ignored.
    void Add(Callback callback) {
        if (!callback) return;
        auto& list = Edit();
        if (list.size() == list.capacity()) std::erase_if(list, [](const Callback& entry) { return entry.IsDead(); });
        list.push_back(std::move(callback));
    }

    /// Takes out the last equal entry, and returns whether there was one.
    bool Remove(const Callback& callback) {
        if (!Contains(callback)) return false;
        auto& list = Edit();
        const auto last = std::find(list.rbegin(), list.rend(), callback).base() - 1;
        const Callback removed = std::move(*last);  // What it captured may use this list as it is freed.
        list.erase(last);
        return true;
    }

    void Clear() {
        auto list = std::move(mList);
        if (list.use_count() != 1) return;
        list->clear();
        if (!mList) mList = std::move(list);
    }

    bool Contains(const Callback& callback) const { return mList && std::ranges::count(*mList, callback) > 0; }
    std::size_t Count() const { return mList ? mList->size() : 0; }
    bool IsEmpty() const { return Count() == 0; }

    void operator()(Args... args) const {
        ForEach([&](const Callback& callback) { callback.CallKept(args...); });  // The snapshot keeps each one.
    }

    /// Hands each callback to `visit`, for callers that guard or filter the calls.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        if (IsEmpty()) return;
        const auto snapshot = mList;
        for (const auto& callback : *snapshot) visit(callback);
    }

private:
    using List = std::vector<Callback>;

    List& Edit() {
        if (mList.use_count() != 1) mList = mList ? std::make_shared<List>(*mList) : std::make_shared<List>();
        return *mList;
    }

    std::shared_ptr<List> mList;  // Shared with running calls, and copied before it is changed under them.
};

}  // namespace Base
