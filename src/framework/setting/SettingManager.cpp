/*
 * Keeps the groups in order of creation and finds them by a linear search on the name. The bulk
 * operations walk the copy that `GetAllSettings` returns, so a group created meanwhile does not
 * disturb the loop.
 */
#include "framework/setting/SettingManager.h"

#include <algorithm>

#include "framework/setting/Setting.h"

namespace Framework::Setting {

std::shared_ptr<ISetting> SettingManager::CreateSetting(std::string_view settingName,
                                                        std::shared_ptr<ISettingHelper> settingHelper) {
    // The first creation wins: for a name already in use, the helper passed in is ignored.
    if (auto existing = GetSetting(settingName)) return existing;
    return mSettings.emplace_back(std::make_shared<Setting>(std::string(settingName), std::move(settingHelper)));
}

std::shared_ptr<ISetting> SettingManager::GetSetting(std::string_view settingName) const {
    const auto found = std::ranges::find(mSettings, settingName, &ISetting::Name);
    return found == mSettings.end() ? nullptr : *found;
}

void SettingManager::RemoveAllSettings() {
    for (const auto& group : GetAllSettings()) group->RemoveAllSettings();
}

bool SettingManager::TryAll(bool (ISetting::*operation)()) const {
    bool succeeded = true;
    // `&=` does not short-circuit, so a group that returns false does not keep the later ones from
    // running.
    for (const auto& group : GetAllSettings()) succeeded &= (*group.*operation)();
    return succeeded;
}

}  // namespace Framework::Setting
