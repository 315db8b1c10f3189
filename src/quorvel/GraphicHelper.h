#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/engine/Math.h"

/// The standard colours, and setters that tell whether they changed anything.
namespace Quorvel::GraphicHelper {

// For the color tag of a text.
inline constexpr std::string_view SystemQualityGreen = "#29E129";
inline constexpr std::string_view SystemQualityRed = "#E12929";
inline constexpr std::string_view SystemPaleYellow = "#C7B563";
inline constexpr std::string_view SystemQualityYellow = "#FFCC00";
inline constexpr std::string_view SystemQualityWhite = "#D1D1D1";
inline constexpr std::string_view SystemQualityGray = "#909090";
inline constexpr std::string_view SystemQualityBlue = "#2ECBFF";
inline constexpr std::string_view SystemGray = "#909090";
inline constexpr std::string_view SystemPurple = "#D133FF";
inline constexpr std::string_view SystemOrange = "#E69447";
inline constexpr std::string_view SystemBlue = "#69A7FF";
inline constexpr std::string_view SystemRed = "#FA5B71";

inline constexpr Engine::Color ColorGreen{0.16f, 0.88f, 0.16f, 1};
inline constexpr Engine::Color ColorBlue{0.26f, 0.76f, 1, 1};
inline constexpr Engine::Color ColorPurple{0.82f, 0.2f, 1, 1};
inline constexpr Engine::Color ColorYellow{1, 0.83f, 0.14f, 1};
inline constexpr Engine::Color ColorRed{0.96f, 0.13f, 0.13f, 1};
inline constexpr Engine::Color ColorWhite{0.82f, 0.82f, 0.82f, 1};
inline constexpr Engine::Color ColorGray{0.56f, 0.56f, 0.56f, 1};
inline constexpr Engine::Color WhiteAlpha{1, 1, 1, 0};
inline constexpr Engine::Color BlackAlpha{0, 0, 0, 0};
/// In degrees.
inline constexpr Engine::Vector3 TurnZEulerAngle{0, 0, 90};

/// For a number, not-a-number counts as equal to itself.
template <std::equality_comparable T>
bool SetStruct(T& currentValue, std::type_identity_t<T> newValue) {
    if constexpr (std::floating_point<T>) {
        if (currentValue != currentValue && newValue != newValue) return false;
    }
    if (currentValue == newValue) return false;
    currentValue = std::move(newValue);
    return true;
}

/// Without tolerance, so a channel that is not a number always counts as a change.
inline bool SetColor(Engine::Color& currentValue, const Engine::Color& newValue) {
    return SetStruct(currentValue, newValue);
}

/// For a pointer, shared_ptr or `Ref`. Two objects are equal by their own `==` when they have one, and otherwise only
/// to themselves.
template <class Pointer>
bool SetClass(Pointer& currentValue, std::type_identity_t<Pointer> newValue) {
    if constexpr (requires { *currentValue == *newValue; }) {
        if (currentValue && newValue && *currentValue == *newValue) return false;
    }
    return SetStruct(currentValue, std::move(newValue));
}

}  // namespace Quorvel::GraphicHelper
