// The record declarations through both codecs: every value kind round-trips, and reading
// follows the populate rules. Each case holds for both formats (data_codec_formats_test_support.h);
// records joined from parts, groups and flags are in data_codec_parts_test.cc.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/runtime/data_codec_formats_test_support.h"
#include "platform/runtime/data_codec_test_support.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/ordered_set.h"

namespace Sample {

// Rules of reading: a record with constructor values, accessors, aliases and flags.
class Storage {
public:
    // Non-empty starting values let the tests tell a merged or appended collection from a replaced
    // one.
    Storage() : _resources{{"Wood", 1}}, _history{10} {}

    // `r` and the alias `_resources` lead to the same map, but `r` is the key that is written.
    // Reading Name calls SetName, and OldName feeds the same setter without appearing in written
    // documents. Total and Box have getters alone: the number cannot be read back, whereas the
    // record is filled through the reference its getter returns.
    static constexpr auto Fields() {
        using namespace Runtime;
        return std::tuple{
            Field("r", &Storage::_resources),
            Alias("_resources", &Storage::_resources),
            Field("limit", &Storage::_limit),
            Field("history", &Storage::_history),
            Field("slots", &Storage::_slots, kReplace),
            Field("note", &Storage::_note, kIgnoreNull),
            Field("owner", &Storage::_owner),
            Field("label", &Storage::_label),
            Property("Name", &Storage::Name, &Storage::SetName),
            Getter("Total", &Storage::Total),
            Getter("Box", &Storage::Box),
            Setter("OldName", &Storage::SetName),
        };
    }

    const std::map<std::string, std::int32_t>& Resources() const { return _resources; }

    std::int32_t Limit() const { return _limit; }

    const std::vector<std::int32_t>& History() const { return _history; }

    const std::vector<std::int32_t>& Slots() const { return _slots; }

    const std::optional<std::string>& Note() const { return _note; }

    const std::shared_ptr<Item>& Owner() const { return _owner; }

    const std::string& Label() const { return _label; }

    const std::string& Name() const { return _name; }

    // The count lets a test see that two keys each reached the setter, which the final name alone
    // would not show.
    void SetName(std::string name) {
        _name = std::move(name);
        ++_nameSets;
    }

    int NameSets() const { return _nameSets; }

    std::int32_t Total() const {
        std::int32_t total = 0;
        for (const auto& [key, amount] : _resources) {
            total += amount;
        }
        return total;
    }

    // Returns a reference to the member and not a copy, which is what allows reading to change
    // `_box` itself.
    const Item& Box() const { return _box; }

private:
    std::map<std::string, std::int32_t> _resources;
    std::int32_t _limit = 100;
    std::vector<std::int32_t> _history;
    // With two entries here, reading [7] gives {7} under kReplace, where appending would give {0,
    // 0, 7}.
    std::vector<std::int32_t> _slots{0, 0};
    // Starts with a value, so that a key that is missing (value kept) can be told from one that is
    // null (value cleared).
    std::optional<std::string> _note = "constructor note";
    std::shared_ptr<Item> _owner = std::make_shared<Item>(Item{"me", 1});
    std::string _label = "constructor label";
    std::string _name = "unnamed";
    int _nameSets = 0;
    Item _box{"box", 0};
};

// A record that holds itself, for nesting.
struct Node {
    // Null ends the chain, so a Node made with its defaults has a depth of one.
    std::shared_ptr<Node> child;

    static constexpr auto Fields() { return std::tuple{Runtime::Field("c", &Node::child)}; }
};

// `after` follows the raw value so that a reader which consumed too much or too little of it would
// also get this field wrong.
struct Holder {
    Runtime::RawValue raw;
    std::int32_t after = 0;

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("raw", &Holder::raw),
                          Runtime::Field("after", &Holder::after)};
    }
};

}  // namespace Sample

