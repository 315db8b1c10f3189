/*
 * Declares the localization module and the state that its loads share. Synchronous and
 * asynchronous loads meet in `Record`, which notes what a later language change has to read again,
 * while the tables and the running reads are kept in two maps under the same full names. A config
 * can thus be recorded without having a table, and can be on its way without being recorded yet.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/FrameworkManager.h"
#include "framework/event/IEventManager.h"
#include "framework/localization/ILocalizationManager.h"

namespace Framework::Localization {

/// The localization module.
class LocalizationManager final : public FrameworkModule, public ILocalizationManager {
public:
    Language CurrentLanguage() const override;
    void SetCurrentLanguage(Language language) override;
    // The former helper is let go without `Destroy`, and tables that it loaded stay. Null is
    // accepted, but the next load then throws.
    void SetLocalizationHelper(std::shared_ptr<ILocalizationHelper> localizationHelper) override {
        mLocalizationHelper = std::move(localizationHelper);
    }

    void LoadBasicConfig(const std::string& packageName, const std::string& assetName) override;
    void LoadBasicConfigAsync(const std::string& packageName, const std::string& assetName,
                              Base::Action complete) override {
        LoadAsync({packageName, assetName}, {std::move(complete), Role::Basic});
    }
    void LoadConfig(const std::string& packageName, const std::string& assetName) override {
        Load({packageName, assetName}, Role::Ordinary);
    }
    void LoadConfigAsync(const std::string& packageName, const std::string& assetName, Base::Action complete) override {
        LoadAsync({packageName, assetName}, {std::move(complete), Role::Ordinary});
    }

    void UnLoadConfig(const std::string& packageName, const std::string& assetName) override;
    void UnLoadConfigAsync(const std::string& packageName, const std::string& assetName,
                           const Base::Action& complete) override;

    std::string GetString(const std::string& key, std::span<const std::string> params) const override;
    std::string GetStringByConfig(const std::string& packageName, const std::string& assetName, const std::string& key,
                                  std::span<const std::string> params) const override;

private:
    // Decides whether `Record` makes a config the basic one or adds it to the others.
    enum class Role { Ordinary, Basic };

    struct Config {
        // The key of both maps: "Ravelund" and "Texts" give "Ravelund.Texts". The language is not
        // part of it, so tables must be cleared when the language changes.
        std::string FullName() const { return packageName + "." + assetName; }
        bool operator==(const Config&) const = default;

        std::string packageName;
        std::string assetName;
    };
    struct Request {
        // May be empty. It also identifies the request when `UnLoadConfigAsync` withdraws it.
        Base::Action complete;
        Role role;
    };
    /// One file on its way, and who wants it.
    struct Loading {
        std::vector<Request> requests;
        // Set by a language change, it keeps the result wanted even when no request waits.
        // `UnLoadConfig` clears it.
        bool isReload = false;
        // Nothing resets it; it goes when the entry is erased, which is what lets the change be
        // announced.
        bool holdsUpChange = false;
    };

    void Shutdown() override;

    std::shared_ptr<ILocalizationHelper> Helper() const;
    void Record(const Config& config, Role role);
    void Load(const Config& config, Role role);
    void LoadAsync(const Config& config, Request request);
    void Read(const Config& config);
    void OnRead(const Config& config, Language language, std::optional<TextTable> table);
    void AnnounceChangeWhenDone();

    std::shared_ptr<ILocalizationHelper> mLocalizationHelper;
    ModuleRef<Event::IEventManager> mEventManager;
    Language mCurrentLanguage = Language::Unknown;
    // True from a language change until its event is published, so that ordinary loads publish
    // nothing when they end.
    bool mIsChanging = false;

    // What is loaded, with or without a table. A language change leaves these two alone.
    std::optional<Config> mBasicConfig;
    // Holds each config once, in the order in which they were first recorded.
    std::vector<Config> mOtherConfigs;

    // By full name.
    std::map<std::string, TextTable> mDictionary;
    // An entry means that a read is running or about to start, and there is one for each config at
    // most.
    std::map<std::string, Loading> mLoading;
};

}  // namespace Framework::Localization
