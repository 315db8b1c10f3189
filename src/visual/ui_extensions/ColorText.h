#pragma once

#include "platform/canvas/Graphic.h"

namespace Visual {

/// Replaces the colours of the graphic on its object with a gradient across its mesh. After a change of a field, call
/// `SetVerticesDirty`.
class ColorText final : public Engine::MeshModifier {
public:
    enum class TextType { Vertical, Horizontal };
    BOOST_DESCRIBE_NESTED_ENUM(TextType, Vertical, Horizontal)

    void ModifyMesh(Engine::MeshBuilder& mesh) override;

    TextType GradientType = TextType::Vertical;
    /// Moves the gradient towards `StartColor`, as a fraction of the extent.
    float Offset = 0;
    /// At the top or the right; and everywhere, when the mesh has no extent.
    Engine::ByteColor StartColor{255, 255, 255, 255};
    Engine::ByteColor EndColor{0, 0, 0, 255};

    BOOST_DESCRIBE_CLASS(ColorText, (Engine::MeshModifier), (GradientType, Offset, StartColor, EndColor), (), ())
};

}  // namespace Visual
