#pragma once

#include <memory>

#include "platform/packages/Bundle.h"
#include "platform/packages/Operation.h"

namespace Platform::Packages {

/// A bundle that is being read off the main thread.
class BundleRequest final : public Operation {
public:
    using Reader = Base::Delegate<std::shared_ptr<const Bundle>()>;

    /// The asynchronous forms of `Bundle`'s two loads. What those throw becomes the `Error`.
    static std::shared_ptr<BundleRequest> LoadFromFile(std::filesystem::path path, std::uint32_t crc,
                                                       std::uint64_t offset = 0);
    static std::shared_ptr<BundleRequest> LoadFromStream(std::shared_ptr<FileStream> stream, std::uint32_t crc);
    /// `read` runs on another thread.
    static std::shared_ptr<BundleRequest> Start(Reader read);

    BundleRequest() : Operation({}) {}

    /// Null until it has succeeded.
    const std::shared_ptr<const Bundle>& Result() const { return mResult; }

private:
    std::shared_ptr<const Bundle> mResult;
};

}  // namespace Platform::Packages
