/*
 * Asks Android, through its Java classes, for the free bytes on the data partition.
 */
#include "game_logic/manager/StorageHelper.h"

#include "framework/log/Log.h"
#include "platform/android/Object.h"

namespace GameLogic {

std::int64_t StorageHelper::GetAvailableStorageSpace() const {
    using Android = Platform::Android::Object;
    constexpr std::int64_t BytesPerMiB = 1048576;
    try {
        const auto folder = Android::CallStatic("android.os.Environment", "getDataDirectory");
        const auto path = folder.Cast<Android*>()->Call("getPath");
        // Integer division drops the remainder: 1572864 bytes give 1. Java failures that arrive as
        // exceptions end in the handler below.
        return Android::Create("android.os.StatFs", {path})->Call("getAvailableBytes").Cast<std::int64_t>() /
               BytesPerMiB;
    } catch (const std::exception& error) {
        Framework::Log::Error("Android storage check failed: {0}", error);
        return 0;
    }
}

}  // namespace GameLogic
