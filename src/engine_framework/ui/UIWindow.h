#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine_framework/ui/ListenerOperations.h"
#include "framework/ui/IUIManager.h"
#include "platform/canvas/Canvas.h"
#include "platform/render/Camera.h"

namespace EngineFramework {

class WidgetGroup;

/// The base of every window script. What it subscribes to, listens to and makes as widgets is released when it closes,
/// so that work belongs in `OnOpen`. Any hook or handler may close this window, its group or all windows.
///
///     class RulesWindow : public EngineFramework::UIWindow {
///         void OnOpen(const Base::Any& userData) override {
///             RegisterButtonClickEvent(mClose, {this, [this] { CloseWindow(); }});
///         }
///         Base::Ref<Engine::Button> mClose;
///         BOOST_DESCRIBE_CLASS(RulesWindow, (), (), (), (mClose))
///     };
class UIWindow : public Engine::Component, public Framework::UI::IUIWindow, public ListenerOperations {
public:
    /// The sorting orders for each unit of group depth, and for each place in a group. A canvas of the window sorts at
    /// the start of the window's band plus the order that it came with.
    static constexpr int GroupDepthFactor = 500;
    static constexpr int UIDepthFactor = 20;

    int Id() const final { return mId; }
    bool IsOpened() const final { return mIsOpened; }
    const std::string& PackageName() const final { return mPackageName; }
    const std::string& AssetName() const final { return mAssetName; }
    std::shared_ptr<Framework::UI::IUIGroup> Group() const final { return mGroup; }
    bool Covered() const final { return mCovered; }
    void SetCovered(bool covered) final { mCovered = covered; }

    Framework::ModuleRef<Framework::UI::IUIManager> UIManager() const { return {}; }
    Base::Ref<Engine::Camera> Camera() const { return mCamera; }
    Base::Ref<Engine::SceneObject> GameObject() const { return mGameObject; }

    bool IsUnique() const override { return false; }
    bool IsPersist() const override { return false; }
    bool IsLoadDataEnable() const override { return false; }
    /// Runs while the window is hidden, and on the first opening before `OnInit`. The script has woken by then; the
    /// other components of its object wake only when it shows.
    Base::Routine OnLoadData(std::shared_ptr<Framework::UI::LoadDataResult> /*result*/) override { return {}; }

    /// Binds the window to its instance, and notes the canvases that are there now.
    void Init_Internal(const Base::Ref<Engine::SceneObject>& go);
    void Init(const std::string& packageName, const std::string& assetName) override;
    void Open(int id, std::shared_ptr<Framework::UI::IUIGroup> group, const Base::Any& userData) override;
    void Close() override;
    void Cover() override;
    void Reveal(const Base::Any& userData) override;
    void DepthChanged(int groupDepth, int depthInUIGroup) override;
    void Destroy() final;
    void SetActive(bool active) final;

    void Subscribe(int id, Framework::Event::EventHandler handler) final;
    void Unsubscribe(int id, const Framework::Event::EventHandler& handler) final;

    using IUIWindow::GetWidgets;
    std::shared_ptr<const Framework::UI::WidgetList> GetWidgets(int id) const final;
    void RefreshWidgets(int id, Framework::UI::WidgetItems datas,
                        Framework::UI::WidgetCallback complete = nullptr) final;
    void InsertWidgets(int id, int index, Framework::UI::WidgetItems datas,
                       Framework::UI::WidgetCallback complete = nullptr) final;
    void AddWidgets(int id, Framework::UI::WidgetItems datas, Framework::UI::WidgetCallback complete = nullptr) final;
    void DestroyWidgetGroup(int id) final;
    void DestroyWidget(int id, const Base::Ref<Framework::UI::IUIWidget>& widget) final;
    void DestroyWidget(int id, int index) final;

protected:
    /// Once for each window object, however often it is opened.
    virtual void OnInit() {}
    virtual void OnOpen(const Base::Any& /*userData*/) {}
    /// Its widgets are gone by now; its subscriptions and listeners go next.
    virtual void OnClose() {}
    virtual void OnCover() {}
    virtual void OnReveal(const Base::Any& /*userData*/) {}
    /// The pool has let it go. Its scene object lasts until the end of the frame.
    virtual void OnRelease() {}

private:
    friend class CanvasUIHelper;
    friend class UIWidget;

    int CreateGroup(Base::Type type, const std::optional<std::string>& packageName, const std::string& assetName,
                    const Parent& parent, Framework::UI::WidgetItems datas,
                    Framework::UI::WidgetCallback complete) final;
    ListenedControls& Controls() final { return mControls; }
    void AbandonOpening() final;

    std::shared_ptr<WidgetGroup> FindWidgetGroup(int id) const;
    void DestroyWidgetGroups();
    void StopListening();

    int mId = 0;
    std::string mPackageName;
    std::string mAssetName;
    std::shared_ptr<Framework::UI::IUIGroup> mGroup;
    bool mIsInited = false;
    bool mIsOpened = false;
    bool mCovered = false;
    bool mIsReleased = false;

    Base::Ref<Engine::SceneObject> mGameObject;
    Base::Ref<Engine::Camera> mCamera;
    std::vector<std::pair<Base::Ref<Engine::Canvas>, int>> mCanvas;  // With the order that each came with.
    std::optional<int> mCachedDepth;

    ListenedControls mControls;
    std::vector<std::pair<int, Framework::Event::EventHandler>> mEvents;
    std::map<int, std::shared_ptr<WidgetGroup>> mWidgetGroups;
    int mNextWidgetGroupId = 0;
};

}  // namespace EngineFramework