namespace Runtime {
namespace {

using namespace Sample;
using namespace TestFormats;

template <class Format>
class DataCodec : public DataCodecTest<Format> {};

TYPED_TEST_SUITE(DataCodec, CodecFormats);

TYPED_TEST(DataCodec, EveryValueKindRoundTrips) {
    AllKinds original = FullRecord();
    auto first = TypeParam::Write(original);

    AllKinds copy;
    TypeParam::Read(first, copy);
    // Comparing the two written forms covers the fields that have no check of their own below.
    EXPECT_EQ(TypeParam::Write(copy), first);

    EXPECT_EQ(copy.i32, original.i32);
    EXPECT_EQ(copy.u64, original.u64);
    // 0.1 has no exact binary form, so equality holds only if the value comes back as the same
    // float after passing through the format.
    EXPECT_EQ(copy.f, 0.1f);
    EXPECT_EQ(copy.text, original.text);
    EXPECT_EQ(copy.guid, original.guid);
    // Dividing by 10000 drops the last four digits of the ticks, so a format may lose that much
    // precision; a BSON datetime holds whole milliseconds.
    EXPECT_EQ(copy.when.Ticks() / 10000, original.when.Ticks() / 10000);
    EXPECT_EQ(copy.when.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(copy.fruit, Fruit::Pear);
    EXPECT_EQ(copy.wide, Wide::Far);
    EXPECT_EQ(copy.tiny, Tiny::High);
    EXPECT_FALSE(copy.maybeText.has_value());
    EXPECT_EQ(*copy.shared, (Item{"shield", 1}));
    EXPECT_EQ(copy.unique, nullptr);
    EXPECT_EQ(copy.items, original.items);
    EXPECT_EQ(copy.sparse, original.sparse);
    EXPECT_EQ(copy.byNumber, original.byNumber);
    EXPECT_EQ(copy.byFruit, original.byFruit);
    EXPECT_EQ(copy.nested, original.nested);
    EXPECT_EQ(copy.point.y, -2.25f);
    EXPECT_EQ(copy.color.rgb, 0x12ab34u);
}

TYPED_TEST(DataCodec, MissingKeysKeepConstructorValuesAndUnknownKeysAreSkipped) {
    Storage storage;
    // The nested document under "unknown" has to be skipped as a whole, or "limit" behind it would
    // not be read correctly.
    this->ReadJson(R"({"unknown": {"deep": [1, 2]}, "limit": 5, "alsoUnknown": "x"})", storage);
    EXPECT_EQ(storage.Limit(), 5);
    EXPECT_EQ(storage.Resources(), (std::map<std::string, std::int32_t>{{"Wood", 1}}));
    EXPECT_EQ(storage.Note(), "constructor note");
    EXPECT_EQ(storage.Name(), "unnamed");
}

TYPED_TEST(DataCodec, CollectionsAndRecordsAreFilledInPlace) {
    Storage storage;
    // The map is merged by key: Wood goes from 1 to 3 and Stone is added. "owner" and "Box" name
    // just the count, so their ids "me" and "box" must survive.
    this->ReadJson(R"({"r": {"Stone": 2, "Wood": 3}, "history": [11, 12], "slots": [7],
                       "owner": {"count": 4}, "Box": {"count": 5}})",
                   storage);
    EXPECT_EQ(storage.Resources(),
              (std::map<std::string, std::int32_t>{{"Stone", 2}, {"Wood", 3}}));
    EXPECT_EQ(storage.History(), (std::vector<std::int32_t>{10, 11, 12}));  // appended
    EXPECT_EQ(storage.Slots(), (std::vector<std::int32_t>{7}));             // kReplace
    EXPECT_EQ(*storage.Owner(), (Item{"me", 4}));                           // existing object
    EXPECT_EQ(storage.Box(), (Item{"box", 5}));  // getter-only record, filled in place
}

TYPED_TEST(DataCodec, NullStoresNullInReferenceMembers) {
    Storage storage;
    // Null empties the string and the list as well, not just the optional and the pointer. `note`
    // is cleared even though it carries kIgnoreNull: that flag leaves a null out on writing and
    // does not stop one from being read.
    this->ReadJson(R"({"note": null, "owner": null, "label": null, "history": null})", storage);
    EXPECT_FALSE(storage.Note().has_value());
    EXPECT_EQ(storage.Owner(), nullptr);
    EXPECT_EQ(storage.Label(), "");
    EXPECT_TRUE(storage.History().empty());

    AllKinds all;
    // The null pointer `shared` gets a new object to read into. A null for the record `item` is
    // accepted, unlike a null for a number, which fails.
    this->ReadJson(R"({"shared": {"id": "new"}, "maybe": 3, "item": null})", all);
    ASSERT_NE(all.shared, nullptr);
    EXPECT_EQ(all.shared->id, "new");
    EXPECT_EQ(all.maybe, 3);
    EXPECT_EQ(all.item, Item{});
}

TYPED_TEST(DataCodec, AccessorsAliasesAndIgnoredNulls) {
    Storage storage;
    // Name and OldName call the same setter in document order, so "Al" wins over "Bob" and the
    // count is 2. The alias adds Clay to the existing Wood, which makes Total 1 + 4 = 5 in place
    // of the 999 given.
    this->ReadJson(R"({"_resources": {"Clay": 4}, "Name": "Bob", "Total": 999, "OldName": "Al"})",
                   storage);
    EXPECT_EQ(storage.Resources().at("Clay"), 4);  // alias key read
    EXPECT_EQ(storage.Name(), "Al");               // setter-only key read after the property
    EXPECT_EQ(storage.NameSets(), 2);
    EXPECT_EQ(storage.Total(), 5);  // getter-only scalar not read back

    Storage written;
    this->ReadJson(R"({"note": null})", written);
    std::string text = ToJsonText(written);
    // "note" is absent because its value is null, and the alias and the setter-only key are not
    // written. The rest stands in declaration order.
    EXPECT_EQ(text, R"({"r":{"Wood":1},"limit":100,"history":[10],"slots":[0,0],)"
                    R"("owner":{"id":"me","count":1},"label":"constructor label","Name":"unnamed",)"
                    R"("Total":1,"Box":{"id":"box","count":0}})");
}

// The messages are the same for both formats, including the name of the type found. A path joins
// document keys with "." and gives list positions as [n], so a wrong second item reads
// items[1].count.
TYPED_TEST(DataCodec, WrongTypesFailNamingTheKeyPath) {
    struct Case {
        std::string_view json;
        std::string_view message;
    };

    // A number of the right kind can still fail on range: 200 exceeds the int8 maximum of 127, and
    // -1 lies below uint32. For maps the offending key itself ends the path, as in byFruit.Banana.
    const Case cases[] = {
        {R"({"i32": "5"})", "i32: expected int32, got string"},
        {R"({"flag": 1})", "flag: expected bool, got int32"},
        {R"({"item": {"count": "x"}})", "item.count: expected int32, got string"},
        {R"({"items": [{"count": 1}, {"count": true}]})",
         "items[1].count: expected int32, got bool"},
        {R"({"i8": 200})", "i8: value 200 is out of range for int8"},
        {R"({"u32": -1})", "u32: value -1 is out of range for uint32"},
        {R"({"i32": 1.5})", "i32: expected int32, got a fractional or out-of-range double"},
        {R"({"i32": null})", "i32: expected int32, got null"},
        {R"({"text": 5})", "text: expected string, got int32"},
        {R"({"item": [1]})", "item: expected document, got array"},
        {R"({"items": {"a": 1}})", "items: expected array, got document"},
        {R"({"fruit": "Banana"})", R"(fruit: "Banana" is not a member of Sample.Fruit)"},
        {R"({"fruit": true})", "fruit: expected Sample.Fruit, got bool"},
        {R"({"byFruit": {"Banana": 1}})", "byFruit.Banana: key is not a member of Sample.Fruit"},
        {R"({"byNumber": {"1x": "a"}})", "byNumber.1x: key is not a valid int32"},
        {R"({"guid": "not a guid"})", "guid: expected guid, got a string that is not a GUID"},
        {R"({"when": 5})", "when: expected datetime, got int32"},
        {R"({"when": "2024-13-01T00:00:00Z"})",
         "when: expected datetime, got a string that is not a round-trip date and time"},
        {R"({"color": "red"})", "color: expected a colour"},
    };
    for (const Case& c : cases) {
        // ReadError builds a new record for each case, so a partly filled record from one failure
        // cannot affect the next.
        EXPECT_EQ(this->template ReadError<AllKinds>(c.json), c.message) << c.json;
    }
}

TYPED_TEST(DataCodec, EnumerationsReadFromNamesOrNumbers) {
    AllKinds all;
    // Names, numbers and digits in a string are all accepted: 2 gives Pear and "-1" gives Rotten.
    // 1099511627776 is 2 to the power of 40, so `wide` must not pass through 32 bits. The
    // undeclared 42 is kept as a value and not refused, unlike an unknown name.
    this->ReadJson(R"({"fruit": "Apple", "wide": 1099511627776, "tiny": "200",
                       "fruitSet": ["Old", 2, "-1"],
                       "byFruit": {"Pear": 1, "42": 2, "-1": 3, "Apple": 4}})",
                   all);
    EXPECT_EQ(all.fruit, Fruit::Apple);
    EXPECT_EQ(all.wide, Wide::Far);
    EXPECT_EQ(all.tiny, Tiny::High);
    EXPECT_EQ(all.fruitSet, (OrderedSet<Fruit>{Fruit::Old, Fruit::Pear, Fruit::Rotten}));
    EXPECT_EQ(
        all.byFruit,
        (OrderedMap<Fruit, std::int32_t>{
            {Fruit::Pear, 1}, {static_cast<Fruit>(42), 2}, {Fruit::Rotten, 3}, {Fruit::Apple, 4}}));

    // Written back: names for members, numbers for undeclared values.
    std::string text = ToJsonText(all);
    // As a field value Apple is written as its number 1, while as a map key it is written by name.
    // The comma in the searched text keeps a number such as 10 from matching.
    EXPECT_NE(text.find(R"("fruit":1,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("byFruit":{"Pear":1,"42":2,"Rotten":3,"Apple":4})"), std::string::npos)
        << text;
}

