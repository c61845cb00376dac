/*
 * Fills a MissionSettings from JSON text and checks what its lookups return. The order of calls
 * matters: JSON is authored first, ApplyMissionOverrides turns authored overrides into active
 * lists, and lookups read the result. Where a test cares about log output, a ConsoleCapture
 * created after authoring collects the messages. The template check gets its answers from a fake
 * source, so no real mission templates are needed.
 */
#include "settings/mission_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings_fwd.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using MissionSettings = SettingsRecords::MissionSettings;

// Populates in place: fields that the JSON does not name keep their values. The tests rely on this
// to author the lists first and add overrides in a second call.
void Author(MissionSettings& settings, const char* json) {
    Runtime::PopulateFromJsonText(json, settings);
}

// "Empty" names no mission array at all, which covers the level that has a list but no keys.
constexpr const char* kLists = R"({"_missions": [
    {"_levelName": "Level", "_missions": ["a", "b", "c"]},
    {"_levelName": "Cave", "_missions": ["x"]},
    {"_levelName": "Empty"}]})";

TEST(MissionSettingsTest, OverridesReplaceKeysOfClonedLists) {
    struct Case {
        const char* name;
        const char* overrides;
        std::vector<std::string> level;
        std::vector<std::string> cave;
        // Counts the messages of one apply; the loop applies twice and expects double.
        std::size_t warnings;
    };

    // Overrides replace by position: "A" over a, b, c gives A, b, c. Extra keys are dropped with a
    // warning, so X, Y over the single key x gives X and one warning.
    const Case cases[] = {
        {"shorter", R"([{"_levelName": "Level", "_missions": ["A"]}])", {"A", "b", "c"}, {"x"}, 0},
        {"unknown level",
         R"([{"_levelName": "Hub", "_missions": ["A"]}])",
         {"a", "b", "c"},
         {"x"},
         0},
        {"list without keys",
         R"([{"_levelName": "Empty", "_missions": ["A"]}])",
         {"a", "b", "c"},
         {"x"},
         0},
        {"longer than the list",
         R"([{"_levelName": "Cave", "_missions": ["X", "Y"]}])",
         {"a", "b", "c"},
         {"X"},
         1},
        {"two levels",
         R"([{"_levelName": "Cave", "_missions": ["X"]},
                           {"_levelName": "Level", "_missions": ["A", "B", "C"]}])",
         {"A", "B", "C"},
         {"X"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionSettings settings;
        Author(settings, kLists);
        // The joined string is a temporary that lives until the end of this statement, so c_str()
        // stays valid while Author reads it.
        Author(settings, (std::string(R"({"_missionOverrides": )") + c.overrides + "}").c_str());
        Runtime::ConsoleCapture console;
        settings.ApplyMissionOverrides();
        settings.ApplyMissionOverrides();  // from the authored lists again
        // The "longer than the list" case expects 2 * 1 = 2 entries; the other cases must stay
        // silent.
        EXPECT_EQ(console.Entries().size(), 2 * c.warnings);
        EXPECT_EQ(*settings.GetMissionsListFor("Level")->Missions(), c.level);
        EXPECT_EQ(*settings.GetMissionsListFor("Cave")->Missions(), c.cave);
    }
}

TEST(MissionSettingsTest, WithoutOverridesTheAuthoredListsAreActive) {
    MissionSettings settings;
    Author(settings, kLists);
    // This pointer is read again after overrides are authored and applied, so neither step may
    // move or destroy the authored list.
    const SettingsRecords::MissionsList* authored = settings.GetMissionsListFor("Level");
    settings.ApplyMissionOverrides();
    EXPECT_EQ(settings.GetMissionsListFor("Level"), authored);

    Author(settings, R"({"_missionOverrides": [{"_levelName": "Level", "_missions": ["A"]}]})");
    settings.ApplyMissionOverrides();
    const SettingsRecords::MissionsList* clone = settings.GetMissionsListFor("Level");
    EXPECT_NE(clone, authored);
    EXPECT_THAT(*authored->Missions(), ElementsAre("a", "b", "c"));
    EXPECT_THAT(settings.EnumerateLevelNames(), ElementsAre("Level", "Cave", "Empty"));
    // The result has one entry per level in list order. The override replaced just the first key
    // of "Level", so its last key is still "c".
    EXPECT_THAT(settings.GetLevelsLastMissionsKeys(),
                ElementsAre(std::optional<std::string>("c"), std::optional<std::string>("x"),
                            std::nullopt));
    EXPECT_EQ(settings.GetMissionsListFor("Hub"), nullptr);
}

