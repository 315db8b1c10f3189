#pragma once

#include <string>

#include "engine_framework/ui/UIWindow.h"

namespace EngineFramework {

/// The base of every widget script. What it subscribes and listens to is recorded on its window, and released when that
/// closes. Any hook may destroy the widget or close the window.
class UIWidget : public Engine::Component, public Framework::UI::IUIWidget, public ListenerOperations {
public:
    const std::string& PackageName() const final { return mPackageName; }
    const std::string& AssetName() const final { return mAssetName; }
    Base::Ref<Framework::UI::IUIWindow> Window() const final { return mWindow; }

    Framework::ModuleRef<Framework::UI::IUIManager> UIManager() const { return {}; }
    Base::Ref<Engine::Camera> Camera() const { return mWindow->Camera(); }
    Base::Ref<Engine::SceneObject> GameObject() const { return mGameObject; }

    /// Binds the widget to the group `id` of its window, and to its instance.
    void Init_Internal(int id, Base::Ref<UIWindow> window, Base::Ref<Engine::SceneObject> go);
    void Init(const std::string& packageName, const std::string& assetName) final;
    void Open(const Base::Any& data) final { OnOpen(data); }
    void Close() final { OnClose(); }
    void Destroy() final;
    void DestroyWidget() final;

    void Subscribe(int id, Framework::Event::EventHandler handler) final { mWindow->Subscribe(id, std::move(handler)); }
    void Unsubscribe(int id, const Framework::Event::EventHandler& handler) final { mWindow->Unsubscribe(id, handler); }

protected:
    /// Before its first `OnOpen`, and again whenever a refresh makes its group grow.
    virtual void OnInit() {}
    /// With its item, and again with each refresh.
    virtual void OnOpen(const Base::Any& /*userData*/) {}
    virtual void OnClose() {}
    virtual void OnRelease() {}

private:
    ListenedControls& Controls() final { return mWindow->Controls(); }

    int mId = 0;
    std::string mPackageName;
    std::string mAssetName;
    Base::Ref<UIWindow> mWindow;
    Base::Ref<Engine::SceneObject> mGameObject;
};

}  // namespace EngineFramework
