/*
 * Builds a graphic's mesh into the `CanvasRenderer` on its object. Setters and callbacks only mark
 * the vertices, layout or order as dirty; `CanvasSystem` later calls `UpdateMesh`, which populates
 * the mesh, runs the modifiers over it and hands on the texture and material.
 */
#include "platform/canvas/Graphic.h"

#include "platform/canvas/CanvasSystem.h"
#include "platform/canvas/Layout.h"
#include "platform/engine/SceneObject.h"

namespace Engine {

CanvasRenderer& Graphic::CanvasRenderer() const {
    if (!mRenderer) mRenderer = Owner().GetOrAddComponent<Engine::CanvasRenderer>();
    return *mRenderer;
}

void Graphic::OnEnable() {
    CanvasRenderer();
    SetVerticesDirty();
    RequestLayout();
    CanvasSystem::Get().MarkOrderDirty();
}

void Graphic::OnDisable() {
    if (const auto rect = Owner().GetComponent<Engine::RectTransform>()) Layout::MarkDirty(*rect);
    CanvasSystem::Get().MarkOrderDirty();
}

void Graphic::OnParentChanged() {
    CanvasSystem::Get().MarkOrderDirty();
}

void Graphic::OnPopulateMesh(MeshBuilder& mesh) {
    mesh.AddQuad(RectTransform().Rect(), mColor, {0, 0, 1, 1});
}

void Graphic::RequestLayout() {
    if (IsRunning()) Layout::MarkDirty(RectTransform());
}

bool Graphic::UpdateMesh(float canvasScale, bool areGlyphsOutdated) {
    areGlyphsOutdated |= std::exchange(mCanvasScale, canvasScale) != canvasScale;
    if (!mAreVerticesDirty && !(areGlyphsOutdated && HasGlyphs())) return false;
    // Cleared before the callbacks run, so a change they make marks the graphic again for the next
    // pass.
    mAreVerticesDirty = false;

    // The callbacks may remove the graphic or its renderer, and both are still used after them.
    const auto held = Base::Share(*this);
    const auto renderer = Base::Share(CanvasRenderer());
    const auto modifiers = Owner().GetComponents<MeshModifier>();
    renderer->mMesh.Clear();
    renderer->mIsChanged = true;
    Base::RunReported([&] {
        OnPopulateMesh(renderer->mMesh);
        for (const auto& modifier : modifiers) {
            if (modifier && modifier->IsRunning()) modifier->ModifyMesh(renderer->mMesh);
        }
    });
    // Read after populating, which may have replaced the texture, as when the glyph atlas grows.
    renderer->mTexture = MainTexture();
    renderer->mMaterial = mMaterial;
    renderer->mSnapsToPixels = HasGlyphs();
    return true;
}

Base::Ref<Graphic> MeshModifier::Graphic() const {
    return Owner().GetComponent<Engine::Graphic>();
}

void MeshModifier::SetVerticesDirty() {
    if (const auto graphic = Graphic()) graphic->SetVerticesDirty();
}

}  // namespace Engine
