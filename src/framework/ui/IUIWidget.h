#pragma once

#include <string>

#include "framework/ui/WindowOperations.h"

namespace Framework::UI {

/// A repeated part of a window, such as a row of a list. Its window makes, opens and destroys it.
class IUIWidget : public WindowOperations, public EventOperations {
public:
    virtual const std::string& PackageName() const = 0;
    virtual const std::string& AssetName() const = 0;
    virtual Base::Ref<IUIWindow> Window() const = 0;

    virtual void Init(const std::string& packageName, const std::string& assetName) = 0;
    virtual void Open(const Base::Any& data) = 0;
    virtual void Close() = 0;
    virtual void Destroy() = 0;

    /// Has its window take it out of its group, close it and destroy it.
    virtual void DestroyWidget() = 0;
};

}  // namespace Framework::UI
