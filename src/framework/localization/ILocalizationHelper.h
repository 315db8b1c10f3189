#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "base/Delegate.h"
#include "framework/localization/Language.h"

namespace Framework::Localization {

/// Texts by their keys.
using TextTable = std::unordered_map<std::string, std::string>;

/// Reads the localization module's files. The asset names that it is given carry the language already, and a file that
/// can not be loaded gives nothing.
class ILocalizationHelper : public virtual Base::Object {
public:
    using Loaded = Base::Delegate<void(std::optional<TextTable> table)>;

    /// The device's language.
    virtual Language SystemLang() const = 0;
    virtual std::optional<TextTable> LoadConfig(const std::string& packageName, const std::string& assetName) = 0;
    virtual void LoadConfigAsync(const std::string& packageName, const std::string& assetName, Loaded complete) = 0;
    virtual void Destroy() = 0;
};

}  // namespace Framework::Localization
