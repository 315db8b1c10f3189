#pragma once

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "visual/VisualFixture.h"

namespace Tests {

/// A camera that shows a unit as a pixel, with the world's origin at the lower left corner of the screen.
struct CameraFixture : VisualFixture {
    static constexpr Engine::ByteColor Black{0, 0, 0, 255};
    static constexpr Engine::ByteColor Red{255, 0, 0, 255};
    static constexpr Engine::ByteColor Green{0, 255, 0, 255};
    static constexpr Engine::ByteColor Blue{0, 0, 255, 255};

    /// With a sub-mesh for each rectangle.
    static std::shared_ptr<Engine::Mesh> Quads(const std::vector<Engine::Rect>& rects, Engine::ByteColor color = Blue) {
        const auto mesh = std::make_shared<Engine::Mesh>();
        for (const auto& rect : rects) {
            if (&rect != rects.data()) mesh->BeginSubMesh();
            mesh->Edit().AddQuad(rect, color.ToColor(), {});
        }
        return mesh;
    }

    static Base::Ref<Engine::SceneObject> Stand(std::shared_ptr<Engine::Mesh> mesh) {
        const auto object = Engine::SceneObject::Create("Shape");
        object->AddComponent<Engine::MeshHolder>()->SetMesh(std::move(mesh));
        object->AddComponent<Engine::MeshRenderer>();
        return object;
    }

    Base::Ref<Engine::Camera> camera = Make(R"({"name": "Eye", "position": [100, 100, -100], "components": [
        {"type": "Engine.Camera", "mIsOrthographic": true, "mHalfHeight": 100}]})")
                                           ->GetComponent<Engine::Camera>();
};

}  // namespace Tests
