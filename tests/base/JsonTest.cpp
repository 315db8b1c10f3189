/*
 * Tests JSON in two layers: the node, which parses and prints text, and the mapping between nodes
 * and described structs. Match derives from Room, so inherited members are covered too. The
 * mapping is lenient by default, and one test uses the strict context.
 */
#include <map>

#include "base/JsonMapping.h"
#include "support/Support.h"

namespace Tests {
namespace {

using Base::JsonNode;

// The values are separate bits, so a list of rules can be joined into one number.
enum class Rule : std::uint8_t { None = 0, RedFives = 1, OpenHands = 2 };
BOOST_DESCRIBE_ENUM(Rule, None, RedFives, OpenHands)

struct Room {
    std::string name = "lobby";
    std::uint8_t seats = 4;
};
BOOST_DESCRIBE_STRUCT(Room, (), (name, seats))

struct Match : Room {
    Rule rules = Rule::None;
    std::optional<float> rate;
    std::map<std::string, std::vector<std::int64_t>> scores;
};
BOOST_DESCRIBE_STRUCT(Match, (Room), (rules, rate, scores))

TEST(JsonTest, TextSurvivesARoundTripExactly) {
    // The two 64-bit limits would lose digits as doubles, and "z" before "a" shows that members
    // keep their order.
    const std::string text = R"({"z":[18446744073709551615,-9223372036854775808,0.1,true,null,[],{}],"a":"東\"\n,"})";
    EXPECT_EQ(JsonNode::Parse(text).ToString(), text);
    EXPECT_EQ(JsonNode("\xFF").ToString(), "\"\uFFFD\"");
}

TEST(JsonTest, BadTextIsRefusedWithoutBeingQuoted) {
    // Column 10 is where the bare word begins. The message gives the place alone, so the text does
    // not leak into a log.
    EXPECT_EQ(ErrorOf<Base::FormatError>([] { JsonNode::Parse("{\n\"token\": secret}"); }),
              "Invalid JSON at line 2, column 10.");
    for (const auto* text : {"", "[1,]", "{} {}", "\"\xFF\"", "1e999"}) {
        EXPECT_THROW(JsonNode::Parse(text), Base::FormatError) << text;
    }
    // Without a limit on depth, a million open brackets could exhaust the stack of a recursive
    // parser.
    EXPECT_THAT(ErrorOf<Base::FormatError>([] { JsonNode::Parse(std::string(1'000'000, '[')); }),
                HasSubstr("nested deeper"));
}

TEST(JsonTest, MissingAndNullMembersKeepTheirDefaults) {
    // RedFives and 2 join to 3. 9007199254740993 is one more than 2 to the 53rd, which a double
    // can not hold, while 1e3 passes as the whole number 1000. The unknown "extra" is skipped.
    const auto match = Base::FromJson<Match>(JsonNode::Parse(
        R"({"name": null, "extra": 1, "rules": ["RedFives", 2], "rate": 0.1, "scores": {"east": [9007199254740993, 1e3]}})"));
    EXPECT_EQ(Base::ToJson(match).ToString(),
              R"({"name":"lobby","seats":4,"rules":3,"rate":0.1,"scores":{"east":[9007199254740993,1000]}})");
}

TEST(JsonTest, AnErrorNamesTheMemberAtFault) {
    // The path goes from the outside in, with a list's index as a name: '1' is the second score,
    // 1.5.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"seats": 256})", "'seats': the number is out of range"},
        {R"({"seats": -1})", "'seats': expected a whole number in range"},
        {R"({"rules": "Jokers"})", "'rules': 'Jokers' is not one of its values"},
        {R"({"scores": {"east": [1, 1.5]}})", "'scores': 'east': '1': expected a whole number in range"},
        {R"({"name": 1})", "'name': expected a text, found a number"},
        {R"({"nmae": ""})", "there is no field 'nmae'"},
    };
    for (const auto& [text, error] : cases) {
        // The misspelt "nmae" is an error only because the context is strict.
        EXPECT_EQ(ErrorOf<Base::FormatError>(
                      [&] { Base::FromJson<Match>(JsonNode::Parse(text), Base::StrictJsonContext()); }),
                  error);
    }
}

}  // namespace
}  // namespace Tests
