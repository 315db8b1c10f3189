#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/packages/Package.h"

namespace Platform::Packages {

/// The packages of the running application. It needs the engine's runtime, and ends with that at the latest. It can be
/// initialised again after a shutdown. Main thread only.
class PackageSystem {
public:
    PackageSystem() = delete;

    /// Does nothing when it is running already.
    static void Initialize();
    /// Abandons every operation and load, and drops the packages. Once it returns, nothing touches the cache any more.
    static void Shutdown();

    /// Throws std::logic_error before `Initialize`, std::invalid_argument for a name that exists, and Base::FormatError
    /// for one that can not be a folder's.
    static std::shared_ptr<Package> Create(const std::string& name);
    /// Null when there is none.
    static std::shared_ptr<Package> Find(std::string_view name);
    /// Throws std::invalid_argument when there is none.
    static std::shared_ptr<Package> Get(std::string_view name);
    /// In the order of their creation.
    static const std::vector<std::shared_ptr<Package>>& All();

    /// The package for callers that name none. Throws std::logic_error while none is set.
    static std::shared_ptr<Package> Default();
    static void SetDefault(Package& package);
};

}  // namespace Platform::Packages
