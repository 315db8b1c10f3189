/*
 * Exercises the setting manager with the default helper, which keeps its values in the engine's
 * preference store under keys such as "UserInfo.LoginResult". The tests write through one side and
 * read through the other, so they pin down the key format, the reach of a removal and the result
 * of a save.
 */
#include "engine_framework/setting/DefaultSettingHelper.h"

#include "base/Files.h"
#include "engine_framework/utility/DefaultJsonHelper.h"
#include "framework/setting/ISettingManager.h"
#include "support/EngineScope.h"
#include "support/FrameworkScope.h"

namespace Tests {
namespace {

struct Account {
    int id = 0;
};
BOOST_DESCRIBE_STRUCT(Account, (), (id))

class DefaultSettingHelperTest : public testing::Test {
protected:
    DefaultSettingHelperTest() {
        // Objects are stored as JSON text, so the helper is set before a test reads or writes an
        // Account.
        Framework::Utility::Json::SetJsonHelper(std::make_shared<EngineFramework::DefaultJsonHelper>());
        settings->CreateSetting("UserInfo", std::make_shared<EngineFramework::DefaultSettingHelper>());
    }

    EngineScope engine;
    FrameworkScope framework;
    std::shared_ptr<Framework::Setting::ISettingManager> settings =
        Framework::FrameworkManager::CreateManager<Framework::Setting::ISettingManager>();
};

TEST_F(DefaultSettingHelperTest, AnObjectLastsBetweenRunsUntilItIsBlankedInTheStore) {
    EXPECT_EQ(settings->GetObject<Account>("UserInfo", "LoginResult", Account{1})->id, 1);
    settings->SetObject("UserInfo", "LoginResult", Account{7});
    engine.Restart();
    EXPECT_EQ(settings->GetObject<Account>("UserInfo", "LoginResult").value().id, 7);
    // The default stands in for a missing key only: once the stored text is overwritten here, the
    // result is empty, not Account{1}.
    Engine::Preferences::SetString("UserInfo.LoginResult", "");
    EXPECT_FALSE(settings->GetObject<Account>("UserInfo", "LoginResult", Account{1}));
}

TEST_F(DefaultSettingHelperTest, GroupsShareTheOneStore) {
    settings->CreateSetting("Audio", std::make_shared<EngineFramework::DefaultSettingHelper>());
    settings->SetString("Audio", "Volume", "0.5");
    settings->SetString("UserInfo", "Language", "22");
    Engine::Preferences::SetInt("PrivacyPolicyInited", 1);
    EXPECT_EQ(Engine::Preferences::GetString("Audio.Volume"), "0.5");
    // Removing a key that was never set still counts as success.
    EXPECT_TRUE(settings->RemoveSetting("Audio", "Never"));

    // Clearing one group empties the whole store, including another group's key and one set
    // directly by the engine.
    settings->RemoveAllSettings("Audio");
    EXPECT_FALSE(settings->HasSetting("UserInfo", "Language"));
    EXPECT_FALSE(Engine::Preferences::Has("PrivacyPolicyInited"));
}

TEST_F(DefaultSettingHelperTest, SaveTellsWhetherTheStoreWasWritten) {
    settings->SetInt("UserInfo", "Language", 22);
    EXPECT_TRUE(settings->SaveAll());
    const auto folder = Engine::Application::DataPath();
    // A plain file now takes the place of the data folder, so nothing can be written beneath it
    // and the save has to report failure.
    std::filesystem::remove_all(folder);
    Base::WriteFileAtomically(folder, {});
    settings->SetInt("UserInfo", "Language", 10);
    EXPECT_FALSE(settings->SaveAll());
}

}  // namespace
}  // namespace Tests
