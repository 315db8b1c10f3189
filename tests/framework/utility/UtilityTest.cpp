/*
 * Covers four separate helpers: JSON conversion through a replaceable backend, class lookup by
 * name, byte order in buffers, and decompression. The JSON backend is global state, so its test
 * removes the backend before it starts and again when it ends.
 */
#include "base/ScopeExit.h"
#include "framework/utility/Assembly.h"
#include "framework/utility/Buffer.h"
#include "framework/utility/Json.h"
#include "support/FrameworkScope.h"

namespace Tests {
namespace {

using namespace Framework;
using namespace Framework::Utility;

// Fails with the framework's own exception in one direction and a foreign one in the other, so a
// single backend shows both that the first passes unchanged and that the second is wrapped.
struct FailingJson final : Json::IJsonHelper {
    std::string ToJson(const Base::Any&) override { throw FrameworkException("own"); }
    Base::Any ToObject(Base::Type, std::string_view) override { throw std::runtime_error("foreign"); }
};

TEST(UtilityTest, OnlyAForeignErrorOfTheJsonBackendIsWrapped) {
    Json::SetJsonHelper(nullptr);
    // Runs on each way out of the test, including an exception, so later tests do not meet the
    // failing backend.
    const Base::ScopeExit removeBackend([] { Json::SetJsonHelper(nullptr); });
    EXPECT_EQ(ErrorOf([] { Json::ToObject(nullptr, "{}"); }), "JSON helper is invalid.");
    Json::SetJsonHelper(std::make_shared<FailingJson>());
    // The null type is refused before the backend is asked; otherwise the error would mention
    // "foreign".
    EXPECT_EQ(ErrorOf([] { Json::ToObject(nullptr, "{}"); }), "Object type is invalid.");
    EXPECT_EQ(ErrorOf([] { Json::ToJson(1); }), "own");
    try {
        Json::ToObject<int>("1");
        ADD_FAILURE();
    } catch (const FrameworkException& error) {
        EXPECT_STREQ(error.what(), "Can not convert to object with exception 'std.runtime_error: foreign'.");
        // The original exception stays reachable inside the wrapper, with its own type.
        EXPECT_THROW(std::rethrow_exception(error.InnerException()), std::runtime_error);
    }
}

TEST(UtilityTest, ClassesAreFoundByTheirExactName) {
    FrameworkScope framework;
    const auto type = Assembly::GetType("Framework.TimerManager");
    EXPECT_THAT(Assembly::GetTypes(), testing::Contains(type));
    EXPECT_EQ(Assembly::GetType("Framework.TimerManager, Framework"), type);
    // A lookup yields null for a wrong assembly, different case, a missing namespace or a lone
    // comma. An empty name throws instead.
    for (const auto* name : {"Framework.TimerManager, Other", "framework.timermanager", "TimerManager", ","}) {
        EXPECT_FALSE(Assembly::GetType(name)) << name;
    }
    EXPECT_EQ(ErrorOf([] { Assembly::GetType(""); }), "Type name is invalid.");
}

TEST(UtilityTest, BuffersKeepTheirByteOrders) {
    Base::ByteWriter writer;
    // Just the low 16 bits are written, so AB is dropped. The high byte goes first, giving 12 34.
    Buffer::WriteUInt16(writer, 0xAB1234);
    Buffer::WriteUInt32(writer, 0xF1020304);
    EXPECT_EQ(Base::ToHex(writer.Data()), "1234f1020304");
    Base::ByteReader reader(writer.Data());
    EXPECT_EQ(Buffer::ReadUInt16(reader), 0x1234u);
    EXPECT_EQ(Buffer::ReadUInt32(reader), 0xF1020304u);
    // The two reads have used up all six bytes.
    EXPECT_THROW(Buffer::ReadByte(reader), std::out_of_range);

    // Here the low byte goes first, the reverse of the writers above. The value has its highest
    // and lowest bits set, so a wrong order would show.
    const auto bytes = Buffer::CovertU64ToLEBytesArray(0x8000000000000001);
    EXPECT_EQ(Base::ToHex(bytes), "0100000000000080");
    EXPECT_EQ(Buffer::CovertBytesArrayToU64(bytes), 0x8000000000000001);
    EXPECT_THROW(Buffer::CovertBytesArrayToU64(Base::ByteSpan(bytes).first(7)), std::out_of_range);
}

TEST(UtilityTest, InflatesOnlyAWholeRawStream) {
    const auto packed = *Base::FromHex(
        "edc13101000000c2a0aceb5fc2cb1640010000000000000000000000000000000000000000000000000000000000000000000000000000"
        "37");
    EXPECT_EQ(Buffer::DecompressData(packed), Base::Bytes(40000, 'a'));
    // A stream that is two bytes short has to throw rather than return what was unpacked so far.
    EXPECT_THROW(Buffer::DecompressData(Base::ByteSpan(packed).first(packed.size() - 2)), Base::FormatError);
    EXPECT_THROW(Buffer::DecompressData(Base::Bytes{0xFF, 0xFF}), Base::FormatError);
}

}  // namespace
}  // namespace Tests
