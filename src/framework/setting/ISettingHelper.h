#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Object.h"

namespace Framework::Setting {

/// The store behind a group of settings: texts under keys of the form "group.key".
class ISettingHelper : public virtual Base::Object {
public:
    /// Nothing when the store can not list its keys.
    virtual std::optional<std::map<std::string, std::string>> AllSettings() const = 0;
    virtual bool HasSetting(const std::string& key) const = 0;
    virtual std::string GetSetting(const std::string& key) const = 0;
    /// Adds or overwrites.
    virtual void AddSetting(const std::string& key, const std::string& value) = 0;
    virtual bool RemoveSetting(const std::string& key) = 0;
    virtual void RemoveAllSettings() = 0;
    virtual bool Load() = 0;
    virtual bool Save() = 0;
};

}  // namespace Framework::Setting
