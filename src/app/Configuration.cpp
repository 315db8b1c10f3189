/*
 * Builds the client's settings in layers, checks them and hands them to the libraries. Default
 * sets the built-in paths and reads the content folder's config.json, each further Read lays a
 * file over the result, and Check then looks at the sum of it all. Apply does not check anything
 * itself, so it belongs after Check, and it passes on copies whose base addresses end in a slash.
 */
#include "app/Configuration.h"

#include <cstdlib>

#include "base/Files.h"
#include "game_logic/common/Version.h"
#include "platform/crypto/Signature.h"

namespace App {
namespace {

// With XDG_DATA_HOME=/data this gives /data/ravelund; when that is unset or empty, HOME=/home/me
// gives /home/me/.local/share/ravelund.
std::filesystem::path DefaultDataPath() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    const auto shared = variable("XDG_DATA_HOME");
    return (shared.empty() ? variable("HOME") / ".local/share" : shared) / "ravelund";
}

void CheckUrl(std::string_view what, const std::string& url) {
    const bool isWeb = url.starts_with("http://") || url.starts_with("https://");
    // The index of the first character after "://", which is 7 for plain http. An address that
    // ends there or goes on with a slash has no host and is refused.
    const auto host = isWeb ? url.find("://") + 3 : url.size();
    if (!isWeb || host == url.size() || url[host] == '/') {
        throw std::invalid_argument(Base::Format("The {0} '{1}' is not an http or https address.", what, url));
    }
}

// A file that is only opened once it is needed would otherwise fail long after the start, in a way that hides why.
void CheckFile(std::string_view what, const std::filesystem::path& file) {
    // With an error code given, a failed lookup counts as no file rather than throwing an error
    // that does not say which setting is meant.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw std::invalid_argument(Base::Format("The {0} '{1}' is not a file.", what, file));
    }
}

// An empty address stays empty, so it still reads as not set; one that ends in "/cdn" then ends in
// "/cdn/".
std::string AsBase(const std::string& url) {
    return url.empty() || url.ends_with('/') ? url : url + "/";
}

}  // namespace

Configuration Configuration::Default(const std::filesystem::path& contentFolder) {
    Configuration configuration;
    configuration.application.dataPath = DefaultDataPath();
    configuration.application.contentPaths = {contentFolder};
    configuration.Read(contentFolder / "config.json");
    return configuration;
}

void Configuration::Read(const std::filesystem::path& file) {
    const auto text = Base::ReadTextFile(file);
    // Further content lies over what is there, rather than replace it.
    auto contentPaths = std::exchange(application.contentPaths, {});
    try {
        Base::StrictJsonContext context;
        Base::ReadJson(Base::JsonNode::Parse(text), *this, context);
    } catch (const Base::FormatError& error) {
        throw Base::FormatError(Base::Format("{0}: {1}", file, error));
    }
    // Earlier folders go in front: with [content] held and a file that lists [extra], the result
    // is [content, extra]. A file without the member leaves just the earlier ones.
    application.contentPaths.insert(application.contentPaths.begin(), contentPaths.begin(), contentPaths.end());
}

void Configuration::Check() const {
    constexpr float LargestSide = 16384;
    constexpr int LastLanguage = 42;
    const auto version = GameLogic::Version::TryParse(application.version);
    if (!version || version->parts.size() > 3) {
        throw std::invalid_argument(
            Base::Format("The application version '{0}' is not like 1.0.0.", application.version));
    }
    if (application.language && (*application.language < 0 || *application.language > LastLanguage)) {
        throw std::invalid_argument(
            Base::Format("A system language is a code from 0 to {0}, not {1}.", LastLanguage, *application.language));
    }
    const auto size = application.screenSize;
    // A negated range rather than four opposite tests, so that a NaN would be refused as well.
    if (!(size.x >= 1 && size.y >= 1 && size.x <= LargestSide && size.y <= LargestSide)) {
        throw std::invalid_argument(Base::Format("A screen can not be {0} by {1} pixels.", size.x, size.y));
    }
    for (const auto& folder : application.contentPaths) {
        if (!std::filesystem::is_directory(folder)) {
            throw std::invalid_argument(Base::Format("There is no content folder '{0}'.", folder));
        }
    }
    // A separate SDK address is optional; without one, the game's online address is checked in its
    // place.
    CheckUrl("server address", sdk.serverUrl.empty() ? game.onlineServerUrl : sdk.serverUrl);
    CheckUrl("CDN address", game.cdnUrl);
    if (!entry.logServerUrl.empty()) CheckUrl("log server address", entry.logServerUrl);
    CheckFile("font", font.path);
    if (!net.trustedRoots.empty()) CheckFile("file of trusted roots", net.trustedRoots);
    // The parsed key is dropped; parsing it is the test.
    if (!packages.publicKey.empty()) Platform::Crypto::PublicKey::FromPem(packages.publicKey);
}

void Configuration::Apply() const {
    auto sdkSettings = sdk;
    sdkSettings.serverUrl = AsBase(sdk.serverUrl);
    auto gameSettings = game;
    gameSettings.cdnUrl = AsBase(game.cdnUrl);
    gameSettings.onlineServerUrl = AsBase(game.onlineServerUrl);

    Engine::Font::Configure(font);
    Engine::Audio::Configure(audio);
    Platform::Net::Configure(net);
    Platform::Packages::Configure(packages);
    Platform::Android::Configure(std::move(sdkSettings));
    Framework::Net::BufferXOR::Configure(keyStream);
    EngineFramework::GameEntry::Configure(entry);
    GameLogic::GameDefine::Configure(std::move(gameSettings));
}

}  // namespace App
