// Any bytes are either refused as a bundle, or give files that lie within them and pack to as many bytes again.

#include <cstdlib>

#include "base/Errors.h"
#include "platform/packages/Bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Platform::Packages::Bundle;
    try {
        const Bundle bundle(Base::Bytes(data, data + size));
        std::map<std::string, Base::Bytes> files;
        for (const auto& [path, bytes] : bundle.Files()) files[std::string(path)].assign(bytes.begin(), bytes.end());
        if (Bundle::Write(files).size() != size) std::abort();
    } catch (const Base::FormatError&) {
    }
    return 0;
}
