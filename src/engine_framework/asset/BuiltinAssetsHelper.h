#pragma once

#include <string>
#include <string_view>

#include "platform/packages/FileNames.h"

namespace EngineFramework {

struct BuiltinAssetsDefine {
    static constexpr std::string_view RootFolderName = Platform::Packages::BuiltinRootName;
};

/// The index of the `BuildinFileManifest`. Without that resource, nothing is built in. Main thread only.
class BuiltinAssetsHelper {
public:
    BuiltinAssetsHelper() = delete;

    /// Builds the index, once in the life of the engine. A file that is listed twice throws std::invalid_argument, and
    /// the index stays as far as it had come.
    static void Init();
    /// The CRC counts only while `GameQueryServices::CompareFileCRC` is set.
    static bool FileExists(const std::string& packageName, const std::string& fileName, const std::string& fileCRC32);
};

}  // namespace EngineFramework
