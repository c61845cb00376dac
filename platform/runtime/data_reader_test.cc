#include "platform/runtime/data_reader.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/bson_codec.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"

namespace Runtime {
namespace {

using ::testing::ElementsAre;

struct Inner {
    std::int32_t kept = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("kept", &Inner::kept, kRemoteWritable)};
    }
};

// A plain value: its fields name no source.
struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("x", &Point::x), Field("y", &Point::y)};
    }
};

struct Outer {
    Inner inner;
    std::int32_t local = 0;
    Point point;

    static constexpr auto Fields() {
        return std::tuple{Field("inner", &Outer::inner, kRemoteWritable),
                          Field("local", &Outer::local),
                          Field("point", &Outer::point, kRemoteWritable)};
    }
};

// Nothing a reader leaves unread goes unnoticed: each skipped key is a warning with its path.
// Required flags restrict the records that flag their fields; a plain value is read whole.
TEST(DataReader, EverySkippedKeyIsLoggedWithItsPathAndWhy) {
    nlohmann::ordered_json document = {{"inner", {{"kept", 1}, {"gone", 2}}},
                                       {"local", 3},
                                       {"extra", {{"deep", {1, 2}}}},
                                       {"point", {{"x", 4}, {"y", 5}}}};
    ConsoleCapture console;
    Outer outer;
    PopulateFromJson(document, outer, kRemoteWritable);
    EXPECT_EQ(outer.inner.kept, 1);
    EXPECT_EQ(outer.local, 0);
    EXPECT_EQ(outer.point.x, 4);
    EXPECT_EQ(outer.point.y, 5);
    EXPECT_THAT(console.Messages(),
                ElementsAre("inner.gone: no member has this key; the value is skipped",
                            "local: this member is not read from this document; the value is "
                            "skipped",
                            "extra: no member has this key; the value is skipped"));

    // A key that is not UTF-8 (BSON keeps any bytes) prints as "?" in the path.
    console.Clear();
    const std::vector<std::uint8_t> bson = {13, 0, 0, 0, 0x10, 0xFF, 'x', 0, 1, 0, 0, 0, 0};
    PopulateFromBson(bson, outer);
    EXPECT_THAT(console.Messages(),
                ElementsAre("?x: the key is not valid UTF-8; the value is skipped"));
}

// A value written from other state and never read back (a getter's): a document the record wrote
// holds its key, which reading passes over in silence, whatever the value; other keys still warn.
struct Counted {
    std::vector<std::int32_t> items;

    std::int32_t Count() const { return static_cast<std::int32_t>(items.size()); }

    static constexpr auto Fields() {
        return std::tuple{Field("items", &Counted::items), Getter("Count", &Counted::Count)};
    }
};

TEST(DataReader, AKeyWrittenFromAGetterIsPassedOverInSilence) {
    Counted written;
    written.items = {4, 5};
    const nlohmann::ordered_json document = ToJson(written);
    ASSERT_EQ(document, (nlohmann::ordered_json{{"items", {4, 5}}, {"Count", 2}}));

    ConsoleCapture console;
    for (const nlohmann::ordered_json& read :
         {document, nlohmann::ordered_json{{"Count", "not a number"}, {"other", 1}}}) {
        Counted counted;
        PopulateFromJson(read, counted);
        EXPECT_EQ(counted.Count(), read.contains("items") ? 2 : 0);
    }
    EXPECT_THAT(console.Messages(),
                ElementsAre("other: no member has this key; the value is skipped"));
}

}  // namespace
}  // namespace Runtime
