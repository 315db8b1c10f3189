#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/canvas/PointerEvents.h"
#include "platform/render/Pointer.h"

namespace Engine {

/// Turns pointer input into the events of PointerEvents.h, for the graphics below a `GraphicRaycaster`. While none is
/// running, the canvases receive no input; disabling it releases what is pressed, without a click. Of several, the one
/// that has been running longest does the work.
class EventSystem final : public Component {
public:
    /// The object of the foremost graphic that receives the pointer there, or null.
    static Base::Ref<SceneObject> HitTest(Vector2 screenPoint);
    /// Taps the screen at the middle of the object's rectangle, so whatever lies in front of it gets the tap instead.
    /// Returns whether the object or a descendant was hit. Throws `Base::NullError` when it has no rectangle.
    static bool Tap(const SceneObject& object);

private:
    struct Track {
        PointerEventData event;
        std::vector<Base::Ref<SceneObject>> hovered;  // The innermost first.
        Base::Ref<SceneObject> pressed;
        Base::Ref<SceneObject> clicked;
        Base::Ref<SceneObject> dragged;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Handle(const PointerInput& input);
    void Follow(Track& track, const PointerInput& input);
    void Press(Track& track);
    void Drag(Track& track) const;
    static void Hover(Track& track, const Base::Ref<SceneObject>& hit);
    static void Release(Track& track);
    static void Cancel(Track& track);

    float mDragThreshold = 10;  // In pixels.
    // Shared with the event in progress, because a handler may disable this component.
    std::map<std::int64_t, std::shared_ptr<Track>> mTracks;

    BOOST_DESCRIBE_CLASS(EventSystem, (Component), (), (), (mDragThreshold))
};

}  // namespace Engine
