/*
 * Drives the loading view from events and from the frame tick. `Init` finds the widgets and then
 * subscribes; after that the launcher's events move the bar, set its text or open a dialog whose
 * confirm publishes the user event that retries the failed step. The reactions share `passSlider`
 * as the base of the bar: a running download draws on top of it, and the fake progress of the
 * preload counts it up. Each frame pulses the label, and polls the network or advances the fake
 * progress while their flags are set.
 */
#include "game_logic/patch/UpdateWindow.h"

#include "game_logic/patch/UpdateManager.h"
#include "platform/engine/Time.h"
#include "quorvel/EngineBaseExtension.h"

namespace GameLogic {
namespace {

using EngineBaseExtension::SetActiveSilent;

// Places on the bar.
constexpr float DownloadSpan = 75;
constexpr float RetriedDownloadStart = 15;
constexpr float DownloadEnd = 85;
constexpr float FakeProgressEnd = 99;

constexpr int SilentManifestRetries = 2;
constexpr float FadeSeconds = 1;

Base::Ref<UpdateWindow> sInstance;

const LocalizationDefine& Texts() {
    return LocalizationDefine::GetInstance();
}

}  // namespace

Base::Ref<UpdateWindow> UpdateWindow::Instance() {
    return sInstance;
}

void UpdateWindow::OnWake() {
    sInstance = this;
}

void UpdateWindow::Init() {
    _loadTime = passSlider = 0;
    _preloadBegin = false;
    InitView();
    // Last, since the reactions use the widgets that `InitView` finds.
    AddListener();
}

void UpdateWindow::InitView() {
    _slider = Transform().Find("UIWindow/Slider")->Owner().GetComponent<Engine::Slider>();
    _tips = Transform().Find("UIWindow/Slider/txt_tips")->Owner().GetComponent<Engine::Text>();
    _loading = Transform().Find("UIWindow/loading")->Owner();
    _logo = Transform().Find("UIWindow/logo")->Owner();

    _tips->SetContent({});
    SetActiveSilent(_loading, true);
    SetActiveSilent(_logo, true);
    loadingTxt->SetContent(Texts().k_1001001());
    downLoadingTxt->SetContent(Texts().k_1001001());
    ShowProgress(0);
    tips->HideTips();
}

// Takes a reaction with or without the typed event, and picks the matching call at compile time.
// Id and handler are kept so that `OnDestroy` can unsubscribe the same pairs.
template <class Event, class Reaction>
void UpdateWindow::On(Reaction reaction) {
    const Framework::Event::EventHandler handler(this, [=](const Base::Any&, Framework::Event::IEventArgs& e) {
        if constexpr (std::is_invocable_v<Reaction, Event&>) {
            reaction(e.As<Event>());
        } else {
            reaction();
        }
    });
    mEventManager->Subscribe(Event::EventId(), handler);
    mSubscriptions.emplace_back(Event::EventId(), handler);
}

void UpdateWindow::AddListener() {
    using namespace UpdateEventDefine;
    using namespace UserEventDefine;
    // Existing subscriptions mean that `Init` already ran, so a second round is refused before it
    // subscribes anything.
    if (!mSubscriptions.empty()) {
        throw Framework::FrameworkException(
            Base::Format("Event '{0}' not allow duplicate handler.", ShowTip::EventId()));
    }
    On<ShowTip>([this](ShowTip& e) { OnShowTip(e); });
    On<HideTips>([this] { tips->HideTips(); });
    On<InitializeFailed>([this] { ShowRetry<UserTryInitialize>(Texts().k_1001009(), 0); });
    On<PatchStatesChange>([this](PatchStatesChange& e) { _tips->SetContent(e.Tips); });
    On<FoundUpdateFiles>([] {});
    On<DownloadProgressUpdate>([this](DownloadProgressUpdate& e) { OnDownloadProgress(e); });
    On<PackageVersionUpdateFailed>([this] { ShowRetry<UserTryUpdatePackageVersion>(Texts().k_1001008()); });
    On<PatchManifestUpdateFailed>([this] { OnManifestFailed(); });
    On<WebFileDownloadFailed>([this] { OnDownloadFailed(); });
    On<InitComplete>([this] { Owner().Destroy(); });
    On<UpdateSlider>([this](UpdateSlider& e) { ShowProgress(passSlider += e.val); });
    On<BeginUpdateEvent>([this] { OnBeginUpdate(); });
    // Sets the base without drawing it. If the preload's fake progress comes next, the first value
    // drawn is 86.
    On<WebFileDownloadSuccess>([this] { passSlider = DownloadEnd; });
    On<FinishUpdateEvent>([this] {
        // Otherwise the next fake step would draw a lower value over the full bar.
        _preloadBegin = false;
        ShowProgress(100);
    });
    On<PreloadAsstesEvent>([this] { OnPreload(); });
}

void UpdateWindow::OnDestroy() {
    if (!mEventManager) return;
    for (const auto& [id, handler] : mSubscriptions) mEventManager->Unsubscribe(id, handler);
}

// Straight to the dialog, and so in place of any that is open.
template <class UserEvent>
void UpdateWindow::ShowRetry(std::string content, std::optional<float> resumeAt) {
    // Runs on confirm, so the bar keeps its place while the dialog is open. Without `resumeAt` the
    // base stays as it is at that moment.
    const auto retry = [this, resumeAt] {
        passSlider = resumeAt.value_or(passSlider);
        mEventManager->Publish(this, UserEvent::Create());
    };
    _preloadBegin = false;
    tips->ShowTip({.Title = Texts().k_1001007(), .Content = std::move(content), .ConfirmAction = {this, retry}});
    // Read after `ShowTip`, which raises the count, so that it identifies this dialog.
    mRetryDialog = tips->ShowCount();
}

void UpdateWindow::OnShowTip(UpdateEventDefine::ShowTip& e) {
    const auto* shown = tips->Shown();
    // An open dialog gives way only if it is a reminder and the new request is not; otherwise the
    // request is dropped.
    if (e.TipsData && (!shown || (shown->IsReminder && !e.TipsData->IsReminder))) tips->ShowTip(*e.TipsData);
}

void UpdateWindow::OnBeginUpdate() {
    SetActiveSilent(_loading, false);
    SetActiveSilent(_slider->Owner(), true);
    if (_loadingText) SetActiveSilent(_loadingText, false);
    // Starts the network watch; the first check that finds a network clears it again.
    netError = true;
    mDialogAtBegin = tips->ShowCount();
    mManifestFailures = 0;
}

void UpdateWindow::OnDownloadProgress(UpdateEventDefine::DownloadProgressUpdate& e) {
    constexpr float BytesPerMB = 1048576;
    const float current = static_cast<float>(e.CurrentDownloadSizeBytes) / BytesPerMB;
    const float total = static_cast<float>(e.TotalDownloadSizeBytes) / BytesPerMB;
    _tips->SetContent(Base::Format("({0:F1}MB/{1:F1}MB)", current, total));
    // The base stays untouched, because the sizes are running totals and not increments. With a
    // base of 10 and 30 of 120 MB, the share is 18.75, cut to 18, and the bar shows 28. A total of
    // 0 adds nothing and avoids the division.
    ShowProgress(passSlider + (total > 0 ? std::trunc(current / total * DownloadSpan) : 0));
}

void UpdateWindow::OnManifestFailed() {
    using UserEventDefine::UserTryUpdatePatchManifest;
    // Failures one and two publish a retry unseen, and the third opens the dialog. The count
    // restarts there, so a confirmed retry has two silent ones again.
    if (mManifestFailures++ < SilentManifestRetries) {
        return mEventManager->Publish(this, UserTryUpdatePatchManifest::Create());
    }
    mManifestFailures = 0;
    ShowRetry<UserTryUpdatePatchManifest>(Texts().k_1001009());
}

void UpdateWindow::OnDownloadFailed() {
    // When offline, this call itself asks for the offline dialog, so no retry dialog is added.
    if (UpdateManager::Instance()->CheckNoNetwork(true)) return;
    ShowRetry<UserEventDefine::UserTryDownloadWebFiles>(Texts().k_1001009(), RetriedDownloadStart);
}

void UpdateWindow::OnPreload() {
    // A retry that is still on offer would start the play logic a second time.
    HideDialog(mRetryDialog);
    DrawFakeInterval();
    _preloadBegin = true;
}

void UpdateWindow::ShowProgress(float value) {
    progressTxt->SetContent(Base::Format("{0}%", value));
    m_mirrorImg->SetFillAmount(value / _slider->MaxValue());
    _slider->SetValue(value);
}

void UpdateWindow::HideDialog(std::uint64_t showCount) {
    if (tips->ShowCount() == showCount) tips->HideTips();
}

void UpdateWindow::OnFrame() {
    if (netError) WatchNetwork();
    Pulse();
    if (_preloadBegin) FakeProgress();
}

void UpdateWindow::WatchNetwork() {
    noNetTime += Engine::Time::Delta();
    if (noNetTime <= 1) return;
    noNetTime = 0;
    netError = UpdateManager::Instance()->CheckNoNetwork(false);
    // Closes the dialog that was current when the update began, but leaves any shown since then.
    if (!netError) HideDialog(mDialogAtBegin);
}

void UpdateWindow::Pulse() {
    // `passTime` climbs to 1 while fading out and falls back to 0 while fading in. The frame that
    // finds the end reached only turns the direction.
    if (front ? passTime < FadeSeconds : passTime > 0) return GetFade();
    front = !front;
}

void UpdateWindow::GetFade() {
    const float alpha = 1 - passTime / FadeSeconds;
    passTime += front ? Engine::Time::Delta() : -Engine::Time::Delta();
    // A long frame can carry `passTime` past either end. Past 1 the alpha is not positive and the
    // colour is left alone; below 0 it would exceed 1 and is capped.
    if (alpha > 0) loadingTxt->SetColor({1, 1, 1, std::min(alpha, 1.0f)});
}

void UpdateWindow::FakeProgress() {
    _loadTime += Engine::Time::Delta();
    if (_loadTime <= _fakeLoadInterval) return;
    _loadTime = 0;
    // Tests the next value before taking it: from 85 the bar climbs by ones to 99, then the flag
    // drops and it waits there for `FinishUpdateEvent`.
    _preloadBegin = passSlider + 1 <= FakeProgressEnd;
    if (_preloadBegin) ShowProgress(++passSlider);
    DrawFakeInterval();
}

void UpdateWindow::DrawFakeInterval() {
    _fakeLoadInterval = std::uniform_real_distribution(0.1f, 0.6f)(mRandom);
}

}  // namespace GameLogic
