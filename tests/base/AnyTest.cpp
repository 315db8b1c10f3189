/*
 * Tests how Base::Any compares, hashes, casts and watches what it holds. Player joins two
 * unrelated bases, so one object can be put in and taken out through either of them.
 */
#include "base/Any.h"

#include <unordered_set>

#include "support/Support.h"

namespace Tests {
namespace {

using Base::Any;

struct INamed : virtual Base::Object {
    int id = 1;
};
struct IScored : virtual Base::Object {
    int score = 2;
};
struct Player final : INamed, IScored {};

TEST(AnyTest, ValuesAreEqualOnlyWithinTheirExactType) {
    // The three spellings of the text "1" collapse into one key. With 1, 1u, 1.0 and null that
    // makes five.
    const std::unordered_set<Any> keys{1, 1u, 1.0, "1", std::string("1"), std::string_view("1"), nullptr};
    EXPECT_EQ(keys.size(), 5u);
    EXPECT_TRUE(Any(static_cast<const char*>(nullptr)).IsNull());
    EXPECT_EQ(Any("east").Cast<std::string>(), "east");
    EXPECT_EQ(ErrorOf<Base::CastError>([] { Any(1).Cast<float>(); }), "Can not cast 'int' to 'float'.");
    EXPECT_THROW(Any().Cast<int>(), Base::CastError);
    EXPECT_EQ(Any().Cast<std::shared_ptr<Player>>(), nullptr);
}

TEST(AnyTest, AnObjectIsTheSameThroughEachOfItsBases) {
    const auto player = std::make_shared<Player>();
    const Any asNamed = std::shared_ptr<INamed>(player);
    // The two pointers hold different addresses, since each base is a subobject of its own.
    const Any asScored = static_cast<IScored*>(player.get());
    EXPECT_EQ(asNamed, asScored);
    EXPECT_EQ(asNamed.Hash(), asScored.Hash());
    EXPECT_EQ(asNamed.Cast<IScored*>()->score, 2);
    EXPECT_EQ(asScored.Share<Player>(), player);
    EXPECT_EQ(asNamed.ToString(), "Tests.Player");
    // A plain INamed has no IScored part, so the cast across must fail.
    EXPECT_THROW(Any(std::make_shared<INamed>()).Cast<Base::Ref<IScored>>(), Base::CastError);
}

TEST(AnyTest, AWatchedObjectReadsAsNullOnceGoneButCanStillBeErased) {
    auto player = std::make_shared<Player>();
    const Any watched = player.get();
    std::unordered_set<Any> keys{watched};
    player.reset();
    EXPECT_TRUE(watched.IsNull());
    EXPECT_EQ(watched.As<Player>(), nullptr);
    // The key is found after its object is gone, so its hash must not change with the object's
    // death.
    EXPECT_EQ(keys.erase(watched), 1u);
}

}  // namespace
}  // namespace Tests
