/*
 * Compares the text of JsonObjectText with that of nlohmann-json or with literals, and checks the
 * helpers for arrays, validation and record differences. Most checks go through Text, since the
 * class offers no way to read a member back. Tag and Config serve only the comparison of records,
 * where a default Config is the baseline that changes are measured against.
 */
#include "platform/runtime/json_object_text.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"

namespace Sample {

struct Tag {
    std::string id;

    static constexpr auto Fields() { return std::tuple{Runtime::Field("id", &Tag::id)}; }
};

struct Config {
    // The defaults matter: DifferingMembers reports a member only when it departs from them, so a
    // test value equal to its default would drop out of the expected list.
    int level = 0;
    double rate = 1;
    std::string name;
    std::vector<Tag> tags;

    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("level", &Config::level), Field("rate", &Config::rate),
                          Field("name", &Config::name), Field("tags", &Config::tags)};
    }
};

}  // namespace Sample

namespace Runtime {
namespace {

// The text is the JSON library's own for the same members, so the events written through this
// type read as they did when their files built the JSON themselves.
TEST(JsonObjectText, WritesWhatTheJsonLibraryWritesForTheSameMembers) {
    // The lowest int64 and the highest uint64 fit no common integer type, so they show that signed
    // and unsigned values are stored by separate paths.
    const std::int64_t big = std::numeric_limits<std::int64_t>::min();
    const std::uint64_t huge = std::numeric_limits<std::uint64_t>::max();
    // The float widens to double on both sides and is written as 0.10000000149011612, not as the
    // 0.1 that a record's float member gives.
    const float fraction = 0.1f;
    JsonObjectText nested;
    nested.Add("level", 7);
    JsonObjectText object;
    // The literals rely on the const char* overload: without it a pointer would convert to bool in
    // preference to string_view, and the member would read true.
    object.Add("text", std::string("a\"b\\c\n\x01"))
        .Add("literal", "é")
        .Add("yes", true)
        .Add("int", -3)
        .Add("big", big)
        .Add("huge", huge)
        .Add("fraction", fraction)
        .Add("double", 1e300)
        .Add("nan", std::numeric_limits<double>::quiet_NaN())
        .Add("none", nullptr)
        .Add("nested", nested)
        .Add("list", std::vector<JsonObjectText>{nested, JsonObjectText()})
        .Add("empty", std::vector<JsonObjectText>{});
    // Empty containers are spelled object() and array() so that their kind is explicit, while
    // {{"level", 7}} becomes an object because its one element is a pair starting with a string.
    const nlohmann::ordered_json same = {
        {"text", "a\"b\\c\n\x01"},
        {"literal", "é"},
        {"yes", true},
        {"int", -3},
        {"big", big},
        {"huge", huge},
        {"fraction", fraction},
        {"double", 1e300},
        {"nan", std::nan("")},
        {"none", nullptr},
        {"nested", {{"level", 7}}},
        {"list", {{{"level", 7}}, nlohmann::ordered_json::object()}},
        {"empty", nlohmann::ordered_json::array()}};
    // The texts are compared, not the values, as a NaN member would make equal objects unequal;
    // both sides write it as null.
    EXPECT_EQ(object.Text(), same.dump());
    EXPECT_EQ(JsonObjectText().Text(), "{}");
}

TEST(JsonObjectText, AKeyAddedAgainKeepsItsPlace) {
    JsonObjectText object;
    object.Add("a", 1).Add("b", 2).Add("a", "again");
    EXPECT_EQ(object.Text(), R"({"a":"again","b":2})");
}

TEST(JsonObjectText, TextThatIsNotUtf8FailsUnlessReplaced) {
    JsonObjectText object;
    object.Add("error", "bad\xE2\x82");
    // Add accepted the broken bytes, so the failure belongs to the writing and the same object can
    // still be written with replacement below.
    EXPECT_THROW((void)object.Text(), std::exception);
    // The two bytes of the cut sequence give one U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(object.Text(/*replaceBrokenText=*/true), "{\"error\":\"bad\xEF\xBF\xBD\"}");
}

TEST(JsonObjectText, CopiesAndMovesKeepTheirOwnMembers) {
    JsonObjectText first;
    first.Add("a", 1);
    JsonObjectText copy = first;
    copy.Add("b", 2);
    EXPECT_EQ(first.Text(), R"({"a":1})");
    JsonObjectText moved = std::move(copy);
    EXPECT_EQ(moved.Text(), R"({"a":1,"b":2})");
    // Copy assignment writes through the target's pointer, so this works only because the move
    // left `copy` with an empty object of its own.
    copy = first;  // a moved-from object takes a new value
    EXPECT_EQ(copy.Text(), R"({"a":1})");
    first = std::move(moved);
    EXPECT_EQ(first.Text(), R"({"a":1,"b":2})");
}

TEST(JsonObjectText, TextArraysAreTheJsonLibrarysOwn) {
    const std::vector<std::string> texts = {"Wood", "a\"b", ""};
    EXPECT_EQ(JsonArrayText(texts), nlohmann::ordered_json(texts).dump());
    // The vector type is spelled out because bare braces would fit both overloads.
    EXPECT_EQ(JsonArrayText(std::vector<std::string>{}), "[]");
    JsonObjectText medal;
    medal.Add("medal_id", "m1").Add("slot", 2);
    EXPECT_EQ(JsonArrayText(std::vector<JsonObjectText>{medal, medal}),
              R"([{"medal_id":"m1","slot":2},{"medal_id":"m1","slot":2}])");
    EXPECT_EQ(JsonArrayText(std::vector<JsonObjectText>{}), "[]");
}

TEST(JsonObjectText, CheckJsonObjectTextRefusesOtherJsonAndBadText) {
    EXPECT_NO_THROW(CheckJsonObjectText(R"({"network": "x"})"));
    // The first three are valid JSON of another kind and reach the object check; the last fails
    // earlier, in ParseJson, and so carries the key path. The literal null is refused here, though
    // PopulateFromJsonText accepts it as no value.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"[1]", "not a JSON object"},
        {"\"text\"", "not a JSON object"},
        {"null", "not a JSON object"},
        {"{\"a\": ", "a: invalid JSON: parse error"},
    };
    for (const auto& [text, message] : cases) {
        try {
            CheckJsonObjectText(text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const InvalidDataException& error) {
            EXPECT_EQ(error.Message().substr(0, message.size()), message) << error.Message();
        }
    }
}

TEST(JsonObjectText, DifferingMembersAreTheRecordsChangesInItsOrder) {
    Sample::Config changed;
    changed.rate = 2.5;
    changed.name = "set";
    changed.tags = {{"a"}};
    // level is absent because it kept its default of 0, and tags appears as the whole list, not as
    // the element added.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"rate", "2.5"}, {"name", "\"set\""}, {"tags", R"([{"id":"a"}])"}};
    EXPECT_EQ(DifferingMembers(changed, Sample::Config()), expected);
    EXPECT_TRUE(DifferingMembers(Sample::Config(), Sample::Config()).empty());
}

}  // namespace
}  // namespace Runtime
