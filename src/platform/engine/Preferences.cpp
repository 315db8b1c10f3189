/*
 * Forwards each call to the current world's preference store and adds the choice between numbers
 * and texts. Changes stay in memory until the store is saved.
 */
#include "platform/engine/Preferences.h"

#include "platform/engine/World.h"

namespace Engine::Preferences {
namespace {

PreferenceStore& Store() {
    return World::Current().preferences;
}

}  // namespace

bool Has(std::string_view key) {
    return !Store().Get(key).IsNull();
}

int GetInt(std::string_view key, int defaultValue) {
    const auto& value = Store().Get(key);
    // Nothing is converted: a stored text "5" gives the default here, as a stored number does in
    // GetString.
    return value.IsNumber() ? static_cast<int>(value.AsInt64()) : defaultValue;
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const auto& value = Store().Get(key);
    return value.IsText() ? value.AsText() : std::string(defaultValue);
}

void SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Store().Set(key, std::string(value));
}

void Remove(std::string_view key) {
    Store().Remove(key);
}

void RemoveAll() {
    Store().RemoveAll();
}

bool Save() {
    return Store().Save();
}

}  // namespace Engine::Preferences
