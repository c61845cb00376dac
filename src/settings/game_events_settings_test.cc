/*
 * Checks the game events section in two ways: the settings in the assets folder are loaded whole,
 * and small sections are read from JSON text inside a test. Calendar checks pass explicit UTC
 * times and the year 2027, so no expectation depends on the day the tests run. Where overrides are
 * involved, the data is read first, the overrides are applied second and the events are looked up
 * last. The look ups return pointers into the section, so each test keeps its section alive while
 * it uses them.
 */
#include "settings/game_events_settings.h"

#include <fstream>
#include <memory>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/resources.h"
#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/process_resets.h"
#include "settings/game_settings.h"
#include "settings/game_settings_loader.h"
#include "settings/game_settings_remote_config.h"
#include "settings/game_settings_sections.h"
#include "settings/havenloft_types.h"
#include "settings/store_descriptor.h"
#include "testing/source_tree.h"

namespace Game {
namespace {

using Runtime::DateTime;

// Minutes and seconds are fixed at zero and the hour defaults to midnight, which is where the
// expected start and end times below fall.
DateTime Utc(int year, int month, int day, int hour = 0) {
    return DateTime(year, month, day, hour, 0, 0, Runtime::DateTimeKind::Utc);
}

// A failed read is reported together with its text but does not end the test, because gtest's
// fatal assertions need a function that returns void. Overrides in the text are not applied here;
// the caller does that.
std::unique_ptr<GameEventsSettings> Section(const std::string& text) {
    auto section = std::make_unique<GameEventsSettings>();
    EXPECT_TRUE(Runtime::PopulateFromJsonText(text, *section)) << text;
    return section;
}

TEST(GameEventsSettingsTest, TheBuiltInEventsLoadAndRunInTheirMonths) {
    // Declared first so that it is destroyed last, after the console capture and the local
    // settings pointer.
    Runtime::ScopedProcessReset reset;
    // The capture has to start before the load, so that the check for an empty console further
    // down also covers what loading logs.
    Runtime::ConsoleCapture console;
    std::shared_ptr<GameSettings> settings =
        GameSettingsLoader::Load(SourceTree::Assets() / "settings");
    ASSERT_NE(settings, nullptr);
    // The mine pass and the missions library are looked up through the current settings.
    Engine::Resources::Register(Loomwork::LoomGameSettings<>::AssetName,
                                [settings] { return settings; });
    // The function registered above holds its own shared pointer, so the settings live at least as
    // long as that registration.
    const GameEventsSettings& events = settings->GameEventsSettings();
    EXPECT_TRUE(events.IsEventsEnabled());

    const GameEventSettings* fair = events.TryGetEventSettings("spring_fair");
    ASSERT_NE(fair, nullptr);
    EXPECT_EQ(fair->ScreenType(), GameEventScreenType::MiddleSized);
    EXPECT_EQ(fair->SectionConfigs().size(), 5u);
    EXPECT_THAT(fair->ResourceCounters(),
                ::testing::ElementsAre(ResourceType::EventBalloon, ResourceType::Stone));
    EXPECT_TRUE(fair->IsActive(Utc(2027, 4, 3, 9), 2027));
    // 30 March is four days before the active moment tested above: content can be fetched by then.
    EXPECT_TRUE(fair->IsReadyToDownloadContent(Utc(2027, 3, 30), 2027));
    EXPECT_EQ(fair->GetEndEventDateTime(2027), Utc(2027, 4, 15));
    ASSERT_NE(fair->GetMinePassConfig(), nullptr);
    EXPECT_EQ(fair->PassSettings()->_productsSets.size(), 5u);
    EXPECT_TRUE(fair->MissionsSettings()->Validate());
    EXPECT_EQ(
        fair->EventExchangeSettings().ExchangeSettingsByType(ResourceType::EventBalloon)->_from,
        ResourceType::Wood);
    EXPECT_NE(fair->GetResourceHintSections(ResourceType::EventBalloon), nullptr);

    // Fatal on purpose: the next line indexes element 0, which is undefined on an empty list.
    ASSERT_EQ(fair->MissionsSettings()->MissionsSequences().size(), 1u);
    EXPECT_EQ(fair->MissionsSettings()->MissionsSequences()[0]._loopedMissionsPacks.size(), 1u);

    // The summer festival: three weeks from 1 June, its looks downloaded, its screen on the
    // quests after each daily refresh.
    const GameEventSettings* festival = events.TryGetEventSettings("summer_festival");
    ASSERT_NE(festival, nullptr);
    EXPECT_TRUE(festival->IsActive(Utc(2027, 6, 2, 9), 2027));
    // The end is the start plus the offset: 1 June plus 21 days is 22 June at midnight.
    EXPECT_EQ(festival->GetEndEventDateTime(2027), Utc(2027, 6, 22));
    EXPECT_FALSE(festival->IsContentNotRequired());
    EXPECT_EQ(festival->ScreenType(), GameEventScreenType::Full);
    EXPECT_EQ(festival->SectionConfigs().size(), 4u);
    EXPECT_TRUE(festival->IsAutoOpenAfterDailyDataReset());
    EXPECT_EQ(festival->AutoOpenSection(), GameEventScreenSectionType::Quests);
    EXPECT_TRUE(festival->IsResourcePrimary(ResourceType::Candy));
    EXPECT_EQ(festival->EventProducts().size(), 3u);
    EXPECT_EQ(festival->Bundles().size(), 2u);
    EXPECT_EQ(festival->PassSettings()->_passLevelPoints.size(), 5u);
    EXPECT_EQ(festival->PremiumSettings()->ImmidiateRewards().size(), 3u);
    EXPECT_TRUE(festival->MissionsSettings()->Validate());
    const GameEventMissionsPackSequence& sequence =
        festival->MissionsSettings()->MissionsSequences()[0];
    EXPECT_EQ(sequence._predefinedMissionsPacks.size(), 1u);
    EXPECT_EQ(sequence._loopedMissionsPacks.size(), 2u);
    EXPECT_EQ(festival->EventConvertSettings().ResultType(), ResourceType::Money);

    const GameEventSettings* drops = events.TryGetEventSettings("spring_drops");
    ASSERT_NE(drops, nullptr);
    EXPECT_TRUE(drops->IsActive(Utc(2027, 3, 1, 12), 2027));
    // This is the same moment at which the spring fair is active, so the two events do not run
    // together then.
    EXPECT_FALSE(drops->IsActive(Utc(2027, 4, 3, 9), 2027));
    EXPECT_TRUE(drops->IsResourcePrimary(ResourceType::EasterEgg));
    // The comparison is exact, so the multiplier has to be the very float 0.2f; a result that is
    // off by one rounding step fails.
    EXPECT_EQ(drops->GetDropRateMultiplier(100), 0.2f);
    // Nothing may have been logged since the capture began, neither by the load nor by the look
    // ups above.
    EXPECT_THAT(console.Messages(), ::testing::IsEmpty());

    // Every text the events name has its English line.
    std::ifstream strings(SourceTree::Assets() / "Resources" / "Localization" / "Strings.csv");
    std::set<std::string> keys;
    for (std::string line; std::getline(strings, line);) {
        // The key is the text before the first comma. A line with no comma is taken whole, because
        // substr accepts npos as a length. If the file cannot be opened the set stays empty and
        // the key checks below fail.
        keys.insert(line.substr(0, line.find(',')));
    }
    for (const GameEventSettings& event : events.Events()) {
        EXPECT_TRUE(keys.contains(event.EventNameKey())) << event.EventNameKey();
        for (const GameEventScreenSectionConfig& section : event.SectionConfigs()) {
            EXPECT_TRUE(keys.contains(section.sectionTabNameKey)) << section.sectionTabNameKey;
        }
        for (const GameEventProduct& product : event.EventProducts()) {
            EXPECT_TRUE(keys.contains(product.NameKey())) << product.NameKey();
            // A chest product's early purchases yield its chest: some purchase, the chest left
            // undrawn, has to be the main reward's, or its reward is never given.
            if (product.IsChestBehavior()) {
                // Tries each number of purchases already made, from 0 to Count - 1; with a count
                // of 3 that is 0, 1 and 2. One call that returns false is enough, and the later
                // calls are then skipped. A count of zero never enters the loop and so fails the
                // check.
                bool mainReachable = false;
                for (int made = 0; made < product.Count(); ++made) {
                    mainReachable = mainReachable
                                    || !RevealsStoreChest(false, made, product.Count(),
                                                          product.ChanceOffset(), false);
                }
                EXPECT_TRUE(mainReachable) << product.Id();
            }
        }
        // A premium's emblem is one the island flag lists only under its conditions, so that
        // the editor shows it locked until the premium unlocks it.
        if (const auto& premium = event.PremiumSettings();
            premium && premium->EmblemType() != HavenloftEmblemType::None) {
            EXPECT_TRUE(settings->IsEmblemConditional(premium->EmblemType(),
                                                      HavenloftSettingsDataType::Island))
                << event.Id();
        }
    }
    // The emblem check in the loop passes over events without a premium or an emblem. Pinning this
    // one shows that at least one event really went through it.
    EXPECT_EQ(fair->PremiumSettings()->EmblemType(), HavenloftEmblemType::Emblem_3);
}

TEST(GameEventsSettingsTest, OverridesMoveCalendarsAndTiersByEventId) {
    auto section = Section(R"({"_events": [
        {"_id": "a", "_eventDateTime": {"_day": 1, "_month": 3}, "_endEventOffsetDateTime": {"_day": 14},
         "_premiumSettings": {"_tiers": [{"_premiumIapID": "own"}]}},
        {"_id": "b", "_eventDateTime": {"_day": 1, "_month": 6}, "_endEventOffsetDateTime": {"_day": 7}}],
        "_eventOverrides": [
            {"_id": "a", "_eventDateTime": {"_day": 1, "_month": 5}, "_endEventOffsetDateTime": {"_day": 2},
             "_tiers": [{"_premiumIapID": "remote"}]},
            {"_id": "b", "_endEventOffsetDateTime": {"_day": 1}},
            {"_id": "b", "_eventDateTime": {"_day": 1, "_month": 7}},
            {"_id": "unknown", "_eventDateTime": {"_day": 1, "_month": 1}}]})");
    // Matches the overrides to events by id. Up to here the events still carry their own dates and
    // tiers.
    section->ApplyOverrides();

