/*
 * Checks the text helpers: joining, replacing, shortening, cutting, splitting, parsing numbers and
 * hashing. Many inputs mix in Chinese characters, because positions and lengths count characters
 * while the strings are stored as UTF-8 bytes. The parsing and cutting helpers report some
 * failures only on the console, so those tests run inside an engine and compare its output.
 */
#include "quorvel/StringHelper.h"

#include "quorvel/KVP.h"
#include "support/EngineScope.h"

namespace Tests {
namespace {

using namespace Quorvel::StringHelper;

struct Reward : Quorvel::KVP<std::string, std::optional<int>> {};
BOOST_DESCRIBE_STRUCT(Reward, (Reward::KVP), ())
struct Labelled : Reward {
    std::string ToString() const override { return "label"; }
};
BOOST_DESCRIBE_STRUCT(Labelled, (Reward), ())

TEST(StringHelperTest, JoinsListsAndLoosePieces) {
    // Null adds nothing, and numbers and strings can be mixed.
    EXPECT_EQ(LinkText("v", 1, nullptr, std::string(".0")), "v1.0");
    EXPECT_EQ(LinkText(Trace{"a", "b"}), "ab");
    EXPECT_EQ(LinkText(std::vector<Base::Any>{1, nullptr, "b"}), "1b");
    // An empty piece still gets its separators.
    EXPECT_EQ(LinkTextWithSplitString(", ", "a", "", "b"), "a, , b");
    EXPECT_EQ(LinkTextWithSplitString(", ", Trace{}), "");
    EXPECT_EQ(LinkTextWithEndString(";", "a", "b"), "a;b;");
    EXPECT_EQ(GetBracketsText(3, 10), "(3/10)");
    // The missing value stays an empty optional and is written as nothing after the comma.
    EXPECT_EQ(Base::FromJson<Reward>(Base::JsonNode::Parse(R"({"k": "coin"})")).ToString(), "[coin, ]");
    const auto labelled = Base::FromJson<Labelled>(Base::JsonNode::Parse(R"({"k": "coin", "v": 3})"));
    EXPECT_EQ(ToString(labelled), "[coin, 3]") << "A record's own text does not change the pair's.";
}

TEST(StringHelperTest, RewritesCountingCharactersNotBytes) {
    // The range starts at character 1 and covers 2 characters. Both are doubled, and the first and
    // last stay as they were.
    EXPECT_EQ(Replace("東東東東", "東", "西西", 1, 2), "東西西西西東");
    EXPECT_THROW(Replace("東東", "東", "", 1, 2), std::out_of_range);
    EXPECT_THROW(Replace("a", "", "b", 0, 1), std::invalid_argument);
    // The marker becomes a line break in the format and in the inserted argument alike.
    EXPECT_EQ(FormatUIString("{0}#n", "a#nb"), "a\nb\n");
    EXPECT_EQ(TransformString("a&nb&rc"), "a\nb c");
    EXPECT_EQ(FilterSpaceStr(" 立\u3000直\t\n"), "立直");
    // With 3, USER keeps its first three letters and has the fourth lowered. Later words get a
    // capital, accented letters included, and the doubled underscore leaves no trace.
    EXPECT_EQ(UndleLineToPascalName(" USER__name_éa ", 3), "USErNameÉa");
    EXPECT_EQ(UndleLineToPascalName("_user", 3), "User");
    EXPECT_THROW(UndleLineToPascalName("id", 3), std::invalid_argument);
}

TEST(StringHelperTest, AbbreviatesByTheLengthOfTheText) {
    // The length of the text decides, minus sign included: up to five characters stay whole, six
    // to nine lose four digits, and ten lose eight. Digits are cut, not rounded, so -12345, six
    // characters long, becomes -1W.
    const std::pair<std::int64_t, const char*> cases[] = {
        {99999, "99999"}, {123456, "12W"}, {999999999, "99999W"}, {9876543210, "98Y"}, {-12345, "-1W"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(ShowMillionUnits(number), text);
}

TEST(StringHelperTest, CutsWithoutSplittingAMarker) {
    EngineScope engine;
    // Six characters would end just after the marker's sign, so the cut moves back before it. In
    // the next case the marker lies well inside and is kept.
    EXPECT_EQ(InterceptionCompleteText("一二三四#六七八", 0, 6), "一二三四");
    EXPECT_EQ(InterceptionCompleteText("一#三四五六七八", 0, 6), "一#三四五六");
    // The length is limited to what is left, and a lone sign at the end is dropped.
    EXPECT_EQ(InterceptionCompleteText("一二#", 1, 99), "二");
    EXPECT_THROW(InterceptionCompleteText("abc", -1, 2), std::out_of_range);
    EXPECT_EQ(InterceptionCompleteText("一二", 2, 1), "");
    EXPECT_THAT(engine.TakeConsole(), ElementsAre("Error: startIndex >= faceText.Length"));
}

TEST(StringHelperTest, SplitsAtAnyCharacter) {
    EXPECT_EQ(GetLastSplitString("1.2.30", '.'), "30");
    EXPECT_EQ(GetLastSplitString("1.", '.'), "");
    EXPECT_EQ(GetSplitStringExceptFirst("a、b、c", U'、'), "b、c");
    // Without a separator the whole text comes back.
    EXPECT_EQ(GetSplitStringExceptFirst("a", '.'), "a");
    // A whole piece has to match, so "xab" does not count and the second piece does.
    EXPECT_TRUE(IsSubStringWithSplitChar("xab,ab", "ab", ','));
    EXPECT_FALSE(IsSubStringWithSplitChar("xab,aby,AB", "ab", ','));
    EXPECT_TRUE(IsSubStringWithSplitChar("xab,aby,AB", "ab", ',', true));
}

TEST(StringHelperTest, ASignCountsOnlyAtTheStartOfTheWholeText) {
    EngineScope engine;
    // Empty pieces are left out, "a" becomes -1, and 4294967299 wraps around 2^32 to 3. An
    // entirely empty text still gives one 0.
    EXPECT_THAT(ToIntArray("-1,,2,a,4294967299,", ','), ElementsAre(-1, 2, -1, 3));
    EXPECT_THAT(ToIntArray("", ','), ElementsAre(0));
    EXPECT_EQ(ToInt("-2147483648", 0, 11), std::numeric_limits<int>::min());
    EXPECT_EQ(ToInt("第12局", 1, 2), 12);
    int value = 0;
    EXPECT_FALSE(TryToInt("-12x", 0, 4, value));
    // On failure the digits read so far remain, without their sign, so the value means something
    // only when the result is true.
    EXPECT_EQ(value, 12);
    EXPECT_TRUE(IsNumeric("-1.2.") && IsNumeric("") && !IsNumeric("1e-3"));
    EXPECT_THAT(engine.TakeConsole(), IsEmpty());

    // The minus stands at the start of the range but not of the text, so it is an error. The -1
    // returned looks the same as a parsed -1.
    EXPECT_EQ(ToInt("x-5", 1, 2), -1);
    EXPECT_FALSE(IsNumeric("1-"));
    EXPECT_THAT(engine.TakeConsole(),
                ElementsAre("Error:  StringToInt error from x-5", "Error:  StringToInt error from 1-"));
}

TEST(StringHelperTest, DigestsAndHexadecimalText) {
    EXPECT_EQ(GetMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Either case is read, and lower case is written.
    EXPECT_EQ(ByteArrayToString(StringToByteArray("00Ff")), "00ff");
    EXPECT_THROW(StringToByteArray("0g"), Base::FormatError);
}

}  // namespace
}  // namespace Tests
