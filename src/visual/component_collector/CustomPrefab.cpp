/*
 * Fills a view's fields by reading the object's entries in sequence, so the reads must keep the
 * list's order.
 */
#include "visual/component_collector/CustomPrefab.h"

namespace Ravelund {

void CustomPrefab::InitView(const Engine::SceneObject& object) {
    runtimeComponents = object.GetComponent<RuntimeCollector::RuntimeComponents>();
    initUi();
}

void CustomPrefab::initUi() {
    // The position lives in the component, so a second `InitView` would otherwise start after the
    // fourth entry.
    runtimeComponents->Reset();
    m_Image_SceneObject = runtimeComponents->CurrentObject().As<Engine::SceneObject>();
    m_Image1_RectTransform = runtimeComponents->CurrentObject().As<Engine::RectTransform>();
    m_Image2_CanvasRenderer = runtimeComponents->CurrentObject().As<Engine::CanvasRenderer>();
    m_Image3_SceneObject = runtimeComponents->CurrentObject().As<Engine::SceneObject>();
}

}  // namespace Ravelund
