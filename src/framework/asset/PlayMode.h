#pragma once

#include <cstdint>

#include "base/Enum.h"

namespace Framework::Asset {

/// Where the package system finds its content.
enum class PlayMode : std::int32_t {
    /// In the source folders.
    EditorSimulateMode = 0,
    /// Only in what ships with the client.
    OfflinePlayMode = 1,
    /// In what ships with the client, and on a content server.
    HostPlayMode = 2,
    /// Equipped like the host mode.
    WebPlayMode = 3,
};
BOOST_DESCRIBE_ENUM(PlayMode, EditorSimulateMode, OfflinePlayMode, HostPlayMode, WebPlayMode)

}  // namespace Framework::Asset
