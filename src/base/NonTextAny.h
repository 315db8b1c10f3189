#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/Any.h"

namespace Base {

/// An `Any` parameter that no text converts to, so that a form `(name, userData)` can stand beside one with two names.
/// A text is passed as `Any("text")`.
class NonTextAny {
public:
    NonTextAny() = default;

    template <class T>
        requires(!std::same_as<std::decay_t<T>, NonTextAny> &&
                 (std::is_null_pointer_v<std::decay_t<T>> || !std::convertible_to<T, std::string_view>))
    NonTextAny(T&& held) : value(std::forward<T>(held)) {}

    Any value;
};

}  // namespace Base
