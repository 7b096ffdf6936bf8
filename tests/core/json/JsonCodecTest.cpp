/*
 * Reads JSON texts into typed values and writes them back, comparing the result or the error
 * message. Most tests go through small helpers that read, rewrite or catch a failure, and a sample
 * record supplies defaults, nullable members, an enumeration and a computed member. Together they
 * fix which input is tolerated, which is refused, and the exact form of the output.
 */
#include <limits>

#include <gmock/gmock.h>

#include "core/json/JsonUtils.h"
#include "support/fakes/SteppedClock.h"

namespace zelkor {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

enum class Side { Left, Right };

// The argument only selects the overload. Position in the table must match the enumerator's value,
// since "Right" is read by name but written as 1. The table is static because the returned span
// doesn't own it.
std::span<const std::string_view> JsonNames(Side)
{
    static constexpr std::string_view kNames[] = {"Left", "Right"};
    return kNames;
}

struct Sample : VersionedConfig {
    // Registered as a method, so it is written but never stored on reading. Its input must still
    // be a number: 99 is ignored, while "8" in quotes fails.
    int doubled() const { return count * 2; }

    int count = 4;
    NullableText name = "unnamed";
    NullableList<int> steps = {1};
    Side side = Side::Left;

    static const RecordFormatter<Sample> kFormatter;
};

// Members are written in this order, whatever order they were read in.
const RecordFormatter<Sample> Sample::kFormatter = {
    {"doubled", &Sample::doubled}, {"count", &Sample::count}, {"name", &Sample::name},
    {"steps", &Sample::steps},     {"side", &Sample::side},   {"version", &Sample::version},
};

template <class T>
T Read(std::string_view text)
{
    return *JsonUtils::FromJsonString<T>(text);
}

template <class T>
std::string Rewritten(std::string_view text)
{
    // The result is passed on without dereferencing, so the text "null" can come back as "null".
    return JsonUtils::GetJsonString(JsonUtils::FromJsonString<T>(text));
}

template <class T>
std::string FailureOf(std::string_view text)
{
    try {
        JsonUtils::FromJsonString<T>(text);
    } catch (const Error& error) {
        return error.what();
    }
    return "no failure";
}

} // namespace

TEST(JsonCodec, WhatNamesNoMemberLeavesTheDefaults)
{
    for (const char* text : {
             "{}",
             "\xEF\xBB\xBF{}",
             R"({"\u0076ersion":3,"Version":3})",
             R"({"doubled":99})",
             R"({"other":{"a":[1,{"count":"}\""}],"b":null,"c":-1.5e999,"d":true}})",
         }) {
        EXPECT_EQ(Rewritten<Sample>(text),
                  R"({"doubled":8,"count":4,"name":"unnamed","steps":[1],"side":0,"version":0})")
            << text;
    }
}

TEST(JsonCodec, MembersComeInAnyOrderAndTheLaterOfTwoCounts)
{
    // The second "steps" replaces the first list instead of extending it, and doubled follows the
    // final count: 7 * 2 = 14.
    EXPECT_EQ(
        Rewritten<Sample>(R"({"version":2,"steps":[5,6],"x":[[]],"count":5,"steps":[7],"count":7,"side":"Right"})"),
        R"({"doubled":14,"count":7,"name":"unnamed","steps":[7],"side":1,"version":2})");
}

TEST(JsonCodec, NullReplacesADefault)
{
    EXPECT_EQ(Rewritten<Sample>(R"({"name":null,"steps":null})"),
              R"({"doubled":8,"count":4,"name":null,"steps":null,"side":0,"version":0})");
    EXPECT_EQ(Rewritten<Sample>("null"), "null");
}

TEST(JsonCodec, CommentsCountAsWhiteSpace)
{
    // A lone star doesn't close a block comment, a carriage return alone ends a line comment, and
    // slashes inside a string are text.
    const auto sample = Read<Sample>("/**/{\"count\"/* a * b */:\t1, // one\r\"name\":\"//kept\"} // end\n");
    EXPECT_EQ(sample.count, 1);
    EXPECT_EQ(sample.name, "//kept");
}

