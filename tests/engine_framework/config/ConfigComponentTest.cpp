/*
 * Loads config tables through the config manager, first with the binary helper and then with the
 * JSON one. The same row type is built from either source, failed loads must not disturb later
 * ones, and the asset handles must all be back in their pool at the end.
 */
#include "engine_framework/config/ConfigComponent.h"

#include "engine_framework/asset/BundleAssetHandle.h"
#include "engine_framework/config/ConfigHelpers.h"
#include "support/ModuleScope.h"

namespace Tests {
namespace {

using namespace Framework::Config;

// Members are initialized in declaration order, so name has to stay before han to match the order
// of the bytes in the binary table.
struct Yaku {
    explicit Yaku(TableBuffer& buffer) : name(buffer.ReadString()), han(buffer.ReadInt()) {}
    explicit Yaku(const Base::JsonNode& node) : name(node["name"].AsText()), han(node["han"].AsInt64()) {}

    std::string name;
    std::int64_t han;
};

struct JsonOnly {
    explicit JsonOnly(const Base::JsonNode&) {}
};

class ConfigComponentTest : public testing::Test {
protected:
    // In Binary.bytes, 6 is the length of "riichi" and the final byte 2 is read as han 1.
    // Short.bytes announces six letters but holds three.
    ModuleScope scope{
        {{"tables/Binary.bytes", "\x06riichi\x02"},
         {"tables/Text.json", R"({"name": "pinfu", "han": 1})"},
         {"tables/Short.bytes", "\x06rii"},
         {"tables/Object.template", "{}"}},
        R"({"type": "EngineFramework.ConfigComponent", "mConfigHelperTypeName": "EngineFramework.BinConfigHelper"})"};
    std::shared_ptr<IConfigManager> configs = Framework::FrameworkManager::GetManager<IConfigManager>();
};

TEST_F(ConfigComponentTest, BuildsTablesFromBinaryAndFromJson) {
    ASSERT_TRUE(scope.Await(configs->LoadConfigAsync<Yaku>("Binary")));
    EXPECT_EQ(configs->GetConfig<Yaku>("Binary")->name, "riichi");
    EXPECT_EQ(configs->GetConfig<Yaku>("Binary")->han, 1);

    configs->SetConfigHelper(std::make_shared<EngineFramework::JsonConfigHelper>());
    EXPECT_EQ(configs->LoadConfig<Yaku>("Text")->Data().As<Yaku>()->name, "pinfu");
}

TEST_F(ConfigComponentTest, ABadTableFailsItsOwnLoadAndItsAssetIsReleased) {
    for (const auto* name : {"Short", "Object", "Missing"}) {
        const auto handle = configs->LoadConfigAsync<Yaku>("Ravelund", name);
        // A failed load still completes, so waiting succeeds and the failure shows in Error and in
        // the null Data.
        ASSERT_TRUE(scope.Await(handle));
        EXPECT_TRUE(!handle->Error().empty() && handle->Data().IsNull()) << name;
        EXPECT_ANY_THROW(configs->LoadConfig<Yaku>("Ravelund", name)) << name;
    }
    EXPECT_THAT(ErrorOf([&] { configs->LoadConfig<JsonOnly>("Binary"); }), HasSubstr("has no constructor"));
    EXPECT_EQ(configs->LoadConfig<Yaku>("Missing"), nullptr);
    EXPECT_FALSE(configs->LoadConfig<Yaku>("Binary")->Data().IsNull());

    const auto pools = Framework::ReferencePool::Pools();
    // at throws when no such pool exists, so the zero can't come from handles that were never
    // used.
    EXPECT_EQ(pools.at(Base::TypeOf<EngineFramework::BundleAssetHandle>())->UsingReferenceCount(), 0);
}

}  // namespace
}  // namespace Tests
