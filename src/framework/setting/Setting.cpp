/*
 * Keeps typed values as text in the group's store. The getters fetch that text through `Read` and
 * parse it, falling back to the caller's default when the key is empty or absent; the setters turn
 * their value into text and end in `SetString`, which ignores an empty key.
 */
#include "framework/setting/Setting.h"

#include "base/Text.h"
#include "framework/utility/Json.h"

namespace Framework::Setting {

ISettingHelper& Setting::Store() const {
    if (!mSettingHelper) throw Base::NullError(Base::Format("The setting group '{0}' has no helper.", mName));
    return *mSettingHelper;
}

// The empty key is turned away before the store is touched, so it reads as absent even in a group
// without a helper.
std::optional<std::string> Setting::Read(std::string_view key) const {
    if (key.empty() || !HasSetting(key)) return std::nullopt;
    return Store().GetSetting(InnerKey(key));
}

template <class Number>
Number Setting::ReadNumber(std::string_view key, Number defaultValue) const {
    const auto text = Read(key);
    if (!text) return defaultValue;
    // Stored text that does not parse raises an error instead of yielding the default.
    const auto number = Base::ParseNumber<Number>(*text);
    if (!number) throw Base::FormatError(Base::Format("The setting '{0}' is not a number that fits.", InnerKey(key)));
    return *number;
}

bool Setting::GetBool(std::string_view key, bool defaultValue) const {
    const auto text = Read(key);
    // Only the exact text "true" counts: a stored "True" or "1" gives false, not the default.
    return text ? *text == "true" : defaultValue;
}

int Setting::GetInt(std::string_view key, int defaultValue) const {
    return ReadNumber(key, defaultValue);
}

float Setting::GetFloat(std::string_view key, float defaultValue) const {
    return ReadNumber(key, defaultValue);
}

std::string Setting::GetString(std::string_view key, std::string_view defaultValue) const {
    return Read(key).value_or(std::string(defaultValue));
}

void Setting::SetString(std::string_view key, std::string_view value) {
    if (!key.empty()) Store().AddSetting(InnerKey(key), std::string(value));
}

Base::Any Setting::GetObject(Base::Type type, std::string_view key, Base::Any defaultValue) const {
    const auto text = Read(key);
    return text ? Utility::Json::ToObject(type, *text) : defaultValue;
}

void Setting::SetObject(std::string_view key, const Base::Any& obj) {
    if (!key.empty()) SetString(key, Utility::Json::ToJson(obj));
}

}  // namespace Framework::Setting