TEST(JsonCodec, AMalformedTextSaysWhatIsWrong)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "expected an object, but the text ends"},
        {"[]", "expected an object"},
        {"nul", "expected a value"},
        {"{} {}", "expected the end"},
        {"{} // end", "unfinished comment"},
        {"{/*/}", "unfinished comment"},
        {R"({"count":1,})", "expected a string"},
        {R"({"count" 1})", "expected a colon"},
        {R"({"count":01})", "expected a comma"},
        {R"({"count":1.})", "expected a number"},
        {R"({"count":null})", "expected a number"},
        {R"({"count":1.5})", "expected a whole number"},
        {R"({"count":2147483648})", "out of range"},
        {R"({"count":-2147483649})", "out of range"},
        {R"({"doubled":"8"})", "expected a number"},
        {R"({"steps":[1,]})", "expected a number"},
        {R"({"steps":[1}})", "expected a comma"},
        {R"({"side":"right"})", "no member of the enumeration"},
        {R"({"name":5})", "expected a string"},
        {R"({"name":"a)", "unfinished string"},
        {R"({"name":"\x"})", "unknown escape"},
        {R"({"name":"\u12"})", "four hexadecimal digits"},
        {"{\"name\":\"a\nb\"}", "control character"},
        {R"({"other":[1 2]})", "expected a comma"},
        {R"({"other":tru})", "expected true or false"},
    };
    for (const auto& [text, what] : cases)
        EXPECT_THAT(FailureOf<Sample>(text), HasSubstr(what)) << text;

    // Columns count characters, not bytes: the two-byte é takes one column, which puts x at 22
    // rather than 23.
    EXPECT_THAT(FailureOf<Sample>("{\n\"name\":\"é\", \"count\": x}"), HasSubstr("line 2, column 22"));
}

