/*
 * Tests localization from the bytes of a text table up to the components that show the texts. The
 * fixture installs a fake asset helper whose loads finish when the test says so, which lets
 * requests, withdrawals and language changes overlap in a chosen order. Settle then completes the
 * pending reads and ticks the framework, which announces a language change. The later tests
 * compare the texts, the number of announcements and the assets still held.
 */
#include "engine_framework/RegisterTypes.h"
#include "engine_framework/localization/DefaultLocalizationHelper.h"
#include "engine_framework/localization/LocalizationFile.h"
#include "engine_framework/localization/LocalizationImages.h"
#include "engine_framework/localization/LocalizationText.h"
#include "platform/packages/TextTable.h"
#include "support/CanvasScope.h"
#include "support/FakeAssetHelper.h"
#include "support/FrameworkScope.h"

namespace Tests {
namespace {

using namespace EngineFramework;
using namespace Framework::Localization;
using namespace std::string_view_literals;

/// The configs "Texts" and "Shop", whose key "k" gives the language's name and "n" adds a parameter to it.
class LocalizationTest : public testing::Test {
protected:
    LocalizationTest() {
        RegisterTypes();
        // Counts announced changes, not calls of SetCurrentLanguage; several calls can end in one
        // announcement.
        Framework::FrameworkManager::CreateManager<Framework::Event::IEventManager>()->Subscribe(
            LanguageChangeEventArgs::EventId(), [this](auto&, auto&) { ++changes; });
        localization->SetLocalizationHelper(std::make_shared<DefaultLocalizationHelper>());
        // For French, "k" gives "French" and "n" gives "French {0}". Both configs share one asset
        // per language, and no other language has files.
        for (const std::string language : {"English", "French", "Korean"}) {
            const auto json = R"({"k": ")" + language + R"(", "n": ")" + language + R"( {0}"})";
            assets->assets["Texts_" + language] = assets->assets["Shop_" + language] =
                std::make_shared<Engine::TextAsset>(Platform::Packages::ConvertTextTable(Base::AsBytes(json)));
        }
    }

    // Finishing a load can start another, for example when the language changed in the meantime,
    // so one round is not enough. The tick comes last because the change is announced there.
    void Settle() {
        for (int round = 0; round < 3; ++round) assets->FinishLoads();
        framework.Tick();
    }
    std::string Shop() const { return localization->GetStringByConfig("Main", "Shop", "k"); }

