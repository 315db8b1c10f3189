/*
 * Keeps a text table for each config that could be read, and looks texts up in them. A synchronous
 * load fills its table inside the call; an asynchronous one goes from `LoadAsync` through `Read`
 * to `OnRead`, with an entry in `mLoading` until it ends. Choosing a language empties the tables
 * and sends the recorded configs down the same asynchronous path, and the event goes out when the
 * last read that the change waits for has ended. Callbacks may call back into the module, so the
 * state is settled before they run.
 */
#include "framework/localization/LocalizationManager.h"

#include <algorithm>

#include "framework/log/Log.h"

namespace Framework::Localization {
namespace {

bool CheckNames(const std::string& packageName, const std::string& assetName) {
    const bool areValid = !packageName.empty() && !assetName.empty();
    if (!areValid) Log::Error("PackageName or AssetName is invalid.");
    return areValid;
}

std::string Fill(const std::string& text, std::span<const std::string> params) {
    // Without parameters the text is not treated as a format, so braces in it stay as they are.
    if (params.empty()) return text;
    std::vector<Base::FormatArgument> arguments;
    for (const auto& param : params) arguments.push_back(Base::FormatArgument::Of(param));
    return Base::FormatList(text, arguments);
}

}  // namespace

std::shared_ptr<ILocalizationHelper> LocalizationManager::Helper() const {
    if (!mLocalizationHelper) throw FrameworkException("You must set localization manager helper first.");
    return mLocalizationHelper;
}

Language LocalizationManager::CurrentLanguage() const {
    // `Unknown` and negative values count as no choice. The helper is then asked, so this throws
    // when none is set.
    const bool isChosen = mCurrentLanguage != Language::Unknown && static_cast<int>(mCurrentLanguage) >= 0;
    return isChosen ? mCurrentLanguage : Helper()->SystemLang();
}

// Every config is marked before any is read, since a read may end inside its call.
void LocalizationManager::SetCurrentLanguage(Language language) {
    // The stored value is compared, not the effective one: going from `Unknown` to the language
    // that the device already has still loads everything again.
    if (std::exchange(mCurrentLanguage, language) == language) return;
    mDictionary.clear();
    mIsChanging = true;

    // A copy, since a read that ends inside its call may record further configs. The basic config
    // goes first, and if it is among the others too, the second `try_emplace` finds its entry and
    // it is read once.
    auto configs = mOtherConfigs;
    if (mBasicConfig) configs.insert(configs.begin(), *mBasicConfig);
    std::vector<Config> unread;
    for (const auto& config : configs) {
        // A config that is already on its way keeps its entry and is not read here; `OnRead` sees
        // that its language is out of date and reads it again.
        const auto [entry, isNew] = mLoading.try_emplace(config.FullName());
        entry->second.isReload = true;
        if (isNew) unread.push_back(config);
    }
    // First loads that are under way hold up the event as well. Loads that are requested later do
    // not.
    for (auto& [name, loading] : mLoading) loading.holdsUpChange = true;

    for (const auto& config : unread) Read(config);
    // Publishes at once when there was nothing to read. If the reads all ended inside their calls,
    // `OnRead` has published already and this does nothing.
    AnnounceChangeWhenDone();
}

void LocalizationManager::AnnounceChangeWhenDone() {
    if (std::ranges::any_of(mLoading, [](const auto& entry) { return entry.second.holdsUpChange; })) return;
    if (std::exchange(mIsChanging, false)) mEventManager->Publish(this, LanguageChangeEventArgs::Create());
}

void LocalizationManager::Record(const Config& config, Role role) {
    if (role == Role::Basic) {
        mBasicConfig = config;
    } else if (std::ranges::find(mOtherConfigs, config) == mOtherConfigs.end()) {
        mOtherConfigs.push_back(config);
    }
}

void LocalizationManager::LoadBasicConfig(const std::string& packageName, const std::string& assetName) {
    if (packageName.empty() || assetName.empty()) return;
    // A basic config whose file gave no table is still recorded, so it too must be unloaded before
    // another can be loaded here.
    if (mBasicConfig) return Log::Error("Has load basic localization config.");
    Load({packageName, assetName}, Role::Basic);
}

void LocalizationManager::Load(const Config& config, Role role) {
    if (mDictionary.contains(config.FullName())) return;
    // Fetched before `Record`, so that a missing helper throws with nothing recorded.
    const auto helper = Helper();
    // Recorded even if the file turns out to give nothing, so that the next language change tries
    // it again.
    Record(config, role);
    if (auto table = helper->LoadConfig(config.packageName, LocalizedAssetName(config.assetName, CurrentLanguage()))) {
        mDictionary.try_emplace(config.FullName(), std::move(*table));
    }
}

void LocalizationManager::LoadAsync(const Config& config, Request request) {
    if (mDictionary.contains(config.FullName())) {
        // Runs inside the caller's own call, so callers must be ready for the callback before
        // `LoadAsync` returns.
        if (request.complete) request.complete();
        return;
    }
    // Called for its exception alone: without a helper this throws before the request is listed.
    Helper();
    // Requests for a config that is on its way join its entry: two calls for the same config cause
    // one read and two callbacks.
    const auto [entry, isNew] = mLoading.try_emplace(config.FullName());
    entry->second.requests.push_back(std::move(request));
    if (isNew) Read(config);
}

// A read that can not even start gives no table, so that nobody waits for it.
void LocalizationManager::Read(const Config& config) {
    // A callback of an earlier read in the loop of `SetCurrentLanguage` may have shut the module
    // down.
    if (!mLoading.contains(config.FullName())) return;
    const auto language = CurrentLanguage();
    const auto onRead = [this, config, language](std::optional<TextTable> table) {
        OnRead(config, language, std::move(table));
    };
    const bool hasStarted = Base::RunReported([&] {
        Helper()->LoadConfigAsync(config.packageName, LocalizedAssetName(config.assetName, language), {this, onRead});
    });
    if (!hasStarted) onRead(std::nullopt);
}

void LocalizationManager::OnRead(const Config& config, Language language, std::optional<TextTable> table) {
    const auto found = mLoading.find(config.FullName());
    // After `Shutdown` a late answer ends here.
    if (found == mLoading.end()) return;
    const bool isWanted = found->second.isReload || !found->second.requests.empty();
    // When a read began in English and Japanese was chosen meanwhile, the English table is dropped
    // and the file is read again under the same entry, so its requests go on waiting.
    if (isWanted && language != CurrentLanguage()) return Read(config);

    // The requests are taken out and the entry erased before any callback runs. A callback that
    // loads the same config would otherwise join a read that has already ended.
    const auto requests = std::move(found->second.requests);
    mLoading.erase(found);
    for (const auto& request : requests) Record(config, request.role);
    // A table that a synchronous load put in meanwhile stays.
    if (isWanted && table) mDictionary.try_emplace(config.FullName(), std::move(*table));
    for (const auto& request : requests) {
        if (request.complete) Base::RunReported(request.complete);
    }
    AnnounceChangeWhenDone();
}

void LocalizationManager::UnLoadConfig(const std::string& packageName, const std::string& assetName) {
    if (!CheckNames(packageName, assetName)) return;
    const Config config{packageName, assetName};
    mDictionary.erase(config.FullName());
    std::erase(mOtherConfigs, config);
    if (mBasicConfig == config) mBasicConfig.reset();
    // The read itself goes on. Its table is kept only if a request still waits for it, and a
    // language change that waits for it still does.
    if (const auto found = mLoading.find(config.FullName()); found != mLoading.end()) found->second.isReload = false;
}

// While its file is on the way only the request goes: the file still serves a language change or the other requests.
void LocalizationManager::UnLoadConfigAsync(const std::string& packageName, const std::string& assetName,
                                            const Base::Action& complete) {
    if (!CheckNames(packageName, assetName)) return;
    const auto found = mLoading.find(Config{packageName, assetName}.FullName());
    if (found == mLoading.end()) return UnLoadConfig(packageName, assetName);
    auto& requests = found->second.requests;
    // The first request with an equal callback goes, so a callback that was given twice needs two
    // calls. Without a match nothing changes.
    const auto request = std::ranges::find(requests, complete, &Request::complete);
    if (request != requests.end()) requests.erase(request);
}

// While it is being loaded again, the basic config answers as if there were none.
std::string LocalizationManager::GetString(const std::string& key, std::span<const std::string> params) const {
    // Without a basic config both names are empty, so the name check in `GetStringByConfig` logs
    // the error and the text is empty.
    auto basic = mBasicConfig.value_or(Config());
    if (mLoading.contains(basic.FullName()) && !mDictionary.contains(basic.FullName())) basic = {};
    return GetStringByConfig(basic.packageName, basic.assetName, key, params);
}

std::string LocalizationManager::GetStringByConfig(const std::string& packageName, const std::string& assetName,
                                                   const std::string& key, std::span<const std::string> params) const {
    if (!CheckNames(packageName, assetName)) return {};
    const auto table = mDictionary.find(Config{packageName, assetName}.FullName());
    if (table != mDictionary.end()) {
        if (const auto text = table->second.find(key); text != table->second.end()) return Fill(text->second, params);
    }
    Log::Error("PackageName : {0}, AssetName : {1} , Key : {2} is not found,", packageName, assetName, key);
    return table == mDictionary.end() ? std::string() : key;
}

void LocalizationManager::Shutdown() {
    mIsChanging = false;
    // Requests still waiting are dropped without their callbacks being called.
    mLoading.clear();
    mDictionary.clear();
    mBasicConfig.reset();
    mOtherConfigs.clear();
    if (const auto helper = std::exchange(mLocalizationHelper, nullptr)) helper->Destroy();
}

}  // namespace Framework::Localization
