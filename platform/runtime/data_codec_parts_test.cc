// Records put together through the codecs: inline members and bases in one document, record
// parts compiled apart and joined, field groups stored at their record's level, keys claimed
// twice, reading restricted by flags and the walk over a flattened declaration.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/data_codec_formats_test_support.h"
#include "platform/runtime/data_codec_test_support.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/json_codec.h"

namespace Sample {

// One flat document made of a base record and two area records.
struct SaveBase {
    bool muteMusic = false;

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("MuteMusic", &SaveBase::muteMusic)};
    }
};

struct MissionArea {
    std::int32_t completed = 0;

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_completed", &MissionArea::completed)};
    }
};

struct HomeArea {
    std::int32_t level = 1;
    MissionArea deeper;

    // Inline puts the keys of `deeper` beside HomeLevel and adds no key for the member itself.
    // `_completed` therefore lies two records deep in a Save but at the top level of its document.
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("HomeLevel", &HomeArea::level),
                          Runtime::Inline(&HomeArea::deeper)};
    }
};

struct Save : SaveBase {
    std::int32_t version = 26;
    HomeArea home;
    Item extra;

    // Joining the base's tuple in front makes MuteMusic the first key of the document. `home` is
    // inlined, while `extra` is an ordinary field and becomes a nested document under its own key.
    static constexpr auto Fields() {
        return std::tuple_cat(SaveBase::Fields(),
                              std::tuple{Runtime::Field("DataVersion", &Save::version),
                                         Runtime::Inline(&Save::home),
                                         Runtime::Field("extra", &Save::extra)});
    }
};

// Areas compiled as record parts (each in a file of its own in the game), joined by a record
// that also declares fields of its own and holds an area compiled with it.
struct GoldArea {
    std::int32_t gold = 5;
    std::vector<std::int32_t> slots{1};

    // `_gold` is a second key for reading the same member and is not written. kReplace drops the
    // constructor's {1} before Slots is read, so [4, 5] gives {4, 5} and not {1, 4, 5}.
    static constexpr auto Fields() {
        using namespace Runtime;
        return std::tuple{Field("Gold", &GoldArea::gold), Alias("_gold", &GoldArea::gold),
                          Field("Slots", &GoldArea::slots, kReplace)};
    }
};

// Announces the part before JoinedSave uses it. The matching RUNTIME_RECORD_PART stands further
// down, and the two have to be kept together.
RUNTIME_RECORD_PART_ELSEWHERE(GoldArea);

struct TunedArea {
    std::int32_t value = 0;
    std::int32_t secret = 0;

    std::int32_t Total() const { return value + secret; }

    // A read restricted to kRemoteWritable may set `_value` but not `_secret`. Total has no
    // setter, so it is computed on writing and a number found under its key is skipped on reading.
    static constexpr auto Fields() {
        using namespace Runtime;
        return std::tuple{Field("_value", &TunedArea::value, kStoredInAsset | kRemoteWritable),
                          Field("_secret", &TunedArea::secret, kStoredInAsset),
                          Getter("Total", &TunedArea::Total, kStoredInAsset)};
    }
};

RUNTIME_RECORD_PART_ELSEWHERE(TunedArea);

struct JoinedSave : SaveBase, GoldArea {
    std::int32_t version = 26;
    TunedArea tuned;
    HomeArea home;

    // The order of this list is the order of keys in the document, whether a part is compiled
    // apart (GoldArea, TunedArea) or with this record (SaveBase, HomeArea). Moving an entry
    // changes the expected text in the tests below.
    static constexpr auto Fields() {
        using namespace Runtime;
        return std::tuple{InlineBase<SaveBase>(), InlineBase<GoldArea>(),
                          Field("DataVersion", &JoinedSave::version, kStoredInAsset),
                          Inline(&JoinedSave::tuned), Inline(&JoinedSave::home)};
    }
};

// Records whose own fields claim a key of a part: joining them fails on first use.
struct ReadClash : GoldArea {
    std::int32_t other = 0;

    // The alias adds a second reader for "Gold", which GoldArea already reads, but no second
    // writer. That is why it is reading this record that fails.
    static constexpr auto Fields() {
        return std::tuple{Runtime::InlineBase<GoldArea>(),
                          Runtime::Alias("Gold", &ReadClash::other)};
    }
};

