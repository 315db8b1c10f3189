#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace Engine {

/// A character of a text, with what the tags around it ask for.
struct StyledCharacter {
    char32_t code = 0;
    std::size_t source = 0;  // How many characters of the text come before it, those of tags included.
    bool isBold = false;
    bool isItalic = false;
    std::optional<Color> color;
};

/// Takes out the pairs of `<b>`, `<i>` and `<color=...>`, whose value is a name or 3, 4, 6 or 8 hexadecimal digits
/// after a "#". Any other tag, and one without its partner, stays as typed.
std::vector<StyledCharacter> ParseMarkup(std::u32string_view text);

}  // namespace Engine
