/*
 * Enters the launcher's flows, windows, components and helpers in the type registry, all under the
 * library name "GameLogic". Lookups by name see only registered types, so this has to run before
 * the first of them, and a new class that is to be found by name needs a place in one of these
 * lists.
 */
#include "game_logic/RegisterTypes.h"

#include "base/TypeRegistry.h"
#include "game_logic/common/CanvasScalerMatch.h"
#include "game_logic/framework_helper/GameAssetHelper.h"
#include "game_logic/framework_helper/JsonMapperJsonHelper.h"
#include "game_logic/framework_helper/RavelundLocalizationHelper.h"
#include "game_logic/manager/GLDeviceMgr.h"
#include "game_logic/patch/UpdateWindow.h"
#include "game_logic/platform/DeviceComponents.h"
#include "game_logic/platform/EngineBridge.h"
#include "game_logic/privacy_policy/UIPrivacyPolicyPanel.h"
#include "game_logic/state_flow/CheckAssetsFlow.h"
#include "game_logic/state_flow/CreateDownloaderFlow.h"
#include "game_logic/state_flow/DownloadFilesFlow.h"
#include "game_logic/state_flow/GameFlow.h"
#include "game_logic/state_flow/InitCompleteFlow.h"
#include "game_logic/state_flow/InitFlow.h"
#include "game_logic/state_flow/PostInitFlow.h"
#include "game_logic/state_flow/ReCheckAssetsFlow.h"
#include "game_logic/state_flow/StartFlow.h"
#include "game_logic/state_flow/UnpackAssetFlow.h"
#include "game_logic/state_flow/UpdateAssetsFlow.h"
#include "game_logic/state_flow/UpdateManifestFlow.h"
#include "game_logic/ticker/Coroutines.h"
#include "game_logic/ticker/Ticker.h"
#include "game_logic/ui/GameLogicText.h"

namespace GameLogic {

void RegisterTypes() {
    using Base::TypeRegistry::Add;
    // The library name is what a text such as "Name, GameLogic" is matched against. A type added
    // under another name would not be found by that form.
    Add<StartFlow, InitFlow, CheckAssetsFlow, ReCheckAssetsFlow, UpdateAssetsFlow, UpdateManifestFlow,
        CreateDownloaderFlow, DownloadFilesFlow, UnpackAssetFlow, PostInitFlow, InitCompleteFlow, GameFlow>(
        LibraryName);
    Add<UpdateWindow, UpdateWindowTips, UIPrivacyPolicyPanel, CanvasScalerMatch>(LibraryName);
    Add<EngineBridge, OnGameStart, GLDeviceMgr, ReporterMessageReceiver, WebViewMgr, DeviceAdaptData>(LibraryName);
    // Two of these helpers live in a nested namespace and need its prefix here; the JSON helper
    // does not.
    Add<Ravelund::GameAssetHelper, Ravelund::RavelundLocalizationHelper, JsonMapperJsonHelper>(LibraryName);
    Add<Coroutines, Ticker, GameLogicText>(LibraryName);
}

}  // namespace GameLogic
