#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/TypeOf.h"

namespace Framework::Setting {

/// A group of small persistent values, each stored as text under "group.key". A getter gives its default for an absent
/// or empty key, and throws for a stored text that is not of its kind. A setter ignores an empty key, and persists
/// nothing by itself.
class ISetting : public virtual Base::Object {
public:
    virtual const std::string& Name() const = 0;
    /// All that the store holds, or nothing when it can not list its keys.
    virtual std::optional<std::map<std::string, std::string>> AllSettings() const = 0;
    virtual bool Load() = 0;
    virtual bool Save() = 0;

    virtual bool HasSetting(std::string_view key) const = 0;
    virtual bool RemoveSetting(std::string_view key) = 0;
    /// Empties the whole store, with the values of any other group in it.
    virtual void RemoveAllSettings() = 0;

    /// Only the text "true" is true.
    virtual bool GetBool(std::string_view key, bool defaultValue = false) const = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;

    /// Stored as JSON. A stored empty text reads as no object, not as the default.
    virtual Base::Any GetObject(Base::Type type, std::string_view key, Base::Any defaultValue = {}) const = 0;
    template <Base::JsonMappable T>
    std::optional<T> GetObject(std::string_view key, std::optional<T> defaultValue = std::nullopt) const {
        if (key.empty() || !HasSetting(key)) return defaultValue;
        const auto object = GetObject(Base::TypeOf<T>(), key);
        return object.IsNull() ? std::nullopt : std::optional(object.template Cast<T>());
    }

    virtual void SetObject(std::string_view key, const Base::Any& obj) = 0;
    template <Base::JsonMappable T>
    void SetObject(std::string_view key, const T& obj) {
        SetObject(key, Base::Any(obj));
    }
};

}  // namespace Framework::Setting
