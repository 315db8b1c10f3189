/*
 * Checks digests, signatures and sealed data by what goes in and what comes out. The digests are
 * held against known values. For signatures and seals, the tests make fresh keys, confirm that the
 * intact data passes, and then change one thing at a time to see it refused. A refusal shows as a
 * plain result, while an unusable key raises an exception.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Random.h"
#include "platform/crypto/Sealing.h"
#include "platform/crypto/Signature.h"

namespace Tests {
namespace {

using namespace Platform::Crypto;
using Base::AsBytes;

TEST(Digest, GivesThePublishedValuesWholeAndInPieces) {
    EXPECT_EQ(Base::ToHex(Md5Of(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Base::ToHex(Sha256Of(AsBytes("abc"))),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

    Sha256 hash;
    hash.Update(AsBytes("a"));
    hash.Update(AsBytes("bc"));
    EXPECT_EQ(hash.Finish(), Sha256Of(AsBytes("abc")));
    // Finishing also starts the hash afresh, so a second call gives the digest of no data at all.
    EXPECT_EQ(hash.Finish(), Sha256Of({}));
}

TEST(Signature, HoldsOnlyForItsMessageAndKey) {
    const auto key = PrivateKey::Generate();
    // Both keys go through PEM before use, so the text form has to keep everything that signing
    // and checking need.
    const auto signature = PrivateKey::FromPem(key.ToPem()).Sign(AsBytes("message"));
    const auto checker = PublicKey::FromPem(key.Public().ToPem());

    EXPECT_TRUE(checker.Verify(AsBytes("message"), signature));
    EXPECT_FALSE(checker.Verify(AsBytes("massage"), signature));
    // An empty signature is a failed check and not an exception.
    EXPECT_FALSE(checker.Verify(AsBytes("message"), {}));
    EXPECT_FALSE(PrivateKey::Generate().Public().Verify(AsBytes("message"), signature));
    EXPECT_THROW(PublicKey::FromPem(""), Base::FormatError);
    EXPECT_THROW(PrivateKey::FromPem(checker.ToPem()), Base::FormatError);
}

TEST(Sealing, OpensOnlyWhatIsIntact) {
    const auto key = RandomBytes(SealingKeySize);
    const auto place = AsBytes("token");
    const auto sealed = Seal(key, AsBytes("secret"), place);

    EXPECT_EQ(Unseal(key, sealed, place), Base::ToBytes("secret"));
    // An empty content opens to an empty value, which must stay distinct from the missing value of
    // a failure.
    EXPECT_EQ(Unseal(key, Seal(key, {}, {}), {}), Base::Bytes());
    // Sealing the same content twice gives different bytes, so sealed data can not be compared to
    // find equal contents.
    EXPECT_NE(Seal(key, AsBytes("secret"), place), sealed);
    // The place is not returned on opening but is bound to the seal, so the same one has to be
    // given again.
    EXPECT_FALSE(Unseal(key, sealed, AsBytes("other")));
    EXPECT_FALSE(Unseal(RandomBytes(SealingKeySize), sealed, place));
    // Flips one bit in each byte in turn and also tries each shorter length, from nothing up to
    // one byte less than the whole.
    for (std::size_t at = 0; at < sealed.size(); ++at) {
        auto damaged = sealed;
        damaged[at] ^= 1;
        EXPECT_FALSE(Unseal(key, damaged, place)) << at;
        EXPECT_FALSE(Unseal(key, Base::ByteSpan(sealed).first(at), place)) << at;
    }
    EXPECT_THROW(Seal(AsBytes("short"), {}, {}), std::invalid_argument);
}

}  // namespace
}  // namespace Tests
