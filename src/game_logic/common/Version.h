#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GameLogic {

/// Two to four numbers with dots between them. An absent part counts lower than 0, so "1.0" is below "1.0.0".
struct Version {
    /// Nothing for any other text. What it accepts is digits and dots only, and so is safe in a path.
    static std::optional<Version> TryParse(std::string_view text);
    /// Throws std::invalid_argument with `failure` followed by the text.
    static Version Parse(std::string_view text, std::string_view failure);

    std::string ToString() const;
    auto operator<=>(const Version&) const = default;

    std::vector<int> parts;
};

}  // namespace GameLogic
