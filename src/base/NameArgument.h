#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Format.h"

namespace Base {

/// A name as a parameter. Unlike a std::string it takes neither `nullptr` nor `0`, which mean something else in the
/// forms that have one name fewer.
class NameArgument {
public:
    template <std::convertible_to<std::string_view> Text>
        requires(!std::is_null_pointer_v<Text>)
    NameArgument(const Text& text) : value(ToText(text)) {}

    std::string value;
};

}  // namespace Base