struct WriteClash {
    TunedArea tuned;

    std::int32_t Total() const { return 0; }

    // A getter of a number adds a writer and no reader, so this "Total" collides with the one in
    // TunedArea when the record is written.
    static constexpr auto Fields() {
        return std::tuple{Runtime::Inline(&WriteClash::tuned),
                          Runtime::Getter("Total", &WriteClash::Total)};
    }
};

// A record whose own fields are listed in two groups around a field of its own: the first
// group compiled as a record part (in a file of its own in the game), the second with the record.
struct GroupedSettings {
    // The groups can only be declared here: their field lists point to members of GroupedSettings,
    // so their definitions follow once the record is complete.
    struct Economy;
    struct Looks;

    std::int32_t version = 3;
    std::int32_t money = 10;
    std::vector<std::int32_t> prices{5};
    std::string colour = "red";

    // Being a template delays the lookup of T::Economy and T::Looks until Fields is first used,
    // when both groups are defined. A plain function would name types that are still incomplete at
    // this point.
    template <class T = GroupedSettings>
    static constexpr auto Fields() {
        using namespace Runtime;
        return std::tuple{InlineGroup<typename T::Economy>(),
                          Field("DataVersion", &T::version, kStoredInAsset),
                          InlineGroup<typename T::Looks>()};
    }
};

// A group holds no data of its own: its fields point to members of the record named by GroupOf.
// Moving a field between groups therefore leaves the record's layout alone and changes at most the
// order of keys.
struct GroupedSettings::Economy {
    using GroupOf = GroupedSettings;

    static constexpr auto Fields() {
        using namespace Runtime;
        return std::tuple{
            Field("_money", &GroupedSettings::money, kStoredInAsset | kRemoteWritable),
            Field("_prices", &GroupedSettings::prices, kStoredInAsset | kReplace)};
    }
};

RUNTIME_RECORD_PART_ELSEWHERE(GroupedSettings::Economy);

struct GroupedSettings::Looks {
    using GroupOf = GroupedSettings;

    // `_colour` carries kRemoteWritable while DataVersion, listed before this group, does not. A
    // restricted read thus has to skip the record's own field and still reach the group behind it.
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_colour", &GroupedSettings::colour,
                                         Runtime::kStoredInAsset | Runtime::kRemoteWritable)};
    }
};

// Defines the parts announced above, at a point where their types are complete.
RUNTIME_RECORD_PART(GoldArea)
RUNTIME_RECORD_PART(TunedArea)
RUNTIME_RECORD_PART(GroupedSettings::Economy)

// Settings-like members for reading restricted by flags.
struct Section {
    std::int32_t value = 0;
    std::int32_t secret = 0;

    static constexpr auto Fields() {
        using namespace Runtime;
        return std::tuple{Field("_value", &Section::value, kStoredInAsset | kRemoteWritable),
                          Field("_secret", &Section::secret, kStoredInAsset)};
    }
};

struct Tuning {
    std::int32_t startingMoney = 100;
    std::int32_t localOnly = 1;
    Section section;

    // `_section` needs kRemoteWritable itself for a restricted read to enter it. Inside, the flags
    // of Section's own fields are checked again, so `_value` is set and `_secret` is not.
    static constexpr auto Fields() {
        using namespace Runtime;
        return std::tuple{
            Field("_startingMoney", &Tuning::startingMoney, kStoredInAsset | kRemoteWritable),
            Field("_localOnly", &Tuning::localOnly, kStoredInAsset),
            Field("_section", &Tuning::section, kStoredInAsset | kRemoteWritable),
        };
    }
};
}  // namespace Sample

