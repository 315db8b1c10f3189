/*
 * Looks up the object's rectangle on first use, adds one if there is none, and looks again
 * whenever the kept reference is empty.
 */
#include "platform/canvas/CanvasBehaviour.h"

#include "platform/engine/SceneObject.h"

namespace Engine {

RectTransform& CanvasBehaviour::RectTransform() const {
    if (!mRectTransform) mRectTransform = Owner().GetComponent<Engine::RectTransform>();
    if (!mRectTransform) {
        mRectTransform = Owner().AddComponent<Engine::RectTransform>();
        mRectTransform->SetAnchors(FillParent);
    }
    return *mRectTransform;
}

}  // namespace Engine
