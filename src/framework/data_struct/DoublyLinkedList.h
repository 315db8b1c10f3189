#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/data_struct/DoublyLinkedListNode.h"
#include "framework/data_struct/Walk.h"

namespace Framework::DataStruct {

/// A list whose nodes the caller may keep, insert beside, remove and link in again. A walk follows a node's link only
/// after it has visited the node, so the list may be changed under it.
template <class T>
class DoublyLinkedList : public Walkable<DoublyLinkedList<T>, T>, Pinned {
public:
    using Node = std::shared_ptr<DoublyLinkedListNode<T>>;

    DoublyLinkedList() = default;
    ~DoublyLinkedList() { Clear(); }

    int length() const { return _length; }
    Node head() const { return _head; }
    Node tail() const { return _tail; }

    /// These throw std::invalid_argument unless `posNode` is in this list and `addded` in none.
    Node AddBefore(const Node& posNode, Node addded) {
        return Link(Own(posNode)->previous, std::move(addded), posNode);
    }
    Node AddAfter(const Node& posNode, Node addded) { return Link(posNode, std::move(addded), Own(posNode)->next); }
    Node AddAfter(const Node& posNode, T addded) { return AddAfter(posNode, MakeNode(std::move(addded))); }

    Node PushFront(T value) { return Link(nullptr, MakeNode(std::move(value)), _head); }
    Node PushBack(T value) { return Link(_tail, MakeNode(std::move(value)), nullptr); }

    /// These return the node that they removed, or null.
    Node PopFront() { return Unlink(_head); }
    Node PopBack() { return Unlink(_tail); }
    Node Remove(const T& value) {
        auto node = _head;
        while (node && !(node->value == value)) node = node->next;
        return Unlink(node);
    }
    /// Does nothing for a node that is not in this list.
    void RemoveNode(const Node& node) { Unlink(node); }

    void Clear() {
        for (auto* node = _head.get(); node && node->mList == this; node = node->next.get()) node->mList = nullptr;
        _length = 0;
        _tail = nullptr;
        KeepForWalks(std::exchange(_head, nullptr));
    }

    /// Both call `callback(index, node)` until it returns false.
    template <class Callback>
    void Foreach(Callback&& callback) const {
        int index = 0;
        for (auto node = _head; node && callback(index, std::as_const(node)); ++index) node = node->next;
    }
    template <class Callback>
    void ForeachBack(Callback&& callback) const {
        auto removed = mRemovedInWalk.lock();
        if (!removed) mRemovedInWalk = removed = std::make_shared<std::vector<Node>>();
        int index = _length - 1;
        for (auto node = _tail; node && callback(index, std::as_const(node)); --index) node = Node(node->previous);
    }

    Walk<T> GetEnumerator() const {
        return Walk<T>([node = _head, isStarted = false]() mutable {
            if (std::exchange(isStarted, true) && node) node = node->next;
            return node ? std::optional<T>(std::in_place, node->value) : std::optional<T>();
        });
    }

private:
    static Node MakeNode(T value) { return std::make_shared<DoublyLinkedListNode<T>>(std::move(value)); }

    const Node& Own(const Node& node) const {
        if (!node || node->mList != this) throw std::invalid_argument("The position is not a node of this list.");
        return node;
    }

    Node Link(Node before, Node node, Node after) {
        if (!node || node->IsLinked()) throw std::invalid_argument("The node is null, or in a list already.");
        node->mList = this;
        node->previous = before;
        (before ? before->next : _head) = node;
        SetBefore(after, node);
        ++_length;
        node->next = std::move(after);
        return node;
    }

    Node Unlink(Node node) {
        if (!node || node->mList != this) return nullptr;
        const Node before = node->previous;
        node->mList = nullptr;
        (before ? before->next : _head) = node->next;
        SetBefore(node->next, before);
        --_length;
        KeepForWalks(node);
        return node;
    }

    void SetBefore(const Node& node, const Node& before) {
        if (node) {
            node->previous = before;
        } else {
            _tail = before;
        }
    }

    void KeepForWalks(const Node& node) {
        if (const auto removed = mRemovedInWalk.lock()) removed->push_back(node);
    }

    Node _head;
    Node _tail;
    int _length = 0;
    // Owned by the backward walks under way, whose way on may lead through nodes that were removed meanwhile.
    mutable std::weak_ptr<std::vector<Node>> mRemovedInWalk;
};

}  // namespace Framework::DataStruct
