/*
 * Works out the resource version from the update cache, and falls back on what ships in the client
 * when that cache is empty. Both getters read the cache afresh, so a finished update shows at the
 * next call.
 */
#include "game_logic/manager/VersionMgr.h"

#include "base/Text.h"
#include "game_logic/common/GameDefine.h"
#include "game_logic/common/Version.h"
#include "game_logic/patch/UpdateManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"

namespace GameLogic {
namespace {

// Empty when the client carries no such text.
std::string BuiltInResourceNumber() {
    const auto asset = Engine::Resources::Load<Engine::TextAsset>(GameDefine::RES_Version_File);
    return asset ? std::string(Base::Trim(asset->Text())) : "";
}

}  // namespace

std::string VersionMgr::CurrentVersion() {
    const auto cached = UpdateManager::Instance()->GetCurrentCacheVersion();
    return cached.empty() ? Engine::Application::Version() + "." + BuiltInResourceNumber() : cached;
}

std::string VersionMgr::ResVersion() {
    const auto cached = UpdateManager::Instance()->GetCurrentCacheVersion();
    return cached.empty() ? BuiltInResourceNumber() : cached.substr(cached.rfind('.') + 1);
}

int VersionMgr::CompareVersion(std::string_view v1, std::string_view v2) {
    const auto first = Version::Parse(v1, "Invalid version format nowVersion v1:");
    const auto second = Version::Parse(v2, "Invalid version format nowVersion v2:");
    return first < second ? -1 : first > second ? 1 : 0;
}

}  // namespace GameLogic
