#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine_framework/asset/ILoadGameObjectHandle.h"
#include "engine_framework/ui/UIWidget.h"
#include "engine_framework/ui/WidgetGroupInfo.h"

namespace EngineFramework {

/// Private to `UIWindow`: one list of widgets and the loads that it waits for. A widget's hook may change or destroy
/// the group, and what it throws is reported. The caller holds the group across each call.
class WidgetGroup final : public virtual Base::Object {
public:
    WidgetGroup(UIWindow& window, std::shared_ptr<WidgetGroupInfo> info);

    const Framework::UI::WidgetList& Widgets() const { return mWidgets; }

    void Refresh(Framework::UI::WidgetItems items, Framework::UI::WidgetCallback complete);
    void Insert(int index, Framework::UI::WidgetItems items, Framework::UI::WidgetCallback complete);
    /// Closes and destroys the widget, and returns whether it was in the group.
    bool Remove(Base::Ref<Framework::UI::IUIWidget> widget);
    /// Ends the calls that are under way, without their callbacks.
    void Cancel();
    void Destroy();

private:
    // One refresh or insert.
    struct Call {
        std::vector<Base::Any> items;
        Framework::UI::WidgetCallback complete;
        std::optional<std::size_t> insertAt;
        std::size_t round = 0;
        std::size_t awaited = 0;
        Framework::UI::WidgetList made;
    };
    using CallPtr = std::shared_ptr<Call>;

    bool IsCurrent(const Call& call) const { return call.round == mRound && mWindow; }
    /// Null once the call is overtaken, or the widget is destroyed.
    Base::Ref<UIWidget> Reach(const Call& call, const Base::Ref<Framework::UI::IUIWidget>& widget) const;

    void Load(const CallPtr& call, std::size_t count);
    void OnLoaded(Call& call, const Base::Ref<Engine::SceneObject>& instance);
    void Adopt(Call& call, const Base::Ref<Engine::SceneObject>& instance);
    void Show(UIWidget& widget) const;
    void FinishRefresh(const Call& call, bool hasGrown);
    void FinishInsert(const Call& call);
    void OpenAll(const Call& call, const Framework::UI::WidgetList& widgets) const;
    void Complete(const Call& call) const;
    int SiblingIndexFor(const UIWidget& inserted) const;

    Base::Ref<UIWindow> mWindow;
    std::shared_ptr<WidgetGroupInfo> mInfo;
    Base::Ref<Engine::Transform> mParent;
    Framework::UI::WidgetList mWidgets;
    std::vector<std::shared_ptr<ILoadGameObjectHandle>> mLoads;
    bool mIsLoading = false;
    std::size_t mRound = 0;  // Counts the cancellations.
};

}  // namespace EngineFramework
