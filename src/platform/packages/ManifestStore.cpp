/*
 * Keeps the manifests of one package on disk and checks the signature whenever one is handed out.
 * The built-in file is read once, at construction, and its digest names the saved file. A refused
 * built-in manifest throws, while a refused saved one only warns.
 */
#include "platform/packages/ManifestStore.h"

#include <unordered_set>

#include "base/Files.h"
#include "base/Format.h"
#include "platform/engine/Console.h"
#include "platform/packages/FileNames.h"
#include "platform/packages/Settings.h"

namespace Platform::Packages {

namespace fs = std::filesystem;

ManifestStore::ManifestStore(std::string packageName, fs::path cacheFolder, const fs::path& builtinFolder)
    : mPackageName(std::move(packageName)), mSavedPath(std::move(cacheFolder)) {
    if (!builtinFolder.empty() && fs::exists(builtinFolder / BuiltinManifestName)) {
        mBuiltin = Base::ReadFile(builtinFolder / BuiltinManifestName);
    }
    // The first 8 bytes of the digest, as 16 hexadecimal digits. Another built-in manifest leads
    // to another name, so an older saved file is no longer found.
    const auto origin = mBuiltin ? Base::ToHex(Crypto::Sha256Of(*mBuiltin)).substr(0, 16) : "none";
    mSavedPath /= Base::Format("saved-{0}.manifest", origin);
}

Manifest ManifestStore::Open(Base::ByteSpan file) const {
    const auto& key = CurrentSettings().publicKey;
    if (key.empty()) throw Base::FormatError("No public key is set, so no manifest can be accepted.");
    return Manifest::Open(file, Crypto::PublicKey::FromPem(key), mPackageName);
}

std::optional<Manifest> ManifestStore::Builtin() const {
    return mBuiltin ? std::optional(Open(*mBuiltin)) : std::nullopt;
}

std::optional<Manifest> ManifestStore::Saved() const {
    try {
        if (fs::exists(mSavedPath)) return Open(Base::ReadFile(mSavedPath));
    } catch (const std::exception& error) {
        Engine::Console::Warning(Base::Format("The saved manifest of '{0}' is not used: {1}", mPackageName, error));
    }
    return std::nullopt;
}

void ManifestStore::Save(Base::ByteSpan file) const {
    // Atomic, so an interrupted save does not leave half a manifest under this name.
    Base::WriteFileAtomically(mSavedPath, file);
}

void ManifestStore::Sweep(const Manifest& saved) const {
    // Without their extensions, so that part files count as their bundles.
    std::unordered_set<std::string> kept{mSavedPath.stem()};
    for (const auto& bundle : saved.bundles) kept.insert(fs::path(bundle.FileName()).stem());
    // A folder that can not be opened counts as empty, and a file that can not be deleted stays.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(mSavedPath.parent_path(), ignored)) {
        const std::string name = entry.path().filename();
        // Cut at the first dot, "ab12.bundle.part" becomes "ab12" and stays if that bundle is
        // wanted. Manifests saved beside another built-in one go.
        if (!kept.contains(name.substr(0, name.find('.')))) fs::remove(entry.path(), ignored);
    }
}

}  // namespace Platform::Packages
