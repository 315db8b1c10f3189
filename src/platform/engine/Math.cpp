/*
 * Builds rotations from angles, parses colour texts, and maps the math types to and from JSON
 * lists of numbers. Reading and writing both go through `NumbersOf`, so its order of members is
 * the order in the file, and what is written can be read back. The templates are defined here
 * rather than in a header, so each type needs its instantiation at the end.
 */
#include "platform/engine/Math.h"

#include <glm/gtc/quaternion.hpp>

#include "base/Bytes.h"
#include "base/Format.h"

namespace Engine {

Quaternion RotationFromDegrees(Vector3 angles) {
    const auto radians = glm::radians(angles);
    // The rightmost factor acts first: the turn about z, then x, then y. Angles of (0, 90, 0) take
    // the z axis to the x axis.
    return glm::angleAxis(radians.y, Vector3(0, 1, 0)) * glm::angleAxis(radians.x, Vector3(1, 0, 0)) *
           glm::angleAxis(radians.z, Vector3(0, 0, 1));
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    std::string digits;
    // Up to four digits are the short form, each doubled: "#f80" becomes "ff8800", then "ff8800ff"
    // with the opaque alpha added below, which gives 1, 136/255, 0 and 1.
    for (const char digit : text) digits.append(text.size() <= 4 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";
    const auto bytes = Base::FromHex(digits);
    // Catches wrong lengths too: "#ff" doubles to "ffff", only two bytes.
    if (!bytes || bytes->size() != 4) return std::nullopt;
    const auto channel = [&](int index) { return static_cast<float>((*bytes)[index]) / 255; };
    return Color{channel(0), channel(1), channel(2), channel(3)};
}

namespace {

// The pointers lead into `value`, so they are valid only as long as it is. Members are named one
// by one, so the order does not depend on the memory layout, which for a quaternion can differ.
template <class T>
std::vector<float*> NumbersOf(T& value) {
    if constexpr (std::same_as<T, Color>) {
        return {&value.r, &value.g, &value.b, &value.a};
    } else if constexpr (std::same_as<T, Rect>) {
        return {&value.x, &value.y, &value.width, &value.height};
    } else if constexpr (std::same_as<T, Vector2>) {
        return {&value.x, &value.y};
    } else if constexpr (std::same_as<T, Vector3>) {
        return {&value.x, &value.y, &value.z};
    } else {
        return {&value.x, &value.y, &value.z, &value.w};
    }
}

}  // namespace
}  // namespace Engine

template <Engine::MathValue T>
void Base::JsonMapping<T>::Read(const JsonNode& node, T& value, JsonContext&) {
    if constexpr (std::same_as<T, Engine::Color>) {
        if (node.IsText()) {
            const auto color = Engine::Color::Parse(node.AsText());
            if (!color) throw FormatError(Format("'{0}' is not a colour", node.AsText()));
            value = *color;
            return;
        }
    }
    auto numbers = FromJson<std::vector<float>>(node);
    // Three numbers are a short form for two types: a colour gets alpha 1, and a quaternion takes
    // them as angles in degrees. Four numbers for a quaternion are its x, y, z and w as they
    // stand.
    if (numbers.size() == 3) {
        if constexpr (std::same_as<T, Engine::Color>) numbers.push_back(1);
        if constexpr (std::same_as<T, Engine::Quaternion>) {
            value = Engine::RotationFromDegrees({numbers[0], numbers[1], numbers[2]});
            return;
        }
    }
    const auto places = Engine::NumbersOf(value);
    // Checked before anything is assigned, so a list of the wrong length leaves `value` untouched.
    if (numbers.size() != places.size()) throw FormatError(Format("expected a list of {0} numbers", places.size()));
    for (std::size_t i = 0; i < places.size(); ++i) *places[i] = numbers[i];
}

template <Engine::MathValue T>
Base::JsonNode Base::JsonMapping<T>::Write(const T& value, JsonContext&) {
    // Copied because `NumbersOf` gives pointers that can be written through, which a const value
    // does not allow.
    T copy = value;
    JsonNode::Array numbers;
    for (const float* number : Engine::NumbersOf(copy)) numbers.emplace_back(*number);
    return JsonNode(std::move(numbers));
}

template struct Base::JsonMapping<Engine::Vector2>;
template struct Base::JsonMapping<Engine::Vector3>;
template struct Base::JsonMapping<Engine::Vector4>;
template struct Base::JsonMapping<Engine::Quaternion>;
template struct Base::JsonMapping<Engine::Color>;
template struct Base::JsonMapping<Engine::Rect>;
