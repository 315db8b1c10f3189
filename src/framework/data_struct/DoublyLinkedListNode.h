#pragma once

#include <memory>
#include <utility>

#include "base/Errors.h"

namespace Framework::DataStruct {

template <class T>
class DoublyLinkedList;

/// A node that a list shares with its callers. It owns the node after it and only watches the one before, so that
/// nodes never keep each other alive. A removed node keeps its links. Only a list should write them.
template <class T>
class DoublyLinkedListNode {
public:
    using Pointer = std::shared_ptr<DoublyLinkedListNode>;

    /// Reads like a `Pointer`, and as null once its node is freed.
    class BackLink {
    public:
        BackLink(const Pointer& node = nullptr) : mNode(node) {}

        operator Pointer() const { return mNode.lock(); }
        explicit operator bool() const { return !mNode.expired(); }
        bool operator==(const Pointer& node) const { return mNode.lock() == node; }
        Pointer operator->() const {
            if (!*this) throw Base::NullError("There is no previous node.");
            return mNode.lock();
        }

    private:
        std::weak_ptr<DoublyLinkedListNode> mNode;
    };

    explicit DoublyLinkedListNode(T nodeValue, Pointer nextNode = nullptr, const Pointer& previousNode = nullptr)
        : value(std::move(nodeValue)), next(std::move(nextNode)), previous(previousNode) {}
    DoublyLinkedListNode(const DoublyLinkedListNode&) = delete;
    DoublyLinkedListNode& operator=(const DoublyLinkedListNode&) = delete;

    // In a loop, because recursion would overflow the stack on a long chain.
    ~DoublyLinkedListNode() {
        while (next.use_count() == 1) next = std::move(next->next);
    }

    bool IsLinked() const { return mList != nullptr; }

    T value;
    Pointer next;
    BackLink previous;

private:
    friend class DoublyLinkedList<T>;

    const DoublyLinkedList<T>* mList = nullptr;
};

}  // namespace Framework::DataStruct
