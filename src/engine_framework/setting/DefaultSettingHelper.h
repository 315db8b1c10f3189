#pragma once

#include "framework/setting/ISettingHelper.h"
#include "platform/engine/Preferences.h"

namespace EngineFramework {

/// Stores settings in the engine's preferences, which all groups share with each other and with the rest of the client.
class DefaultSettingHelper final : public Framework::Setting::ISettingHelper {
public:
    std::optional<std::map<std::string, std::string>> AllSettings() const override { return std::nullopt; }
    bool HasSetting(const std::string& key) const override { return Engine::Preferences::Has(key); }
    std::string GetSetting(const std::string& key) const override { return Engine::Preferences::GetString(key); }
    void AddSetting(const std::string& key, const std::string& value) override {
        Engine::Preferences::SetString(key, value);
    }
    /// True for an absent key too.
    bool RemoveSetting(const std::string& key) override {
        Engine::Preferences::Remove(key);
        return true;
    }
    /// Every preference goes, the stored consent included.
    void RemoveAllSettings() override { Engine::Preferences::RemoveAll(); }
    bool Load() override { return true; }
    bool Save() override { return Engine::Preferences::Save(); }
};

}  // namespace EngineFramework
