#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Any.h"
#include "base/Bytes.h"

namespace Quorvel {
template <class TKey, class TValue>
class KVP;
}  // namespace Quorvel

/// Labels, joining, cutting and parsing of UTF-8 text. Indexes and lengths count characters, and a range outside the
/// text throws std::out_of_range. Any thread.
namespace Quorvel::StringHelper {

inline constexpr std::string_view TabString = "\t";
inline constexpr std::string_view Colon = ":";
inline constexpr std::string_view Divide = "/";
inline constexpr std::string_view LeftDiagonal = "/";
inline constexpr std::string_view RightDiagonal = "\\";
inline constexpr std::string_view Multiplicative = "x";
inline constexpr std::string_view Percent = "%";
inline constexpr std::string_view BracketSmallLeft = "(";
inline constexpr std::string_view BracketSmallRight = ")";
inline constexpr std::string_view BracketMiddleLeft = "[";
inline constexpr std::string_view BracketMiddleRight = "]";
inline constexpr std::string_view BracketBigLeft = "{";
inline constexpr std::string_view BracketBigRight = "}";
inline constexpr std::string_view Minus = "-";
inline constexpr std::string_view Plus = "+";
inline constexpr std::string_view Comma = ",";
inline constexpr std::string_view Point = ".";
inline constexpr std::string_view VerticalLine = "|";
inline constexpr std::string_view UnderLine = "_";
inline constexpr std::string_view Blank = " ";
inline constexpr std::string_view Green = "#00FF00";
inline constexpr std::string_view Red = "#FF0000";
inline constexpr std::string_view Yellow = "#0000FF";  // Shows as blue.
inline constexpr std::string_view White = "#FFFFFF";
inline constexpr std::string_view Black = "#000000";
inline constexpr std::string_view LineBreakInUI = "#n";
inline constexpr std::string_view LineEnding = "\n";
inline constexpr std::string_view Star = "*";
inline constexpr std::string_view WhiteSpace = " ";
inline constexpr std::string_view CommnetLineKeywordString = "#";
inline constexpr std::string_view MAX = "MAX";
inline constexpr std::array<std::string_view, 2> Diagonals{LeftDiagonal, RightDiagonal};
inline constexpr std::array<std::string_view, 2> LineEndings{"\n", "\r\n"};

inline constexpr char StarChar = '*';
inline constexpr char CommnetLineKeywordChar = '#';
inline constexpr char TabChar = '\t';
inline constexpr char VerticalLineChar = '|';
inline constexpr char PercentChar = '%';
inline constexpr char CommaChar = ',';
inline constexpr char UnderLineChar = '_';
inline constexpr char PointChar = '.';
inline constexpr char WhiteSpaceChar = ' ';
inline constexpr char DivideChar = '/';
inline constexpr char SemicolonChar = ';';

inline std::string GetBraceText(std::string_view str) {
    return Base::Format("({0})", str);
}
inline std::string GetPerText(std::string_view str) {
    return Base::Format("({0}%)", str);
}
inline std::string GetBracketsText(std::string_view sCur, std::string_view sMax) {
    return Base::Format("({0}/{1})", sCur, sMax);
}
inline std::string GetBracketsText(int iCur, int iMax) {
    return Base::Format("({0}/{1})", iCur, iMax);
}
inline std::string GetBracketsText(std::string_view sStr) {
    return Base::Format("[{0}]", sStr);
}
inline std::string GetDivideText(std::string_view sCur, std::string_view sMax) {
    return Base::Format("{0}/{1}", sCur, sMax);
}
inline std::string GetDivideText(int iCur, int iMax) {
    return Base::Format("{0}/{1}", iCur, iMax);
}
inline std::string GetColonText(std::string_view sPre, std::string_view sStd) {
    return Base::Format("{0}:{1}", sPre, sStd);
}
inline std::string GetBlankText(std::string_view str1, std::string_view str2) {
    return Base::Format("{0} {1}", str1, str2);
}
inline std::string AddText(std::string_view str1, std::string_view str2) {
    return Base::Format("{0}{1}", str1, str2);
}

/// "[key, value]", whatever text a derived record gives itself.
template <class TKey, class TValue>
std::string ToString(const KVP<TKey, TValue>& kvp) {
    return Base::Format("[{0}, {1}]", kvp.Key(), kvp.Value());
}

// The joiners take their pieces as a list, or one by one as values of any kind. Null adds nothing.

std::string LinkTextWithSplitString(std::string_view splitString, const std::vector<std::string>& strs);
std::string LinkTextWithSplitString(std::string_view splitString, const auto&... pieces) {
    return LinkTextWithSplitString(splitString, std::vector<std::string>{Base::ToText(pieces)...});
}

std::string LinkTextWithEndString(std::string_view endString, const std::vector<std::string>& strs);
std::string LinkTextWithEndString(std::string_view endString, const auto&... pieces) {
    return LinkTextWithEndString(endString, std::vector<std::string>{Base::ToText(pieces)...});
}

std::string LinkText(const std::vector<Base::Any>& objects);
std::string LinkText(const auto&... pieces) {
    return LinkTextWithSplitString("", pieces...);
}

/// Within the `count` characters from `index` on. Throws std::invalid_argument for an empty `oldStr`.
std::string Replace(std::string_view str, std::string_view oldStr, std::string_view newStr, int index, int count);
std::string Replace(std::string_view str, std::string_view oldStr, std::string_view newStr);

/// Composite formatting, after which every "#n" becomes a line feed.
std::string FormatUIString(std::string_view format, const auto&... args) {
    return Replace(Base::Format(format, args...), LineBreakInUI, LineEnding);
}
/// "&n" becomes a line feed, and "&r" a blank.
std::string TransformString(std::string_view str);
/// Without any white space, the full-width blank included.
std::string FilterSpaceStr(std::string_view sourcestr);
/// "user_name_id" with 3 gives "USErNameId". Throws std::invalid_argument unless the first word has that many letters.
std::string UndleLineToPascalName(std::string_view underLineName, int frontUpperCharCount = 1);
/// From six characters on in units of 10^4, as "12W", and from ten on in units of 10^8, as "12Y"; never rounded up.
std::string ShowMillionUnits(std::int64_t number);
/// A window of the text, which ends before a "#" among its last three characters so that no marker is cut in two.
std::string InterceptionCompleteText(std::string_view faceText, int startIndex, int length);

// The whole text when the separator does not occur.
std::string GetLastSplitString(std::string_view str, char32_t splitChar);
std::string GetSplitStringExceptFirst(std::string_view str, char32_t splitChar);
/// Whether `substring` is a whole element of the list `str`. An empty one never is.
bool IsSubStringWithSplitChar(std::string_view str, std::string_view substring, char32_t splitChar,
                              bool ignoreCase = false);

/// Whether a table cell has a value: it is neither empty nor "-1".
inline bool IsValidTabString(std::string_view str) {
    return !str.empty() && str != "-1";
}

// Lower-case hexadecimal digits.
std::string GetMD5(Base::ByteSpan bytes);
inline std::string GetMD5(std::string_view str) {
    return GetMD5(Base::AsBytes(str));
}
inline std::string GetMD5FromHash(Base::ByteSpan hashData) {
    return Base::ToHex(hashData);
}
inline std::string ByteArrayToString(Base::ByteSpan ba) {
    return Base::ToHex(ba);
}
/// Throws `Base::FormatError` unless the text is pairs of hexadecimal digits.
Base::Bytes StringToByteArray(std::string_view hex);

// A minus sign counts only as the first character of the whole text. Anywhere else it is an error, which is logged.

/// Whether the text has nothing but digits and points after its sign.
bool IsNumeric(std::string_view str);
/// The number wraps at 32 bits. After a failure, `value` has the digits that were read.
bool TryToInt(std::string_view str, int startIndex, int length, int& value);
/// -1 for a malformed number.
int ToInt(std::string_view str, int startIndex, int length);
/// `ToInt` of each segment that is not empty. An empty text, or the separator 0, gives the single value 0.
std::vector<int> ToIntArray(std::string_view str, char32_t splitChar);

}  // namespace Quorvel::StringHelper
