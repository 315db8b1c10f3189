#pragma once

namespace Framework::DataStruct {

/// An entry of the containers that keep keyed values in an order.
template <class TKey, class TValue>
struct KeyedItem {
    TKey key;
    TValue value;
};

}  // namespace Framework::DataStruct
