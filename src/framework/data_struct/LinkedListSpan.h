#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "framework/base/FrameworkException.h"
#include "framework/data_struct/DoublyLinkedListNode.h"
#include "framework/data_struct/Walk.h"

namespace Framework {

/// The nodes of a list from a first one up to, and without, a terminal one. It keeps them alive, so a span whose nodes
/// have left their list is out of date but safe to read.
template <class T>
class LinkedListSpan : public DataStruct::Walkable<LinkedListSpan<T>, T> {
public:
    using Node = std::shared_ptr<DataStruct::DoublyLinkedListNode<T>>;

    /// A span that is not valid.
    LinkedListSpan() = default;
    LinkedListSpan(Node first, Node terminal) : mFirst(std::move(first)), mTerminal(std::move(terminal)) {
        CheckValid();
    }

    bool IsValid() const { return mFirst && mTerminal && mFirst != mTerminal; }
    Node First() const { return mFirst; }
    Node Terminal() const { return mTerminal; }

    int Count() const {
        int count = 0;
        for (auto* node = mFirst.get(); node && node != mTerminal.get(); node = node->next.get()) ++count;
        return count;
    }

    bool Contains(const T& value) const { return Find(value) != nullptr; }
    /// The first node with an equal value, or null.
    Node Find(const T& value) const {
        for (const Node* node = &mFirst; *node && *node != mTerminal; node = &(*node)->next) {
            if ((*node)->value == value) return *node;
        }
        return nullptr;
    }

    /// Throws `FrameworkException` for a span that is not valid, and so does range-`for`.
    DataStruct::Walk<T> GetEnumerator() const {
        CheckValid();
        return DataStruct::Walk<T>([node = mFirst, terminal = mTerminal]() mutable {
            if (!node || node == terminal) return std::optional<T>();
            return std::optional<T>(std::in_place, std::exchange(node, node->next)->value);
        });
    }

private:
    void CheckValid() const {
        if (!IsValid()) throw FrameworkException("Range is invalid.");
    }

    Node mFirst;
    Node mTerminal;
};

}  // namespace Framework