TEST(MissionSettingsTest, LookupsWithDefaults) {
    MissionSettings settings;
    Author(settings, R"({
        "_missionTargetOverrides": [{"_missionKey": "m", "_target": 0},
                                    {"_missionKey": "n", "_target": 7}],
        "_missionNPCTalks": [{"_talkId": "hello", "_talk": [
            {"_text": "hi_key", "_npcType": "Settler_01", "_orientation": "Right"}]},
                             {"_talkId": "silent", "_talk": null}],
        "_resourceMissionKeys": [{"_resourceType": "Wood", "_nameKey": "wood_task"}],
        "_hintArrowLifeTime": 4,
        "_hintArrowLifeTimeOverrides": [{"_missionMask": "Cell", "_lifeTime": 9}]})");
    // A target of 0 is a real override and must not be confused with -1, the answer for an unknown
    // key.
    EXPECT_EQ(settings.GetNewMissionTarget("m"), 0);
    EXPECT_EQ(settings.GetNewMissionTarget("n"), 7);
    EXPECT_EQ(settings.GetNewMissionTarget("o"), -1);

    EXPECT_THAT(settings.GetMissionNPCTalk("hello"),
                ElementsAre(StartReverieMessage("hi_key", AINPCType::Settler_01,
                                                ChatMessageOrientation::Right)));
    EXPECT_TRUE(settings.GetMissionNPCTalk("silent").empty());
    EXPECT_TRUE(settings.GetMissionNPCTalk("other").empty());

    EXPECT_EQ(settings.GetResourceMissionTaskKey(ResourceType::Wood), "wood_task");
    EXPECT_EQ(settings.GetResourceMissionTaskKey(ResourceType::Stone), "");

    // The mask matches inside the key: "Cell" occurs in "Unlock_Cell_3", giving 9. The other keys
    // fall back to the authored default of 4.
    EXPECT_EQ(settings.GetMissionHintArrowLifeTime("Unlock_Cell_3"), 9.0f);
    EXPECT_EQ(settings.GetMissionHintArrowLifeTime("Unlock_Bridge"), 4.0f);
    EXPECT_EQ(settings.GetMissionHintArrowLifeTime(""), 4.0f);

    SettingsRecords::MissionsList list("Level");
    list.AppendMission("a");
    list.AppendMission("b");
    list.AppendMission("a");
    EXPECT_THAT(*list.Missions(), ElementsAre("a", "b"));
}

// Ignores its first argument. A key of "missing" has no template, and "collect" alone sets the
// first flag while the second stays false, which is the combination the check reports.
class FakeTemplates final : public IMissionTemplateSource {
public:
    std::optional<Template> Find(std::string_view, std::string_view key) const override {
        if (key == "missing") {
            return std::nullopt;
        }
        return Template{key == "collect", false};
    }
};

TEST(MissionSettingsTest, DevelopmentChecksLogWhatTheyFind) {
    MissionSettings settings;
    Author(settings, R"({"_missions": [{"_levelName": "Level", "_missions": ["a", "collect"]},
                                       {"_levelName": "Cave", "_missions": ["a", "missing"]}]})");
    Runtime::ConsoleCapture console;
    settings.CheckMissionDuplicates();
    settings.ValidateMissionTemplates(FakeTemplates());
    // "a" is reported at "Cave", the second level that lists it. Template errors come before
    // missing templates, in separate messages.
    EXPECT_THAT(console.Messages(),
                ElementsAre("Mission Duplicate a at Cave",
                            "Mission Errors:\nLevel/collect has no option UseCachedState",
                            "Missions without templates:\nCave/missing"));
}

}  // namespace
}  // namespace Game
