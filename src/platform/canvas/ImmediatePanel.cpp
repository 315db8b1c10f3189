/*
 * Backs buttons that are stated by function calls with real objects kept between frames. The n-th
 * call in a frame gets the n-th control, so a click belongs to a place in the call order, not to a
 * label. A click is stored when it arrives and handed out once, at the next call for that place.
 */
#include "platform/canvas/ImmediatePanel.h"

#include <limits>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/Image.h"

namespace Engine {

bool ImmediatePanel::Button(const Rect& area, std::string_view label) {
    if (!IsRunning()) return false;
    if (!mCanvas) CreateCanvas();
    if (mStatedCount == mControls.size()) CreateControl();
    auto& control = mControls[mStatedCount++];
    control.button->Owner().SetActive(true);
    // The anchor is the top edge and y points up: y 10 with height 20 gives offsets -30 and -10.
    control.button->RectTransform().SetOffsets({area.x, -area.Max().y}, {area.Max().x, -area.y});
    control.label->SetContent(std::string(label));
    return std::exchange(control.wasClicked, false);
}

void ImmediatePanel::OnDisable() {
    if (const auto canvas = std::exchange(mCanvas, nullptr)) canvas->Destroy();
}

void ImmediatePanel::OnFrame() {
    mStatedCount = 0;
    OnInterface();
    // `OnInterface` may have disabled the panel, which drops the canvas but leaves its controls
    // listed.
    for (auto i = mStatedCount; mCanvas && i < mControls.size(); ++i) {
        mControls[i].button->Owner().SetActive(false);
        mControls[i].wasClicked = false;
    }
}

void ImmediatePanel::CreateCanvas() {
    // These may still refer to buttons of an earlier canvas.
    mControls.clear();
    mStatedCount = 0;
    mCanvas = SceneObject::Create(Name() + " buttons");
    mCanvas->AddComponent<Canvas>()->SetSortingOrder(std::numeric_limits<int>::max());
    mCanvas->AddComponent<GraphicRaycaster>();
    if (SceneObject::FindAll<EventSystem>().empty()) mCanvas->AddComponent<EventSystem>();
}

void ImmediatePanel::CreateControl() {
    const auto object = SceneObject::Create("Button", mCanvas->Transform());
    object->AddComponent<RectTransform>()->SetAnchors({{0, 1}, {0, 1}});
    object->AddComponent<Image>()->SetColor({0.16f, 0.18f, 0.22f, 0.85f});
    const auto button = object->AddComponent<Engine::Button>();
    // Captures an index because a growing vector moves its elements.
    button->Clicked().Add({this, [this, index = mControls.size()] {
                               if (index < mControls.size()) mControls[index].wasClicked = true;
                           }});
    const auto label = SceneObject::Create("Label", object->Transform())->AddComponent<Text>();
    label->SetAlignment(Alignment::Center);
    mControls.push_back({button, label});
}

}  // namespace Engine
