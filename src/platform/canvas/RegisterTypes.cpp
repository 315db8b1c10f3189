/*
 * Hands the canvas's component types to the type registry in one call, under the name
 * "Engine.Canvas"; types without an include of their own here, such as RectTransform and
 * Selectable, come in through the headers of the others.
 */
#include "platform/canvas/RegisterTypes.h"

#include "base/TypeRegistry.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/EventTrigger.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/LayoutGroup.h"
#include "platform/canvas/ListView.h"
#include "platform/canvas/OutlineEffect.h"
#include "platform/canvas/RawImage.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"

namespace Engine {

void RegisterCanvasTypes() {
    Base::TypeRegistry::Add<RectTransform, Canvas, CanvasScaler, GraphicRaycaster, RectClip, CanvasRenderer, Image,
                            RawImage, Text, OutlineEffect, LayoutGroup, SizeFitter, EventSystem, EventTrigger,
                            Selectable, Button, Slider, ScrollView, ListView, ListRow>("Engine.Canvas");
}

}  // namespace Engine