TEST(JsonCodec, NestingIsLimitedInSkippedMembersToo)
{
    const auto nested = [](std::size_t depth) {
        return "{\"other\":" + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    // The outer object takes one level, so these arrays bring the total to exactly kMaxDepth.
    EXPECT_NO_THROW(Read<Sample>(nested(JsonReader::kMaxDepth - 1)));
    EXPECT_THAT(FailureOf<Sample>(nested(1'000'000)), HasSubstr("nested too deeply"));
}

TEST(JsonCodec, IntegersFillTheirRange)
{
    // A fraction or exponent is accepted when the value is whole: 3.0 gives 3 and 2e2 gives 200.
    EXPECT_EQ(Rewritten<std::vector<int>>("[-2147483648,2147483647,3.0,2e2,-0]"), "[-2147483648,2147483647,3,200,0]");
    EXPECT_EQ(Rewritten<std::uint32_t>("4294967295"), "4294967295");
    // The lowest value has no positive counterpart in 64 signed bits, so its digits can't be read
    // as a positive number and then negated.
    EXPECT_EQ(Rewritten<std::int64_t>("-9223372036854775808"), "-9223372036854775808");
    EXPECT_THROW(Read<std::uint32_t>("-1"), Error);
    EXPECT_THROW(Read<std::int64_t>("9223372036854775808"), Error);
}

TEST(JsonCodec, FloatsTakeTheirShortestForm)
{
    // Each text has just enough digits to read back as the same float. Exponents appear below
    // 0.0001 and from 1e15 upwards, which the neighbouring cases on either side pin down.
    const std::pair<float, std::string_view> cases[] = {
        {0.f, "0"},
        {1.f, "1"},
        {0.1f, "0.1"},
        {-12.75f, "-12.75"},
        {1500.f, "1500"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-5"},
        {-1.25e-7f, "-1.25E-7"},
        {1.5e14f, "150000000000000"},
        {1e15f, "1E+15"},
        {1.f / 3, "0.33333334"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(JsonUtils::GetJsonString(value), text);
        EXPECT_EQ(Read<float>(text), value);
    }
    // A number too small for a float becomes zero, while one too large is an error. Infinity can't
    // be written, as JSON has no form for it.
    EXPECT_EQ(Read<float>("1e-60"), 0);
    EXPECT_THROW(Read<float>("1e60"), Error);
    EXPECT_THROW(JsonUtils::GetJsonString(std::numeric_limits<float>::infinity()), Error);
}

TEST(JsonCodec, TextsEscapeOnlyWhatTheyMust)
{
    EXPECT_EQ(Rewritten<std::string>(R"("\"\\\b\f\n\r\t\u0000\u001F\/\u00e9\u20AC\ud83d\ude00к")"),
              R"("\"\\\b\f\n\r\t\u0000\u001f/é€😀к")");
    // Half a surrogate pair becomes the replacement character, and the A between the two halves
    // must survive.
    EXPECT_EQ(Read<std::string>(R"("\ud83d\u0041\ude00")"), "\uFFFDA\uFFFD");
}

TEST(JsonCodec, MapsKeepTheirOrderAndRefuseAKeyTwice)
{
    EXPECT_EQ(Rewritten<TextMap<int>>(R"({"z":1,"\u043aeys":2,"a\"":3})"), R"({"z":1,"кeys":2,"a\"":3})");
    EXPECT_THAT(FailureOf<TextMap<int>>(R"({"a":1,"b":1,"\u0061":2})"), HasSubstr("\"a\" occurs twice"));
}

TEST(JsonCodec, DatesKeepTheirKind)
{
    SteppedClock clock;
    // Must be set before reading, because a text with an explicit offset is converted to local
    // time: 01:00 at +02:00 is 23:00 UTC the day before, hence 19:30 at -03:30.
    clock.utcOffset = -(3h + 30min);
    // A trailing Z or its absence is preserved. Fractions are written with seven digits or, when
    // zero, not at all. Further digits are cut, since rounding up the 9999 case would leave the
    // year range.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"2024", "2024-01-01T00:00:00"},
        {"2024-03", "2024-03-01T00:00:00"},
        {"2024-03-02", "2024-03-02T00:00:00"},
        {"2024-03-02T12:00:00.5Z", "2024-03-02T12:00:00.5000000Z"},
        {"2024-03-02T12:00:00.000Z", "2024-03-02T12:00:00Z"},
        {"9999-12-31T23:59:59.99999999999", "9999-12-31T23:59:59.9999999"},
        {"2024-03-02T01:00:00.0000012+02:00", "2024-03-01T19:30:00.0000012-03:30"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(Rewritten<DateTime>(fmt::format("\"{}\"", text)), fmt::format("\"{}\"", written));

    EXPECT_EQ(Read<DateTime>(R"("2024-03-02T12:34:56Z")"), DateTime::FromCivil({2024, 3, 2, 12, 34, 56}));
    for (const char* text : {"", "0000", "2023-02-29", "2024-03-02T12:00", "2024-03-02 12:00:00", "2024-03-02T24:00:00",
                             "2024-03-02T12:00:00.", "2024-03-02T12:00:00+2", "2024-03-02T12:00:00Zx"}) {
        EXPECT_THAT(FailureOf<DateTime>(fmt::format("\"{}\"", text)),
                    StartsWith(fmt::format("invalid datetime format. value:{}", text)));
    }
}

TEST(JsonCodec, TheIndentedFormHasOneItemALine)
{
    // Numbers are rewritten too, so 1.50 becomes 1.5. An empty list still takes two lines, and
    // punctuation inside strings is left alone.
    EXPECT_EQ(JsonUtils::Indent(R"({"a":[1.50,{"b":"x: [y]"}],"c":[],"d":null})"), R"({
  "a": [
    1.5,
    {
      "b": "x: [y]"
    }
  ],
  "c": [
  ],
  "d": null
})");
}

TEST(JsonCodec, AHandBuiltLiteralIsPlainAscii)
{
    EXPECT_EQ(JsonUtils::SerializeString(nullptr), R"("")");
    EXPECT_EQ(JsonUtils::SerializeString("a\"\\/\b\t\n\f\r\x01~\x7F"), R"("a\"\\/\b\t\n\f\r\u0001~\u007f")");
    // Unlike GetJsonString, this escapes everything outside ASCII, with a surrogate pair for the
    // emoji.
    EXPECT_EQ(JsonUtils::SerializeString("é€😀Ċ"), R"("\u00e9\u20ac\ud83d\ude00\u010a")");
    // Each byte of invalid UTF-8 gets its own replacement: two for the overlong pair and two for
    // the cut-off sequence.
    EXPECT_EQ(JsonUtils::SerializeString("\xC0\xAF\xE2\x82"), R"("\ufffd\ufffd\ufffd\ufffd")");
}

} // namespace zelkor
