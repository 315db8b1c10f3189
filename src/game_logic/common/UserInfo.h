#pragma once

#include <optional>
#include <string_view>

#include "framework/base/FrameworkManager.h"
#include "framework/setting/ISettingManager.h"
#include "game_logic/common/GameDefine.h"

namespace GameLogic {

/// A stored record of the group "UserInfo". A damaged one reads as absent, since it would otherwise stop every start.
template <Base::JsonMappable Record>
std::optional<Record> ReadUserInfo(std::string_view key) {
    const auto settings = Framework::FrameworkManager::GetManager<Framework::Setting::ISettingManager>();
    try {
        return settings ? settings->GetObject<Record>(GameDefine::UserInfo, key) : std::nullopt;
    } catch (const Framework::FrameworkException&) {
        Framework::Log::Warning("The stored '{0}' is damaged and is ignored.", key);
        return std::nullopt;
    }
}

}  // namespace GameLogic
