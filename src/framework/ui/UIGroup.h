#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/IUIGroup.h"

namespace Framework::UI {

/// The stack behind `IUIGroup`. Any hook that it calls may open, focus or close any window, and what a hook throws is
/// reported.
class UIGroup final : public IUIGroup {
public:
    UIGroup(std::string name, int depth, std::shared_ptr<IUIGroupHelper> groupHelper, UIManager& uiManager);

    const std::string& Name() const override { return mName; }
    int Depth() const override { return mDepth; }
    void SetDepth(int depth) override;
    int WindowCount() const override { return static_cast<int>(GetAllWindows().size()); }
    Base::Ref<IUIWindow> CurrentWindow() const override;
    std::shared_ptr<IUIGroupHelper> Helper() const override { return mHelper; }

    Base::Ref<IUIWindow> GetWindow(int id) const override;
    Base::Ref<IUIWindow> GetWindow(const std::string& packageName, const std::string& assetName) const override;
    std::optional<WindowList> GetWindows(const std::string& packageName, const std::string& assetName) const override;
    WindowList GetAllWindows() const override;

    void FocusWindow(const Base::Ref<IUIWindow>& window, const Base::Any& userData) override;
    void CloseGroup() override { CloseAllWindows(); }

    void AddWindow(std::shared_ptr<IUIWindow> window);
    void RemoveWindow(const Base::Ref<IUIWindow>& window);
    /// Closes the window and gives it back to the pool, whether it is opened or not.
    void CloseWindow(const IUIWindow& window);
    /// Likewise for each other window. The one that stays keeps its depth until the next change.
    void CloseAllOtherWindows(const IUIWindow& window);
    /// A window that is listed but not opened leaves the list, and is neither closed nor given back.
    void CloseAllWindows();
    void Destroy();

private:
    enum class Stage { Staying, Leaving, Closing };

    // One stay of a window in the group; a hook may close a window and open the same one again.
    struct Entry {
        std::shared_ptr<IUIWindow> window;
        Stage stage = Stage::Staying;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    template <class Predicate>
    Entries Select(Predicate matches) const;
    void Dismiss(const Entries& entries, bool opensOnly);
    void Refresh(const Base::Any& userData = {});

    std::string mName;
    int mDepth;
    Entries mWindows;             // The top one first.
    std::uint64_t mRevision = 0;  // Tells a refresh that a hook has overtaken it.
    Base::Ref<UIManager> mUIManager;
    std::shared_ptr<IUIGroupHelper> mHelper;
};

}  // namespace Framework::UI
