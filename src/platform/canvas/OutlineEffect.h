#pragma once

#include "platform/canvas/Graphic.h"

namespace Engine {

/// Draws a rim around a graphic, usually a text, from copies of its mesh behind it.
class OutlineEffect final : public MeshModifier {
public:
    Engine::Color Color() const { return mColor; }
    void SetColor(Engine::Color color);

    void ModifyMesh(MeshBuilder& mesh) override;

private:
    Engine::Color mColor{0, 0, 0, 1};
    float mWidth = 1;  // In canvas units.

    BOOST_DESCRIBE_CLASS(OutlineEffect, (MeshModifier), (), (), (mColor, mWidth))
};

}  // namespace Engine
