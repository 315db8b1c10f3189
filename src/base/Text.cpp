/*
 * Converts between UTF-8 and code points, and offers small helpers for trimming, splitting, ASCII
 * case and local time. The unchecked utf8 functions do not validate their input, so decoding and
 * counting first pass the text through `RepairUtf8`, and encoding tests the code points itself.
 */
#include "base/Text.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <iterator>

#include <utf8cpp/utf8.h>

namespace Base {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

std::string ShiftRange(std::string_view text, char first, char last, int shift) {
    std::string result(text);
    for (char& c : result) {
        // Bytes of multi-byte UTF-8 sequences lie outside both letter ranges, so they pass
        // unchanged. For upper case the shift is 65 - 97 = -32, which turns 'c' (99) into 'C'
        // (67).
        if (c >= first && c <= last) c = static_cast<char>(c + shift);
    }
    return result;
}

}  // namespace

std::string RepairUtf8(std::string_view text) {
    std::string repaired;
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(repaired), ReplacementCharacter);
    return repaired;
}

std::u32string DecodeUtf8(std::string_view text) {
    const auto valid = RepairUtf8(text);
    std::u32string codePoints;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(codePoints));
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t c : codePoints) {
        // Surrogates and values above 0x10FFFF have no UTF-8 form, and the unchecked `append`
        // would write them as they are.
        const bool isValid = c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        utf8::unchecked::append(isValid ? c : ReplacementCharacter, std::back_inserter(text));
    }
    return text;
}

std::size_t CountCharacters(std::string_view text) {
    // Counts code points: a letter followed by a combining accent counts as two.
    return DecodeUtf8(text).size();
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    // "a,,b" gives "a", "" and "b"; an empty text gives one empty part.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

std::string ToUpperAscii(std::string_view text) {
    return ShiftRange(text, 'a', 'z', 'A' - 'a');
}

std::string ToLowerAscii(std::string_view text) {
    return ShiftRange(text, 'A', 'Z', 'a' - 'A');
}

std::string FormatLocalTime(const char* pattern, std::chrono::system_clock::time_point time) {
    const auto now = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 128> buffer{};
    // `strftime` returns 0 when the result and its terminator exceed 128 bytes, which makes the
    // string empty.
    return {buffer.data(), std::strftime(buffer.data(), buffer.size(), pattern, &local)};
}

}  // namespace Base
