/*
 * Tests placeholders in the style of .NET: number shapes, custom digit patterns, alignment and the
 * refusal of malformed formats.
 */
#include "base/Format.h"

#include <cmath>
#include <limits>
#include <optional>

#include "support/Support.h"

namespace Tests {
namespace {

using Base::Format;

enum class Wind { East, South };
BOOST_DESCRIBE_ENUM(Wind, East, South)

TEST(FormatTest, ShapesNumbers) {
    // A half is rounded away from zero, so 2.5 gives 3. In custom patterns the digits fill the
    // places around the point: 42.257 becomes 42.26, and five places before the point turn 42 into
    // 0-004 2.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{0}", 0.1f), "0.1"},
        {Format("{0:F0} {1:F0}", 2.5, -0.4), "3 0"},
        {Format("{0:F1}", std::numeric_limits<std::int64_t>::max()), "9223372036854775807.0"},
        {Format("{0:N0} {1:N}", -123456, 1234.5), "-123,456 1,234.50"},
        {Format("{0:D3}", -7), "-007"},
        {Format("{0:X} {1:x4}", std::int16_t{-1}, 255), "FFFF 00ff"},
        {Format("{0:P1}", 0.256), "25.6 %"},
        {Format("{0:00} {1:0.##} {2:#,##0.0#} {3:0%}", 5, 2.0, 1234.567, 0.5), "05 2 1,234.57 50%"},
        {Format("{0:00:00} {1:00:00} {2:0-000 0.0 0}", 905, 123456, 42.257), "09:05 1234:56 0-004 2.2 6"},
        {Format("{0:¥#,##0} {1:0 pts.} {2:#.#0} [{3:#}]", -1234567, 7, 0.5, 0), "-¥1,234,567 7 pts. .50 []"},
        {Format("{0:F1} {1}", NAN, -INFINITY), "NaN -Infinity"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(FormatTest, PlacesAnyValueAndAlignsByCharacters) {
    EXPECT_EQ(Format("{{{1}}} {0} {0}", true, Wind::South), "{South} True True");
    // Null and an empty optional place nothing, and a value that the enum does not name is shown
    // as its number.
    EXPECT_EQ(Format("[{0}{1}{2}]", nullptr, std::optional<int>(), std::optional(Wind{7})), "[7]");
    // The two characters take six bytes, yet a width of 3 adds one space. A width of 1 cuts
    // nothing off.
    EXPECT_EQ(Format("[{0,3}|{0,-3}|{0,1}]", "東南"), "[ 東南|東南 |東南]");
}

TEST(FormatTest, AMalformedFormatIsAnError) {
    // Only argument 0 is given, which makes {1} an error, and D does not take a fraction such as
    // 1.5.
    for (const auto* format : {"{", "}", "{0", "{0}}", "{}", "{a}", "{-1}", "{1}", "{0,}", "{0,2000000000}",
                               "{99999999999999999999}", "{0:Q}", "{0:D}"}) {
        EXPECT_THROW(Format(format, 1.5), Base::FormatError) << format;
    }
}

}  // namespace
}  // namespace Tests
