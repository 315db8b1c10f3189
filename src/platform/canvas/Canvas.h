#pragma once

#include "platform/canvas/CanvasBehaviour.h"

namespace Engine {

/// Shows the graphics on its object and below it, parents first and children in their order; disabled, it hides them. A
/// canvas with none above it is a root, whose rectangle is the screen. Roots, and canvases that override sorting, draw
/// in rising sorting order; any other draws in its place.
class Canvas final : public CanvasBehaviour {
public:
    /// Brings every layout and mesh up to date. The frame loop does so before it draws.
    static void UpdateAll();

    int SortingOrder() const { return mSortingOrder; }
    void SetSortingOrder(int order);
    bool OverrideSorting() const { return mOverrideSorting; }
    void SetOverrideSorting(bool overrides);

    bool IsRoot() const;
    /// Pixels for each unit of a root canvas, as its `CanvasScaler` has it; otherwise 1.
    float ScaleFactor() const { return mScaleFactor; }

private:
    friend class CanvasScaler;
    friend class CanvasSystem;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    void FitScreen();

    int mSortingOrder = 0;
    bool mOverrideSorting = false;
    float mScaleFactor = 1;

    BOOST_DESCRIBE_CLASS(Canvas, (CanvasBehaviour), (), (), (mSortingOrder, mOverrideSorting))
};

/// Scales the root canvas on its object, so that a layout made for one size fits any screen.
class CanvasScaler final : public Component {
public:
    void SetDesignSize(Vector2 size);
    /// 0 keeps the design's width, 1 its height, and what lies between mixes the two.
    void SetHeightWeight(float weight);

    float ScaleFor(Vector2 screenSize) const;

private:
    void OnEnable() override { Apply(); }
    void Apply();

    Vector2 mDesignSize{1280, 720};
    float mHeightWeight = 0;

    BOOST_DESCRIBE_CLASS(CanvasScaler, (Component), (), (), (mDesignSize, mHeightWeight))
};

/// A component that shapes how the graphics on its object and below it are drawn or hit.
class CanvasFeature : public CanvasBehaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    BOOST_DESCRIBE_CLASS(CanvasFeature, (CanvasBehaviour), (), (), ())
};

/// Lets the graphics on its object and below it receive the pointer.
class GraphicRaycaster final : public CanvasFeature {
    BOOST_DESCRIBE_CLASS(GraphicRaycaster, (CanvasFeature), (), (), ())
};

/// Cuts off what lies outside its rectangle, both for drawing and for the pointer.
class RectClip final : public CanvasFeature {
    BOOST_DESCRIBE_CLASS(RectClip, (CanvasFeature), (), (), ())
};

}  // namespace Engine
