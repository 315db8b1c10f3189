#pragma once

#include "platform/canvas/Graphic.h"

namespace Engine {

/// Shows a texture, or a part of one, stretched over its rectangle.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Engine::Texture>& Texture() const { return mTexture; }
    void SetTexture(std::shared_ptr<Engine::Texture> texture) { Change(mTexture, std::move(texture)); }

    /// In texture coordinates.
    const Rect& Coordinates() const { return mCoordinates; }

protected:
    void OnPopulateMesh(MeshBuilder& mesh) override { mesh.AddQuad(RectTransform().Rect(), Color(), mCoordinates); }
    std::shared_ptr<Engine::Texture> MainTexture() const override { return mTexture; }

private:
    std::shared_ptr<Engine::Texture> mTexture;
    Rect mCoordinates{0, 0, 1, 1};

    BOOST_DESCRIBE_CLASS(RawImage, (Graphic), (), (), (mTexture, mCoordinates))
};

}  // namespace Engine
