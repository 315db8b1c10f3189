#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>

#include "base/Enum.h"

namespace Base {

/// One value on its way into a text. Numbers stay numbers, so that a format can shape them.
class FormatArgument {
public:
    using Value = std::variant<std::string_view, std::string, std::int64_t, std::uint64_t, float, double>;

    /// Texts are viewed, not copied. Null gives the empty text, an enumeration its member's name, an object its
    /// `ToString()`, and anything else the name of its type.
    template <class T>
    static FormatArgument Of(const T& value) {
        if constexpr (std::same_as<T, FormatArgument>) {
            return value;
        } else if constexpr (std::same_as<T, bool>) {
            return {std::string_view(value ? "True" : "False")};
        } else if constexpr (std::same_as<T, char>) {
            return {std::string(1, value)};
        } else if constexpr (std::signed_integral<T>) {
            return {std::int64_t{value}, sizeof value};
        } else if constexpr (std::unsigned_integral<T>) {
            return {std::uint64_t{value}};
        } else if constexpr (std::floating_point<T>) {
            return {value};
        } else if constexpr (std::is_enum_v<T>) {
            return {EnumName(value)};
        } else if constexpr (std::is_null_pointer_v<T>) {
            return {};
        } else if constexpr (std::convertible_to<const T&, std::string_view>) {
            if constexpr (std::is_pointer_v<T>) {
                if (!value) return {};
            }
            return {std::string_view(value)};
        } else if constexpr (requires { value.ToFormatArgument(); }) {
            return value.ToFormatArgument();
        } else if constexpr (requires { value.ToString(); }) {
            return {std::string(value.ToString())};
        } else if constexpr (requires { value.what(); }) {
            return {std::string(value.what())};
        } else if constexpr (requires { value.native(); }) {
            return {std::string_view(value.native())};
        } else if constexpr (requires { value ? &*value : nullptr; }) {
            return value ? Of(*value) : FormatArgument{};
        } else {
            return {NameOf(typeid(value))};
        }
    }

    /// `specifier` is what follows the colon of a placeholder.
    std::string ToString(std::string_view specifier = {}) const;

    Value value;
    std::size_t width = sizeof(std::int64_t);  // In bytes; a negative number has that many pairs of hex digits.

private:
    static std::string_view NameOf(const std::type_info& type);
};

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

/// Composite formatting: `{0}`, `{0,5}`, `{0,-5}`, `{0:F1}`, and `{{` and `}}` for braces. Numbers take the specifiers
/// D, X, F, N, P, E, G and patterns such as `00` or `#,##0.0#`, and never depend on the locale. A malformed format or
/// a missing argument throws `FormatError`. Any thread.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatList(format, std::array<FormatArgument, sizeof...(Args)>{FormatArgument::Of(arguments)...});
}

/// What `{0}` gives for the value.
template <class T>
std::string ToText(const T& value) {
    return FormatArgument::Of(value).ToString();
}

}  // namespace Base