    const GameEventSettings& a = *section->TryGetEventSettings("a");
    // Event a ran from 1 March for 14 days. Its override replaces both the anchor and the offset,
    // giving 1 May plus 2 days, which is 3 May, and its tier list replaces the event's own.
    EXPECT_EQ(a.GetStartEventDateTime(2027), Utc(2027, 5, 1));
    EXPECT_EQ(a.GetEndEventDateTime(2027), Utc(2027, 5, 3));
    EXPECT_EQ(a.PremiumSettings()->PremiumIapID(0), "remote");
    // The second override of b wins: its anchor moves and its own end offset applies again.
    const GameEventSettings& b = *section->TryGetEventSettings("b");
    // Had the two overrides been merged, the one day offset of the first would end the event on 2
    // July. Instead the event's own 7 days are added to 1 July, giving 8 July.
    EXPECT_EQ(b.GetStartEventDateTime(2027), Utc(2027, 7, 1));
    EXPECT_EQ(b.GetEndEventDateTime(2027), Utc(2027, 7, 8));
    // An override for an id that no event has is ignored and creates no event.
    EXPECT_EQ(section->TryGetEventSettings("unknown"), nullptr);
}

TEST(GameEventsSettingsTest, ARemoteBlockThatReplacesTheEventsIsFoundWithItsOverrides) {
    std::shared_ptr<GameSettings> settings =
        GameSettingsLoader::Load(SourceTree::Assets() / "settings");
    ASSERT_NE(settings, nullptr);
    // Establishes that the fair exists beforehand, so that its absence later is the work of the
    // remote block.
    ASSERT_NE(settings->GameEventsSettings().TryGetEventSettings("spring_fair"), nullptr);

    QuillKitInternal::QuillKitGameConfig config;
    config.RemoteConfigJson = R"({"_gameEventsSettings": {
        "_events": [{"_id": "summer", "_eventDateTime": {"_day": 1, "_month": 7},
                     "_endEventOffsetDateTime": {"_day": 10}},
                    {"_id": "summer", "_eventDateTime": {"_day": 1, "_month": 1}}],
        "_eventOverrides": [{"_id": "summer", "_eventDateTime": {"_day": 5, "_month": 7}}]}})";
    Runtime::ConsoleCapture console;
    // The order matters: the first call brings in the remote events and their overrides, and the
    // second applies those overrides. The other way round, the start would stay at 1 July.
    GameSettingsRemoteConfig::Apply(*settings, config);
    GameSettingsRemoteConfig::ApplySectionOverrides(*settings);

    const GameEventsSettings& events = settings->GameEventsSettings();
    // The remote event list replaces the loaded one as a whole; it is not merged into it.
    EXPECT_EQ(events.TryGetEventSettings("spring_fair"), nullptr);
    const GameEventSettings* summer = events.TryGetEventSettings("summer");
    ASSERT_NE(summer, nullptr);
    EXPECT_EQ(summer, &events.Events()[0]);  // the first of the id
    // The override moves the first entry from 1 July to 5 July. The duplicate's 1 January plays no
    // part.
    EXPECT_EQ(summer->GetStartEventDateTime(2027), Utc(2027, 7, 5));
    // Other messages are allowed here; only the warning about the repeated id is required.
    EXPECT_THAT(console.Messages(),
                ::testing::Contains(::testing::HasSubstr(
                    "event id \"summer\" is listed more than once; the first is used")));
}

