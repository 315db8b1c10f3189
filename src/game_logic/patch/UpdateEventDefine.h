#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/event/EventArgs.h"
#include "game_logic/patch/PatchTipsData.h"

/// What the launcher tells its loading window and the play logic, and what those tell it. All are queued, and keep
/// their values in the pool until the next `Create`.
namespace GameLogic::UpdateEventDefine {

/// Dropped by the loading window while a dialog is open.
struct ShowTip : Framework::Event::EventArgs<ShowTip> {
    std::optional<PatchTipsData> TipsData;
    auto Fields() { return std::tie(TipsData); }
    auto ClearedFields() { return std::tie(); }
};

struct HideTips : Framework::Event::EventArgs<HideTips> {};

/// A package could not be initialised, or the play logic not be started from it.
struct InitializeFailed : Framework::Event::EventArgs<InitializeFailed> {};

/// A new status line.
struct PatchStatesChange : Framework::Event::EventArgs<PatchStatesChange> {
    std::string Tips;
    auto Fields() { return std::tie(Tips); }
    auto ClearedFields() { return std::tie(); }
};

struct PreloadAsstesEvent : Framework::Event::EventArgs<PreloadAsstesEvent> {};

struct FoundUpdateFiles : Framework::Event::EventArgs<FoundUpdateFiles> {
    int TotalCount = 0;
    std::int64_t TotalSizeBytes = 0;
    auto Fields() { return std::tie(TotalCount, TotalSizeBytes); }
    auto ClearedFields() { return std::tie(); }
};

struct DownloadProgressUpdate : Framework::Event::EventArgs<DownloadProgressUpdate> {
    int TotalDownloadCount = 0;
    int CurrentDownloadCount = 0;
    std::int64_t TotalDownloadSizeBytes = 0;
    std::int64_t CurrentDownloadSizeBytes = 0;
    auto Fields() {
        return std::tie(TotalDownloadCount, CurrentDownloadCount, TotalDownloadSizeBytes, CurrentDownloadSizeBytes);
    }
    auto ClearedFields() { return std::tie(); }
};

/// Despite the names: the number of files unpacked so far, and then the number to unpack.
struct UnpackProgressUpdate : Framework::Event::EventArgs<UnpackProgressUpdate> {
    std::int64_t TotalDownloadSizeBytes = 0;
    std::int64_t CurrentDownloadSizeBytes = 0;
    auto Fields() { return std::tie(TotalDownloadSizeBytes, CurrentDownloadSizeBytes); }
    auto ClearedFields() { return std::tie(); }
};

struct PackageVersionUpdateFailed : Framework::Event::EventArgs<PackageVersionUpdateFailed> {};

struct PatchManifestUpdateFailed : Framework::Event::EventArgs<PatchManifestUpdateFailed> {};

/// For each file that failed, and with empty texts for the download as a whole.
struct WebFileDownloadFailed : Framework::Event::EventArgs<WebFileDownloadFailed> {
    std::string FileName;
    std::string Error;
    auto Fields() { return std::tie(FileName, Error); }
    auto ClearedFields() { return std::tie(); }
};

struct WebFileDownloadSuccess : Framework::Event::EventArgs<WebFileDownloadSuccess> {};

/// The play logic publishes this when it is ready. Only then does the loading window close.
struct InitComplete : Framework::Event::EventArgs<InitComplete> {};

/// Advances the bar, which runs to 100.
struct UpdateSlider : Framework::Event::EventArgs<UpdateSlider> {
    float val = 0;
    auto Fields() { return std::tie(val); }
    auto ClearedFields() { return std::tie(); }
};

/// An on-demand download ended, with or without success.
struct DownloadTagsResourcesFinish : Framework::Event::EventArgs<DownloadTagsResourcesFinish> {
    std::vector<std::string> tags;
    auto Fields() { return std::tie(tags); }
    auto ClearedFields() { return std::tie(); }
};

struct BeginUpdateEvent : Framework::Event::EventArgs<BeginUpdateEvent> {};

/// The play logic may publish this to fill the bar.
struct FinishUpdateEvent : Framework::Event::EventArgs<FinishUpdateEvent> {};

/// Twice for each hand-over, and once for each later check that finds nothing to update.
struct OnEnterGameFlowEvent : Framework::Event::EventArgs<OnEnterGameFlowEvent> {};

/// The login server's debug switch, in release builds.
struct CheckAssetsChangeIsDebugEvent : Framework::Event::EventArgs<CheckAssetsChangeIsDebugEvent> {
    bool IsDebug = false;
    auto Fields() { return std::tie(IsDebug); }
    auto ClearedFields() { return std::tie(); }
};

struct OnIsDebugChangedEvent : Framework::Event::EventArgs<OnIsDebugChangedEvent> {};

}  // namespace GameLogic::UpdateEventDefine

/// The player's requests to try a step again, which `UpdateManager` turns into switches of the flow.
namespace GameLogic::UserEventDefine {

struct UserTryInitialize : Framework::Event::EventArgs<UserTryInitialize> {};

struct UserBeginDownloadWebFiles : Framework::Event::EventArgs<UserBeginDownloadWebFiles> {};

struct UserTryUpdatePackageVersion : Framework::Event::EventArgs<UserTryUpdatePackageVersion> {};

struct UserTryUpdatePatchManifest : Framework::Event::EventArgs<UserTryUpdatePatchManifest> {};

struct UserTryDownloadWebFiles : Framework::Event::EventArgs<UserTryDownloadWebFiles> {};

}  // namespace GameLogic::UserEventDefine
