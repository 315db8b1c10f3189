/*
 * Puts the default JSON backend behind the static facade and converts one described struct in both
 * directions. Between them the inputs show which texts fill an object, which give an empty result
 * and which throw.
 */
#include "engine_framework/utility/DefaultJsonHelper.h"

#include "base/ScopeExit.h"
#include "framework/base/FrameworkException.h"
#include "support/Support.h"

namespace Tests {
namespace {

namespace Json = Framework::Utility::Json;

struct Seat {
    std::string name = "nobody";
    int score = 25000;
};
BOOST_DESCRIBE_STRUCT(Seat, (), (name, score))

TEST(DefaultJsonHelperTest, ServesTheJsonFacade) {
    // The facade's backend is global, so the guard clears it even if a conversion below throws.
    const Base::ScopeExit removeBackend([] { Json::SetJsonHelper(nullptr); });
    Json::SetJsonHelper(std::make_shared<EngineFramework::DefaultJsonHelper>());
    EXPECT_EQ(Json::ToJson(Seat{"東", 1}), R"({"name":"東","score":1})");

    // A null field keeps the member's default, and an unknown key is skipped.
    const auto seat = Json::ToObject<Seat>(R"({"name": null, "score": 7, "unknown": []})").value();
    EXPECT_EQ(seat.name, "nobody");
    EXPECT_EQ(seat.score, 7);

    // Text without a value gives an empty result; malformed or mistyped text throws instead.
    for (const auto* nothing : {"", " \n", "null"}) EXPECT_FALSE(Json::ToObject<Seat>(nothing));
    for (const auto* broken : {"{", "[]", R"({"score": "high"})"}) {
        EXPECT_THROW(Json::ToObject<Seat>(broken), Framework::FrameworkException) << broken;
    }
}

}  // namespace
}  // namespace Tests
