/*
 * Creates named groups and loads, saves or clears them together. Ownership of a group is shared
 * with the callers, and clearing empties the groups but leaves them in the list, so a pointer from
 * `GetSetting` stays the current one for its name.
 */
#pragma once

#include "framework/base/FrameworkModule.h"
#include "framework/setting/ISettingManager.h"

namespace Framework::Setting {

/// The settings module. Shutting down neither saves nor clears anything.
class SettingManager final : public FrameworkModule, public ISettingManager {
public:
    std::shared_ptr<ISetting> CreateSetting(std::string_view settingName,
                                            std::shared_ptr<ISettingHelper> settingHelper) override;
    std::shared_ptr<ISetting> GetSetting(std::string_view settingName) const override;
    std::vector<std::shared_ptr<ISetting>> GetAllSettings() const override { return mSettings; }

    // True when no group reported a failure, and so also when there are no groups.
    bool LoadAll() override { return TryAll(&ISetting::Load); }
    bool SaveAll() override { return TryAll(&ISetting::Save); }
    void RemoveAllSettings() override;

private:
    bool TryAll(bool (ISetting::*operation)()) const;

    std::vector<std::shared_ptr<ISetting>> mSettings;
};

}  // namespace Framework::Setting
