#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "base/JsonMapping.h"

namespace Engine {

// X points right, Y up and Z away from the viewer. In JSON, a vector is a list of its numbers.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix4 = glm::mat4;
/// In JSON, three angles in degrees about X, Y and Z, or the four numbers x, y, z, w.
using Quaternion = glm::quat;

inline constexpr Quaternion NoRotation{1, 0, 0, 0};

/// Turns about Z, then X, then Y.
Quaternion RotationFromDegrees(Vector3 angles);

/// Channels from 0 to 1, not premultiplied. In JSON, "#rrggbb", "#rrggbbaa" or a list of three or four numbers.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    bool operator==(const Color&) const = default;
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
};

/// From its lower left corner. In JSON, the list of the four numbers.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    bool operator==(const Rect&) const = default;
};

template <class T>
concept MathValue = std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Vector4> ||
                    std::same_as<T, Quaternion> || std::same_as<T, Color> || std::same_as<T, Rect>;

}  // namespace Engine

template <Engine::MathValue T>
struct Base::JsonMapping<T> {
    static void Read(const JsonNode& node, T& value, JsonContext& context);
    static JsonNode Write(const T& value, JsonContext& context);
};
