#pragma once

#include <string>
#include <string_view>

/// Small values that last between runs, in one owner-only file of the data folder. They are written on `Save`, on pause
/// and quit, and at the end of a frame that changed them; a kill in mid-write leaves the old file whole. The values of
/// `ApplicationSettings::secretPreferences` are sealed on disk, and one that can not be unsealed reads as absent.
/// Main thread only.
namespace Engine::Preferences {

bool Has(std::string_view key);

// A value of the other kind gives the default.
int GetInt(std::string_view key, int defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);
void RemoveAll();

/// False, with an error line, when the file could not be written.
bool Save();

}  // namespace Engine::Preferences
