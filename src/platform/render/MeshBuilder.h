#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/Math.h"

namespace Engine {

/// A colour in bytes, as vertices and pixels hold it.
struct ByteColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// Clamps and rounds.
    static ByteColor From(const Color& color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    bool operator==(const ByteColor&) const = default;
};

/// Shaders read these at the locations 0, 1 and 2.
struct Vertex {
    Vector3 position{0};
    ByteColor color;
    Vector2 uv{0};
};

/// Triangles in the making. Clearing keeps its memory.
class MeshBuilder {
public:
    std::span<Vertex> Vertices() { return mVertices; }
    std::span<const Vertex> Vertices() const { return mVertices; }
    std::span<const std::uint32_t> Indices() const { return mIndices; }

    void Clear();
    void AddVertex(const Vertex& vertex) { mVertices.push_back(vertex); }
    /// Throws std::out_of_range unless the three vertices are there.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Four vertices, clockwise from the top left, and their two triangles.
    void AddQuad(const Rect& rect, const Color& color, const Rect& uv);
    /// Appends another builder's triangles, and returns the copies of its vertices.
    std::span<Vertex> Append(const MeshBuilder& other);

    /// Replaces the content of `corners` with three vertices for each triangle.
    void GetTriangleList(std::vector<Vertex>& corners) const;
    void AddTriangleList(std::span<const Vertex> corners);

private:
    std::uint32_t VertexCount() const { return static_cast<std::uint32_t>(mVertices.size()); }

    std::vector<Vertex> mVertices;
    std::vector<std::uint32_t> mIndices;
};

}  // namespace Engine

/// As a `Color`.
template <>
struct Base::JsonMapping<Engine::ByteColor> {
    static void Read(const JsonNode& node, Engine::ByteColor& value, JsonContext&) {
        value = Engine::ByteColor::From(FromJson<Engine::Color>(node));
    }
    static JsonNode Write(const Engine::ByteColor& value, JsonContext&) { return ToJson(value.ToColor()); }
};
