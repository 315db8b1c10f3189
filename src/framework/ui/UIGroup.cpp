/*
 * Keeps the windows of one group as a stack, top first, and tells them their depth and whether
 * they are covered. Changes to the order or the depth end in `Refresh`, which runs those hooks;
 * closing goes through `Dismiss`, which calls `Close` and hands the window to the manager's pool.
 * Since a hook may change the group again, both walk copied lists of shared entries and raise
 * `mRevision`, which makes an older refresh stop.
 */
#include "framework/ui/UIGroup.h"

#include <algorithm>

#include "framework/log/Log.h"
#include "framework/ui/UIManager.h"

namespace Framework::UI {

UIGroup::UIGroup(std::string name, int depth, std::shared_ptr<IUIGroupHelper> groupHelper, UIManager& uiManager)
    : mName(std::move(name)), mDepth(depth), mUIManager(uiManager), mHelper(std::move(groupHelper)) {
    // For depth 0 the helper is not called, so it keeps the depth it starts with.
    if (depth != 0) mHelper->SetDepth(depth);
}

template <class Predicate>
UIGroup::Entries UIGroup::Select(Predicate matches) const {
    Entries selected;
    std::ranges::copy_if(mWindows, std::back_inserter(selected), [&](const auto& entry) { return matches(*entry); });
    return selected;
}

void UIGroup::SetDepth(int depth) {
    if (std::exchange(mDepth, depth) == depth) return;
    mHelper->SetDepth(depth);
    Refresh();
}

Base::Ref<IUIWindow> UIGroup::CurrentWindow() const {
    const auto windows = GetAllWindows();
    return windows.empty() ? nullptr : windows.front();
}

Base::Ref<IUIWindow> UIGroup::GetWindow(int id) const {
    for (const auto& window : GetAllWindows()) {
        if (window->Id() == id) return window;
    }
    return nullptr;
}

Base::Ref<IUIWindow> UIGroup::GetWindow(const std::string& packageName, const std::string& assetName) const {
    const auto windows = GetWindows(packageName, assetName);
    return windows && !windows->empty() ? windows->front() : nullptr;
}

std::optional<WindowList> UIGroup::GetWindows(const std::string& packageName, const std::string& assetName) const {
    if (assetName.empty() || packageName.empty()) {
        Log::Error(assetName.empty() ? "AssetName is invalid." : "PackageName is invalid.");
        return std::nullopt;
    }
    auto windows = GetAllWindows();
    std::erase_if(windows, [&](const auto& window) {
        return window->PackageName() != packageName || window->AssetName() != assetName;
    });
    return windows;
}

WindowList UIGroup::GetAllWindows() const {
    WindowList windows;
    for (const auto& entry : mWindows) {
        // A window that is no longer alive can still be listed. Skipping it here keeps it out of
        // the lookups, the count and `CurrentWindow`.
        if (entry->window->IsAlive()) windows.emplace_back(entry->window);
    }
    return windows;
}

// A window that is not listed joins only when it is open: a closed one rests in the pool, for any request to take.
void UIGroup::FocusWindow(const Base::Ref<IUIWindow>& window, const Base::Any& userData) {
    if (!window) return;
    auto found = std::ranges::find(mWindows, window.Lock(), &Entry::window);
    if (found == mWindows.end()) {
        if (!window->IsOpened()) return;
        found = mWindows.insert(found, std::make_shared<Entry>(window.Lock()));
    }
    // Brings the entry to the top and keeps the order of the rest: focusing C in A, B, C gives C,
    // A, B.
    std::rotate(mWindows.begin(), found, found + 1);
    Refresh(userData);
}

void UIGroup::AddWindow(std::shared_ptr<IUIWindow> window) {
    mWindows.insert(mWindows.begin(), std::make_shared<Entry>(std::move(window)));
    Refresh();
}

void UIGroup::RemoveWindow(const Base::Ref<IUIWindow>& window) {
    if (!window) return;
    std::erase_if(mWindows, [&](const auto& entry) { return entry->window.get() == window.Get(); });
    Refresh();
}

void UIGroup::CloseWindow(const IUIWindow& window) {
    Dismiss(Select([&](const Entry& entry) { return entry.window.get() == &window; }), false);
    Refresh();
}

void UIGroup::CloseAllWindows() {
    const auto held = shared_from_this();
    // `Dismiss` erases from `mWindows` as it goes, so it walks a copy.
    Dismiss(Entries(mWindows), true);
    if (mUIManager) mUIManager->CloseAllLoadingWindowsInGroup(*this);
}

void UIGroup::CloseAllOtherWindows(const IUIWindow& window) {
    Dismiss(Select([&](const Entry& entry) { return entry.window.get() != &window; }), false);
}

void UIGroup::Destroy() {
    mUIManager = nullptr;
    mName.clear();
    mWindows.clear();
    mHelper->Destroy();
}

// All are marked first, so that none is revealed only to be closed.
void UIGroup::Dismiss(const Entries& entries, bool opensOnly) {
    ++mRevision;
    // `max` keeps an entry that an outer call is already closing at `Closing`; set back to
    // `Leaving`, it would be closed twice.
    for (const auto& entry : entries) entry->stage = std::max(entry->stage, Stage::Leaving);
    for (const auto& entry : entries) {
        // Whoever reaches an entry first closes it. If the `Close` of A closes B as well, the
        // nested call takes B and this loop passes over it.
        if (std::exchange(entry->stage, Stage::Closing) == Stage::Closing) continue;
        const bool isClosed = !opensOnly || entry->window->IsOpened();
        if (isClosed) Base::RunReported([&] { entry->window->Close(); });
        std::erase(mWindows, entry);
        // Locked after `Close`, because a hook may have destroyed the group, which clears
        // `mUIManager`.
        if (const auto manager = mUIManager.Lock(); manager && isClosed) manager->UnspawnWindow(entry->window);
    }
}

void UIGroup::Refresh(const Base::Any& userData) {
    const auto held = shared_from_this();
    const auto revision = ++mRevision;
    const auto entries =
        Select([](const Entry& entry) { return entry.stage == Stage::Staying && entry.window->IsAlive(); });
    // Counts down from the top: three windows get 3, 2 and 1.
    auto depthInGroup = static_cast<int>(entries.size());
    for (const auto& entry : entries) {
        auto& window = *entry->window;
        if (mRevision == revision) Base::RunReported([&] { window.DepthChanged(mDepth, depthInGroup--); });
        const bool isCovered = entry != entries.front();
        // Checked again, as `DepthChanged` may have started a newer refresh, which then does the
        // rest.
        if (mRevision != revision || window.Covered() == isCovered) continue;
        // Set before the hook runs, so that a refresh nested in it does not call the same hook
        // again.
        window.SetCovered(isCovered);
        Base::RunReported([&] { isCovered ? window.Cover() : window.Reveal(userData); });
    }
}

}  // namespace Framework::UI
