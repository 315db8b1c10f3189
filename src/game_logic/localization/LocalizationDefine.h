#pragma once

#include <string>
#include <string_view>

#include "framework/localization/Language.h"

namespace GameLogic {

/// The texts that the launcher shows before any asset can be loaded. The stored setting "UserInfo"."Language" alone
/// chooses among Japanese, simplified and traditional Chinese and English; anything else means Japanese.
class LocalizationDefine {
public:
    /// Reads the stored language anew on each call.
    static const LocalizationDefine& GetInstance();

    /// The Japanese text where the language has none, and the empty text for an unknown key.
    std::string GetString(std::string_view key) const;

    std::string k_1001001() const { return GetString("k_1001001"); }  ///< Loading
    std::string k_1001002() const { return GetString("k_1001002"); }  ///< The application is out of date
    std::string k_1001003() const { return GetString("k_1001003"); }  ///< Retry
    std::string k_1001004() const { return GetString("k_1001004"); }  ///< Quit
    std::string k_1001005() const { return GetString("k_1001005"); }  ///< Download the new version
    std::string k_1001006() const { return GetString("k_1001006"); }  ///< Go on without downloading
    std::string k_1001007() const { return GetString("k_1001007"); }  ///< The title of a dialog
    std::string k_1001008() const { return GetString("k_1001008"); }  ///< No network
    std::string k_1001009() const { return GetString("k_1001009"); }  ///< The connection failed
    std::string k_1001010() const { return GetString("k_1001010"); }  ///< Update notice
    std::string k_1001011() const { return GetString("k_1001011"); }  ///< Fetching the newest resources
    std::string k_1001012() const { return GetString("k_1001012"); }  ///< Unpacking
    std::string k_1001013() const { return GetString("k_1001013"); }  ///< Preparing the update
    std::string k_1001014() const { return GetString("k_1001014"); }  ///< Installing the update
    std::string k_1001015() const { return GetString("k_1001015"); }  ///< Go to the store
    std::string k_1001016() const { return GetString("k_1001016"); }  ///< Skip this version
    std::string k_1001017() const { return GetString("k_1001017"); }  ///< The consent panel's title
    std::string k_1001018() const { return GetString("k_1001018"); }  ///< Its quit button
    std::string k_1001019() const { return GetString("k_1001019"); }  ///< Its agree button
    std::string k_1001020() const { return GetString("k_1001020"); }  ///< Its body, with two links
    std::string k_1001021() const { return GetString("k_1001021"); }  ///< Storage is short

private:
    LocalizationDefine();
    void ReadStoredLanguage();

    Framework::Localization::Language systemLanguage;
};

}  // namespace GameLogic
