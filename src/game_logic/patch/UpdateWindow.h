#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "framework/base/FrameworkManager.h"
#include "framework/event/IEventManager.h"
#include "game_logic/patch/UpdateEventDefine.h"
#include "game_logic/patch/UpdateWindowTips.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Slider.h"

namespace GameLogic {

/// The loading view. It shows the launcher's progress on a bar that runs to 100, turns its failures into dialogs whose
/// confirm publishes a user event, and destroys itself on `InitComplete`.
class UpdateWindow final : public Engine::Component {
public:
    /// The window that woke last.
    static Base::Ref<UpdateWindow> Instance();

    /// Once for each window.
    void Init();
    void InitView();
    void AddListener();
    /// One step of the label's pulse.
    void GetFade();

    Base::Ref<UpdateWindowTips> Tips() const { return tips; }

private:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

    template <class Event, class Reaction>
    void On(Reaction reaction);
    template <class UserEvent>
    void ShowRetry(std::string content, std::optional<float> resumeAt = {});

    void OnShowTip(UpdateEventDefine::ShowTip& e);
    void OnBeginUpdate();
    void OnDownloadProgress(UpdateEventDefine::DownloadProgressUpdate& e);
    void OnManifestFailed();
    void OnDownloadFailed();
    void OnPreload();

    void ShowProgress(float value);
    void HideDialog(std::uint64_t showCount);
    void WatchNetwork();
    void Pulse();
    void FakeProgress();
    void DrawFakeInterval();

    Base::Ref<Engine::Image> m_mirrorImg;
    Base::Ref<Engine::Text> loadingTxt;
    Base::Ref<Engine::Text> downLoadingTxt;
    Base::Ref<Engine::Text> progressTxt;
    Base::Ref<UpdateWindowTips> tips;
    Base::Ref<Engine::SceneObject> _loadingText;

    Base::Ref<Engine::Slider> _slider;
    Base::Ref<Engine::Text> _tips;
    Base::Ref<Engine::SceneObject> _loading;
    Base::Ref<Engine::SceneObject> _logo;

    Framework::ModuleRef<Framework::Event::IEventManager> mEventManager;
    std::vector<std::pair<int, Framework::Event::EventHandler>> mSubscriptions;

    float passSlider = 0;  // What has been reached for good; a running download shows on top of it.
    int mManifestFailures = 0;
    std::uint64_t mRetryDialog = 0;  // Dialogs are known by their `ShowCount`.

    bool netError = false;
    float noNetTime = 0;
    std::uint64_t mDialogAtBegin = 0;

    bool front = true;  // Fading out.
    float passTime = 0;

    bool _preloadBegin = false;
    float _loadTime = 0;
    float _fakeLoadInterval = 0;
    std::minstd_rand mRandom{std::random_device()()};

    BOOST_DESCRIBE_CLASS(UpdateWindow, (), (), (),
                         (m_mirrorImg, loadingTxt, downLoadingTxt, progressTxt, tips, _loadingText))
};

}  // namespace GameLogic
