/*
 * Covers the merge of JSON text into records, collections and records that cannot be copied. The
 * sample types differ in what matters to the merge: which fields are remote-writable, whether the
 * type can be copied and whether it has a Validate method. Defaults are chosen so that a kept
 * value differs from a written one. Failures are checked from both sides, with the target
 * unchanged and two console entries captured.
 */
#include "liveops/remote_config/remote_config_utils.h"

#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/console.h"

namespace Loomwork {
namespace {

using Runtime::kRemoteWritable;
using Runtime::kReplace;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The flags of a remotely writable member. With kReplace a named list or dictionary is replaced
// whole, while a nested record such as _reward is still merged by member.
constexpr Runtime::FieldFlags kRemote = kRemoteWritable | kReplace;

// Also used as a list element, where members missing from the JSON take these defaults.
struct Reward {
    std::string id = "chest";
    int amount = 1;

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_id", &Reward::id, kRemote),
                          Runtime::Field("_amount", &Reward::amount, kRemote)};
    }
};

struct UtilsSection {
    int cooldown = 30;
    int localOnly = 5;  // authored, never written remotely
    std::vector<int> steps{1, 2, 3};
    Reward reward;
    std::map<std::string, int> limits{{"a", 1}};

    static constexpr auto Fields() {
        using Runtime::Field;
        // _localOnly has a different flag from the others and so stands for a declared field that
        // the merge must pass over.
        return std::tuple{Field("_cooldown", &UtilsSection::cooldown, kRemote),
                          Field("_localOnly", &UtilsSection::localOnly, Runtime::kStoredInAsset),
                          Field("_steps", &UtilsSection::steps, kRemote),
                          Field("_reward", &UtilsSection::reward, kRemote),
                          Field("_limits", &UtilsSection::limits, kRemote)};
    }
};

// A record that cannot be copied, as engine assets are.
struct Asset {
    // Needed because the merge default-constructs a trial object when the type cannot be copied.
    // The deleted copy operations below are what select that path.
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    UtilsSection section;

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_section", &Asset::section, kRemote)};
    }
};

// A record whose merged copy must keep a positive cooldown.
struct Checked {
    // The default must itself pass Validate, so that a rejected merge is seen to return to a valid
    // value.
    int cooldown = 1;

    void Validate() const {
        if (cooldown <= 0) {
            throw Runtime::InvalidDataException("_cooldown: must be positive");
        }
    }

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_cooldown", &Checked::cooldown, kRemote)};
    }
};

TEST(RemoteConfigUtilsTest, NullTargetIsAnArgumentError) {
    UtilsSection* none = nullptr;
    try {
        // The text is one that changes nothing, yet the error is still thrown: the null check
        // comes before the empty-text check.
        RemoteConfigUtils::ApplyRemoteConfig(none, "{}");
        FAIL();
    } catch (const Runtime::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "target");
    }
}

TEST(RemoteConfigUtilsTest, EmptyTextsChangeNothing) {
    for (const char* text : {"", "{}", "[]"}) {
        UtilsSection section;
        std::vector<int> list{4, 5};
        RemoteConfigUtils::ApplyRemoteConfig(&section, text);
        // For a list, "[]" means no change and not an empty list, and "{}" is ignored before its
        // type could be found wrong.
        RemoteConfigUtils::ApplyRemoteConfig(&list, text);
        EXPECT_THAT(section.steps, ElementsAre(1, 2, 3));
        EXPECT_THAT(list, ElementsAre(4, 5));
    }
}

TEST(RemoteConfigUtilsTest, ObjectsMergeMemberByMemberAndListsAreReplacedWhole) {
    UtilsSection section;
    // One text mixes each kind of key: a plain value, a list, a nested record naming one of its
    // two members, a dictionary, a field that is not remote-writable and an unknown key. The last
    // two are skipped without failing the rest.
    RemoteConfigUtils::ApplyRemoteConfig(
        &section, R"({"_cooldown": 60, "_steps": [9], "_reward": {"_amount": 4},
                      "_limits": {"b": 2}, "_localOnly": 99, "_unknown": true})");
    EXPECT_EQ(section.cooldown, 60);
    EXPECT_THAT(section.steps, ElementsAre(9));
    EXPECT_EQ(section.reward.id, "chest");  // not named: kept
    EXPECT_EQ(section.reward.amount, 4);
    EXPECT_EQ(section.limits, (std::map<std::string, int>{{"b", 2}}));
    EXPECT_EQ(section.localOnly, 5);  // not remote-writable
}

