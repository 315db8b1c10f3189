#pragma once

#include <memory>

#include "base/Any.h"
#include "framework/base/FrameworkManager.h"
#include "framework/event/IEventManager.h"
#include "platform/engine/Component.h"

namespace Visual {

/// The record that a row shows.
class IUIItemData : public virtual Base::Object {};

class IUIItem : public virtual Base::Object {
public:
    /// Once for each row object, however often it is reused.
    virtual void Init() = 0;
    virtual void SetItemIndex(int index) = 0;
    /// Null when the list has no data.
    virtual void SetItemData(std::shared_ptr<IUIItemData> itemData) = 0;
};

/// The base of every row of a `LoopScroll`. It listens for as long as it is running. An override of a callback calls
/// the base's.
class UIItemBase : public Engine::Component, public IUIItem {
public:
    void Init() override = 0;
    virtual void Init(const Base::Any& /*object*/) {}
    void SetItemIndex(int itemIndex) override { m_Index = itemIndex; }
    void SetItemData(std::shared_ptr<IUIItemData> /*itemData*/) override {}

    virtual void AddListener() = 0;
    /// Also called on destruction, when it may have nothing left to remove.
    virtual void RemoveListener() = 0;
    virtual void Clear() = 0;

protected:
    virtual void OnAwake() {}

    void OnWake() override { OnAwake(); }
    void OnEnable() override { AddListener(); }
    void OnDisable() override { RemoveListener(); }
    void OnDestroy() override {
        RemoveListener();
        Clear();
    }

    /// Tests false while the framework is not running.
    Framework::ModuleRef<Framework::Event::IEventManager> eventManager;
    int m_Index = 0;

private:
    BOOST_DESCRIBE_CLASS(UIItemBase, (Engine::Component), (), (), ())
};

/// The base of a shop's rows.
class UIShopItemBase : public UIItemBase {
public:
    virtual void RefreshStatus() = 0;

    BOOST_DESCRIBE_CLASS(UIShopItemBase, (UIItemBase), (), (), ())
};

}  // namespace Visual
