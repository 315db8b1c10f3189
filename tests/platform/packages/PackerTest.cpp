/*
 * Checks the packer through its functions and once through its command-line program. Most tests
 * lay out a source folder with PackedContent, publish it, and then inspect the manifest, a bundle
 * or the bytes of the output folder. Whole folders are compared with FilesIn, which works because
 * equal sources, options and keys must give equal bytes.
 */
#include "pack/Packer.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "platform/packages/Bundle.h"
#include "support/PackedContent.h"

namespace Tests {
namespace {

namespace fs = std::filesystem;
using namespace Platform::Packages;

std::map<std::string, Base::Bytes> FilesIn(const fs::path& folder) {
    std::map<std::string, Base::Bytes> files;
    // The keys are bare file names, so folders in different places compare equal. The folder must
    // hold files only, as each entry is read.
    for (const auto& entry : fs::directory_iterator(folder)) files[entry.path().filename()] = Base::ReadFile(entry);
    return files;
}

TEST(Packer, KeepsThePrivateKeyPrivateAndNeverReplacesIt) {
    const TempFolder folder;
    Packer::GenerateKeys(folder / "keys");
    const auto keys = FilesIn(folder / "keys");
    EXPECT_EQ(fs::status(folder / "keys/private.pem").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Platform::Crypto::PrivateKey::FromPem(Base::AsText(keys.at("private.pem"))).Public().ToPem(),
              Base::AsText(keys.at("public.pem")));

    // A second run into the same folder has to fail and leave both key files byte for byte as they
    // were.
    EXPECT_ANY_THROW(Packer::GenerateKeys(folder / "keys"));
    EXPECT_EQ(FilesIn(folder / "keys"), keys);
}

TEST(Packer, GivesTheSameBytesHoweverTheSourcesAreSplit) {
    // The hidden a/.git/x here and Stray.txt below, which lies in no bundle's folder, must leave
    // no trace in the output, or the two results would differ.
    PackedContent whole({{"a/One.txt", "1"}, {"a/deep/Two.txt", "2"}, {"b/Three.txt", "3"}, {"a/.git/x", "x"}});
    PackedContent first(SourceFiles{{"a/One.txt", "1"}});
    const PackedContent second({{"b/Three.txt", "3"}, {"a/deep/Two.txt", "2"}, {"Stray.txt", ""}});
    // The sources are listed with the second one first, so their order must not matter either.
    first.options.sources = {second.SourceFolder(), first.SourceFolder()};
    // The output is signed, so equal bytes need the same key.
    first.key = whole.key;

    EXPECT_EQ(whole.Publish("1").bundles.size(), 2u);
    first.Publish("1");
    EXPECT_EQ(FilesIn(first.ServerFolder()), FilesIn(whole.ServerFolder()));
}

TEST(Packer, TagsTakeInWhatTheirAssetsReferTo) {
    // Root and Middle refer to each other, so following references has to stop at assets already
    // visited. The folder "a" has no .tags, and the test finds it under "base".
    const PackedContent content({{"a/Root.template", R"({"x": ["asset:Middle#part"]})"},
                                 {"b/Middle.template", R"({"x": "asset:c/Leaf.txt", "y": "asset:Root"})"},
                                 {"b/Unused.template", R"({"x": "asset:Far"})"},
                                 {"b/.tags", "one, two\n"},
                                 {"c/Leaf.txt", "\"asset:Far"},
                                 {"c/.tags", "leaves"},
                                 {"d/Far.txt", ""},
                                 {"d/.tags", "far"}});
    const auto manifest = content.Publish("1");
    // From Root the path runs to Middle in "b" and on to Leaf in "c". Unused is not reached from
    // Root, and the text in Leaf.txt is not followed as a reference, so "d" stays out.
    EXPECT_THAT(manifest.BundlesTagged(Trace{"base"}), ElementsAre(0, 1, 2));
    // All assets of "b" count here: Middle brings in "a" and "c", and Unused brings in "d".
    EXPECT_THAT(manifest.BundlesTagged(Trace{"two"}), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(manifest.BundlesTagged(Trace{"leaves", "unknown"}), ElementsAre(2));
    EXPECT_THAT(manifest.BundlesTagged(Trace{}), IsEmpty());
}

TEST(Packer, ConvertsATextTable) {
    PackedContent content(SourceFiles{{"a/Words.texts.json", R"({"k": "v"})"}});
    const auto record = content.Publish("1").bundles.at(0);
    const auto bundle = Bundle::LoadFromFile(content.ServerFolder() / record.FileName(), record.dataCrc);
    // Each string is a length in four bytes, lowest first, and then its text: 4 + 1 for "k" and 4
    // + 1 for "v" make 10. The length is given because the literal contains zero bytes, which
    // would end it early.
    EXPECT_EQ(Base::AsText(bundle->Read("a/Words.bytes")), std::string_view("\1\0\0\0k\1\0\0\0v", 10));
}

TEST(Packer, TheProgramTakesItsOptionsAndReportsFailure) {
    PackedContent content({{"a/One.txt", "1"}, {"b/Two.txt", "2"}, {"b/.tags", "later"}});
    const TempFolder folder;
    const auto run = [&](const std::string& arguments) {
        // Changing into the temporary folder makes the relative paths in the arguments land there.
        const auto command = Base::Format("cd '{0}' && '{1}' {2} >log 2>&1", folder.Path(), PACK_PROGRAM, arguments);
        return std::system(command.c_str());
    };
    const auto build = Base::Format(
        "build --source '{0}' --version 1 --key private.pem --out out --package Extra "
        "--layout scrambled --builtin content --builtin-tag later",
        content.SourceFolder());
    ASSERT_EQ(run("keygen --out ."), 0);
    // The scrambled layout needs a key, so the same command fails without one and works with it.
    EXPECT_NE(run(build), 0);
    ASSERT_EQ(run(build + " --scramble-key 90"), 0);

    // The same sources are now packed inside the test with the key file that the program made.
    // Equal bytes show that every option reached the packer.
    content.key = Platform::Crypto::PrivateKey::FromPem(Base::ReadTextFile(folder / "private.pem"));
    content.options.packageName = "Extra";
    content.options.layout = Layout::Scrambled;
    content.options.builtinTags = {"later"};
    content.BuildIn("1");
    EXPECT_EQ(FilesIn(folder / "out"), FilesIn(content.ServerFolder()));
    EXPECT_EQ(FilesIn(folder / "content/bundle/Extra"), FilesIn(content.ContentFolder() / "bundle/Extra"));
}

TEST(Packer, PublishesNothingFromBadInput) {
    PackedContent content({{"a/Same.txt", ""}, {"b/Same.txt", ""}});
    // This version would lead out of the output folder if it were used in a file name.
    EXPECT_THAT(ErrorOf([&] { content.Publish("../1"); }), HasSubstr("A version has"));

    // Two assets called Same are allowed until something refers to them by that short name.
    content.Write({{"a/User.template", R"(["asset:Same"])"}});
    EXPECT_THAT(ErrorOf([&] { content.Publish("1"); }), HasSubstr("fits several assets"));

    // Listing one folder twice gives every file twice. The unclear reference is still there, so
    // the error shows that sources are gathered before references are resolved.
    content.options.sources.push_back(content.SourceFolder());
    EXPECT_THAT(ErrorOf([&] { content.Publish("1"); }), HasSubstr("Two source files"));
    EXPECT_FALSE(fs::exists(content.ServerFolder() / "Ravelund.version"));
}

}  // namespace
}  // namespace Tests
