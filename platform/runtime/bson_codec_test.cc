/*
 * Checks what bytes the BSON codec writes and what it reads or refuses. `Widths`, with members of
 * many kinds, serves most tests, so its field list and the table of expected elements must stay in
 * step. Good input comes from ToBson or libbson, damaged input from hand-written bytes, and errors
 * are compared as exact messages. The last tests use local records with one raw member to follow
 * BSON values through a round trip and into JSON.
 */
#include "platform/runtime/bson_codec.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <bson/bson.h>
#include <gtest/gtest.h>

#include "platform/runtime/date_time.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"

namespace Sample {

enum class Small : std::uint8_t {
    One = 1
};
RUNTIME_TYPE_NAME(Small, "Sample.Small")
RUNTIME_ENUM_MEMBERS(Small, One)

enum class Big : std::int64_t {
    // 2^40 is 1099511627776, beyond int32, so only an int64 element can carry it.
    Huge = 1LL << 40
};
RUNTIME_TYPE_NAME(Big, "Sample.Big")
RUNTIME_ENUM_MEMBERS(Big, Huge)

enum class Normal : std::int32_t {
    Two = 2
};
RUNTIME_TYPE_NAME(Normal, "Sample.Normal")
RUNTIME_ENUM_MEMBERS(Normal, Two)

struct Entry {
    std::string id;
    std::int32_t count = 0;

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("id", &Entry::id), Runtime::Field("count", &Entry::count)};
    }
};

// The defaults are test data: `Widths{}` is written as it stands and compared with fixed values,
// so changing `guid` or `when` means changing the first test.
struct Widths {
    std::int8_t i8 = 1;
    std::int16_t i16 = 2;
    std::int32_t i32 = 3;
    std::int64_t i64 = 4;
    std::uint8_t u8 = 5;
    std::uint16_t u16 = 6;
    std::uint32_t u32 = 7;
    std::uint64_t u64 = 8;
    Small small = Small::One;
    Normal normal = Normal::Two;
    Big big = Big::Huge;
    float f = 0.5f;
    double d = 0.25;
    bool b = true;
    std::string s = "text";
    std::optional<std::string> none;
    Runtime::Guid guid = *Runtime::Guid::TryParse("00112233-4455-6677-8899-aabbccddeeff");
    // A local time, stored as UTC.
    Runtime::DateTime when =
        Runtime::DateTime(1970, 1, 2, 0, 0, 0, 5, Runtime::DateTimeKind::Local).AddTicks(9999);
    std::vector<Entry> list{{"a", 1}};
    std::map<std::string, std::int64_t> map{{"k", 1}};

    static constexpr auto Fields() {
        using Runtime::Field;
        using T = Widths;
        return std::tuple{
            Field("i8", &T::i8),         Field("i16", &T::i16),   Field("i32", &T::i32),
            Field("i64", &T::i64),       Field("u8", &T::u8),     Field("u16", &T::u16),
            Field("u32", &T::u32),       Field("u64", &T::u64),   Field("small", &T::small),
            Field("normal", &T::normal), Field("big", &T::big),   Field("f", &T::f),
            Field("d", &T::d),           Field("b", &T::b),       Field("s", &T::s),
            Field("none", &T::none),     Field("guid", &T::guid), Field("when", &T::when),
            Field("list", &T::list),     Field("map", &T::map)};
    }
};

}  // namespace Sample

