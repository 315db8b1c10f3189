/*
 * Runs the setting manager on a store kept in memory, so a test can look at the raw text behind
 * each key and make loading and saving fail at will. Typed values enter through the manager or a
 * group, become text, and reach the store under the group's name, a dot and the key.
 */
#include <limits>

#include "framework/setting/ISettingManager.h"
#include "support/FrameworkScope.h"

namespace Tests {
namespace {

using namespace Framework;
using namespace Framework::Setting;
using testing::Pair;

struct MemoryStore final : ISettingHelper {
    std::optional<std::map<std::string, std::string>> AllSettings() const override { return values; }
    bool HasSetting(const std::string& key) const override { return values.contains(key); }
    // Throws std::out_of_range for an absent key instead of returning an empty text.
    std::string GetSetting(const std::string& key) const override { return values.at(key); }
    void AddSetting(const std::string& key, const std::string& value) override { values[key] = value; }
    bool RemoveSetting(const std::string& key) override { return values.erase(key) > 0; }
    void RemoveAllSettings() override { values.clear(); }
    bool Load() override { return works; }
    // Counts the attempt even when it fails, so a test can see that the store was reached.
    bool Save() override { return ++saves, works; }

    std::map<std::string, std::string> values;
    bool works = true;
    int saves = 0;
};

class SettingManagerTest : public testing::Test {
protected:
    FrameworkScope framework;
    std::shared_ptr<ISettingManager> settings = FrameworkManager::CreateManager<ISettingManager>();
    std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
    // Has to stay the last member, since its initializer uses both settings and store.
    std::shared_ptr<ISetting> group = settings->CreateSetting("G", store);
};

TEST_F(SettingManagerTest, ValuesAreTextsUnderGroupDotKey) {
    settings->SetBool("G", "b", true);
    settings->SetFloat("G", "f", 0.1f);
    settings->SetInt("G", "i", -22);
    // Neither an empty key nor an unknown group reaches the store: the map below holds just the
    // three valid entries.
    settings->SetString("G", "", "ignored");
    settings->SetString("Missing", "s", "ignored");
    EXPECT_THAT(store->values, ElementsAre(Pair("G.b", "true"), Pair("G.f", "0.1"), Pair("G.i", "-22")));
    EXPECT_TRUE(settings->GetBool("G", "b"));
    EXPECT_EQ(settings->GetInt("G", "i"), -22);

    // Each value has to come back exactly equal from its text, including a third, which has no
    // finite decimal form, and infinity.
    for (const float value :
         {1.0f / 3, 1e-30f, std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity()}) {
        group->SetFloat("f", value);
        EXPECT_EQ(group->GetFloat("f"), value);
    }
}

TEST_F(SettingManagerTest, DefaultsAreForWhatIsAbsentNotForWhatIsMalformed) {
    // "G." is the key that an empty name leads to. HasSetting() finds it, but GetInt() with an
    // empty name still returns the default.
    store->values = {{"G.", "1"}, {"G.word", "True"}, {"G.huge", "2147483648"}};
    EXPECT_EQ(settings->GetInt("G", "", 5), 5);
    EXPECT_EQ(settings->GetInt("G", "absent", 5), 5);
    EXPECT_EQ(settings->GetString("Missing", "word", "default"), "default");
    EXPECT_TRUE(settings->HasSetting("G", ""));
    // The text "True" is present, so the default of true is not used; it differs from "true" in
    // case and reads as false.
    EXPECT_FALSE(settings->GetBool("G", "word", true));
    EXPECT_THROW(settings->GetFloat("G", "word"), Base::FormatError);
    // One more than the largest 32-bit int, 2147483647, so the text is refused rather than wrapped
    // round.
    EXPECT_THROW(settings->GetInt("G", "huge"), Base::FormatError);
}

TEST_F(SettingManagerTest, OneFailingGroupFailsTheWholeButStopsNoOther) {
    const auto other = std::make_shared<MemoryStore>();
    // The name is taken, so the existing group comes back and keeps its store. The other store
    // then serves H alone.
    EXPECT_EQ(settings->CreateSetting("G", other), group);
    settings->CreateSetting("H", other);
    EXPECT_TRUE(settings->LoadAll());
    store->works = false;
    EXPECT_FALSE(settings->LoadAll());
    EXPECT_FALSE(settings->SaveAll());
    // G's failure makes the whole result false, yet H was still saved, once.
    EXPECT_EQ(other->saves, 1);
    EXPECT_FALSE(settings->Save("Missing"));
}

}  // namespace
}  // namespace Tests
