#pragma once

#include "platform/canvas/CanvasRenderer.h"
#include "platform/canvas/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "visual/component_collector/RuntimeComponents.h"

namespace Ravelund {

/// A sample view binder: one field for each entry of the list, in its order. An entry of another class, or none, leaves
/// its field null.
class CustomPrefab {
public:
    /// Throws `Base::NullError` when the object has no `RuntimeComponents`.
    void InitView(const Engine::SceneObject& object);

    Base::Ref<RuntimeCollector::RuntimeComponents> runtimeComponents;
    Base::Ref<Engine::SceneObject> m_Image_SceneObject;
    Base::Ref<Engine::RectTransform> m_Image1_RectTransform;
    Base::Ref<Engine::CanvasRenderer> m_Image2_CanvasRenderer;
    Base::Ref<Engine::SceneObject> m_Image3_SceneObject;

private:
    void initUi();
};

}  // namespace Ravelund
