/*
 * Holds the state behind opening windows and offers it through `IUIManager`, passing the capacity
 * on to the pool and the border to the helper. `WindowOperations` is a friend and so reaches the
 * private part, where a shared `Request` goes from step to step and records how far it has come. A
 * helper and a group have to be set before a window can open: without the one `Helper` throws, and
 * without the other `Enqueue` returns -1.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/FrameworkModule.h"
#include "framework/ui/IUIManager.h"
#include "framework/ui/OpenWindowInfo.h"
#include "framework/ui/WindowPool.h"

namespace Framework::UI {

/// The UI module: the groups, the queue of requests, the input lock and the logic modules.
class UIManager final : public FrameworkModule, public IUIManager {
public:
    UIScriptMode ScriptMode() const override { return mScriptMode; }
    void SetScriptMode(UIScriptMode scriptMode) override { mScriptMode = scriptMode; }
    UI::UILoadMode UILoadMode() const override { return mUILoadMode; }
    void SetUILoadMode(UI::UILoadMode loadMode) override { mUILoadMode = loadMode; }
    int Capacity() const override { return mUIPool.Capacity(); }
    void SetCapacity(int capacity) override { mUIPool.SetCapacity(capacity); }
    void SetUIHelper(std::shared_ptr<IUIHelper> uiHelper) override { mUIHelper = std::move(uiHelper); }

    int GroupCount() const override { return static_cast<int>(mGroups.size()); }
    std::shared_ptr<IUIGroup> GetGroup(const std::string& groupName) const override { return FindGroup(groupName); }
    std::vector<std::shared_ptr<IUIGroup>> GetAllGroups() const override { return {mGroups.begin(), mGroups.end()}; }
    void AddGroup(const std::string& groupName, int groupDepth, std::shared_ptr<IUIGroupHelper> groupHelper) override;

    WindowList GetAllWindows() const override;
    void SetBorder(BorderType borderType, float borderPercent) override {
        Helper()->SetBorder(borderType, borderPercent);
    }
    void PreloadWindows(const std::vector<PreloadWindowInfo>& preloadWindowInfos, Base::Action complete) override;

    // For the groups.
    void UnspawnWindow(const std::shared_ptr<IUIWindow>& window);
    // Withdraws the group's requests that have not opened their window. Windows that are open
    // stay.
    void CloseAllLoadingWindowsInGroup(const UIGroup& group);
    void CloseAllLoadingWindowsInGroup(const std::string& groupName);

private:
    friend class WindowOperations;

    // Shared by the queue and the load callbacks, so it outlives its place in the queue.
    struct Request {
        WindowPool::Source Source() const { return {info->Type(), info->PackageName(), info->AssetName()}; }

        // Goes back to the reference pool in `End` or `Shutdown`, and must not be read after that.
        std::shared_ptr<OpenWindowInfo> info;
        // Null until the pool or a loaded template provides it, and again once the window is about
        // to open.
        std::shared_ptr<IUIWindow> window;
        // A raised lock is still to be lowered for this request.
        bool holdsLock = false;
        // Does not interrupt a load; the step that follows it reads the mark.
        bool isWithdrawn = false;
        bool hasOpened = false;
    };
    using RequestPtr = std::shared_ptr<Request>;

    void Init() override { mUIPool.Init(); }
    void Shutdown() override;
    std::shared_ptr<UIManager> Manager() const override { return Base::Share(const_cast<UIManager&>(*this)); }

    std::shared_ptr<IUIHelper> Helper() const;
    std::shared_ptr<UIGroup> FindGroup(const std::string& groupName) const;
    // Makes the module on the first call for its type and returns the same one afterwards.
    std::shared_ptr<ModuleBase> ModuleOf(Base::Type type);
    // Needs one `LowerLock` for each call that succeeds.
    void RaiseLock();
    void LowerLock();
    void Preload(const PreloadWindowInfo& info, const Base::Action& ended);

    int Enqueue(Base::Type type, const std::string& packageName, const std::string& assetName,
                const std::string& groupName, bool closeOthers, Base::Any userData);
    /// Marks the matching requests that have not opened their window, and returns whether there were any.
    bool Withdraw(const Base::Delegate<bool(const Request&)>& matches);

    // The steps of a request, in their order.
    void Serve();
    void Start(const RequestPtr& request);
    void OnTemplateLoaded(const RequestPtr& request, std::shared_ptr<Asset::AssetHandle> handle);
    void LoadData(const RequestPtr& request);
    void OnDataLoaded(const RequestPtr& request, bool hasWindow, bool success);
    void Open(Request& request);
    void End(const RequestPtr& request);

    template <class Step>
    void RunStep(const RequestPtr& request, Step step);
    // The flag is tested first, as the queue may be empty while it is false.
    bool IsInProgress(const RequestPtr& request) const { return mIsOpeningWindow && request == mRequests.front(); }

    std::vector<std::shared_ptr<UIGroup>> mGroups;
    WindowPool mUIPool;
    std::shared_ptr<IUIHelper> mUIHelper;
    std::vector<std::shared_ptr<ModuleBase>> mModules;
    UI::UILoadMode mUILoadMode{};
    UIScriptMode mScriptMode{};
    // The last id given out, so the first request gets 1.
    int mSerial = 0;
    // The input is unlocked when this returns to 0.
    int mLockedCount = 0;

    std::deque<RequestPtr> mRequests;
    bool mIsOpeningWindow = false;  // The first request is in progress.
    bool mIsServing = false;        // Requests that end at once are served by one loop, not by recursion.
    int mLocksOfFailures = 0;       // Lowered once the next request has its own, so that no input slips in between.
    bool mIsShutDown = false;
};

}  // namespace Framework::UI