TYPED_TEST(DataCodec, DeepNestingFailsInsteadOfExhaustingTheStack) {
    Node deep;
    Node* last = &deep;
    // Builds a chain of 150 nested records. `last` merely points into it, as each node is owned by
    // its parent.
    for (int i = 0; i < 150; ++i) {
        last->child = std::make_shared<Node>();
        last = last->child.get();
    }
    // Writing accepts this depth; the limit under test belongs to reading.
    auto document = TypeParam::Write(deep);
    Node node;
    try {
        TypeParam::Read(document, node);
        FAIL() << "no error";
    } catch (const InvalidDataException& error) {
        // Searches for the phrase instead of comparing the whole message, so the test does not
        // depend on the key path or the exact depth reported.
        EXPECT_NE(error.Message().find("nested too deeply"), std::string::npos) << error.Message();
    }
}

TYPED_TEST(DataCodec, RawValuesSurviveARoundTrip) {
    Holder holder;
    // Mixes the cases a raw value has to keep apart: a list with different types, a null inside
    // it, a nested document, a fraction, and 5000000000, which does not fit in 32 bits.
    std::string json = R"({"raw": {"a": [1, "two", null, {"b": 2.5}], "big": 5000000000},)"
                       R"( "after": 1})";
    this->ReadJson(json, holder);
    EXPECT_EQ(holder.after, 1);
    EXPECT_EQ(ToJsonText(holder),
              R"({"raw":{"a":[1,"two",null,{"b":2.5}],"big":5000000000},"after":1})");

    // The check above writes JSON in both runs. This second trip writes and reads the format under
    // test, so for BSON it also covers the raw value being written as BSON.
    auto first = TypeParam::Write(holder);
    Holder again;
    TypeParam::Read(first, again);
    EXPECT_EQ(TypeParam::Write(again), first);
}

}  // namespace
}  // namespace Runtime
