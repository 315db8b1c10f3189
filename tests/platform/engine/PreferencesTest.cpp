/*
 * Runs the preference store against a real folder and looks at both the values it returns and the
 * files it leaves. Values reach preferences.json at the end of a frame, on a pause or through
 * Save, and an engine restart proves that they come back from disk. The secret sits sealed in that
 * file and needs preferences.key to be read again.
 */
#include "platform/engine/Preferences.h"

#include <csignal>

#include <sys/resource.h>

#include "base/Files.h"
#include "support/EngineScope.h"

namespace Tests {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

class PreferencesTest : public testing::Test {
protected:
    // Declared before the engine, which gets its path, and so destroyed after it.
    TempFolder data;
    EngineScope engine{{.dataPath = data.Path()}};
    fs::path file = data / "preferences.json";
};

TEST_F(PreferencesTest, ValuesAreWrittenAtTheEndOfTheFrameAndSecretsAreSealed) {
    Preferences::SetInt("Consent", 1);
    Preferences::SetString("UserInfo.LoginResult", "token-123");
    const auto deviceId = Application::DeviceId();
    engine.RunFrame();
    EXPECT_THAT(Base::ReadTextFile(file), testing::AllOf(HasSubstr("Consent"), testing::Not(HasSubstr("token-123"))));
    for (const auto& path : {file, data / "preferences.key"}) {
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }

    engine.Restart();
    EXPECT_EQ(Preferences::GetString("UserInfo.LoginResult"), "token-123");
    // A number read as a text gives the fallback and is not converted.
    EXPECT_EQ(Preferences::GetString("Consent", "other kind"), "other kind");
    EXPECT_EQ(Application::DeviceId(), deviceId);

    // With another key the sealed value counts as absent, while the number beside it still reads.
    data.Write("preferences.key", std::string(32, 'x'));
    engine.Restart();
    EXPECT_FALSE(Preferences::Has("UserInfo.LoginResult"));
    EXPECT_EQ(Preferences::GetInt("Consent"), 1);
}

TEST_F(PreferencesTest, PausingWritesAtOnceAndSealsASecretFoundInTheClear) {
    data.Write("preferences.json", R"({"UserInfo.LoginResult": "token-123", "Consent": 1})");
    engine.Restart();
    EXPECT_EQ(Preferences::GetString("UserInfo.LoginResult"), "token-123");

    // No value was set since the restart, yet the pause has to rewrite the file to seal the
    // secret.
    Application::SetPaused(true);
    EXPECT_THAT(Base::ReadTextFile(file), testing::AllOf(HasSubstr("Consent"), testing::Not(HasSubstr("token-123"))));
    Application::SetPaused(false);
    Preferences::SetInt("Consent", 2);
    Application::SetPaused(true);
    EXPECT_EQ(Base::JsonNode::Parse(Base::ReadTextFile(file))["Consent"].AsInt64(), 2);
    engine.Restart();
    EXPECT_EQ(Preferences::GetString("UserInfo.LoginResult"), "token-123");
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    data.Write("preferences.json", R"({"Consent": 1, "Lang)");
    engine.Restart();
    EXPECT_FALSE(Preferences::Has("Consent"));
    EXPECT_TRUE(fs::exists(data / "preferences.json.damaged"));
    EXPECT_THAT(engine.TakeConsole(), ElementsAre(testing::StartsWith("Warning: The preferences were damaged")));
}

TEST_F(PreferencesTest, AFullDiskLeavesTheOldFileWhole) {
    Preferences::SetInt("Consent", 1);
    ASSERT_TRUE(Preferences::Save());
    const auto before = Base::ReadTextFile(file);

    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // Only the soft limit drops, since an unprivileged process can't raise a lowered hard limit
    // again.
    const rlimit tight{100, original.rlim_max};
    // Exceeding the limit raises SIGXFSZ, which would end the process; with the signal ignored,
    // the write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Preferences::SetString("Long", std::string(1000, 'x'));
    const bool isSaved = Preferences::Save();
    // Further frames with the unsaved value must not add a second line to the console.
    engine.RunFrames(3);
    setrlimit(RLIMIT_FSIZE, &original);

    EXPECT_FALSE(isSaved);
    EXPECT_EQ(engine.TakeConsole().size(), 1u);
    EXPECT_EQ(Base::ReadTextFile(file), before);
    // The value that could not be saved stayed in memory and reaches the disk during the restart,
    // now that the limit is back.
    engine.Restart();
    EXPECT_TRUE(Preferences::Has("Long"));
}

}  // namespace
}  // namespace Tests
