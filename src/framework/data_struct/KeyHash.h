#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>

#include <boost/container_hash/hash.hpp>

#include "framework/data_struct/Null.h"

namespace Framework::DataStruct {

/// A type that has a std::hash, or a `hash_value` function beside it.
template <class T>
concept Hashable = std::default_initializable<std::hash<T>> || requires(const T& value) { hash_value(value); };

/// Hashes the keys of every container: what is `Hashable`, and pairs, tuples and ranges of such.
template <class Key>
struct KeyHash {
    using is_avalanching = void;  // One wide multiplication spreads the bits, for less than the table's own mixing.

    std::size_t operator()(const Key& key) const {
        using Plain = std::conditional_t<std::default_initializable<std::hash<Key>>, std::hash<Key>, boost::hash<Key>>;
#ifdef __SIZEOF_INT128__
        const auto product = __uint128_t{Plain()(key)} * 0x9E3779B97F4A7C15U;
#else
        const auto product = std::uint64_t{Plain()(key)} * 0x9E3779B9U;
#endif
        return static_cast<std::size_t>(product ^ (product >> (4 * sizeof product)));
    }
};

/// An `Any` whose watched object is gone reads as null, but stays a key: its entry must still be found and removed.
template <class Key>
bool IsNullKey(const Key& key) {
    if constexpr (requires { key.IsNull(); }) {
        return key.IsNull() && key == Key();
    } else {
        return IsNull(key);
    }
}

/// Throws std::invalid_argument for null.
template <class Key>
const Key& CheckedKey(const Key& key) {
    if (IsNullKey(key)) throw std::invalid_argument("The key is null.");
    return key;
}

}  // namespace Framework::DataStruct
