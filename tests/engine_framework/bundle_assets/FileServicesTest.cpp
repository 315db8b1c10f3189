/*
 * Reads a scrambled file through BundleStream and asks GameQueryServices about the entries of a
 * JSON file list. Both tests put real files on disk first, so the expected answers follow from the
 * bytes written there.
 */
#include "engine_framework/asset/FileServices.h"

#include "base/ScopeExit.h"
#include "engine_framework/RegisterTypes.h"
#include "engine_framework/asset/BundleStream.h"
#include "support/EngineScope.h"
#include "support/PackedContent.h"

namespace Tests {
namespace {

using namespace EngineFramework;

TEST(BundleStream, UnscramblesExactlyWhatItDelivers) {
    const PackedContent content;
    const TempFolder folder;
    const std::uint8_t key = content.options.scrambleKey;
    BundleStream stream(folder.Write("file", std::string(3, static_cast<char>(key ^ 7))));

    Base::Bytes buffer(6, 1);
    // Five bytes are asked for but three exist, so indexes 1 to 3 become (key ^ 7) ^ key = 7.
    // Unscrambling all five would also touch index 4.
    EXPECT_EQ(stream.Read(buffer, 1, 5), 3u);
    EXPECT_EQ(stream.Read(buffer, 0, 6), 0u);
    EXPECT_THAT(buffer, ElementsAre(1, 7, 7, 7, 1, 1));
    EXPECT_THROW(stream.Read(buffer, 2, 5), std::out_of_range);
}

TEST(GameQueryServices, AnswersFromTheListAsFarAsItIsSound) {
    const TempFolder folder;
    // The repeated "one" ends the usable part: its first CRC, 00ab, stays valid, and "two" behind
    // it is not found.
    folder.Write("BuildinFileManifest.filelist", R"({"BuildinFiles": [
        {"PackageName": "A", "FileName": "one", "FileCRC32": "00ab"},
        {"PackageName": "A", "FileName": "one", "FileCRC32": "0000"},
        {"PackageName": "A", "FileName": "two", "FileCRC32": "0000"}]})");
    RegisterTypes();
    const EngineScope engine({.contentPaths = {folder.Path()}});
    GameQueryServices services;

    EXPECT_THROW(services.Query("A", "one", ""), std::invalid_argument);
    EXPECT_TRUE(services.Query("A", "one", "other"));
    EXPECT_FALSE(services.Query("A", "two", "0000"));
    EXPECT_FALSE(services.Query("B", "one", "00ab"));

    GameQueryServices::CompareFileCRC = true;
    // The flag is static, so without this reset it would stay on for later tests.
    const Base::ScopeExit restore([] { GameQueryServices::CompareFileCRC = false; });
    EXPECT_TRUE(services.Query("A", "one", "00ab"));
    EXPECT_FALSE(services.Query("A", "one", "00AB"));
}

}  // namespace
}  // namespace Tests
