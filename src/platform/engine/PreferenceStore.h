#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/JsonNode.h"

namespace Engine {

/// Private to the engine: the file behind `Preferences`. A secret stands in it as `{"sealed": "<hex>"}`, under a key in
/// a file of its own, which stands for the device's key store.
class PreferenceStore {
public:
    /// A damaged file is set aside with a warning.
    PreferenceStore(const std::filesystem::path& folder, std::vector<std::string> secretKeys);

    /// Null when absent.
    const Base::JsonNode& Get(std::string_view key) const;
    void Set(std::string_view key, Base::JsonNode value);
    void Remove(std::string_view key);
    void RemoveAll();

    bool Save();
    /// Tries once for each change, so that a full disk is not tried again on every frame.
    void SaveIfChanged();

private:
    void Load();
    bool IsSecret(std::string_view key) const;
    Base::Bytes ReadKey() const;
    Base::JsonNode Seal(const std::string& key, const Base::JsonNode& value) const;
    Base::JsonNode Unseal(const std::string& key, const Base::JsonNode& stored) const;
    void MarkChanged() { mIsChanged = mIsUnsaved = true; }

    std::filesystem::path mFile;
    std::filesystem::path mKeyFile;
    std::vector<std::string> mSecretKeys;
    std::map<std::string, Base::JsonNode, std::less<>> mValues;
    bool mIsChanged = false;
    bool mIsUnsaved = false;
};

}  // namespace Engine
