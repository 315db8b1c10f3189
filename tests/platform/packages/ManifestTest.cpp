/*
 * Feeds Manifest::Parse and the Bundle constructor damaged copies of data that was just written,
 * and expects either Base::FormatError or a result that is still usable.
 */
#include "platform/packages/Manifest.h"

#include "platform/packages/Bundle.h"
#include "support/Support.h"

namespace Tests {
namespace {

using namespace Platform::Packages;

// There is one bundle, so 0 is the only bundle index that a parsed copy may give.
const Manifest Sample{"Name", "1", {{"a", {"base"}, 10}}, {{"a/One", 0, {1}}, {"a/Two", 0}}};

TEST(Manifest, IsRefusedWhenCutOrPadded) {
    auto body = Sample.Write();
    EXPECT_EQ(Manifest::Parse(body), Sample);
    for (std::size_t size = 0; size < body.size(); ++size) {
        EXPECT_THROW(Manifest::Parse(Base::ByteSpan(body).first(size)), Base::FormatError) << size;
    }
    body.push_back(0);
    EXPECT_THROW(Manifest::Parse(body), Base::FormatError);
}

TEST(Manifest, NoChangedByteGivesAnIndexOutOfRange) {
    const auto body = Sample.Write();
    for (std::size_t at = 0; at < body.size(); ++at) {
        auto changed = body;
        // 0xFF in a count or an index would point far past the tables, so Parse must refuse it.
        // Where Parse accepts the byte, both names and the bundle index must have come through
        // unchanged.
        changed[at] = 0xFF;
        try {
            const auto manifest = Manifest::Parse(changed);
            EXPECT_THAT(manifest.BundlesTagged(std::nullopt), ElementsAre(0)) << at;
            EXPECT_EQ(manifest.packageName + manifest.version, "Name1") << at;
        } catch (const Base::FormatError&) {
        }
    }
}

TEST(Bundle, IsRefusedWhenCut) {
    auto data = Bundle::Write({{"a/Empty", {}}, {"a/Text", Base::ToBytes("text")}});
    EXPECT_EQ(Base::AsText(Bundle(data).Read("a/Text")), "text");
    EXPECT_THROW(Bundle(data).Read("a/Other"), Base::FormatError);
    // The byte goes before the check, so the first size tried is one short of the whole and the
    // last is 0.
    while (!data.empty()) {
        data.pop_back();
        EXPECT_THROW(Bundle{data}, Base::FormatError) << data.size();
    }
}

}  // namespace
}  // namespace Tests
