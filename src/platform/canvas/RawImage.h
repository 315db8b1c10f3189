#pragma once

#include "platform/canvas/Graphic.h"

namespace Engine {

/// Shows a texture, or a part of one, stretched over its rectangle.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Engine::Texture>& Texture() const { return mTexture; }
    void SetTexture(std::shared_ptr<Engine::Texture> texture) { Change(mTexture, std::move(texture)); }

    /// In texture coordinates.
    const Rect& UvRect() const { return mUvRect; }
    void SetUvRect(Rect rect) { Change(mUvRect, rect); }

protected:
    void OnPopulateMesh(MeshBuilder& mesh) override { mesh.AddQuad(RectTransform().Rect(), Color(), mUvRect); }
    std::shared_ptr<Engine::Texture> MainTexture() const override { return mTexture; }

private:
    std::shared_ptr<Engine::Texture> mTexture;
    Rect mUvRect{0, 0, 1, 1};

    BOOST_DESCRIBE_CLASS(RawImage, (Graphic), (), (), (mTexture, mUvRect))
};

}  // namespace Engine
