#pragma once

#include <string>
#include <string_view>

#include "quorvel/Singleton.h"

namespace GameLogic {

/// The version of the resources that the client has: the application version, a dot and the resource number.
class VersionMgr final : public Singleton<VersionMgr> {
public:
    /// The version that the last update reached, or else the one that ships in the client.
    static std::string CurrentVersion();
    /// Its resource number.
    static std::string ResVersion();
    /// Negative, 0 or positive. Throws std::invalid_argument for a malformed version.
    static int CompareVersion(std::string_view v1, std::string_view v2);
};

}  // namespace GameLogic
