/*
 * Gives one named group a typed view of a text store. Calls that take a key put the group's name
 * in front of it and go to the helper. Loading, saving, listing and clearing everything pass
 * straight through without the name, so what they cover is up to the helper.
 */
#pragma once

#include <memory>

#include "framework/setting/ISetting.h"
#include "framework/setting/ISettingHelper.h"

namespace Framework::Setting {

/// A group of settings over its store. It caches nothing, so the store may also be written directly.
class Setting final : public ISetting {
public:
    Setting(std::string name, std::shared_ptr<ISettingHelper> settingHelper)
        : mName(std::move(name)), mSettingHelper(std::move(settingHelper)) {}

    const std::string& Name() const override { return mName; }
    std::optional<std::map<std::string, std::string>> AllSettings() const override { return Store().AllSettings(); }
    bool Load() override { return Store().Load(); }
    bool Save() override { return Store().Save(); }

    // An empty key is not turned away here as it is in `Read`: it is looked up as the name
    // followed by a dot.
    bool HasSetting(std::string_view key) const override { return Store().HasSetting(InnerKey(key)); }
    bool RemoveSetting(std::string_view key) override { return Store().RemoveSetting(InnerKey(key)); }
    void RemoveAllSettings() override { Store().RemoveAllSettings(); }

    bool GetBool(std::string_view key, bool defaultValue) const override;
    // Writes the exact text that `GetBool` compares with.
    void SetBool(std::string_view key, bool value) override { SetString(key, value ? "true" : "false"); }
    int GetInt(std::string_view key, int defaultValue) const override;
    void SetInt(std::string_view key, int value) override { SetString(key, Base::ToText(value)); }
    float GetFloat(std::string_view key, float defaultValue) const override;
    void SetFloat(std::string_view key, float value) override { SetString(key, Base::ToText(value)); }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;

    using ISetting::GetObject;
    using ISetting::SetObject;
    Base::Any GetObject(Base::Type type, std::string_view key, Base::Any defaultValue) const override;
    void SetObject(std::string_view key, const Base::Any& obj) override;

private:
    // Throws when the group was made without a helper, so that error appears at the first use and
    // not at construction.
    ISettingHelper& Store() const;
    // In a group "Audio", the key "Volume" becomes "Audio.Volume", so that two groups can use the
    // same key in one store.
    std::string InnerKey(std::string_view key) const { return Base::Format("{0}.{1}", mName, key); }
    std::optional<std::string> Read(std::string_view key) const;
    // Defined in the source file, so its callers must be there too.
    template <class Number>
    Number ReadNumber(std::string_view key, Number defaultValue) const;

    // Never changes, because `SettingManager` finds a group by this name.
    const std::string mName;
    const std::shared_ptr<ISettingHelper> mSettingHelper;
};

}  // namespace Framework::Setting