    // Declared first and so destroyed last, as the event callback writes to it through this.
    int changes = 0;
    CanvasScope canvas;
    FrameworkScope framework;
    std::shared_ptr<FakeAssetHelper> assets = FakeAssetHelper::Install();
    std::shared_ptr<ILocalizationManager> localization =
        Framework::FrameworkManager::CreateManager<ILocalizationManager>();
};

TEST_F(LocalizationTest, ReadsWhatAFileHasAndRefusesBadLengths) {
    // A text is a four-byte length, lowest byte first, followed by UTF-8 bytes. The sv suffix
    // keeps the zero bytes, which would end a plain C string. A repeated key keeps its first
    // value, a value length beyond the end takes what is left, and an invalid byte becomes U+FFFD.
    const std::pair<std::string_view, TextTable> readable[] = {
        {""sv, {}},
        {"\0\0\0\0\3\0\0\0東"sv, {{"", "東"}}},
        {"\1\0\0\0k\1\0\0\0x\1\0\0\0k\1\0\0\0y"sv, {{"k", "x"}}},
        {"\1\0\0\0k\xff\xff\xff\x7fxy"sv, {{"k", "xy"}}},
        {"\1\0\0\0k\2\0\0\0\xffx"sv, {{"k", "\uFFFDx"}}},
    };
    for (const auto& [file, table] : readable) EXPECT_EQ(ReadLocalizationFile(Base::AsBytes(file), "F"), table);
    EXPECT_THAT(framework.TakeLog(), ElementsAre("Error: key k has exist in file F."));

    // In turn: half a length, a key length of -1, a key length that runs past the end and leaves
    // nothing for the value's length, and a negative value length.
    for (const auto file : {"\1\0"sv, "\xff\xff\xff\xffk"sv, "\xff\xff\xff\x7fk"sv, "\1\0\0\0k\0\0\0\x80"sv}) {
        assets->assets["Bad"] = std::make_shared<Engine::TextAsset>(Base::ToBytes(file));
        DefaultLocalizationHelper helper;
        EXPECT_THROW(helper.LoadConfig("Main", "Bad"), Base::FormatError);
        // Starts with a value, so that nullopt proves the callback ran and reported the failure.
        std::optional<TextTable> table = TextTable();
        helper.LoadConfigAsync("Main", "Bad", [&](auto read) { table = read; });
        Settle();
        EXPECT_EQ(table, std::nullopt);
        EXPECT_THAT(canvas.TakeConsole(), ElementsAre(HasSubstr("'Bad' has a bad length")));
    }
    EXPECT_THAT(assets->Held(), IsEmpty());

    // The converter is stricter than the reader: it refuses a root that is no object, a value that
    // is no text, and a repeated key.
    for (const auto* json : {"[]", R"({"k": 1})", R"({"k": "a", "k": "b"})"}) {
        EXPECT_THROW(Platform::Packages::ConvertTextTable(Base::AsBytes(json)), Base::FormatError) << json;
    }
}

TEST_F(LocalizationTest, LooksTextsUpInTheDevicesLanguage) {
    // The language goes before the last dot, so the dot in the folder name is left alone.
    EXPECT_EQ(LocalizedAssetName("a.b/ui.bytes", Language::Japanese), "a.b/ui_Japanese.bytes");
    EXPECT_EQ(localization->GetString("k"), "");
    localization->LoadBasicConfig("Main", "Texts");
    // A second basic config is refused with a logged error, and the texts of the first stay in
    // use.
    localization->LoadBasicConfig("Main", "Shop");
    EXPECT_EQ(localization->GetString("n"), "English {0}");
    EXPECT_EQ(localization->GetString("n", "tea"), "English tea");
    // A key missing from a loaded config comes back as its own name, while a config that is not
    // loaded gives an empty text.
    EXPECT_EQ(localization->GetString("other"), "other");
    EXPECT_EQ(Shop(), "");
    EXPECT_THAT(framework.TakeLog(),
                ElementsAre("Error: PackageName or AssetName is invalid.", "Error: Has load basic localization config.",
                            HasSubstr("Key : other is not found,"), HasSubstr("AssetName : Shop , Key : k")));
}

TEST_F(LocalizationTest, RequestsShareOneReadAndCanBeWithdrawn) {
    Trace calls;
    // Kept in a variable because a withdrawal has to pass the same callback as the request.
    const Base::Action second = [&] { calls.push_back("second"); };
    localization->LoadConfigAsync("Main", "Shop", second);
    localization->UnLoadConfigAsync("Main", "Shop", second);
    Settle();
    EXPECT_EQ(Shop(), "");

    // Reads the text inside the callback, which shows that the table is in place before the
    // callbacks run.
    localization->LoadConfigAsync("Main", "Shop", [&] { calls.push_back(Shop()); });
    localization->LoadConfigAsync("Main", "Shop", second);
    localization->LoadBasicConfigAsync("Main", "Texts", nullptr);
    Settle();
    EXPECT_THAT(calls, ElementsAre("English", "second"));
    EXPECT_EQ(localization->GetString("k"), "English");
    // One read for the withdrawn request, one shared by the two later Shop requests, and one for
    // Texts.
    EXPECT_EQ(assets->loads.size(), 3);
}

TEST_F(LocalizationTest, AWithdrawalDuringALanguageChangeKeepsTheTexts) {
    localization->LoadBasicConfig("Main", "Texts");
    localization->LoadConfig("Main", "Shop");
    localization->SetCurrentLanguage(Language::French);
    Trace calls;
    const Base::Action shopReady = [&] { calls.push_back("shop"); };
    // Both tables are being read again in French at this point. Withdrawing drops the callback but
    // must not cancel that reading, or Shop would be left without its French text.
    localization->LoadConfigAsync("Main", "Shop", shopReady);
    localization->UnLoadConfigAsync("Main", "Shop", shopReady);
    localization->UnLoadConfigAsync("Main", "Texts", nullptr);
    Settle();
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(localization->GetString("k") + Shop(), "FrenchFrench");
}

TEST_F(LocalizationTest, EveryTableEndsInTheLanguageChosenLast) {
    localization->LoadBasicConfig("Main", "Texts");
    localization->LoadConfigAsync("Main", "Shop", nullptr);
    localization->SetCurrentLanguage(Language::French);
    localization->SetCurrentLanguage(Language::Korean);
    // Finishes one round of loads after two changes of language. Nothing may be announced yet,
    // since the Korean tables are still to come.
    assets->FinishLoads();
    framework.Tick();
    EXPECT_EQ(changes, 0);
    Settle();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(localization->GetString("k") + Shop(), "KoreanKorean");

    localization->SetCurrentLanguage(Language::German);
    Settle();
    localization->SetCurrentLanguage(Language::Unknown);
    // Unloading while the change is under way must stick: Shop then adds an empty text, and the
    // result is "English" alone.
    localization->UnLoadConfig("Main", "Shop");
    Settle();
    EXPECT_EQ(changes, 3) << "a language without files is announced too";
    EXPECT_EQ(localization->GetString("k") + Shop(), "English");
}

TEST_F(LocalizationTest, ComponentsFollowTheLanguage) {
    localization->LoadBasicConfig("Main", "Texts");
    localization->LoadConfig("Main", "Shop");
    for (const std::string name : {"Flag_English.png", "Flag_French.png"}) {
        assets->assets[name] = std::make_shared<Engine::Texture>(Engine::Bitmap(1, 1));
    }
    // The given fields are pasted after the type, so they begin with a comma unless they are
    // empty.
    const auto label = [&](const std::string& fields) {
        return canvas
            .Show(R"({"components": [{"type": "Engine.Text", "mContent": "plain"},
                                     {"type": "EngineFramework.LocalizationText")" +
                  fields + "}]}")
            ->GetComponent<Engine::Text>();
    };
    // The four labels get their text from a key in the JSON, from SetTextByConfig, from
    // ForceSetText, and from nowhere.
    const std::array labels{label(R"(, "Key": "n", "mParam1": "skipped")"), label(""), label(""), label("")};
    labels[1]->Owner().GetComponent<LocalizationText>()->SetTextByConfig("Main", "Shop", "n", "tea");
    // Leaves the shown text as it is for now; the key takes effect at the next language change,
    // when "plain" becomes "French".
    labels[2]->Owner().GetComponent<LocalizationText>()->ForceSetText("k");
    const auto texts = [&] {
        Trace contents;
        for (const auto& text : labels) contents.push_back(text->Content());
        return contents;
    };
    const auto flag = canvas.Show(R"({"components": [{"type": "Engine.RawImage"},
        {"type": "EngineFramework.LocalizationRawImage", "mAssetName": "Flag.png", "mAutoLoad": true}]})");
    EXPECT_THAT(texts(), ElementsAre("English {0}", "English tea", "plain", "plain"));
    EXPECT_THAT(assets->Held(), ElementsAre("Flag_English.png"));

    localization->SetCurrentLanguage(Language::French);
    Settle();
    EXPECT_THAT(texts(), ElementsAre("French {0}", "French tea", "French", "plain"));
    // The English image must be released once the French one has replaced it.
    EXPECT_THAT(assets->Held(), ElementsAre("Flag_French.png"));
    EXPECT_EQ(flag->GetComponent<Engine::RawImage>()->Texture(),
              assets->assets["Flag_French.png"].Share<Engine::Texture>());
}

}  // namespace
}  // namespace Tests