namespace Runtime {
namespace {

using namespace Sample;
using namespace TestFormats;

// Gives these cases a suite of their own on top of the shared fixture. The base class depends on
// Format, which is why the cases have to call its helpers through `this->`.
template <class Format>
class DataCodecComposition : public DataCodecTest<Format> {};

TYPED_TEST_SUITE(DataCodecComposition, CodecFormats);

TYPED_TEST(DataCodecComposition, InlineAndBaseFieldsShareOneDocument) {
    Save save;
    save.muteMusic = true;
    save.home.level = 4;
    save.home.deeper.completed = 9;
    // The written form is compared as JSON text in both runs; the format under test comes in
    // through ReadJson below.
    EXPECT_EQ(ToJsonText(save),
              R"({"MuteMusic":true,"DataVersion":26,"HomeLevel":4,"_completed":9,)"
              R"("extra":{"id":"","count":0}})");

    Save loaded;
    // The keys are not in declaration order and DataVersion is missing: fields are found by key,
    // and a missing one keeps its value, here 26.
    this->ReadJson(R"({"_completed": 3, "HomeLevel": 2, "MuteMusic": true})", loaded);
    EXPECT_TRUE(loaded.muteMusic);
    EXPECT_EQ(loaded.home.level, 2);
    EXPECT_EQ(loaded.home.deeper.completed, 3);
    EXPECT_EQ(loaded.version, 26);
}

TYPED_TEST(DataCodecComposition, RecordPartsJoinIntoOneDocumentInDeclarationOrder) {
    JoinedSave save;
    save.muteMusic = true;
    save.gold = 7;
    save.tuned.value = 2;
    save.home.deeper.completed = 9;
    EXPECT_EQ(ToJsonText(save),
              R"({"MuteMusic":true,"Gold":7,"Slots":[1],"DataVersion":26,"_value":2,"_secret":0,)"
              R"("Total":2,"HomeLevel":1,"_completed":9})");

    JoinedSave loaded;
    // `_gold` sets `gold` through the alias, "unknown" is skipped and the 99 for Total has no
    // member to go to. The keys jump between parts, so the parts cannot be read one after another
    // in declaration order.
    this->ReadJson(R"({"_completed": 3, "_gold": 8, "Slots": [4, 5], "unknown": 1,
                       "_secret": 6, "Total": 99, "HomeLevel": 2, "MuteMusic": true})",
                   loaded);
    EXPECT_TRUE(loaded.muteMusic);
    EXPECT_EQ(loaded.gold, 8);
    EXPECT_EQ(loaded.slots, (std::vector<std::int32_t>{4, 5}));
    EXPECT_EQ(loaded.tuned.secret, 6);
    EXPECT_EQ(loaded.home.level, 2);
    EXPECT_EQ(loaded.home.deeper.completed, 3);
    EXPECT_EQ(loaded.version, 26);
    // The path starts at Slots and does not mention GoldArea, because a part's fields belong to
    // the top level. The index counts from 0, so [1] is the "x".
    EXPECT_EQ(this->template ReadError<JoinedSave>(R"({"Slots": [1, "x"]})"),
              "Slots[1]: expected int32, got string");
}

TYPED_TEST(DataCodecComposition, FieldGroupsAreStoredAtTheirRecordsLevel) {
    GroupedSettings settings;
    settings.money = 12;
    EXPECT_EQ(ToJsonText(settings),
              R"({"_money":12,"_prices":[5],"DataVersion":3,"_colour":"red"})");

    GroupedSettings loaded;
    // The keys come in the reverse of the declared order, which leads the reader from the second
    // group to the record's own field and then to the first group.
    this->ReadJson(R"({"_colour": "blue", "DataVersion": 4, "_prices": [6, 7], "_money": 1})",
                   loaded);
    EXPECT_EQ(loaded.money, 1);
    EXPECT_EQ(loaded.prices, (std::vector<std::int32_t>{6, 7}));
    EXPECT_EQ(loaded.version, 4);
    EXPECT_EQ(loaded.colour, "blue");
    EXPECT_EQ(this->template ReadError<GroupedSettings>(R"({"_prices": ["x"]})"),
              "_prices[0]: expected int32, got string");

    // Reading restricted by flags reaches the fields of both groups.
    PopulateFromJson(nlohmann::json::parse(R"({"_money": 2, "_prices": [], "DataVersion": 5,
                                               "_colour": "green"})"),
                     loaded, kRemoteWritable);
    EXPECT_EQ(loaded.money, 2);
    // `loaded` still holds the result of the earlier read. `_prices` lacks kRemoteWritable, so
    // neither the empty list nor kReplace touches {6, 7}; DataVersion stays at 4 for the same
    // reason.
    EXPECT_EQ(loaded.prices, (std::vector<std::int32_t>{6, 7}));
    EXPECT_EQ(loaded.version, 4);
    EXPECT_EQ(loaded.colour, "green");

    std::vector<std::string> keys;
    // The second parameter is typed as GroupedSettings on purpose of the check: the fields of a
    // group are visited with the record itself and not with an object of the group's type.
    ForEachField(std::as_const(loaded),
                 [&](const auto& field, const GroupedSettings&) { keys.emplace_back(field.key); });
    EXPECT_EQ(keys, (std::vector<std::string>{"_money", "_prices", "DataVersion", "_colour"}));
}

