#include "game_logic/common/Version.h"

#include <stdexcept>

#include "base/Text.h"

namespace GameLogic {

std::optional<Version> Version::TryParse(std::string_view text) {
    if (text.find_first_not_of("0123456789.") != std::string_view::npos) return std::nullopt;
    Version version;
    for (const auto part : Base::Split(text, '.')) {
        const auto number = Base::ParseNumber<int>(part);
        if (!number) return std::nullopt;
        version.parts.push_back(*number);
    }
    if (version.parts.size() < 2 || version.parts.size() > 4) return std::nullopt;
    return version;
}

Version Version::Parse(std::string_view text, std::string_view failure) {
    if (auto version = TryParse(text)) return *version;
    throw std::invalid_argument(std::string(failure).append(text));
}

std::string Version::ToString() const {
    std::string text;
    for (const int part : parts) text += (text.empty() ? "" : ".") + std::to_string(part);
    return text;
}

}  // namespace GameLogic
