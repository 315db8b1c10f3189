/*
 * Hands the library's component classes to the type registry, all under the one name in
 * `LibraryName`. The classes are template arguments, so the set is fixed at compile time, and a
 * new component needs its header included above and its name in one of the calls below. Nothing
 * here runs by itself, so `RegisterTypes` has to be called.
 */
#include "visual/RegisterTypes.h"

#include "base/TypeRegistry.h"
#include "visual/component_collector/RuntimeComponents.h"
#include "visual/effects/ArtPostProcessChange.h"
#include "visual/effects/CameraOutline.h"
#include "visual/effects/EffectTest.h"
#include "visual/effects/RadialBlur.h"
#include "visual/effects/SceneController.h"
#include "visual/effects/Sharpen.h"
#include "visual/ui_extensions/BattlePermitFollowContent.h"
#include "visual/ui_extensions/ButtonAnimationTarget.h"
#include "visual/ui_extensions/ColorText.h"
#include "visual/ui_extensions/DoubleClickButton.h"
#include "visual/ui_extensions/LayoutGroupChildFitter.h"
#include "visual/ui_extensions/LoopScroll.h"
#include "visual/ui_extensions/MirrorImage.h"
#include "visual/ui_extensions/MirrorRawImage.h"
#include "visual/ui_extensions/OptimizedScrollRect.h"
#include "visual/ui_extensions/ShrinkText.h"
#include "visual/ui_extensions/UIEventCaster.h"
#include "visual/ui_extensions/UIImageDrag.h"
#include "visual/ui_extensions/UIRectChangeRebuild.h"
#include "visual/ui_extensions/UITestPanelItem.h"

namespace Visual {

void RegisterTypes() {
    using Base::TypeRegistry::Add;
    // This class needs its namespace spelled out because it lives outside `Visual`; the others are
    // found without one.
    Add<RuntimeCollector::RuntimeComponents>(LibraryName);
    Add<ArtPostProcessChange, CameraOutline, EffectTest, RadialBlur, SceneController, Sharpen>(LibraryName);
    Add<BattlePermitFollowContent, ButtonAnimationTarget, ColorText, DoubleClickButton, LayoutGroupChildFitter,
        LoopScroll, MirrorImage, MirrorRawImage, OptimizedScrollRect, ShrinkText, UIEventCaster, UIImageDrag,
        UIRectChangeRebuild, UITestPanelItem>(LibraryName);
}

}  // namespace Visual
