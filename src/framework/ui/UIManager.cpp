/*
 * Opens windows one request at a time, in the order in which they were asked for. `Enqueue` adds a
 * request and `Serve` starts the first; control then runs through `Start`, `OnTemplateLoaded` if
 * the pool had no window to give, `LoadData`, `OnDataLoaded`, `Open` and `End`, which lets the
 * next one start. A load may answer later, so `RunStep` first checks that the request is still in
 * progress. Preloading fills the pool without going through this queue.
 */
#include "framework/ui/UIManager.h"

#include <algorithm>

namespace Framework::UI {

std::shared_ptr<IUIHelper> UIManager::Helper() const {
    if (!mUIHelper) throw FrameworkException("UIHelper is invalid.");
    return mUIHelper;
}

std::shared_ptr<UIGroup> UIManager::FindGroup(const std::string& groupName) const {
    const auto found = std::ranges::find(mGroups, groupName, &UIGroup::Name);
    return found == mGroups.end() ? nullptr : *found;
}

void UIManager::AddGroup(const std::string& groupName, int groupDepth, std::shared_ptr<IUIGroupHelper> groupHelper) {
    if (!groupHelper || groupName.empty() || HasGroup(groupName)) return;
    mGroups.push_back(std::make_shared<UIGroup>(groupName, groupDepth, std::move(groupHelper), *this));
}

WindowList UIManager::GetAllWindows() const {
    WindowList windows;
    for (const auto& group : mGroups) std::ranges::copy(group->GetAllWindows(), std::back_inserter(windows));
    return windows;
}

// Listed before its `Init`, so that two modules can ask for each other there.
std::shared_ptr<ModuleBase> UIManager::ModuleOf(Base::Type type) {
    const auto found = std::ranges::find(mModules, type, &ModuleBase::GetType);
    if (found != mModules.end()) return *found;
    // A copy of the pointer, not a reference into the list, which a nested call may reallocate
    // during `Init`.
    auto module = mModules.emplace_back(type.Create().Share<ModuleBase>());
    try {
        module->Init();
    } catch (...) {
        // Taken off the list again, so that the next call makes a new module instead of returning
        // one that is half initialised.
        std::erase(mModules, module);
        throw;
    }
    return module;
}

void UIManager::RaiseLock() {
    // Fetched first: without a helper this throws before the count has changed.
    const auto helper = Helper();
    ++mLockedCount;
    helper->LockUI();
}

void UIManager::LowerLock() {
    // Locks are counted: after two raises the first call goes from 2 to 1 and leaves the input
    // locked, and the second unlocks it. An unmatched call stays at 0.
    mLockedCount = std::max(mLockedCount - 1, 0);
    if (mLockedCount == 0 && mUIHelper) mUIHelper->UnLockUI();
}

void UIManager::UnspawnWindow(const std::shared_ptr<IUIWindow>& window) {
    if (window) mUIPool.Unspawn(*window);
}

void UIManager::PreloadWindows(const std::vector<PreloadWindowInfo>& preloadWindowInfos, Base::Action complete) {
    if (mGroups.empty()) throw FrameworkException("UIGroup is empty, please init UIGroup!");
    // This call counts as an entry too, which serves the empty list.
    const Base::Action ended = [left = preloadWindowInfos.size() + 1, complete = std::move(complete)]() mutable {
        if (--left == 0 && complete) complete();
    };
    for (const auto& info : preloadWindowInfos) Preload(info, ended);
    ended();
}

void UIManager::Preload(const PreloadWindowInfo& info, const Base::Action& ended) {
    const WindowPool::Source source{
        info.Type(), info.PackageName().empty() ? RequirePackageName(info.AssetName()) : info.PackageName(),
        info.AssetName()};
    // An entry without a package still counts as ended, or `complete` would wait for it forever.
    if (source.packageName.empty()) return ended();
    const auto onLoaded = [this, source, isLock = info.IsLock(), ended](std::shared_ptr<Asset::AssetHandle> handle) {
        // An exception is reported in here, so `ended` runs after a failed entry too.
        Base::RunReported([&] {
            const auto window = mUIPool.Make(*Helper(), source, std::move(handle), false);
            if (!window) return;
            if (isLock) mUIPool.Keep(*window);
            // No request has named a group yet, so the first one hosts the window. `LoadData` sets
            // the requested group later.
            Helper()->SetGroup(window, *mGroups.front());
        });
        ended();
    };
    mUIPool.Load(*Helper(), source, info.Type(), {this, onLoaded});
}

int UIManager::Enqueue(Base::Type type, const std::string& packageName, const std::string& assetName,
                       const std::string& groupName, bool closeOthers, Base::Any userData) {
    auto group = FindGroup(groupName);
    if (!group || mIsShutDown) return -1;
    const int id = ++mSerial;
    mRequests.push_back(std::make_shared<Request>(
        OpenWindowInfo::Create(id, type, packageName, assetName, std::move(group), closeOthers, std::move(userData))));
    // This can run the whole opening, so the window may be open, or the request over, before the
    // caller has its id.
    Serve();
    return id;
}

bool UIManager::Withdraw(const Base::Delegate<bool(const Request&)>& matches) {
    bool isFound = false;
    for (const auto& request : mRequests) {
        // Only marks the request. It keeps its place in the queue until one of its steps sees the
        // mark and ends it.
        if (!request->hasOpened && matches(*request)) isFound = request->isWithdrawn = true;
    }
    return isFound;
}

void UIManager::CloseAllLoadingWindowsInGroup(const UIGroup& group) {
    Withdraw([&](const Request& request) { return request.info->Group().get() == &group; });
}

void UIManager::CloseAllLoadingWindowsInGroup(const std::string& groupName) {
    if (const auto group = FindGroup(groupName)) CloseAllLoadingWindowsInGroup(*group);
}

// A step that throws ends its request. The window may be half initialised then, so it is not pooled.
template <class Step>
void UIManager::RunStep(const RequestPtr& request, Step step) {
    // The first check drops a late answer to a request that is over. The last one leaves alone a
    // request that had already ended when its step threw.
    if (!IsInProgress(request) || Base::RunReported(step) || !IsInProgress(request)) return;
    if (const auto window = request->window) {
        request->info->Group()->RemoveWindow(window);
        mUIPool.Discard(*window);
    }
    End(request);
}

void UIManager::Serve() {
    if (std::exchange(mIsServing, true)) return;
    // A request that waits for a load keeps `mIsOpeningWindow` set, which leaves the loop. `End`
    // clears it and calls `Serve` again.
    while (!mIsOpeningWindow && !mRequests.empty()) {
        mIsOpeningWindow = true;
        const auto request = mRequests.front();
        RunStep(request, [&] { Start(request); });
    }
    mIsServing = false;
    // If a failed request leaves the count at 1 and the next one raises it to 2, this brings it
    // back to 1, and the input is not unlocked in between.
    for (int count = std::exchange(mLocksOfFailures, 0); count > 0; --count) LowerLock();
}

void UIManager::Start(const RequestPtr& request) {
    const auto& info = *request->info;
    // Looked up when the request starts, so it also finds a window that an earlier request opened
    // while this one waited.
    if (const auto open = info.Group()->GetWindow(info.PackageName(), info.AssetName()); open && open->IsUnique()) {
        open->FocusWindow(info.UserData());
        return End(request);
    }
    if (request->isWithdrawn) return End(request);

    // Noted in the request, so that a change of the load mode during the load does not upset the
    // count.
    request->holdsLock = mUILoadMode == UI::UILoadMode::Lock;
    if (request->holdsLock) RaiseLock();
    request->window = mUIPool.Spawn(request->Source());
    if (request->window) return LoadData(request);
    const auto onLoaded = [this, request](std::shared_ptr<Asset::AssetHandle> handle) {
        RunStep(request, [&] { OnTemplateLoaded(request, std::move(handle)); });
    };
    mUIPool.Load(*Helper(), request->Source(), request->info, {this, onLoaded});
}

void UIManager::OnTemplateLoaded(const RequestPtr& request, std::shared_ptr<Asset::AssetHandle> handle) {
    if (request->isWithdrawn) {
        // Clearing the flag keeps `End` from lowering the same lock a second time.
        if (std::exchange(request->holdsLock, false)) LowerLock();
        // No window will be made to take the handle over, so it is released here.
        if (handle) handle->Release();
        return End(request);
    }
    request->window = mUIPool.Make(*Helper(), request->Source(), std::move(handle), true);
    if (!request->window) return End(request);
    if (request->window->IsPersist()) mUIPool.Keep(*request->window);
    LoadData(request);
}

void UIManager::LoadData(const RequestPtr& request) {
    const auto helper = Helper();
    helper->SetGroup(request->window, *request->info->Group());
    const auto onLoaded = [this, request](const Base::Ref<IUIWindow>& window, const Base::Any&, bool success) {
        RunStep(request, [&] { OnDataLoaded(request, static_cast<bool>(window), success); });
    };
    helper->LoadData(request->window, {this, onLoaded}, request->info);
}

// Without a window the request ends with its lock, as after a failed template load, so that the next one locks first.
void UIManager::OnDataLoaded(const RequestPtr& request, bool hasWindow, bool success) {
    if (hasWindow && std::exchange(request->holdsLock, false)) LowerLock();
    if (hasWindow && success && !request->isWithdrawn) Open(*request);
    // Reached after failed data or a withdrawal, even one in the middle of `Open`. `window` is
    // still set then, because `Open` empties it only after setting `hasOpened`.
    if (!request->hasOpened) {
        request->window->AbandonOpening();
        UnspawnWindow(request->window);
    }
    End(request);
}

// Each hook on the way may withdraw the request.
void UIManager::Open(Request& request) {
    const auto window = request.window;
    const auto& info = *request.info;
    const auto group = info.Group();
    const bool closeOthers = info.IsCloseOthers();

    window->Init(info.PackageName(), info.AssetName());
    if (request.isWithdrawn) return;
    group->AddWindow(window);
    // The refresh in `AddWindow` runs hooks of other windows too. If one withdraws the request,
    // the window leaves the list and `OnDataLoaded` pools it.
    if (request.isWithdrawn) return group->RemoveWindow(window);

    // From here the group is in charge of the window: `Withdraw` passes over the request, and with
    // `window` empty a later failure does not discard it.
    request.hasOpened = true;
    request.window = nullptr;
    const bool isOpen = Base::RunReported([&] { window->Open(info.Id(), group, info.UserData()); });
    // Closing it through the group also gives it back to the pool.
    if (!isOpen) return group->CloseWindow(*window);
    if (closeOthers) group->CloseAllOtherWindows(*window);
}

void UIManager::End(const RequestPtr& request) {
    if (!IsInProgress(request)) return;
    if (request->holdsLock) ++mLocksOfFailures;
    // Drops the queue's reference. The callers hold their own, so `request` stays valid below.
    mRequests.pop_front();
    mIsOpeningWindow = false;
    ReferencePool::Release(request->info);
    Serve();
}

void UIManager::Shutdown() {
    mIsShutDown = true;
    // Makes `IsInProgress` false for late answers, which would otherwise look at the front of an
    // empty queue.
    mIsOpeningWindow = false;
    for (const auto& request : std::exchange(mRequests, {})) {
        request->isWithdrawn = true;
        ReferencePool::Release(request->info);
    }
    // Comes while the groups, the pool and the helper still exist, since closing a window hands it
    // back. The modules go last, so hooks can still use them.
    CloseAllWindows();
    for (const auto& group : std::exchange(mGroups, {})) group->Destroy();
    mUIPool.Destroy();
    if (const auto helper = std::exchange(mUIHelper, nullptr)) helper->Destroy();
    // Walks a copy, because a module may ask for a new one in its `Destroy`, which adds to the
    // list.
    for (const auto& module : std::vector(mModules)) Base::RunReported([&] { module->Destroy(); });
    mModules.clear();
}

}  // namespace Framework::UI
