#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <type_traits>

#include "base/Routine.h"
#include "framework/ui/LoadDataResult.h"
#include "framework/ui/WidgetOperations.h"

namespace Framework::UI {

/// A window, as the UI module drives it. Each opening runs `OnLoadData` when that is enabled, `Init`, `DepthChanged`
/// and `Open`. After `Close` it rests in the window pool until it is opened again or destroyed.
class IUIWindow : public WindowOperations, public WidgetOperations, public EventOperations {
    // What the module's forms take as an id.
    template <class Data>
    static constexpr bool IsWindowId = (std::integral<Data> && !std::same_as<Data, bool>) ||
                                       (std::is_enum_v<Data> && std::is_convertible_v<Data, int>);

public:
    /// Of the request that opened it.
    virtual int Id() const = 0;
    virtual bool IsOpened() const = 0;
    virtual const std::string& PackageName() const = 0;
    virtual const std::string& AssetName() const = 0;
    virtual std::shared_ptr<IUIGroup> Group() const = 0;
    /// Whether another window of its group is above it.
    virtual bool Covered() const = 0;
    virtual void SetCovered(bool covered) = 0;

    /// A second request for its template in its group focuses it, instead of opening another.
    virtual bool IsUnique() const = 0;
    /// The pool keeps it whatever its capacity.
    virtual bool IsPersist() const = 0;
    virtual bool IsLoadDataEnable() const = 0;
    virtual Base::Routine OnLoadData(std::shared_ptr<LoadDataResult> result) = 0;

    virtual void Init(const std::string& packageName, const std::string& assetName) = 0;
    virtual void Open(int id, std::shared_ptr<IUIGroup> group, const Base::Any& userData) = 0;
    virtual void Close() = 0;
    virtual void Cover() = 0;
    virtual void Reveal(const Base::Any& userData) = 0;
    /// The bottom window of a group has the depth 1 in it.
    virtual void DepthChanged(int groupDepth, int depthInUIGroup) = 0;
    /// A second call does nothing.
    virtual void Destroy() = 0;
    virtual void SetActive(bool active) = 0;

    using WindowOperations::CloseWindow;
    void CloseWindow() { CloseWindow(this); }

    using WindowOperations::FocusWindow;
    void FocusWindow() { FocusWindow(this); }
    /// Focuses this window. A whole number is an id here too, as it is for the module; one that is meant as user data,
    /// or a window, is passed as a `Base::Any`.
    template <class Data>
        requires(!IsWindowId<Data> && !std::convertible_to<const Data&, Base::Ref<IUIWindow>> &&
                 !std::derived_from<Data, Base::Object>)
    void FocusWindow(const Data& userData) {
        FocusWindow(this, userData);
    }

private:
    friend class UIManager;

    /// Its request has ended before `Open`, so no `Close` will release what it has taken since.
    virtual void AbandonOpening() {}
};

}  // namespace Framework::UI
