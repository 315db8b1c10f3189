#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Base {

/// Calls `visit(name, value)` for each member of an enumeration that has a BOOST_DESCRIBE_ENUM line.
template <class Enum, class Visit>
void ForEachEnumerator(Visit visit) {
    if constexpr (boost::describe::has_describe_enumerators<Enum>::value) {
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
            [&](auto member) { visit(std::string_view(member.name), Enum{member.value}); });
    }
}

/// The name of the first member with this value, or the number when there is none.
template <class Enum>
std::string EnumName(Enum value) {
    std::string_view found;
    ForEachEnumerator<Enum>([&](std::string_view name, Enum member) {
        if (found.empty() && member == value) found = name;
    });
    return found.empty() ? std::to_string(static_cast<std::underlying_type_t<Enum>>(value)) : std::string(found);
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
    std::optional<Enum> found;
    ForEachEnumerator<Enum>([&](std::string_view name, Enum member) {
        if (name == text) found = member;
    });
    return found;
}

template <class Enum>
constexpr bool HasFlag(Enum flags, Enum flag) {
    using Bits = std::underlying_type_t<Enum>;
    return (static_cast<Bits>(flags) & static_cast<Bits>(flag)) == static_cast<Bits>(flag);
}

}  // namespace Base

/// Lets the members of a flags enumeration be combined with `|`. Stands beside the enumeration.
#define RAVELUND_FLAGS(Enum)                                                   \
    constexpr Enum operator|(Enum a, Enum b) {                                 \
        using Bits = std::underlying_type_t<Enum>;                             \
        return static_cast<Enum>(static_cast<Bits>(a) | static_cast<Bits>(b)); \
    }                                                                          \
    static_assert(std::is_enum_v<Enum>)
