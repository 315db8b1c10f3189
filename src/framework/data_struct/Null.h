#pragma once

#include <concepts>
#include <cstddef>
#include <optional>

namespace Framework::DataStruct {

/// A type that can hold nothing: a pointer of any kind, a std::optional, a `Ref` or an `Any`.
template <class T>
concept Nullable = requires(const T& value) { value.IsNull(); } ||
                   (std::constructible_from<bool, const T&> &&
                    (std::convertible_to<std::nullptr_t, T> || std::convertible_to<std::nullopt_t, T>));

template <class T>
bool IsNull(const T& value) {
    if constexpr (requires { value.IsNull(); }) {
        return value.IsNull();
    } else if constexpr (Nullable<T>) {
        return !value;
    } else {
        return false;
    }
}

}  // namespace Framework::DataStruct
