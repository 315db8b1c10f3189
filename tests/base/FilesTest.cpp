/*
 * Tests that a file is replaced as a whole or not at all, and that only regular files are read.
 * The failures are real ones, caused through the kernel by a size limit, a pipe and a missing
 * path.
 */
#include "base/Files.h"

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

#include "support/Support.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;

TEST(FilesTest, APrivateFileStaysPrivateOverAStaleDraft) {
    const TempFolder folder;
    // A draft left under the writer's own draft name must neither block the write nor pass its
    // permissions on.
    folder.Write("keys/key.new", "left by a kill");
    Base::WriteFileAtomically(folder / "keys/key", Base::AsBytes("secret"), Base::FileAccess::OwnerOnly);
    EXPECT_EQ(Base::ReadTextFile(folder / "keys/key"), "secret");
    EXPECT_EQ(fs::status(folder / "keys/key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(fs::exists(folder / "keys/key.new"));
}

TEST(FilesTest, AFullDiskLeavesTheOldContentWhole) {
    const TempFolder folder;
    const auto file = folder.Write("save", "old");
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // With files limited to 8 bytes, writing 100 fails as it would on a full disk.
    const rlimit tight{8, usual.rlim_max};
    // By default SIGXFSZ ends the process; when it is ignored, the write returns an error instead.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const auto error = ErrorOf<std::system_error>([&] { Base::WriteFileAtomically(file, Base::Bytes(100)); });
    // The limit holds for the whole process, so it is lifted before anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(error, HasSubstr("Can not write"));
    EXPECT_EQ(Base::ReadTextFile(file), "old");
    EXPECT_FALSE(fs::exists(folder / "save.new"));
}

TEST(FilesTest, OnlyARegularFileIsRead) {
    const TempFolder folder;
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
    // Opening a pipe to read normally waits for a writer, so a reader that did not check the kind
    // of file could hang here.
    for (const auto& path : {folder / "missing", folder / "pipe", folder.Path()}) {
        EXPECT_THAT(ErrorOf<std::system_error>([&] { Base::ReadFile(path); }), HasSubstr(path.string()));
    }
    // One that reports no size, as the kernel's do, is read to its end.
    EXPECT_THAT(Base::ReadTextFile("/proc/self/status"), HasSubstr("\nThreads:"));
}

}  // namespace
}  // namespace Tests