TEST(DataCodecParts, AKeyClaimedTwiceAcrossPartsFailsOnFirstUse) {
    ReadClash read;
    // The inner catch checks the message and rethrows so that EXPECT_THROW still sees the
    // exception. Without the outer check, a read that throws nothing would pass unnoticed.
    EXPECT_THROW(
        {
            try {
                PopulateFromJsonText(R"({"Gold": 1})", read);
            } catch (const InvalidOperationException& error) {
                EXPECT_EQ(error.Message(), "a record reads two fields under the key \"Gold\"");
                throw;
            }
        },
        InvalidOperationException);
    WriteClash write;
    EXPECT_THROW(
        {
            try {
                // The cast discards the returned text explicitly, as the call is made just for its
                // exception.
                static_cast<void>(ToJsonText(write));
            } catch (const InvalidOperationException& error) {
                EXPECT_EQ(error.Message(), "a record writes two fields under the key \"Total\"");
                throw;
            }
        },
        InvalidOperationException);
}

TEST(DataCodecFlags, RequiredFlagsRestrictWhichFieldsAreRead) {
    Tuning tuning;
    auto overrides = nlohmann::json::parse(R"({"_startingMoney": 500, "_localOnly": 7,
                                               "_section": {"_value": 3, "_secret": 4}})");
    // 500 and the section's 3 get through, while `_localOnly` and `_secret` lack the flag and keep
    // their initial 1 and 0. Fields that are filtered out are skipped silently, not reported as
    // errors.
    PopulateFromJson(overrides, tuning, kRemoteWritable);
    EXPECT_EQ(tuning.startingMoney, 500);
    EXPECT_EQ(tuning.localOnly, 1);
    EXPECT_EQ(tuning.section.value, 3);
    EXPECT_EQ(tuning.section.secret, 0);

    // The same document is read again into the same record. The fields of Tuning and Section all
    // carry kStoredInAsset, so the two values held back before now arrive.
    PopulateFromJson(overrides, tuning, kStoredInAsset);
    EXPECT_EQ(tuning.localOnly, 7);
    EXPECT_EQ(tuning.section.secret, 4);

    // A record part's flags restrict its fields the same way, inside the joined record.
    JoinedSave save;
    PopulateFromJson(nlohmann::json::parse(R"({"_value": 3, "_secret": 4, "DataVersion": 1})"),
                     save, kRemoteWritable);
    EXPECT_EQ(save.tuned.value, 3);
    EXPECT_EQ(save.tuned.secret, 0);
    // DataVersion is in the document but has just kStoredInAsset, so the initial 26 stays.
    EXPECT_EQ(save.version, 26);
}

TEST(DataCodecVisitor, ForEachFieldWalksTheFlattenedDeclaration) {
    Save save;
    std::vector<std::string> keys;
    ForEachField(std::as_const(save),
                 [&](const auto& field, const auto&) { keys.emplace_back(field.key); });
    // Inlined areas are opened up into their own keys, but `extra` counts as one field and its id
    // and count are not visited.
    EXPECT_EQ(keys, (std::vector<std::string>{"MuteMusic", "DataVersion", "HomeLevel", "_completed",
                                              "extra"}));

    JoinedSave joined;
    keys.clear();
    ForEachField(joined, [&](const auto& field, auto&) { keys.emplace_back(field.key); });
    // The walk follows the declaration and not the document: the alias `_gold` is visited although
    // it is not written, which gives ten keys where the written document has nine.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"MuteMusic", "Gold", "_gold", "Slots", "DataVersion",
                                        "_value", "_secret", "Total", "HomeLevel", "_completed"}));
}

}  // namespace
}  // namespace Runtime
