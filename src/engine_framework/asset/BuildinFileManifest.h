#pragma once

#include "platform/engine/Asset.h"
#include "platform/packages/BuiltinList.h"

namespace EngineFramework {

/// The built-in resource that lists the bundle files which ship in the client. The packer writes it.
class BuildinFileManifest final : public Engine::Asset, public Platform::Packages::BuiltinList {
public:
    using Element = Platform::Packages::BuiltinFile;

    /// Tells the engine how to read its file.
    static void AddKind();
};

}  // namespace EngineFramework
