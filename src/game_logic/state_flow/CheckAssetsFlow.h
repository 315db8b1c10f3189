#pragma once

#include <memory>
#include <string>

#include "framework/http/IHttpManager.h"
#include "framework/timer/ITimerManager.h"
#include "game_logic/patch/UpdateMessageData.h"
#include "game_logic/state_flow/LauncherFlow.h"

namespace GameLogic {

/// Asks the login server whether this client may run, decides on a store update, and then on a resource update. A
/// failed request is tried again every second, 30 times in all. Every way to fail ends in a dialog.
class CheckAssetsFlow : public LauncherFlow {
public:
    static std::string CheckAssetsServerUrl();

    /// True, with the offline dialog asked for, when there is no network.
    bool CheckNetwork();
    /// Sends the request with the stored login result, and returns whether there is one.
    bool CheckLocalUseinfo();
    /// Sends it without credentials.
    void RequestAppInfo();
    Base::Task CheckAssets(std::string body);

    /// Arms the watchdog, which abandons the request 20 seconds after the first attempt of a series.
    void OutSeconds();
    void OnOutSeconds();
    /// Counts a failed attempt, and makes the next or gives up.
    void OnTimeOut();
    void ResetRetryCount() { tryedCount = 0; }

    /// Initialises the packages, and goes on to the update when the CDN has newer resources.
    Base::Task CheckAssetsDown();
    /// Starts the update when the device has room for it.
    void GoUpdate();

protected:
    void OnEnter() override;
    void OnExit(bool isShutdown) override;

    virtual void HandleGameVersionForceUpdateState(GameUpdateState state, const UpdateMessageData& answer);
    virtual void HandleGameVersionForceUpdateNotNeedState(const UpdateMessageData& answer);
    virtual void HandleGameVersionForceUpdateForceState(const UpdateMessageData& answer);
    virtual void HandleGameVersionForceUpdateNormalState(const UpdateMessageData& answer);

    /// Runs a step on what the server answered. A version that it needs and can not read gets the retry dialog.
    void WithAnswer(const Base::Action& step);

private:
    void Send(const LoginResult& credentials);
    void OnAnswer(const UpdateMessageData& answer);
    void OnFailure(const std::string& error);
    void AbandonRequest();
    void RemoveTimer(int& id);
    void ShowConnectionError(Base::Action retry);
    void ShowStoreDialog(const UpdateMessageData& answer, std::string cancelText, Base::Action cancel);

    static constexpr int retry_count = 30;

    Framework::ModuleRef<Framework::ITimerManager> _timerManager;
    Framework::ModuleRef<Framework::Http::IHttpManager> mHttpManager;
    Base::Ref<Framework::Http::IHttpHandle> handle;
    int tryedCount = 0;
    int timer = -1;
    int outSecond = -1;
    bool isInOutSecond = false;  // A failure is being handled, and no further watchdog is armed.
    bool mIsErrorShown = false;
};

}  // namespace GameLogic