namespace Runtime {
namespace {

using Sample::Widths;

// Turns the outcome of a read into text, so that success and failure fit one table. Another
// exception type escapes and fails the calling test.
std::string ReadError(const std::vector<std::uint8_t>& bytes) {
    Widths widths;
    try {
        PopulateFromBson(bytes, widths);
    } catch (const InvalidDataException& error) {
        return error.Message();
    }
    return "no error";
}

// A document around `body`: the length prefix and the terminating zero added.
std::vector<std::uint8_t> Document(std::vector<std::uint8_t> body) {
    body.insert(body.begin(), 4, 0);
    body.push_back(0);
    // The size counts prefix and terminator, and only its lowest byte is stored, so the result
    // must stay below 256 bytes. The body 0x10 'i' '3' '2' gives 4 + 4 + 1 = 9.
    body[0] = static_cast<std::uint8_t>(body.size());
    return body;
}

// Copies the bytes out, so the result stays valid after bson_destroy.
std::vector<std::uint8_t> Bytes(const bson_t* document) {
    const std::uint8_t* data = bson_get_data(document);
    return std::vector<std::uint8_t>(data, data + document->len);
}

TEST(BsonCodec, MembersKeepTheirDeclaredWidths) {
    std::vector<std::uint8_t> bytes = ToBson(Widths{});
    bson_t document;
    ASSERT_TRUE(bson_init_static(&document, bytes.data(), bytes.size()));

    // Integers take a BSON type that holds their declared range: u16 fits int32, while u32 reaches
    // 4294967295 and needs int64. Enums follow their underlying type.
    const std::pair<std::string_view, bson_type_t> expected[] = {
        {"i8", BSON_TYPE_INT32},     {"i16", BSON_TYPE_INT32},    {"i32", BSON_TYPE_INT32},
        {"i64", BSON_TYPE_INT64},    {"u8", BSON_TYPE_INT32},     {"u16", BSON_TYPE_INT32},
        {"u32", BSON_TYPE_INT64},    {"u64", BSON_TYPE_INT64},    {"small", BSON_TYPE_INT32},
        {"normal", BSON_TYPE_INT32}, {"big", BSON_TYPE_INT64},    {"f", BSON_TYPE_DOUBLE},
        {"d", BSON_TYPE_DOUBLE},     {"b", BSON_TYPE_BOOL},       {"s", BSON_TYPE_UTF8},
        {"none", BSON_TYPE_NULL},    {"guid", BSON_TYPE_BINARY},  {"when", BSON_TYPE_DATE_TIME},
        {"list", BSON_TYPE_ARRAY},   {"map", BSON_TYPE_DOCUMENT},
    };
    bson_iter_t iter;
    ASSERT_TRUE(bson_iter_init(&iter, &document));
    for (const auto& [key, type] : expected) {
        ASSERT_TRUE(bson_iter_next(&iter));
        EXPECT_EQ(bson_iter_key(&iter), key);
        EXPECT_EQ(bson_iter_type(&iter), type) << key;
    }
    EXPECT_FALSE(bson_iter_next(&iter));

    ASSERT_TRUE(bson_iter_init_find(&iter, &document, "guid"));
    bson_subtype_t subtype;
    std::uint32_t length = 0;
    const std::uint8_t* data = nullptr;
    bson_iter_binary(&iter, &subtype, &length, &data);
    EXPECT_EQ(subtype, BSON_SUBTYPE_UUID);
    const std::vector<std::uint8_t> guid(data, data + length);
    // The first three groups are stored with their bytes reversed, 00112233 as 33 22 11 00 and
    // 4455 as 55 44, while the last eight bytes keep their written order.
    EXPECT_EQ(guid, (std::vector<std::uint8_t>{0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66, 0x88,
                                               0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff}));

    ASSERT_TRUE(bson_iter_init_find(&iter, &document, "when"));
    // One day is 86400000 ms, plus the 5 ms given to the constructor; 9999 ticks of 100 ns are
    // 0.9999 ms and must not round up to a sixth.
    EXPECT_EQ(bson_iter_date_time(&iter), 86400005);  // milliseconds since 1970, rest dropped
}

TEST(BsonCodec, TheExtremeDateTimesReadBackAsThemselves) {
    // Saves mark "never" and "not yet" with these; whole milliseconds must not move them.
    for (const DateTime sentinel : {DateTime::MinValue(), DateTime::MaxValue()}) {
        Widths written;
        written.when = sentinel;
        Widths read;
        // `read` starts with the default `when`, so a member left unfilled would show as a
        // mismatch.
        PopulateFromBson(ToBson(written), read);
        EXPECT_EQ(read.when, sentinel) << sentinel.ToString("o");
    }
}

TEST(BsonCodec, WritingFailsForValuesBsonCannotHold) {
    Widths tooBig;
    // This is 2^64 - 1; the largest int64 is 9223372036854775807.
    tooBig.u64 = 18446744073709551615u;
    Widths badText;
    // 0xC3 opens a two-byte sequence, and here nothing follows it.
    badText.list[0].id = "\xC3";
    Widths badKey;
    // The explicit length 3 keeps the NUL inside the key, where a plain literal would end at it.
    // The message shows it as `?`.
    badKey.map = {{std::string("a\0b", 3), 1}};
    const std::pair<const Widths*, std::string_view> cases[] = {
        {&tooBig, "u64: value 18446744073709551615 does not fit the int64 that BSON stores"},
        {&badText, "list[0].id: string is not valid UTF-8"},
        {&badKey, "map.a?b: key contains a NUL character, which BSON keys cannot hold"},
    };
    for (const auto& [widths, message] : cases) {
        try {
            ToBson(*widths);
            ADD_FAILURE() << "no error for " << message;
        } catch (const InvalidDataException& error) {
            EXPECT_EQ(error.Message(), message);
        }
    }
}

TEST(BsonCodec, BadDocumentsFailWithClearErrors) {
    bson_t* badUtf8 = bson_new();
    // 0xFF occurs nowhere in UTF-8. The append takes the bytes unchecked, which leaves the error
    // to the reader.
    bson_append_utf8(badUtf8, "s", 1, "ok\xFF", 3);
    bson_t* wrongWidth = bson_new();
    bson_append_int64(wrongWidth, "i32", 3, 5000000000);
    bson_t* date = bson_new();
    bson_append_date_time(date, "i16", 3, 1);
    bson_t* badKey = bson_new();
    // C0 AF is an overlong form of `/` and so not UTF-8. Here the key matches no member and is
    // skipped; inside `map` it would become a map key and is refused.
    bson_append_int32(badKey, "\xC0\xAF", 2, 1);
    bson_t* badMapKey = bson_new();
    bson_t child;
    // `child` writes into the parent's buffer, so the parent must not be used before the matching
    // end call.
    bson_append_document_begin(badMapKey, "map", 3, &child);
    bson_append_int64(&child, "\xC0\xAF", 2, 1);
    bson_append_document_end(badMapKey, &child);
    bson_t* farFuture = bson_new();
    bson_append_date_time(farFuture, "when", 4, 9223372036854775807);
    std::vector<std::uint8_t> valid = ToBson(Widths{});
    // Twenty bytes keep the four-byte prefix whole, so the full size is claimed against 20 bytes
    // present.
    std::vector<std::uint8_t> truncated(valid.begin(), valid.begin() + 20);

    // Offsets count from the start of the document being read. In the nine-byte case the key takes
    // the terminator at byte 8 as its end, so the int32 would start at 9. The key `list` ends at
    // byte 9, so the embedded length is read at 10. Inside the embedded entry counting restarts:
    // prefix 0 to 3, type 4, key 5 and 6, value cut short at 7. The `garb` bytes match their
    // prefix of 8 but do not end in zero.
    const std::pair<std::vector<std::uint8_t>, std::string> cases[] = {
        {{}, "truncated BSON document of 0 bytes"},
        {{1, 2, 3}, "truncated BSON document of 3 bytes"},
        {truncated, "BSON length prefix " + std::to_string(valid.size())
                        + " does not match the 20 bytes of the document"},
        {{0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0},
         "BSON length prefix 2147483647 does not match the 8 bytes of the document"},
        {{8, 0, 0, 0, 'g', 'a', 'r', 'b'}, "invalid BSON document"},
        // An int32 element whose key runs to the end of the document.
        {Document({0x10, 'i', '3', '2'}), "damaged BSON data at byte 9"},
        // An embedded document claiming more bytes than there are.
        {Document({0x03, 'l', 'i', 's', 't', 0, 0xFF, 0xFF, 0xFF, 0x7F, 0}),
         "damaged BSON data at byte 10"},
        // An embedded entry whose int32 value is cut short.
        {Document({0x04, 'l', 'i', 's', 't', 0, 8, 0, 0, 0, 0x10, '0', 0, 0}),
         "list: damaged BSON data at byte 7"},
        {Bytes(badUtf8), "s: string is not valid UTF-8"},
        {Bytes(wrongWidth), "i32: value 5000000000 is out of range for int32"},
        {Bytes(date), "i16: expected int16, got datetime"},
        {Bytes(badKey), "no error"},  // an unknown key, skipped whatever its bytes
        {Bytes(badMapKey), "map.??: key is not valid UTF-8"},
        {Bytes(farFuture), "when: datetime out of range"},
    };
    for (const auto& [bytes, message] : cases) {
        EXPECT_EQ(ReadError(bytes), message);
    }
    for (bson_t* document : {badUtf8, wrongWidth, date, badKey, badMapKey, farFuture}) {
        bson_destroy(document);
    }
}

TEST(BsonCodec, RawBsonValuesAreKeptByteForByte) {
    struct Holder {
        RawValue raw;

        static constexpr auto Fields() { return std::tuple{Field("raw", &Holder::raw)}; }
    };

    // Types no member maps to (an object id, a datetime, a decimal) survive unchanged.
    bson_error_t error;
    // Length -1 makes libbson measure the NUL-terminated text. The `$` keys are extended JSON and
    // become typed values, not embedded documents.
    bson_t* document =
        bson_new_from_json(reinterpret_cast<const std::uint8_t*>(
                               R"({"raw": {"id": {"$oid": "5f0c6f2b9d1e8a0012345678"},)"
                               R"( "at": {"$date": {"$numberLong": "1700000000123"}},)"
                               R"( "n": {"$numberDecimal": "1.5"}}})"),
                           -1, &error);
    ASSERT_NE(document, nullptr) << error.message;
    std::vector<std::uint8_t> bytes = Bytes(document);
    bson_destroy(document);

    Holder holder;
    PopulateFromBson(bytes, holder);
    EXPECT_EQ(ToBson(holder), bytes);
    // JSON has no form for an object id.
    EXPECT_THROW(ToJsonText(holder), InvalidDataException);
}

TEST(BsonCodec, RawDatetimesConvertToJsonText) {
    struct Holder {
        RawValue raw;

        static constexpr auto Fields() { return std::tuple{Field("raw", &Holder::raw)}; }
    };

    bson_t* document = bson_new();
    bson_t child;
    bson_append_document_begin(document, "raw", 3, &child);
    // 1700000000123 ms after 1970 is 2023-11-14 22:13:20.123 UTC; the JSON text carries seven
    // fraction digits, hence 1230000.
    bson_append_date_time(&child, "at", 2, 1700000000123);
    bson_append_document_end(document, &child);
    std::vector<std::uint8_t> bytes = Bytes(document);
    bson_destroy(document);

    Holder holder;
    PopulateFromBson(bytes, holder);
    EXPECT_EQ(ToJsonText(holder), R"({"raw":{"at":"2023-11-14T22:13:20.1230000Z"}})");
}

}  // namespace
}  // namespace Runtime
