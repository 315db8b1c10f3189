/*
 * Joins, replaces, cuts, compares and parses UTF-8 text. Work that counts characters decodes to
 * UTF-32 first, has its ranges checked by Range and encodes the result again, while plain searches
 * run on the bytes. ParseInt reads the digits for TryToInt, ToInt and ToIntArray, and
 * ForEachSegment splits for ToIntArray and UndleLineToPascalName. The only state kept between
 * calls is the locale handle for case conversion.
 */
#include "quorvel/StringHelper.h"

#include <algorithm>
#include <clocale>
#include <cwctype>
#include <stdexcept>

#include "base/Text.h"
#include "platform/crypto/Digest.h"
#include "platform/engine/Console.h"

namespace Quorvel::StringHelper {
namespace {

constexpr auto NotFound = std::string_view::npos;

// The case tables of Unicode, whatever the user's locale. A system without them converts ASCII only.
locale_t CaseTables() {
    // Made once, on first use, and kept for the life of the process, so the handle is not freed.
    static const locale_t tables = [] {
        const auto unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return tables;
}

// Converts one character to one character, so the result has the same length and indexes as the
// input. IsSubStringWithSplitChar relies on that.
std::u32string Converted(std::u32string_view text, std::wint_t (*convert)(std::wint_t, locale_t)) {
    std::u32string result;
    for (const char32_t c : text) result += static_cast<char32_t>(convert(c, CaseTables()));
    return result;
}

bool IsWhiteSpace(char32_t c) {
    constexpr std::u32string_view Singles = U" \x85\xA0\x1680\x2028\x2029\x202F\x205F\x3000";
    return (c >= '\t' && c <= '\r') || (c >= 0x2000 && c <= 0x200A) || Singles.find(c) != NotFound;
}

std::u32string_view Trimmed(std::u32string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::u32string_view Range(std::u32string_view text, int index, int count) {
    // The sum is taken in 64 bits because two large ints would overflow. An empty range right at
    // the end of the text is allowed.
    if (index < 0 || count < 0 || std::cmp_greater(std::int64_t{index} + count, text.size())) {
        throw std::out_of_range("The range lies outside the text.");
    }
    return text.substr(index, count);
}

// Calls `visit(start, segment)` for each segment that is not empty.
template <class Visit>
void ForEachSegment(std::u32string_view text, char32_t separator, Visit visit) {
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator the segment runs to the end of the text, and `start` then
        // passes the size and ends the loop. "a__b" split at '_' visits "a" at 0 and "b" at 3.
        const auto end = std::min(text.find(separator, start), text.size());
        if (end > start) visit(start, text.substr(start, end - start));
        start = end + 1;
    }
}

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

void LogMisplacedSign(std::string_view str) {
    Engine::Console::Error(AddText(" StringToInt error from ", str));
}

// `whole` serves only the log message. `startsTheText` says whether `digits` begins at the first
// character of the whole text, the one place where a minus is a sign.
bool ParseInt(std::string_view whole, bool startsTheText, std::u32string_view digits, int& value) {
    const bool isNegative = startsTheText && digits.starts_with('-');
    if (isNegative) digits.remove_prefix(1);
    std::uint32_t magnitude = 0;
    for (const char32_t c : digits) {
        if (!IsDigit(c)) {
            if (c == '-') LogMisplacedSign(whole);
            // The digits so far are handed out without their sign: "12x" leaves 12, and so does
            // "-12x".
            value = static_cast<int>(magnitude);
            return false;
        }
        // Unsigned arithmetic wraps instead of overflowing, so 4294967297 reads as 1.
        magnitude = magnitude * 10 + (c - '0');
    }
    value = static_cast<int>(isNegative ? -magnitude : magnitude);
    return true;
}

std::string Encoded(char32_t c) {
    return Base::EncodeUtf8({&c, 1});
}

}  // namespace

std::string LinkTextWithSplitString(std::string_view splitString, const std::vector<std::string>& strs) {
    auto text = LinkTextWithEndString(splitString, strs);
    // Cuts the separator after the last piece. An empty list has none, and the subtraction would
    // wrap below zero.
    if (!strs.empty()) text.resize(text.size() - splitString.size());
    return text;
}

std::string LinkTextWithEndString(std::string_view endString, const std::vector<std::string>& strs) {
    std::string text;
    for (const auto& piece : strs) text.append(piece).append(endString);
    return text;
}

std::string LinkText(const std::vector<Base::Any>& objects) {
    std::string text;
    for (const auto& object : objects) text += object.ToString();
    return text;
}

std::string Replace(std::string_view str, std::string_view oldStr, std::string_view newStr) {
    if (oldStr.empty()) throw std::invalid_argument("The text to replace is empty.");
    std::string text;
    // The search goes on behind each match, so inserted text is not searched again. Replacing "a"
    // with "aa" therefore ends.
    for (auto at = str.find(oldStr); at != NotFound; at = str.find(oldStr)) {
        text.append(str.substr(0, at)).append(newStr);
        str.remove_prefix(at + oldStr.size());
    }
    return text.append(str);
}

std::string Replace(std::string_view str, std::string_view oldStr, std::string_view newStr, int index, int count) {
    const auto text = Base::DecodeUtf8(str);
    // Range checks the indexes before the `substr` calls below use them. Since just the cut-out
    // piece is searched, a match that crosses its edge stays as it is.
    const auto within = Replace(Base::EncodeUtf8(Range(text, index, count)), oldStr, newStr);
    return Base::EncodeUtf8(text.substr(0, index)) + within + Base::EncodeUtf8(text.substr(index + count));
}

std::string TransformString(std::string_view str) {
    return Replace(Replace(str, "&n", LineEnding), "&r", Blank);
}

std::string FilterSpaceStr(std::string_view sourcestr) {
    auto text = Base::DecodeUtf8(sourcestr);
    std::erase_if(text, IsWhiteSpace);
    return Base::EncodeUtf8(text);
}

std::string UndleLineToPascalName(std::string_view underLineName, int frontUpperCharCount) {
    // Lowering everything first makes "USER_NAME" and "user_name" give the same "UserName".
    const auto lower = Converted(Trimmed(Base::DecodeUtf8(underLineName)), towlower_l);
    std::u32string name;
    ForEachSegment(lower, UnderLineChar, [&](std::size_t start, std::u32string_view word) {
        // The first word is recognised by its offset 0. After a leading underline no word starts
        // there, and each word gets one capital.
        const int capitals = start == 0 ? frontUpperCharCount : 1;
        if (capitals < 1 || std::cmp_greater(capitals, word.size())) {
            throw std::invalid_argument("The number of capitals does not fit the first word.");
        }
        name.append(Converted(word.substr(0, capitals), towupper_l)).append(word.substr(capitals));
    });
    return Base::EncodeUtf8(name);
}

std::string ShowMillionUnits(std::int64_t number) {
    auto text = Base::ToText(number);
    // The size counts characters, a minus sign included. 12345 stays as it is, 123456 loses four
    // digits and becomes "12W", and 1234567890 loses eight and becomes "12Y".
    if (text.size() < 6) return text;
    return text.size() < 10 ? text.substr(0, text.size() - 4) + "W" : text.substr(0, text.size() - 8) + "Y";
}

std::string InterceptionCompleteText(std::string_view faceText, int startIndex, int length) {
    const auto text = Base::DecodeUtf8(faceText);
    if (std::cmp_greater_equal(startIndex, text.size())) {
        Engine::Console::Error("startIndex >= faceText.Length");
        return {};
    }
    // A length beyond the end is shortened to what is left. The inner `max` keeps the subtraction
    // from overflowing for a negative start, which Range then rejects, as it does a negative
    // length.
    const auto window =
        Range(text, startIndex, std::min(length, static_cast<int>(text.size()) - std::max(startIndex, 0)));
    // The search for '#' starts three characters before the end of the window, or at its start if
    // it is shorter. "abcdef#" becomes "abcdef", while a '#' further forward is kept.
    return Base::EncodeUtf8(
        window.substr(0, window.find('#', window.size() - std::min<std::size_t>(window.size(), 3))));
}

std::string GetLastSplitString(std::string_view str, char32_t splitChar) {
    // A byte search for the encoded separator cannot match in the middle of another character,
    // because UTF-8 marks where characters begin. With '/', "a/b/c" gives "c" here and "b/c" in
    // GetSplitStringExceptFirst.
    const auto separator = Encoded(splitChar);
    const auto at = str.rfind(separator);
    return std::string(at == NotFound ? str : str.substr(at + separator.size()));
}

std::string GetSplitStringExceptFirst(std::string_view str, char32_t splitChar) {
    const auto separator = Encoded(splitChar);
    const auto at = str.find(separator);
    return std::string(at == NotFound ? str : str.substr(at + separator.size()));
}

bool IsSubStringWithSplitChar(std::string_view str, std::string_view substring, char32_t splitChar, bool ignoreCase) {
    if (substring.empty()) return false;
    const auto text = Base::DecodeUtf8(str);
    const auto fold = [&](const std::u32string& plain) { return ignoreCase ? Converted(plain, towupper_l) : plain; };
    const auto folded = fold(text);
    const auto wanted = fold(Base::DecodeUtf8(substring));
    for (auto at = folded.find(wanted); at != NotFound; at = folded.find(wanted, at + wanted.size())) {
        const auto end = at + wanted.size();
        // Neighbours are read from the unfolded text, so the separator keeps its case even when
        // case is ignored. Looking for "2" in "1,12,2", the match inside "12" fails because '1'
        // precedes it, and the last one succeeds.
        if ((at == 0 || text[at - 1] == splitChar) && (end == text.size() || text[end] == splitChar)) return true;
    }
    return false;
}

std::string GetMD5(Base::ByteSpan bytes) {
    return GetMD5FromHash(Platform::Crypto::Md5Of(bytes));
}

Base::Bytes StringToByteArray(std::string_view hex) {
    auto bytes = Base::FromHex(hex);
    if (!bytes) throw Base::FormatError("The text is not pairs of hexadecimal digits.");
    return *std::move(bytes);
}

bool IsNumeric(std::string_view str) {
    const auto bad = str.find_first_not_of("0123456789.", str.starts_with('-') ? 1 : 0);
    // Logs only when the first unexpected character is a minus, as in "12-3".
    if (bad != NotFound && str[bad] == '-') LogMisplacedSign(str);
    return bad == NotFound;
}

bool TryToInt(std::string_view str, int startIndex, int length, int& value) {
    value = 0;
    // A length of zero or less succeeds with 0 before the range is looked at. The decoded text is
    // a temporary that lives until ParseInt has returned, which keeps the view into it valid.
    return length <= 0 || ParseInt(str, startIndex == 0, Range(Base::DecodeUtf8(str), startIndex, length), value);
}

int ToInt(std::string_view str, int startIndex, int length) {
    int value = 0;
    // A well-formed "-1" gives the same result as a failure; TryToInt tells the two apart.
    return TryToInt(str, startIndex, length, value) ? value : -1;
}

std::vector<int> ToIntArray(std::string_view str, char32_t splitChar) {
    if (str.empty() || splitChar == 0) return {0};
    std::vector<int> values;
    ForEachSegment(Base::DecodeUtf8(str), splitChar, [&](std::size_t start, std::u32string_view segment) {
        int value = 0;
        // A bad segment keeps its place as -1, but an empty one leaves no entry, so positions can
        // shift: "3,,x,7" gives 3, -1, 7. A minus is accepted in the segment at offset 0 alone, so
        // "3,-5" logs an error and gives 3, -1.
        values.push_back(ParseInt(str, start == 0, segment, value) ? value : -1);
    });
    return values;
}

}  // namespace Quorvel::StringHelper
