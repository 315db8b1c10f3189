#pragma once

#include <cstdint>

#include "quorvel/Singleton.h"

namespace GameLogic {

/// Asks the device how much room it has.
class StorageHelper final : public Singleton<StorageHelper> {
public:
    /// In whole MiB. 0, after an error line, when the device does not say.
    std::int64_t GetAvailableStorageSpace() const;
};

}  // namespace GameLogic