// Event A comes first and lists "shared" as a fallback, while B has it as its main id. A single
// pass accepting either kind of match would stop at A, so main ids have to be tried across the
// whole list before any fallback. The first event has no leaderboard settings and must be passed
// over.
TEST(GameEventsSettingsTest, LeaderboardLookUpPrefersAnExactIdAnywhere) {
    auto section = Section(R"({"_events": [
        {"_id": "none"},
        {"_id": "A", "_leaderboardChallengeSettings": {"_leaderBoardSettings":
            {"_leaderboardId": "a_board", "_fallbackLeaderboardIds": ["shared"]}}},
        {"_id": "B", "_leaderboardChallengeSettings": {"_leaderBoardSettings":
            {"_leaderboardId": "shared"}}}]})");
    EXPECT_EQ(section->TryGetSettingsByLeaderboardId("shared")->Id(), "B");
    EXPECT_EQ(section->TryGetSettingsByLeaderboardId("a_board")->Id(), "A");
    EXPECT_EQ(section->TryGetSettingsByLeaderboardId(""), nullptr);

    auto fallbackOnly = Section(R"({"_events": [
        {"_id": "A", "_leaderboardChallengeSettings": {"_leaderBoardSettings":
            {"_leaderboardId": "a_board", "_fallbackLeaderboardIds": ["shared"]}}}]})");
    // With no main id equal to "shared", the fallback list decides.
    EXPECT_EQ(fallbackOnly->TryGetSettingsByLeaderboardId("shared")->Id(), "A");
}

TEST(GameEventsSettingsTest, PremiumIconsMatchTheExactFlags) {
    // The two entries also cover both spellings of a flags value in JSON, a name and a number. The
    // number 3 stands for both premium flags combined.
    GameEventsAssets assets;
    ASSERT_TRUE(Runtime::PopulateFromJsonText(
        R"({"_premuimIcons": [{"PremiumType": "Premium", "Icon": "premium"},
                              {"PremiumType": 3, "Icon": "both"}]})",
        assets));
    const auto both = GameEventPremiumType::Premium | GameEventPremiumType::MegaPremium;
    ASSERT_NE(assets.GetPremiumIcon(both), nullptr);
    EXPECT_EQ(assets.GetPremiumIcon(both)->Name(), "both");
    // The entry for 3 includes this flag, but a shared bit is not a match: the whole value has to
    // be equal, so the result is null.
    EXPECT_EQ(assets.GetPremiumIcon(GameEventPremiumType::MegaPremium), nullptr);
}

}  // namespace
}  // namespace Game
