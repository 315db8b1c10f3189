#pragma once

#include <charconv>
#include <chrono>
#include <concepts>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

/// The code points of UTF-8 text. Each invalid sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view codePoints);
/// The text with each invalid sequence replaced by U+FFFD.
std::string RepairUtf8(std::string_view text);
std::size_t CountCharacters(std::string_view text);

/// Without leading and trailing ASCII white space.
std::string_view Trim(std::string_view text);
/// The parts between separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);

/// The decimal number that is all of `text`, white space and a plus sign aside; nothing when it is malformed or does
/// not fit. Independent of the locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// In the patterns of strftime(3).
std::string FormatLocalTime(const char* pattern,
                            std::chrono::system_clock::time_point time = std::chrono::system_clock::now());

/// With std::equal_to<>, lets a hash map with std::string keys be searched by string_view.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

}  // namespace Base
