#pragma once

#include <memory>

#include "platform/canvas/CanvasBehaviour.h"
#include "platform/canvas/CanvasRenderer.h"

namespace Engine {

/// Something that a canvas draws and the pointer can hit; by itself, its rectangle in one colour. Its mesh is rebuilt
/// at most once for each change, before the frame is drawn. An object shows its first running graphic only. An
/// override of a callback calls the base's.
class Graphic : public CanvasBehaviour {
public:
    Engine::Color Color() const { return mColor; }
    void SetColor(Engine::Color color) { Change(mColor, color); }

    /// Null for the default.
    const std::shared_ptr<Engine::Material>& Material() const { return mMaterial; }
    void SetMaterial(std::shared_ptr<Engine::Material> material) { Change(mMaterial, std::move(material)); }

    /// Off, the pointer goes through to what is behind.
    bool ReceivesPointer() const { return mReceivesPointer; }
    void SetReceivesPointer(bool receives) { mReceivesPointer = receives; }

    Engine::CanvasRenderer& CanvasRenderer() const;
    void SetVerticesDirty() { mAreVerticesDirty = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnRectChanged() override { SetVerticesDirty(); }

    /// Fills the empty `mesh`, in the coordinates of `RectTransform().Rect()`.
    virtual void OnPopulateMesh(MeshBuilder& mesh);
    /// Asked after each population. Null for white.
    virtual std::shared_ptr<Texture> MainTexture() const { return nullptr; }
    /// Whether it is made of glyphs, which are built for one scale and one atlas, and stand on whole pixels.
    virtual bool HasGlyphs() const { return false; }

    /// The pixels for each unit of its root canvas.
    float CanvasScale() const { return mCanvasScale; }

    /// Sets a field that the mesh depends on, and returns whether that changed it.
    template <class T>
    bool Change(T& field, T value) {
        if (field == value) return false;
        field = std::move(value);
        SetVerticesDirty();
        return true;
    }

    /// The same, for a field that the preferred size depends on too.
    template <class T>
    void ChangeContent(T& field, T value) {
        if (Change(field, std::move(value))) RequestLayout();
    }

private:
    friend class CanvasSystem;

    void RequestLayout();
    /// Returns whether there was anything to do.
    bool UpdateMesh(float canvasScale, bool areGlyphsOutdated);

    Engine::Color mColor;
    std::shared_ptr<Engine::Material> mMaterial;
    bool mReceivesPointer = true;
    bool mAreVerticesDirty = true;
    float mCanvasScale = 1;
    mutable Base::Ref<Engine::CanvasRenderer> mRenderer;

    BOOST_DESCRIBE_CLASS(Graphic, (CanvasBehaviour), (), (), (mColor, mMaterial, mReceivesPointer))
};

/// Changes the mesh of the graphic on its object each time that is rebuilt. Modifiers run in component order, and only
/// while they are running.
class MeshModifier : public CanvasBehaviour {
public:
    virtual void ModifyMesh(MeshBuilder& mesh) = 0;

    /// Null when the object has none.
    Base::Ref<Engine::Graphic> Graphic() const;
    void SetVerticesDirty();

protected:
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }

private:
    BOOST_DESCRIBE_CLASS(MeshModifier, (CanvasBehaviour), (), (), ())
};

}  // namespace Engine
