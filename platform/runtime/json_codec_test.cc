/*
 * Writes sample records to JSON, reads them back, and checks values, text and failure messages.
 * Reading has two stages: text can fail in the parser, or parse and then not fit the record, and
 * both raise InvalidDataException. The record's list of Line gives the error paths an array
 * position to name. Each test builds its own records, so none depends on another.
 */
#include "platform/runtime/json_codec.h"

#include <limits>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/exception.h"

namespace Sample {

struct Line {
    std::string id;

    static constexpr auto Fields() { return std::tuple{Runtime::Field("id", &Line::id)}; }
};

struct Numbers {
    float f = 0;
    double d = 0;
    std::uint64_t u64 = 0;
    Runtime::Guid guid;
    std::string text;
    std::vector<Line> lines;

    static constexpr auto Fields() {
        using Runtime::Field;
        // The tuple's order is the key order that TextForms expects, so moving a field breaks that
        // comparison.
        return std::tuple{Field("f", &Numbers::f),       Field("d", &Numbers::d),
                          Field("u64", &Numbers::u64),   Field("guid", &Numbers::guid),
                          Field("text", &Numbers::text), Field("lines", &Numbers::lines)};
    }
};

}  // namespace Sample

namespace Runtime {
namespace {

using Sample::Numbers;

TEST(JsonCodec, TextForms) {
    Numbers numbers;
    numbers.f = 0.1f;
    numbers.d = std::numeric_limits<double>::quiet_NaN();
    // This value is above the int64 range and above 2^53, up to which a double holds every
    // integer, so a detour through either type would change its digits.
    numbers.u64 = std::numeric_limits<std::uint64_t>::max();
    numbers.guid = *Guid::TryParse("00112233-4455-6677-8899-aabbccddeeff");
    numbers.lines = {{"a"}};
    const std::string text = ToJsonText(numbers);
    EXPECT_EQ(text,
              R"({"f":0.1,"d":"NaN","u64":18446744073709551615,)"
              R"("guid":"00112233-4455-6677-8899-aabbccddeeff","text":"","lines":[{"id":"a"}]})");

    Numbers read;
    ASSERT_TRUE(PopulateFromJsonText(text, read));
    EXPECT_EQ(read.f, 0.1f);
    EXPECT_TRUE(std::isnan(read.d));
    EXPECT_EQ(read.u64, numbers.u64);
    // NaN is unequal to itself, so the whole record is compared by writing it again.
    EXPECT_EQ(ToJsonText(read), text);

    numbers.f = -std::numeric_limits<float>::infinity();
    numbers.d = std::numeric_limits<double>::infinity();
    ASSERT_TRUE(PopulateFromJsonText(ToJsonText(numbers), read));
    EXPECT_EQ(read.f, numbers.f);
    EXPECT_EQ(read.d, numbers.d);
    EXPECT_EQ(ToJson(numbers)["f"], "-Infinity");
}

TEST(JsonCodec, NullTextByteOrderMarkAndPlainJsonValues) {
    Numbers numbers;
    numbers.text = "kept";
    EXPECT_FALSE(PopulateFromJsonText(" null ", numbers));
    EXPECT_EQ(numbers.text, "kept");

    EXPECT_TRUE(PopulateFromJsonText("\xEF\xBB\xBF{\"text\": \"bom\"}", numbers));
    EXPECT_EQ(numbers.text, "bom");

    // nlohmann makes an object of a list of pairs that each start with a string; the additional
    // braces make lines an array of one such object. The integer 2 has to convert to the double
    // member.
    PopulateFromJson(nlohmann::json{{"d", 2}, {"lines", {{{"id", "x"}}}}}, numbers);
    EXPECT_EQ(numbers.d, 2.0);
    ASSERT_EQ(numbers.lines.size(), 1u);
    EXPECT_EQ(numbers.lines[0].id, "x");
}

TEST(JsonCodec, BadTextFailsNamingWhereItStopped) {
    // The first five texts fail in the parser; the last two parse but do not fit the record. The
    // third stops after the second element's key, hence lines[1].id, and 1E400 is past the largest
    // double, about 1.8E308.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "invalid JSON: parse error at line 1, column 1"},
        {"garbage", "invalid JSON: parse error at line 1, column 1"},
        {R"({"lines": [{"id": "a"}, {"id": )", "lines[1].id: invalid JSON: parse error"},
        {"{\"text\": \"ok\xFF\"}", "text: invalid JSON: parse error"},
        {R"({"d": 1E400})", "d: invalid JSON: number overflow parsing '1E400'"},
        {"[1, 2]", "expected document, got array"},
        {R"({"lines": [{}, {"id": 5}]})", "lines[1].id: expected string, got int32"},
    };
    for (const auto& [text, message] : cases) {
        Numbers numbers;
        try {
            PopulateFromJsonText(text, numbers);
            ADD_FAILURE() << "no error for " << text;
        } catch (const InvalidDataException& error) {
            EXPECT_EQ(error.Message().substr(0, message.size()), message) << error.Message();
        }
    }
}

TEST(JsonCodec, TextNestedTooDeeplyIsRefusedWhileParsing) {
    // In a member the record declares and in one it does not: both stop at the same depth.
    for (const char* key : {"lines", "unknown"}) {
        for (std::size_t depth : {101, 100'000}) {
            std::string text = std::string("{\"") + key + "\": " + std::string(depth, '[')
                               + std::string(depth, ']') + "}";
            std::string path = key;
            // The object is level 1 and the key's array level 2, so the first array past the limit
            // is kMaxDepth - 1 steps of [0] below the key: a limit of 3 would give lines[0][0].
            for (std::size_t level = 1; level < DataReader::kMaxDepth; ++level) {
                path += "[0]";
            }
            Numbers numbers;
            try {
                PopulateFromJsonText(text, numbers);
                ADD_FAILURE() << "no error for " << key << " at " << depth;
            } catch (const InvalidDataException& error) {
                EXPECT_EQ(error.Message(), path + ": document nested too deeply");
            }
        }
    }
    EXPECT_NO_THROW(ParseJson(std::string(100, '[') + std::string(100, ']')));
}

TEST(JsonCodec, WritingTextThatIsNotUtf8Fails) {
    Numbers numbers;
    // The byte E2 opens a three-byte sequence that is cut after two. It stands in the second
    // element, so the message must name position 1.
    numbers.lines = {{"fine"}, {"bad\xE2\x82"}};
    try {
        ToJsonText(numbers);
        FAIL() << "no error";
    } catch (const InvalidDataException& error) {
        EXPECT_EQ(error.Message(), "lines[1].id: string is not valid UTF-8");
    }
}

}  // namespace
}  // namespace Runtime
