#include "base/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "base/Errors.h"
#include "base/Text.h"
#include "base/Type.h"

namespace Base {
namespace {

constexpr int MaxAlignment = 1'000'000;
constexpr int MaxPrecision = 99;

[[noreturn]] void Malformed(std::string_view format, std::string_view problem) {
    throw FormatError(fmt::format("The format '{}' {}.", format, problem));
}

// Halves round away from zero, as a reader of "2.5" expects.
template <class Number>
std::string Fixed(Number number, int decimals) {
    if constexpr (std::integral<Number>) {
        return fmt::format("{}{}{}", number, decimals > 0 ? "." : "", std::string(decimals, '0'));
    } else {
        const double value = number;
        const double scale = std::pow(10.0, decimals);
        const double rounded = std::abs(value * scale) < 1e15 ? std::round(value * scale) / scale : value;
        return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
    }
}

std::size_t FirstDigit(const std::string& number) {
    return number.starts_with('-') ? 1 : 0;
}

std::size_t EndOfWholePart(const std::string& number) {
    return std::min(number.find('.'), number.size());
}

std::string Grouped(std::string number) {
    for (auto at = EndOfWholePart(number); at > FirstDigit(number) + 3; at -= 3) number.insert(at - 3, ",");
    return number;
}

std::string ZeroPadded(std::string number, std::size_t digits) {
    const auto present = EndOfWholePart(number) - FirstDigit(number);
    if (present < digits) number.insert(FirstDigit(number), digits - present, '0');
    return number;
}

bool IsDigitPlace(char c) {
    return c == '0' || c == '#';
}

// Fills the places from the right, and the first takes every digit that is left. A comma between places groups them.
std::string FillWholePart(std::string_view pattern, std::string digits) {
    const auto first = pattern.find_first_of("0#");
    if (digits == "0") digits.clear();
    if (first == std::string_view::npos) return std::string(pattern) + digits;
    const auto places = pattern.substr(first, pattern.find_last_of("0#") + 1 - first);
    const auto required = places.substr(std::min(places.find('0'), places.size()));
    digits = ZeroPadded(std::move(digits), static_cast<std::size_t>(std::ranges::count_if(required, IsDigitPlace)));
    if (places.find(',') != std::string_view::npos) digits = Grouped(std::move(digits));

    std::string text(pattern.substr(first + places.size()));
    const auto takeLast = [&] {
        text.insert(text.begin(), digits.back());
        digits.pop_back();
    };
    for (auto at = places.size() - 1; at > 0; --at) {
        if (IsDigitPlace(places[at])) {
            if (!digits.empty()) takeLast();
            if (digits.ends_with(',')) takeLast();
        } else if (places[at] != ',') {
            text.insert(text.begin(), places[at]);
        }
    }
    return fmt::format("{}{}{}", pattern.substr(0, first), digits, text);
}

// With its point, unless no digit is left once the zeros in the places after the last "0" are dropped.
std::string FillFraction(std::string_view pattern, std::string_view digits) {
    const auto required = std::ranges::count_if(pattern.substr(0, pattern.rfind('0') + 1), IsDigitPlace);
    while (std::ssize(digits) > required && digits.ends_with('0')) digits.remove_suffix(1);
    std::string text = digits.empty() ? "" : ".";
    for (const char c : pattern) {
        if (!IsDigitPlace(c)) {
            text += c;
        } else if (!digits.empty()) {
            text += digits.front();
            digits.remove_prefix(1);
        }
    }
    return text;
}

std::string_view After(std::string_view text, std::size_t separator) {
    return separator < text.size() ? text.substr(separator + 1) : std::string_view();
}

template <class Number>
std::string ByPattern(Number number, std::string_view pattern) {
    if (std::ranges::none_of(pattern, IsDigitPlace)) return std::string(pattern);
    const auto point = std::min(pattern.find(".0"), pattern.find(".#"));
    const auto fraction = After(pattern, point);
    const auto decimals =
        static_cast<int>(std::min<std::ptrdiff_t>(std::ranges::count_if(fraction, IsDigitPlace), MaxPrecision));
    const bool isPercent = pattern.find('%') != std::string_view::npos;
    const auto text = isPercent ? Fixed(static_cast<double>(number) * 100, decimals) : Fixed(number, decimals);

    const auto first = FirstDigit(text);
    const auto end = EndOfWholePart(text);
    return text.substr(0, first) + FillWholePart(pattern.substr(0, point), text.substr(first, end - first)) +
           FillFraction(fraction, After(text, end));
}

template <class Number>
std::string FormatNumber(Number number, std::size_t width, std::string_view specifier) {
    if constexpr (std::floating_point<Number>) {
        if (std::isnan(number)) return "NaN";
        if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    }
    if (specifier.empty()) return fmt::format("{}", number);

    const char kind = ToUpperAscii(specifier)[0];
    const bool isStandard = kind >= 'A' && kind <= 'Z' && specifier.size() <= 3 &&
                            specifier.find_first_not_of("0123456789", 1) == std::string_view::npos;
    if (!isStandard) return ByPattern(number, specifier);

    const auto precision = ParseNumber<int>(specifier.substr(1));
    const auto inCase = [&](std::string text) { return specifier[0] == kind ? ToUpperAscii(text) : text; };
    const auto real = static_cast<double>(number);
    if constexpr (std::integral<Number>) {
        if (kind == 'D') return ZeroPadded(fmt::format("{}", number), precision.value_or(0));
        if (kind == 'X') {
            const auto bits = static_cast<std::uint64_t>(number) & (~std::uint64_t{0} >> (64 - 8 * width));
            return inCase(ZeroPadded(fmt::format("{:x}", bits), precision.value_or(0)));
        }
    }
    switch (kind) {
        case 'F': return Fixed(number, precision.value_or(2));
        case 'N': return Grouped(Fixed(number, precision.value_or(2)));
        case 'P': return Grouped(Fixed(real * 100, precision.value_or(2))) + " %";
        case 'E': return inCase(fmt::format("{:.{}e}", real, precision.value_or(6)));
        case 'G': return inCase(precision > 0 ? fmt::format("{:.{}g}", real, *precision) : fmt::format("{}", number));
        default: Malformed(specifier, "does not suit this number");
    }
}

void AppendPlaceholder(std::string& text, std::string_view format, std::string_view placeholder,
                       std::span<const FormatArgument> arguments) {
    const auto head = placeholder.substr(0, placeholder.find(':'));
    const auto specifier = After(placeholder, head.size());
    const auto comma = head.find(',');
    const auto index = ParseNumber<std::size_t>(head.substr(0, comma));
    const auto alignment = comma == std::string_view::npos ? 0 : ParseNumber<int>(head.substr(comma + 1));
    if (!index || !alignment || *alignment < -MaxAlignment || *alignment > MaxAlignment) {
        Malformed(format, "has a malformed placeholder");
    }
    if (*index >= arguments.size()) Malformed(format, fmt::format("has no argument for {{{}}}", *index));

    const auto value = arguments[*index].ToString(specifier);
    const int padding = *alignment == 0 ? 0 : std::abs(*alignment) - static_cast<int>(CountCharacters(value));
    if (*alignment > 0 && padding > 0) text.append(padding, ' ');
    text += value;
    if (*alignment < 0 && padding > 0) text.append(padding, ' ');
}

}  // namespace

std::string FormatArgument::ToString(std::string_view specifier) const {
    return std::visit(
        [&]<class T>(const T& held) {
            if constexpr (std::is_arithmetic_v<T>) {
                return FormatNumber(held, width, specifier);
            } else {
                return std::string(held);
            }
        },
        value);
}

std::string_view FormatArgument::NameOf(const std::type_info& type) {
    return Type::From(type).FullName();
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t at = 0; at < format.size();) {
        const auto brace = format.find_first_of("{}", at);
        text += format.substr(at, brace - at);
        if (brace == std::string_view::npos) break;
        if (brace + 1 < format.size() && format[brace + 1] == format[brace]) {
            text += format[brace];
            at = brace + 2;
            continue;
        }
        const auto close = format.find('}', brace + 1);
        if (format[brace] == '}' || close == std::string_view::npos) Malformed(format, "has an unmatched brace");
        AppendPlaceholder(text, format, format.substr(brace + 1, close - brace - 1), arguments);
        at = close + 1;
    }
    return text;
}

}  // namespace Base
