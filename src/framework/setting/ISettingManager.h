/*
 * Finds groups of settings by name and forwards single reads and writes to them. An implementation
 * supplies the lookup, the creation and the calls on all groups, and the rest is built here on
 * `GetSetting`, which is asked anew on each call. A missing group is no error, so a value set
 * before its group is created is dropped silently. A write is not persisted by itself, so `Save`
 * or `SaveAll` has to follow for it to last.
 */
#pragma once

#include <memory>
#include <vector>

#include "framework/setting/ISetting.h"
#include "framework/setting/ISettingHelper.h"

namespace Framework::Setting {

/// The named groups of settings. Main thread only.
class ISettingManager : public virtual Base::Object {
public:
    /// A group that exists is returned as it is.
    virtual std::shared_ptr<ISetting> CreateSetting(std::string_view settingName,
                                                    std::shared_ptr<ISettingHelper> settingHelper) = 0;
    // Null when there is no such group, which the calls below test for.
    virtual std::shared_ptr<ISetting> GetSetting(std::string_view settingName) const = 0;
    /// In the order of their creation.
    virtual std::vector<std::shared_ptr<ISetting>> GetAllSettings() const = 0;

    /// Both try every group, and return whether all succeeded.
    virtual bool LoadAll() = 0;
    virtual bool SaveAll() = 0;
    virtual void RemoveAllSettings() = 0;

    // The operations of `ISetting` on the named group. Without one they give the default or false, or do nothing.

    bool Load(std::string_view settingName) {
        // False stands for a missing group as well as for a failed load.
        const auto group = GetSetting(settingName);
        return group && group->Load();
    }
    bool Save(std::string_view settingName) {
        const auto group = GetSetting(settingName);
        return group && group->Save();
    }
    bool HasSetting(std::string_view settingName, std::string_view key) const {
        const auto group = GetSetting(settingName);
        return group && group->HasSetting(key);
    }
    bool RemoveSetting(std::string_view settingName, std::string_view key) {
        const auto group = GetSetting(settingName);
        return group && group->RemoveSetting(key);
    }
    // The group empties its whole store, so other groups kept in the same store lose their values
    // too. A class that overrides the version without arguments hides this one in its own scope,
    // unless it adds a using-declaration.
    void RemoveAllSettings(std::string_view settingName) {
        if (const auto group = GetSetting(settingName)) group->RemoveAllSettings();
    }

    // The default serves twice, here for a missing group and inside the group for an absent key.
    bool GetBool(std::string_view settingName, std::string_view key, bool defaultValue = false) const {
        const auto group = GetSetting(settingName);
        return group ? group->GetBool(key, defaultValue) : defaultValue;
    }
    void SetBool(std::string_view settingName, std::string_view key, bool value) {
        if (const auto group = GetSetting(settingName)) group->SetBool(key, value);
    }

    // With a default of 5, a stored "7" gives 7, an absent key or group gives 5, and a stored "x"
    // throws.
    int GetInt(std::string_view settingName, std::string_view key, int defaultValue = 0) const {
        const auto group = GetSetting(settingName);
        return group ? group->GetInt(key, defaultValue) : defaultValue;
    }
    void SetInt(std::string_view settingName, std::string_view key, int value) {
        if (const auto group = GetSetting(settingName)) group->SetInt(key, value);
    }

    float GetFloat(std::string_view settingName, std::string_view key, float defaultValue = 0) const {
        const auto group = GetSetting(settingName);
        return group ? group->GetFloat(key, defaultValue) : defaultValue;
    }
    void SetFloat(std::string_view settingName, std::string_view key, float value) {
        if (const auto group = GetSetting(settingName)) group->SetFloat(key, value);
    }

    std::string GetString(std::string_view settingName, std::string_view key,
                          std::string_view defaultValue = {}) const {
        const auto group = GetSetting(settingName);
        // The default is copied into a string, as a view does not turn into one implicitly and the
        // result must not depend on the caller's text.
        return group ? group->GetString(key, defaultValue) : std::string(defaultValue);
    }
    void SetString(std::string_view settingName, std::string_view key, std::string_view value) {
        if (const auto group = GetSetting(settingName)) group->SetString(key, value);
    }

    // A null result may also come from a stored empty text, which reads as no object rather than
    // as the default.
    Base::Any GetObject(Base::Type type, std::string_view settingName, std::string_view key,
                        const Base::Any& defaultValue = {}) const {
        const auto group = GetSetting(settingName);
        return group ? group->GetObject(type, key, defaultValue) : defaultValue;
    }
    template <Base::JsonMappable T>
    std::optional<T> GetObject(std::string_view settingName, std::string_view key,
                               const std::optional<T>& defaultValue = std::nullopt) const {
        const auto group = GetSetting(settingName);
        // The optional passed on lets the group's template deduce `T`, so the type need not be
        // named again.
        return group ? group->GetObject(key, defaultValue) : defaultValue;
    }
    void SetObject(std::string_view settingName, std::string_view key, const Base::Any& obj) {
        if (const auto group = GetSetting(settingName)) group->SetObject(key, obj);
    }
    // A plain object matches this without a conversion, so it is chosen over the `Base::Any`
    // version, and the group does the wrapping.
    template <Base::JsonMappable T>
    void SetObject(std::string_view settingName, std::string_view key, const T& obj) {
        if (const auto group = GetSetting(settingName)) group->SetObject(key, obj);
    }
};

}  // namespace Framework::Setting
