#pragma once

#include "engine_framework/ui/UIHelperBase.h"
#include "platform/canvas/EventSystem.h"
#include "platform/canvas/RectTransform.h"
#include "platform/render/Camera.h"

namespace EngineFramework {

/// Makes, places and shows windows on the canvas. Its object must be active for a window to load data.
class CanvasUIHelper final : public UIHelperBase {
public:
    std::shared_ptr<Framework::Asset::AssetHandle> LoadUIAsset(const std::string& packageName,
                                                               const std::string& assetName,
                                                               Base::Any userData) override;
    Base::Ref<Framework::UI::IUIWindow> CreateUIWindow(Base::Type type, const Base::Any& uiAsset) override;
    void SetGroup(const Base::Ref<Framework::UI::IUIWindow>& window, Framework::UI::IUIGroup& group) override;
    void LoadData(const Base::Ref<Framework::UI::IUIWindow>& window, LoadDataCallback callback,
                  Base::Any userData) override;

    void LockUI() override { SetTakesInput(false); }
    void UnLockUI() override { SetTakesInput(true); }
    void SetBorder(Framework::UI::BorderType borderType, float borderPercent) override;
    void Destroy() override {}

    /// None: the first in the loaded scenes.
    Base::Ref<Engine::EventSystem> EventSystem;
    /// None: that of its own object.
    Base::Ref<Engine::RectTransform> Root;
    Base::Ref<Engine::Camera> Camera;

private:
    void OnWake() override;
    void SetTakesInput(bool takesInput);

    BOOST_DESCRIBE_CLASS(CanvasUIHelper, (), (EventSystem, Root, Camera), (), ())
};

/// Makes its object a canvas that fills the UI root and receives the pointer. Each window sorts itself.
class CanvasUIGroupHelper final : public UIGroupHelperBase {
public:
    void SetDepth(int) override {}
    void Destroy() override {}

private:
    void OnWake() override;
};

}  // namespace EngineFramework
