/*
 * Keeps the preferences in a map in memory and writes the whole map as one JSON object. The
 * constructor fills the map through Load, which unseals what Seal wrote. Later changes touch
 * memory alone and raise two flags, one for the automatic save and one for the file being behind.
 * Save seals the secret values on their way out.
 */
#include "platform/engine/PreferenceStore.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Format.h"
#include "base/JsonMapping.h"
#include "platform/crypto/Random.h"
#include "platform/crypto/Sealing.h"
#include "platform/engine/Console.h"

namespace Engine {

namespace Crypto = Platform::Crypto;

PreferenceStore::PreferenceStore(const std::filesystem::path& folder, std::vector<std::string> secretKeys)
    : mFile(folder / "preferences.json"), mKeyFile(folder / "preferences.key"), mSecretKeys(std::move(secretKeys)) {
    try {
        // A first run has no file, and starts empty without a warning.
        if (std::filesystem::exists(mFile)) Load();
    } catch (const std::exception& error) {
        // Load may have thrown halfway, so the entries it had already put in go too.
        mValues.clear();
        const auto aside = std::filesystem::path(mFile) += ".damaged";
        std::error_code ignored;
        std::filesystem::rename(mFile, aside, ignored);
        Console::Warning(Base::Format("The preferences were damaged and are set aside as '{0}': {1}", aside, error));
    }
}

void PreferenceStore::Load() {
    const auto document = Base::JsonNode::Parse(Base::ReadTextFile(mFile));
    for (const auto& [key, stored] : document.AsObject()) {
        auto value = stored.IsObject() ? Unseal(key, stored) : stored;
        // A secret that could not be unsealed arrives here as null. It is left out, so the next
        // successful save drops it from the file.
        if (value.IsNull()) continue;
        if (!value.IsText()) value = Base::FromJson<int>(value);
        // A secret that stands in the file as plain text marks the store changed, so that the next
        // save seals it.
        if (IsSecret(key) && !stored.IsObject()) MarkChanged();
        mValues.insert_or_assign(key, std::move(value));
    }
}

const Base::JsonNode& PreferenceStore::Get(std::string_view key) const {
    // Static, because the caller gets a reference that must outlive the call.
    static const Base::JsonNode absent;
    const auto found = mValues.find(key);
    return found == mValues.end() ? absent : found->second;
}

void PreferenceStore::Set(std::string_view key, Base::JsonNode value) {
    // Compares the JSON texts, so 5 over 5 marks nothing, while the text "5" over the number 5
    // does.
    if (Get(key).ToString() != value.ToString()) MarkChanged();
    mValues.insert_or_assign(std::string(key), std::move(value));
}

void PreferenceStore::Remove(std::string_view key) {
    if (mValues.erase(std::string(key)) > 0) MarkChanged();
}

void PreferenceStore::RemoveAll() {
    mValues.clear();
    MarkChanged();
}

bool PreferenceStore::Save() {
    // Cleared before the attempt. After a failure mIsUnsaved stays true, so a direct Save tries
    // again, while SaveIfChanged waits for another change.
    mIsChanged = false;
    if (!mIsUnsaved) return true;
    try {
        Base::JsonNode::Members members;
        for (const auto& [key, value] : mValues) members.emplace_back(key, IsSecret(key) ? Seal(key, value) : value);
        const auto text = Base::JsonNode(std::move(members)).ToString();
        Base::WriteFileAtomically(mFile, Base::AsBytes(text), Base::FileAccess::OwnerOnly);
        mIsUnsaved = false;
    } catch (const std::exception& error) {
        Console::Error(Base::Format("The preferences could not be saved: {0}", error));
    }
    return !mIsUnsaved;
}

void PreferenceStore::SaveIfChanged() {
    if (mIsChanged) Save();
}

bool PreferenceStore::IsSecret(std::string_view key) const {
    return std::ranges::count(mSecretKeys, key) > 0;
}

// Empty when the key file can not be read or has the wrong size.
Base::Bytes PreferenceStore::ReadKey() const {
    try {
        if (auto key = Base::ReadFile(mKeyFile); key.size() == Crypto::SealingKeySize) return key;
    } catch (const std::system_error&) {
        // Without the key the secrets are lost, but the other values are not.
    }
    return {};
}

Base::JsonNode PreferenceStore::Seal(const std::string& key, const Base::JsonNode& value) const {
    auto sealingKey = ReadKey();
    if (sealingKey.empty()) {
        sealingKey = Crypto::RandomBytes(Crypto::SealingKeySize);
        // The new key must be on disk before Save writes values sealed with it. If this throws,
        // Save leaves the preferences file alone.
        Base::WriteFileAtomically(mKeyFile, sealingKey, Base::FileAccess::OwnerOnly);
    }
    // The preference's name goes into the sealing, and Unseal has to pass the same one.
    const auto sealed = Crypto::Seal(sealingKey, Base::AsBytes(value.ToString()), Base::AsBytes(key));
    return Base::JsonNode(Base::JsonNode::Members{{"sealed", Base::ToHex(sealed)}});
}

Base::JsonNode PreferenceStore::Unseal(const std::string& key, const Base::JsonNode& stored) const {
    const auto sealingKey = ReadKey();
    const auto sealed = stored["sealed"].IsText() ? Base::FromHex(stored["sealed"].AsText()) : std::nullopt;
    if (sealingKey.empty() || !sealed) return {};
    const auto plain = Crypto::Unseal(sealingKey, *sealed, Base::AsBytes(key));
    return plain ? Base::JsonNode::Parse(Base::AsText(*plain)) : Base::JsonNode();
}

}  // namespace Engine