TEST(RemoteConfigUtilsTest, AMemberInOtherLetterCaseMatchesAndAnUnknownOneIsIgnored) {
    UtilsSection section;
    // "_cooldwon" is misspelled on purpose: it must neither match _cooldown, which would end as 1,
    // nor reject the block. Letter case is ignored inside the nested record as well, but a
    // case-insensitive match does not make _localOnly writable.
    RemoteConfigUtils::ApplyRemoteConfig(
        &section,
        R"({"_COOLDOWN": 7, "_Reward": {"_AMOUNT": 3}, "_cooldwon": 1, "_LOCALONLY": 9})");
    EXPECT_EQ(section.cooldown, 7);
    EXPECT_EQ(section.reward.amount, 3);
    EXPECT_EQ(section.reward.id, "chest");
    EXPECT_EQ(section.localOnly, 5);
}

TEST(RemoteConfigUtilsTest, CollectionTargetsAreReplaced) {
    std::vector<Reward> rewards(3);
    RemoteConfigUtils::ApplyRemoteConfig(&rewards, R"([{"_id": "gold"}])");
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].id, "gold");
    // The amount comes from the defaults of a newly made Reward, not from the element that was at
    // this position.
    EXPECT_EQ(rewards[0].amount, 1);

    RemoteConfigUtils::ApplyRemoteConfig(&rewards, "[ ]");  // not the literal "[]": parsed
    EXPECT_TRUE(rewards.empty());

    std::map<std::string, int> limits{{"a", 1}, {"b", 2}};
    RemoteConfigUtils::ApplyRemoteConfig(&limits, R"({"c": 3})");
    EXPECT_EQ(limits, (std::map<std::string, int>{{"c", 3}}));
}

TEST(RemoteConfigUtilsTest, AFailingBlockIsLoggedWithItsSourceAndChangesNothing) {
    struct Case {
        const char* json;
        const char* reason;
    };

    // The first two texts begin with a valid _cooldown of 60, so a merge made directly on the
    // target could leave 60 behind. The last two are valid JSON of the wrong kind for a record: an
    // array and a null.
    const Case cases[] = {
        {R"({"_cooldown": 60, "_steps": [7, "eight"]})", "_steps[1]: expected int32"},
        {R"({"_cooldown": 60, "_steps": [7)", "invalid JSON"},
        {R"([1, 2])", "expected"},
        {"null", "expected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new capture for each case, so that the count of two entries below belongs to this case
        // alone.
        Runtime::ConsoleCapture console;
        UtilsSection section;
        RemoteConfigUtils::ApplyRemoteConfig(&section, c.json, "ZoneSettings");
        EXPECT_EQ(section.cooldown, 30);
        EXPECT_THAT(section.steps, ElementsAre(1, 2, 3));
        ASSERT_EQ(console.Entries().size(), 2u);
        EXPECT_EQ(console.Entries()[0].type, Runtime::LogType::Error);
        EXPECT_EQ(console.Entries()[0].message,
                  "Failed to apply remote config. See details below.");
        EXPECT_EQ(console.Entries()[1].type, Runtime::LogType::Exception);
        EXPECT_THAT(console.Entries()[1].message, HasSubstr("ZoneSettings: "));
        EXPECT_THAT(console.Entries()[1].message, HasSubstr(c.reason));
    }

    Runtime::ConsoleCapture console;
    std::vector<int> list{4, 5};
    // The 6 is readable and the object after it is not an integer. The new list is built apart
    // from the target, so the partly read one is dropped.
    RemoteConfigUtils::ApplyRemoteConfig(&list, R"([6, {}])", "BlueprintPrices");
    EXPECT_THAT(list, ElementsAre(4, 5));  // a malformed list block does not empty the list
}

TEST(RemoteConfigUtilsTest, RecordsThatCannotBeCopiedAreCheckedBeforeTheyChange) {
    Runtime::ConsoleCapture console;
    Asset asset;
    // _cooldown is valid and _steps is not. The error comes up on the trial object, before the
    // second pass that writes into the asset, so the asset keeps 30.
    RemoteConfigUtils::ApplyRemoteConfig(&asset,
                                         R"({"_section": {"_cooldown": 1, "_steps": "x"}})");
    EXPECT_EQ(asset.section.cooldown, 30);
    EXPECT_EQ(console.Entries().size(), 2u);

    // With a text that reads without error, the same asset does take the new value, in the second
    // pass.
    RemoteConfigUtils::ApplyRemoteConfig(&asset, R"({"_section": {"_cooldown": 1}})");
    EXPECT_EQ(asset.section.cooldown, 1);
}

TEST(RemoteConfigUtilsTest, AValidatedRecordRejectsAnInvalidResult) {
    Runtime::ConsoleCapture console;
    Checked checked;
    // Zero is a readable integer, so reading succeeds and Validate rejects the merged copy. The
    // target keeps 1, and the logged message joins the source and the validation error.
    RemoteConfigUtils::ApplyRemoteConfig(&checked, R"({"_cooldown": 0})", "Checked");
    EXPECT_EQ(checked.cooldown, 1);
    ASSERT_EQ(console.Entries().size(), 2u);
    EXPECT_THAT(console.Entries()[1].message, HasSubstr("Checked: _cooldown: must be positive"));
}

}  // namespace
}  // namespace Loomwork
