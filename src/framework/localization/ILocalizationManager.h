#pragma once

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/event/EventArgs.h"
#include "framework/localization/ILocalizationHelper.h"

namespace Framework::Localization {

/// Published once every table of a newly chosen language has loaded.
class LanguageChangeEventArgs final : public Event::EventArgs<LanguageChangeEventArgs> {};

/// The texts of the current language, in tables called configs. Each is read from one file for each language, named by
/// `LocalizedAssetName`. Main thread only.
///
///     localization->LoadBasicConfig("Ravelund", "Texts");
///     label->SetContent(localization->GetString("greeting", playerName));
class ILocalizationManager : public virtual Base::Object {
public:
    /// The device's, until another is chosen. A change loads every config again, and they have no texts meanwhile.
    virtual Language CurrentLanguage() const = 0;
    virtual void SetCurrentLanguage(Language language) = 0;

    /// Keys are never shown in place of texts, whatever is set.
    bool ShowLanguageTextKey() const { return false; }
    void SetShowLanguageTextKey(bool /*show*/) {}

    virtual void SetLocalizationHelper(std::shared_ptr<ILocalizationHelper> localizationHelper) = 0;

    // A config that is loaded already stays as it is. The basic one is what `GetString` reads.
    virtual void LoadBasicConfig(const std::string& packageName, const std::string& assetName) = 0;
    virtual void LoadBasicConfigAsync(const std::string& packageName, const std::string& assetName,
                                      Base::Action complete) = 0;
    virtual void LoadConfig(const std::string& packageName, const std::string& assetName) = 0;
    virtual void LoadConfigAsync(const std::string& packageName, const std::string& assetName,
                                 Base::Action complete) = 0;

    virtual void UnLoadConfig(const std::string& packageName, const std::string& assetName) = 0;
    /// Withdraws the load that was given this callback while the config is on its way, and unloads it otherwise.
    virtual void UnLoadConfigAsync(const std::string& packageName, const std::string& assetName,
                                   const Base::Action& complete) = 0;

    // The text, formatted when there are parameters. After an error line, a missing key gives the key itself, and a
    // missing table the empty text.

    template <std::convertible_to<std::string_view>... Params>
    std::string GetString(const std::string& key, const Params&... params) const {
        return GetString(key, std::vector<std::string>{Base::ToText(params)...});
    }
    template <std::convertible_to<std::string_view>... Params>
    std::string GetStringByConfig(const std::string& packageName, const std::string& assetName, const std::string& key,
                                  const Params&... params) const {
        return GetStringByConfig(packageName, assetName, key, std::vector<std::string>{Base::ToText(params)...});
    }
    virtual std::string GetString(const std::string& key, std::span<const std::string> params) const = 0;
    virtual std::string GetStringByConfig(const std::string& packageName, const std::string& assetName,
                                          const std::string& key, std::span<const std::string> params) const = 0;
};

}  // namespace Framework::Localization
