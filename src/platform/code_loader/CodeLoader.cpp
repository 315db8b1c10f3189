#include "platform/code_loader/CodeLoader.h"

#include <map>
#include <system_error>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "base/Files.h"
#include "base/Immortal.h"
#include "base/ScopeExit.h"
#include "platform/code_loader/PlayLogic.h"
#include "platform/crypto/Digest.h"

namespace Platform::CodeLoader {
namespace {

using RegisterTypes = void (*)(const char* library);

struct Loaded {
    Base::File file;  // Stays open: the system's loader knows libraries by path, so its number must not be used again.
    RegisterTypes registerTypes;
};

// From the bytes, because loading a shared object already runs its initialisers.
void CheckInterface(const std::string& name, std::string_view bytes) {
    constexpr std::string_view mark = RAVELUND_INTERFACE_MARK;
    constexpr std::size_t LongestVersion = 32;
    const auto at = bytes.find(mark);
    if (!bytes.starts_with("\177ELF") || at == std::string_view::npos) {
        throw Base::FormatError(Base::Format("'{0}' is not play logic for this client.", name));
    }
    auto version = bytes.substr(at + mark.size(), LongestVersion);
    version = version.substr(0, version.find('\0'));
    if (version != RAVELUND_INTERFACE_VERSION) {
        throw Base::FormatError(Base::Format("'{0}' was built for client interface {1}, but this client has {2}.", name,
                                             version, RAVELUND_INTERFACE_VERSION));
    }
}

std::string PathOf(int descriptor) {
    return Base::Format("/proc/self/fd/{0}", descriptor);
}

Loaded Open(const std::string& name, Base::ByteSpan bytes) {
    const int memory = memfd_create("play-logic", MFD_CLOEXEC);
    if (memory < 0) throw std::system_error(errno, std::generic_category(), "Can not make room for the play logic");
    const Base::ScopeExit closeMemory([&] { close(memory); });
    Base::File(PathOf(memory), O_WRONLY).Write(bytes);

    Base::File file(PathOf(memory), O_RDONLY);
    void* library = dlopen(PathOf(file.Descriptor()).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) throw Base::FormatError(Base::Format("'{0}' can not be loaded: {1}", name, dlerror()));
    return {std::move(file), reinterpret_cast<RegisterTypes>(dlsym(library, "RavelundRegisterTypes"))};
}

}  // namespace

Base::Type Assembly::GetType(std::string_view fullName) const {
    return Base::TypeRegistry::Find(fullName, mName);
}

Assembly Load(const std::string& name, Base::ByteSpan bytes) {
    static Base::Immortal<std::map<std::string, Loaded>> byDigest;
    CheckInterface(name, Base::AsText(bytes));
    const auto digest = Base::ToHex(Crypto::Sha256Of(bytes));
    auto found = byDigest->find(digest);
    if (found == byDigest->end()) found = byDigest->emplace(digest, Open(name, bytes)).first;
    if (!found->second.registerTypes) throw Base::FormatError(Base::Format("'{0}' lists no classes.", name));

    Base::TypeRegistry::Remove(name);
    found->second.registerTypes(name.c_str());
    return Assembly(name);
}

MetadataResult RegisterMetadata(Base::ByteSpan record, MetadataMode mode) {
    try {
        const auto node = Base::JsonNode::Parse(Base::AsText(record));
        const bool hasMore = node.AsObject().size() > 2;
        if (node["assembly"].AsText().empty() || (hasMore && mode == MetadataMode::Consistent)) {
            return MetadataResult::Malformed;
        }
        return node["interface"].AsText() == RAVELUND_INTERFACE_VERSION ? MetadataResult::Ok
                                                                        : MetadataResult::OtherInterface;
    } catch (const Base::FormatError&) {
        return MetadataResult::Malformed;
    }
}

}  // namespace Platform::CodeLoader
