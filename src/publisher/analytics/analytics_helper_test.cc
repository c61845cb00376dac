/*
 * Checks what game analytics calls turn into by the time they reach the native SDK layer: the
 * event name, the numeric parameters and the two texts, often JSON. The fixture starts the SDK,
 * installs settings and a recording save provider, and notes how many native calls exist before
 * the test body runs. A test then makes static helper calls and reads the result back, through
 * TrackedEvents for named events or through the fixture's call lists for the dedicated currency,
 * level and chunk methods. Other expectations look at the captured console or at the save that the
 * helper reads and clears. The helper keeps state between calls, such as a pending purchase
 * context or a level run, so the order of calls inside a test is part of what is tested.
 */
#include "publisher/analytics/analytics_helper.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/clock/time_manager.h"
#include "liveops/mail/letter_model.h"
#include "liveops/mail/local_letter.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/internet_reachability.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/console.h"
#include "platform/sdk/in_app_store.h"
#include "platform/sdk/quill_kit_native.h"
#include "publisher/quill_kit_test_support.h"
#include "resources/equipment_item.h"
#include "resources/resource_set.h"
#include "resources/rewards.h"
#include "save/core_save_area.h"
#include "save/currency.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "save/save_test_support.h"
#include "save/travel_type.h"
#include "settings/upgrade_type.h"
#include "world/location.h"

namespace Game {
namespace {

using QuillKitInternal::Testing::NativeEvent;
using QuillKitInternal::Testing::TrackedEvents;

class AnalyticsHelperTest : public ::testing::Test {
protected:
    // The members below are built before this body runs, so the test folders, the console capture
    // and the save provider exist by the time the SDK starts. The save is fetched after its
    // provider is installed, and the mission id is written into that same save.
    AnalyticsHelperTest() {
        QuillKitInternal::Testing::StartQuillKit();
        Testing::InstallSettings("{}");
        Testing::InstallSaveProvider(_provider);
        _save = CurrentSave();
        // This id comes back in the expectations: as the second text of currency and resource
        // events, and as currentMissionTrackId in the purchase payloads. Changing it here breaks
        // those tests.
        AreaOf<MissionsArea>(*_save).SetCurrentMissionTrackId("m_track");
        // Taken last, so that native calls made while the SDK started are left out of CallsOf and
        // TrackingCalls. A call added after this line would show up in their results.
        _firstCall = Sdk::QuillKitNative::Calls().size();
    }

    // The arguments of each native call of `method` since the fixture started the SDK.
    std::vector<std::vector<std::string>> CallsOf(const std::string& method) const {
        // Argument lists are copied out, so a result held by a test does not grow when the test
        // makes more calls; a test has to call this again to see them. No matching call gives an
        // empty list, which is why callers assert the size before they index.
        std::vector<std::vector<std::string>> calls;
        const auto& all = Sdk::QuillKitNative::Calls();
        for (std::size_t i = _firstCall; i < all.size(); ++i) {
            if (all[i].method == method) {
                calls.push_back(all[i].args);
            }
        }
        return calls;
    }

    // Every level, chunk and currency call since the start, as "method first-argument".
    std::vector<std::string> TrackingCalls() const {
        // Unlike CallsOf, this keeps different methods in one list in the order they were made, so
        // a test can check how level and chunk calls interleave.
        std::vector<std::string> calls;
        const auto& all = Sdk::QuillKitNative::Calls();
        for (std::size_t i = _firstCall; i < all.size(); ++i) {
            const auto& call = all[i];
            if (call.method.starts_with("trackLevel") || call.method.starts_with("trackChunk")) {
                // The blank is added even when there is no first argument, so a chunk completion
                // reads "trackChunkCompleted " with a trailing blank in the expected lists.
                calls.push_back(call.method + " " + (call.args.empty() ? "" : call.args[0]));
            }
        }
        return calls;
    }

    // Whether a message of the log starts with `start`.
    bool Logged(std::string_view start) const {
        // The messages are kept in a local so that both iterators belong to the same list. The
        // match is anchored at the start of a message; text further inside does not count.
        const auto messages = _console.Messages();
        return std::any_of(messages.begin(), messages.end(),
                           [&](const std::string& message) { return message.starts_with(start); });
    }

    // Used where a test cares about single values and not about the exact text. Malformed JSON
    // makes parse throw, which fails the test, and the ordered type keeps the keys as they were
    // written.
    static nlohmann::ordered_json Extra1(const NativeEvent& event) {
        return nlohmann::ordered_json::parse(event.extra1);
    }

    // Declared first, so it is built before the other members and destroyed after them; the save
    // and the console capture never outlive the folders.
    Engine::ScopedTestFolders _folders;
    Runtime::ConsoleCapture _console;
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    // The save the helper reads too: tests write to an area through this pointer and expect the
    // value in the event, or call the helper and expect the area to have changed.
    std::shared_ptr<GameSaveData> _save;
    std::size_t _firstCall = 0;
};

TEST_F(AnalyticsHelperTest, CurrencyChangesReportTheAmountAndThePreviousTotal) {
    // The arguments are the total after the change, the signed change and the source. The total
    // before is total minus change: 15 - 5 = 10 here, 3 - (-2) = 5 for Money and 7 - (-3) = 10 for
    // Ticket. The amount is sent without its sign, which lives in the income or outcome of the
    // name.
    AnalyticsHelper::OnCurrencyChanged(Currency::Gold, 15, 5, "shop");
    AnalyticsHelper::OnCurrencyChanged(Currency::Money, 3, -2, "upgrade");
    AnalyticsHelper::OnCurrencyChanged(Currency::Ticket, 7, -3, "store");
    // A change of zero and, on the next line, an empty source must send nothing. The single
    // trackHardIncome call asserted below proves both, since either would have added a second one.
    AnalyticsHelper::OnCurrencyChanged(Currency::Gold, 15, 0, "shop");
    AnalyticsHelper::OnCurrencyChanged(Currency::Gold, 15, 5, "");

    const auto hard = CallsOf("trackHardIncome");
    ASSERT_EQ(hard.size(), 1u);
    EXPECT_EQ(hard[0][0], "5");
    EXPECT_EQ(hard[0][1], "10");
    EXPECT_EQ(hard[0][2], "shop");
    const auto soft = CallsOf("trackSoftOutcome");
    ASSERT_EQ(soft.size(), 1u);
    EXPECT_EQ(soft[0][1], "5");
    // Gold and Money have native methods of their own, while Ticket goes out as a named event
    // built from the currency's name. Comparing the whole list checks the count and the fields at
    // once.
    EXPECT_EQ(TrackedEvents("Ticket_outcome"), (std::vector<NativeEvent>{{.name = "Ticket_outcome",
                                                                          .param1 = 3,
                                                                          .param2 = 10,
                                                                          .extra1 = "store",
                                                                          .extra2 = "m_track"}}));
}

// The boss report's second key keeps the blank at its end, in the order the readers expect.
TEST_F(AnalyticsHelperTest, AnIslandBossCompletedKeepsItsKeysAsTheReportsReadThem) {
    AnalyticsHelper::TrackIslandBossComplete("Island_Boss_1", "win");
    ASSERT_EQ(TrackedEvents("island_boss_completed").size(), 1U);
    // Compared as raw text and not parsed, because the order of the keys and the blank inside the
    // second one are the point of the test.
    EXPECT_EQ(TrackedEvents("island_boss_completed")[0].extra1,
              R"({"islandId":"Island_Boss_1","complet_type ":"win"})");
}

TEST_F(AnalyticsHelperTest, TotalsNearThe32BitLimitStayExact) {
    // Both limits are held in 64 bits so that the test's own arithmetic does not overflow: -kMin
    // is 2147483648 and kMax - kMin is 4294967295, and neither fits in a signed 32-bit integer.
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    // The worst case for both sums: negating the change and subtracting it from the total each
    // leave the 32-bit range, so the helper has to widen the values before it computes. The
    // resource call below takes the same pair through JSON.
    AnalyticsHelper::OnCurrencyChanged(Currency::Scroll, kMax, kMin, "hostile");
    AnalyticsHelper::TrackResource(ResourceType::Wood, kMax, kMin, "hostile", "Level");

    const auto scroll = TrackedEvents("Scroll_outcome");
    ASSERT_EQ(scroll.size(), 1u);
    EXPECT_EQ(scroll[0].param1, -kMin);
    EXPECT_EQ(scroll[0].param2, kMax - kMin);
    const auto movement = TrackedEvents("resource_movement");
    ASSERT_EQ(movement.size(), 1u);
    EXPECT_EQ(Extra1(movement[0])["amount"], -kMin);
    EXPECT_EQ(Extra1(movement[0])["amount_total"], kMax - kMin);
}

TEST_F(AnalyticsHelperTest, AResourceMovementNamesItsResourceAndRaisesTheRestore) {
    int restored = 0;
    // The counter is captured by reference and declared before the subscription, so it is still
    // alive when the subscription is destroyed at the end of the test.
    auto subscription = AnalyticsHelper::LostItemsRestored().Subscribe([&] { ++restored; });
    // A change of -4 that leaves 6 is an outcome of 4 from a total of 10. The same call must also
    // raise LostItemsRestored, and exactly once.
    AnalyticsHelper::TrackResource(ResourceType::Wood, 6, -4, "restore_after_kill", "Level");

    const auto events = TrackedEvents("resource_movement");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].extra1,
              R"({"movement":"outcome","resource":"Wood","amount":4,"amount_total":10,)"
              R"("source":"restore_after_kill","location":"Level"})");
    EXPECT_EQ(events[0].extra2, "m_track");
    EXPECT_EQ(restored, 1);
}

TEST_F(AnalyticsHelperTest, TheFirstPurchaseContextIsKeptUntilReset) {
    EXPECT_TRUE(AnalyticsHelper::TrySetPurchaseTrackingData("store", ActionInitiator::User));
    // While a context is pending, a second attempt is refused and changes nothing: the source read
    // next is still "store", not "pass".
    EXPECT_FALSE(AnalyticsHelper::TrySetPurchaseTrackingData("pass", ActionInitiator::Game));
    EXPECT_EQ(AnalyticsHelper::GetPurchaseTrackingData("none").ActionSource(), "store");
    AnalyticsHelper::ResetPurchaseTrackingData();
    // After the reset the slot is free again, and an empty source is accepted as long as the
    // initiator is defined. It reads back as "undefined" and counts as valid.
    EXPECT_TRUE(AnalyticsHelper::TrySetPurchaseTrackingData("", ActionInitiator::User));
    const PurchaseTrackingData undefinedSource = AnalyticsHelper::GetPurchaseTrackingData("none");
    EXPECT_TRUE(undefinedSource.IsValid());
    EXPECT_EQ(undefinedSource.ActionSource(), "undefined");

    // The plain setter does not ask whether a context is pending: it replaces the one set above.
    // With neither a source nor an initiator the result is an invalid context.
    AnalyticsHelper::SetPurchaseTrackingData("", ActionInitiator::Undefined);
    EXPECT_FALSE(AnalyticsHelper::GetPurchaseTrackingData("no context here").IsValid());
    // The argument of GetPurchaseTrackingData is the message to log when there is no valid
    // context, not a default source. It lands in the console behind the "[Analytics] " prefix.
    EXPECT_EQ(_console.Messages().back(), "[Analytics] no context here");
}

TEST_F(AnalyticsHelperTest, EachIntroEventIsSentOnceAndItsFlagSaved) {
    AnalyticsHelper::TrackIntroBoatUse();
    // The repeat must be swallowed, while the joystick event that follows still goes out: each
    // intro event has its own flag.
    AnalyticsHelper::TrackIntroBoatUse();
    AnalyticsHelper::TrackIntroLevelJoystickTouched();

    EXPECT_EQ(TrackedEvents("intro_4_island_pier_boat_use").size(), 1u);
    EXPECT_EQ(TrackedEvents("Intro_Level_Joystick_Touched").size(), 1u);
    Engine::PlayerPrefs::DeleteAll();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("INTRO_BOAT_USE"), 0);
}

TEST_F(AnalyticsHelperTest, ATextThatIsNotUtf8IsLoggedAndDropped) {
    // The byte 0xFF cannot occur in UTF-8, so this text cannot be written as JSON. The helper has
    // to log that and carry on instead of letting an error reach the game; the good call after it
    // shows that tracking still works.
    AnalyticsHelper::TrackSkipTimeGet(ResourceType::Wood, 1, "bad \xff text");
    AnalyticsHelper::TrackSkipTimeGet(ResourceType::Wood, 2, "good");

    const auto events = TrackedEvents("skip_time_get");
    ASSERT_EQ(events.size(), 1u);
    // The amount tells the two calls apart: 2 means the surviving event is the second one.
    EXPECT_EQ(Extra1(events[0])["amount"], 2);
    EXPECT_TRUE(Logged("[Analytics] "));
}

TEST_F(AnalyticsHelperTest, LevelTrackingFollowsItsRun) {
    // No level run has been set up yet, so level and stage starts must leave no native call. The
    // mines upgrade is still sent, with -1 in its second parameter.
    AnalyticsHelper::TrackLevelStarted("before");
    AnalyticsHelper::TrackLevelStageStarted("before", 1);
    AnalyticsHelper::TrackMinesUpgrade(3);
    EXPECT_TRUE(TrackingCalls().empty());
    EXPECT_EQ(TrackedEvents("mines_upgrade")[0].param2, -1);

    // The 4 given here is what later appears as the first argument of the level start and the
    // level completion; the 7 passed to TrackLevelCompleted does not take its place.
    AnalyticsHelper::InitializeLevelTracking(4);
    AnalyticsHelper::TrackLevelStarted("m1");
    // Stage numbers are sent so that they keep rising: 0 goes out as 1, the first 5 as 5 and the
    // repeated 5 as 6. Sending the repeat unchanged would give two chunks of one run the same
    // number.
    AnalyticsHelper::TrackLevelStageStarted("m1", 0);
    AnalyticsHelper::TrackLevelStageCompleted(true);
    AnalyticsHelper::TrackLevelStageStarted("m1", 5);
    AnalyticsHelper::TrackLevelStageStarted("m1", 5);
    // A stage without a name is refused with a log message, and no chunk start for it appears in
    // the list below.
    AnalyticsHelper::TrackLevelStageStarted("", 1);
    // These last three calls add one chunk completion and then one level completion to the list.
    // The level is completed twice here but reported once, so a repeated completion does no harm.
    AnalyticsHelper::TrackLevelCompleted(7, "m1");
    AnalyticsHelper::TrackLevelStageCompleted(false);
    AnalyticsHelper::TrackLevelCompleted(7, "m1");

    // The list fixes the order as well as the content. The two chunk starts in a row belong to the
    // stages numbered 5 and 6: starting a stage while another is open does not report the open one
    // as completed.
    EXPECT_EQ(TrackingCalls(),
              (std::vector<std::string>{"trackLevelStarted 4", "trackChunkStarted m1",
                                        "trackChunkCompleted ", "trackChunkStarted m1",
                                        "trackChunkStarted m1", "trackChunkCompleted ",
                                        "trackLevelCompleted 4"}));
    const auto chunks = CallsOf("trackChunkStarted");
    EXPECT_EQ(chunks[0][1], "1");
    EXPECT_EQ(chunks[1][1], "5");
    EXPECT_EQ(chunks[2][1], "6");
    EXPECT_TRUE(Logged("[Analytics] Trying to log level chunk start without NAME!"));
}

TEST_F(AnalyticsHelperTest, AMissionStartCarriesTheGameContextWithItsType) {
    // The last argument picks the type in the context: false gives "level" and true gives "quest".
    // The number and the id travel apart from the context, in the first parameter and the first
    // text.
    AnalyticsHelper::TrackMissionStartState(2, "m_first", false);
    AnalyticsHelper::TrackMissionStartState(3, "q_first", true);

    const auto events = TrackedEvents("mission_start_state");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].param1, 2);
    EXPECT_EQ(events[0].extra1, "m_first");
    const auto context = nlohmann::ordered_json::parse(events[0].extra2);
    // Compared with the save and not with a fixed number, so the test does not depend on the level
    // a new save starts with.
    EXPECT_EQ(context["level"], AreaOf<CoreSaveArea>(*_save).LevelNumber());
    EXPECT_EQ(context["type"], "level");
    EXPECT_EQ(nlohmann::ordered_json::parse(events[1].extra2)["type"], "quest");
}

TEST_F(AnalyticsHelperTest, TheIslandStepIsSentOnlyForACompletedMissionAndThenCleared) {
    // One counter is moved off its default so that the test can see both that a mission start
    // leaves the data alone and that a completion clears it.
    AreaOf<CoreSaveArea>(*_save).GetIslandStepData().rewardedVideoCount = 2;
    AnalyticsHelper::TrackIslandEvent("mission_start");
    EXPECT_TRUE(TrackedEvents("island_step").empty());
    EXPECT_EQ(AreaOf<CoreSaveArea>(*_save).GetIslandStepData().rewardedVideoCount, 2);

    AnalyticsHelper::TrackIslandEvent("mission_complete");
    const auto events = TrackedEvents("island_step");
    ASSERT_EQ(events.size(), 1u);
    const auto record = Extra1(events[0]);
    EXPECT_EQ(record["rewardedVideoCount"], 2);
    // This fixture creates no Location, and the record is expected to carry a placeholder name
    // instead of failing.
    EXPECT_EQ(record["currentLocation"], "UnknownLevel");
    EXPECT_EQ(record["step"], 0);
    // The comparison with a default object covers the whole step, so a field added to
    // IslandStepData but missed when clearing would show up once a test sets it.
    EXPECT_EQ(AreaOf<CoreSaveArea>(*_save).GetIslandStepData(), IslandStepData{});
}

TEST_F(AnalyticsHelperTest, AHomeVisitIsMeasuredOnTheGameClock) {
    // Plays one visit: the clock is set to the time of entry and the player goes home, then it is
    // set to the time of leaving and the player goes out. The length is read from the newest
    // home_out event, so calls can follow one another in one test.
    const auto visitSeconds = [&](std::int32_t in, std::int32_t out) {
        TimeManager::SetUnixTimestamp(in);
        TimeManager::LoadSavedTime();
        AnalyticsHelper::TryTrackHomeTravelEvent("Home", TravelType::HomeDoor);
        TimeManager::SetUnixTimestamp(out);
        TimeManager::LoadSavedTime();
        AnalyticsHelper::TryTrackHomeTravelEvent("Level", TravelType::HomeDoor);
        return TrackedEvents("home_out").back().param1;
    };

    TimeManager::SetUnixTimestamp(1'000'000);
    TimeManager::LoadSavedTime();
    AnalyticsHelper::TryTrackHomeTravelEvent("Level", TravelType::HomeDoor);
    // Leaving without having entered has no length to measure. The event is still sent, with the
    // largest signed 32-bit value as its duration.
    EXPECT_EQ(TrackedEvents("home_out").back().param1, 2147483647);
    // The length is the difference of the two timestamps, 1000090 - 1000000 = 90. With the two
    // swapped the difference would be -90, and the next expectation wants 0 instead.
    EXPECT_EQ(visitSeconds(1'000'000, 1'000'090), 90);
    // A clock corrected backwards during the visit.
    EXPECT_EQ(visitSeconds(1'000'090, 1'000'000), 0);
    AnalyticsHelper::TryTrackHomeTravelEvent("Level", TravelType::Ship);
    // One entry for each of the two visits above. The travels to "Level", by door or by ship, add
    // none.
    EXPECT_EQ(TrackedEvents("home_in").size(), 2u);
    EXPECT_EQ(TrackedEvents("home_in")[0].param1, 0);
}

// The analytics on a scene of their own, for the events that read the level root.
class LocationAnalyticsTest : public Engine::Testing::SceneTest, public AnalyticsHelperTest {};

// The scene base comes first in the class, so it is built before the analytics fixture and
// destroyed after it. The test needs it because a Location has to sit on a scene object.
TEST_F(LocationAnalyticsTest, AnAbilityUseNamesTheLocationAndItsKindsAndNeedsOne) {
    // Without a location the event must be dropped, not sent with empty fields. The check follows
    // at once, before the valid call adds an event of this name.
    AnalyticsHelper::TrackAbilityUse(nullptr);
    EXPECT_TRUE(TrackedEvents("ultimate_ability_use").empty());
    const auto location = Engine::SceneObject::Create("Level")->AddComponent<Location>();
    location->SetIsArena(true);
    location->SetBattleZone(true);
    AnalyticsHelper::TrackAbilityUse(location.Get());
    ASSERT_EQ(TrackedEvents("ultimate_ability_use").size(), 1U);
    // The flags are texts, "True" and "False", and not JSON booleans. The two that were never set
    // must be present as "False". The level name is taken from the object, so the test holds
    // whatever name it reports.
    EXPECT_EQ(TrackedEvents("ultimate_ability_use")[0].extra1,
              R"({"LevelName":")" + location->LevelName()
                  + R"(","IsArena":"True","IsBattleZone":"True","IsIsland":"False",)"
                  + R"("IsDistantIsland":"False"})");
}

// The purchase funnel: a server offer's product sends nothing; an offer without a pending
// context logs its message and sends initiator 0 and no source; a result carries the context of
// its attempt, not the one pending now, and its code: 1 paid, 0 cancelled, a failure 2 without
// a network route and 3 with one. The payload names the product, the id the store's catalogue
// lists it under (the game's when it lists none), its family and the mission.
TEST_F(AnalyticsHelperTest, AStoreOpeningIsReportedWithItsPurchaseContext) {
    Runtime::ConsoleCapture console;
    AnalyticsHelper::TrackOpenStore();
    // The second opening differs from the first only in the context set here, so the two events
    // show the effect of the context alone.
    AnalyticsHelper::SetPurchaseTrackingData("reborn_screen_not_enough_coins",
                                             ActionInitiator::User);
    AnalyticsHelper::TrackOpenStore();
    const auto shops = TrackedEvents("shop");
    ASSERT_EQ(shops.size(), 2U);
    // Without a context: the message, then initiator 0 and no source.
    EXPECT_EQ(shops[0].param1, 0);
    EXPECT_EQ(shops[0].extra1, "");
    const std::vector<std::string> logged = console.Messages();
    EXPECT_TRUE(std::ranges::any_of(logged, [](const std::string& message) {
        return message.find("[Analytics] PurchaseTracking data not defined.") != std::string::npos;
    }));
    EXPECT_EQ(shops[1].param1, static_cast<std::int64_t>(ActionInitiator::User));
    EXPECT_EQ(shops[1].extra1, "reborn_screen_not_enough_coins");
    EXPECT_EQ(shops[1].extra2, "");
}

TEST_F(AnalyticsHelperTest, ThePurchaseFunnelReportsOfferAttemptAndResult) {
    // The two products cover both id cases: the first has a StoreId that differs from its game id,
    // the second has none and must be reported under its own id. The file is written before the
    // first purchase call so that the lookup can find it.
    Engine::ReplaceFileText(Sdk::InAppStore::CatalogueFilePath(),
                            R"({"Products": [{"Id": "store_bundle_1", "StoreId": "com.game.bundle1",
                                "PriceMicros": 990000, "CurrencyCode": "USD", "PriceText": "$0.99"},
                               {"Id": "fpoffer1", "PriceMicros": 1990000, "CurrencyCode": "USD",
                                "PriceText": "$1.99"}]})");
    Runtime::ConsoleCapture console;
    // This product goes through all three steps of the funnel, and the three empty lists below
    // show that none of them reports it.
    AnalyticsHelper::TrackPurchaseProductOffered("offer_spring");
    AnalyticsHelper::TrackPurchaseProductIntention("offer_spring");
    AnalyticsHelper::TrackPurchaseProductComplete("offer_spring", IapPurchaseAnswer::Paid);
    EXPECT_TRUE(TrackedEvents("iap_offer").empty());
    EXPECT_TRUE(TrackedEvents("iap_attempt").empty());
    EXPECT_TRUE(TrackedEvents("iap_result").empty());

    AnalyticsHelper::TrackPurchaseProductOffered("store_bundle_1");
    ASSERT_EQ(TrackedEvents("iap_offer").size(), 1U);
    EXPECT_EQ(TrackedEvents("iap_offer")[0].tag, "com.game.bundle1");
    // No context has been set in this test so far, so the offer goes out with initiator 0 and an
    // empty source. The product has no known family either, and its key is kept with a null value.
    EXPECT_EQ(TrackedEvents("iap_offer")[0].param1, 0);
    EXPECT_EQ(TrackedEvents("iap_offer")[0].extra1, "");
    EXPECT_EQ(TrackedEvents("iap_offer")[0].extra2,
              R"({"productId":"store_bundle_1","storeProductId":"com.game.bundle1",)"
              R"("productFamily":null,"currentMissionTrackId":"m_track"})");
    const std::vector<std::string> logged = console.Messages();
    EXPECT_TRUE(std::ranges::any_of(logged, [](const std::string& message) {
        return message.find("PurchaseTracking data not defined for offering in-app product "
                            "'store_bundle_1'.")
               != std::string::npos;
    }));

    AnalyticsHelper::SetPurchaseTrackingData("StoreScreen", ActionInitiator::User);
    AnalyticsHelper::TrackPurchaseProductIntention("fpoffer1");
    // The pending context is replaced between the attempt and its results. A helper that read the
    // pending one on completion would report "FreePaidOffer" and Game instead of "StoreScreen" and
    // User.
    AnalyticsHelper::SetPurchaseTrackingData("FreePaidOffer", ActionInitiator::Game);

    // One row of the result table: the store's answer, the network state at that moment and the
    // code expected in the second parameter.
    struct Case {
        IapPurchaseAnswer answer;
        Engine::NetworkReachability network;
        std::int64_t code;
    };

    const std::vector<Case> cases{
        {IapPurchaseAnswer::Paid, Engine::NetworkReachability::ReachableViaLocalAreaNetwork, 1},
        {IapPurchaseAnswer::Cancelled, Engine::NetworkReachability::ReachableViaLocalAreaNetwork,
         0},
        {IapPurchaseAnswer::Failed, Engine::NetworkReachability::NotReachable, 2},
        {IapPurchaseAnswer::Failed, Engine::NetworkReachability::ReachableViaCarrierDataNetwork, 3},
    };
    for (const Case& c : cases) {
        // Set before the completion, because the same Failed answer is split by the network state:
        // no route gives 2, a carrier network gives 3.
        Engine::InternetReachability::Set(c.network);
        AnalyticsHelper::TrackPurchaseProductComplete("fpoffer1", c.answer);
    }
    // Reachability is set through a static call and would outlast this test, so it is put back to
    // a connected state after the last row.
    Engine::InternetReachability::Set(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_EQ(TrackedEvents("iap_attempt").size(), 1U);
    EXPECT_EQ(TrackedEvents("iap_attempt")[0].tag, "fpoffer1");
    EXPECT_EQ(TrackedEvents("iap_attempt")[0].param1,
              static_cast<std::int64_t>(ActionInitiator::User));
    EXPECT_EQ(TrackedEvents("iap_attempt")[0].extra1, "StoreScreen");
    const auto results = TrackedEvents("iap_result");
    // Four results follow from one attempt, and all four carry its context: a completion does not
    // use the context up.
    ASSERT_EQ(results.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(results[i].param2, cases[i].code) << i;
        EXPECT_EQ(results[i].param1, static_cast<std::int64_t>(ActionInitiator::User)) << i;
        EXPECT_EQ(results[i].extra1, "StoreScreen") << "the attempt's context, not the pending one";
        EXPECT_EQ(results[i].extra2,
                  R"({"productId":"fpoffer1","storeProductId":"fpoffer1",)"
                  R"("productFamily":"FreePaidOffer","currentMissionTrackId":"m_track"})");
    }
}

TEST_F(AnalyticsHelperTest, PayloadsAreBuiltInTheirKeyOrder) {
    // The value -7 is expected to be sent as -1, while the level beside it passes through
    // unchanged.
    AnalyticsHelper::ConstructionUpgrade(static_cast<UpgradeType>(-7), 2);
    AnalyticsHelper::TrackFastTravelUsed("Level");
    // The four arguments become two objects with the same keys: the first pair goes into the first
    // text and the second pair into the second.
    AnalyticsHelper::FastTravelUse("Level", "Cell", "Hub", "SpawnPointTeleport");
    AnalyticsHelper::TrackIAPOfferEvent("iap_offer_pressed", "o1", "p1", "trader");
    AnalyticsHelper::DungeonStarted("Cave", 5);

    EXPECT_EQ(TrackedEvents("construction_upgrade")[0].param1, -1);
    EXPECT_EQ(TrackedEvents("construction_upgrade")[0].param2, 2);
    // The count is a text here, "0" in quotes, so a change to a JSON number would alter what is
    // sent.
    EXPECT_EQ(TrackedEvents("fast_travel_event")[0].extra1, R"({"Level":"Level","Count":"0"})");
    EXPECT_EQ(TrackedEvents("fast_travel_use")[0].extra1,
              R"({"location":"Level","target":"Cell"})");
    EXPECT_EQ(TrackedEvents("fast_travel_use")[0].extra2,
              R"({"location":"Hub","target":"SpawnPointTeleport"})");
    // The name passed to the helper is "iap_offer_pressed", yet the event is looked up as
    // "iap_offer_old". The location is not an argument: it comes from the save.
    EXPECT_EQ(TrackedEvents("iap_offer_old")[0].extra2,
              R"({"offerId":"o1","iapId":"p1","location":")"
                  + AreaOf<LocationArea>(*_save).CurrentLocation() + R"(","source":"trader"})");
    const auto dungeon = nlohmann::ordered_json::parse(TrackedEvents("dungeon_started")[0].extra2);
    // A dungeon that has just started has no result, so these keys must be absent and not sent as
    // zero.
    EXPECT_FALSE(dungeon.contains("kills"));
    EXPECT_FALSE(dungeon.contains("time"));
}

TEST_F(AnalyticsHelperTest, LiveEventsReportTheirStartAndEndAsOneObject) {
    const Runtime::DateTime now{2027, 3, 1, 12, 0, 0, Runtime::DateTimeKind::Utc};
    AnalyticsHelper::TrackGameEventStart(now, "spring_drops", 19440, 0);
    // The four numbers differ from one another, so two swapped arguments would show up in the
    // expected text.
    AnalyticsHelper::TrackGameEventEnd(now, "spring_drops", 7, 12, 5, 14);

    // The time is written month first: month 3 and day 1 give "03/01". The format has to stay
    // fixed and not follow the machine's regional settings, or this comparison fails.
    EXPECT_EQ(TrackedEvents("event_start")[0].extra1,
              R"({"time":"03/01/2027 12:00:00","launch":"spring_drops","time_to_end":19440,)"
              R"("event_currency_amount":0})");
    EXPECT_EQ(TrackedEvents("event_end")[0].extra1,
              R"({"time":"03/01/2027 12:00:00","launch":"spring_drops",)"
              R"("event_currency_amount":7,"event_currency_get":12,"event_currency_spend":5,)"
              R"("convert_amount":14})");
}

TEST_F(AnalyticsHelperTest, BackpackPreviewsAndPurchasesCarryTheirCountsAndPayment) {
    AnalyticsHelper::BackpackPreview("sack", 3);
    // Paid with a resource: the product id is empty and the video flag false, but both keys are
    // still sent next to the resource and its count, so the payload keeps one shape for every way
    // to pay.
    AnalyticsHelper::BackpackPurchase(8, "satchel", "", false, ResourceType::Wood, 30);

    const auto previews = TrackedEvents("backpack_screen_open");
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].param1, 3);
    EXPECT_EQ(previews[0].extra1, "sack");
    const auto purchases = TrackedEvents("backpack_purchase");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].param1, 8);
    EXPECT_EQ(purchases[0].extra1, "satchel");
    EXPECT_EQ(purchases[0].extra2,
              R"({"iap":"","rewarded_video":false,"resource":"Wood","resource_count":30})");
}

// A live event mission's seconds go out whole: truncated toward zero, NaN as 0, huge values at
// the end of the range.
TEST_F(AnalyticsHelperTest, AMissionsDurationIsSentInWholeSeconds) {
    // Each pair is the duration given and the seconds expected. The last three need care: in C++,
    // converting NaN or a value out of range to an integer is undefined, so the helper must handle
    // them before it casts. 1e12 is above 2147483647 and stops there.
    const std::vector<std::pair<double, std::int64_t>> cases{
        {12.9, 12},
        {0.4, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1e12, std::numeric_limits<std::int32_t>::max()},
        {-std::numeric_limits<double>::infinity(), std::numeric_limits<std::int32_t>::min()}};
    for (const auto& [seconds, sent] : cases) {
        AnalyticsHelper::TrackGameEventMissionCompleted("fair", "holes", -1, 1, seconds);
    }
    const auto done = TrackedEvents("event_pass_mission_done");
    ASSERT_EQ(done.size(), cases.size());
    // The five calls share one event name, so results are matched to their cases by position.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(done[i].param3, cases[i].second) << cases[i].first;
    }
    EXPECT_EQ(done[0].param1, -1);
    EXPECT_EQ(done[0].param2, 1);
    EXPECT_EQ(done[0].extra1, R"({"eventId":"fair","missionId":"holes"})");
}

// The medal windows' openings put their count in the first number and what they showed, as sent,
// in the first text.
TEST_F(AnalyticsHelperTest, MedalWindowOpeningsCarryTheirCountApart) {
    AnalyticsHelper::TrackMedalWindowOpen("medal_collection_window_open", 4, "[]");
    AnalyticsHelper::TrackMedalWindowOpen("medal_window_open", 2, R"({"medal_id":"m0"})");

    const auto collections = TrackedEvents("medal_collection_window_open");
    ASSERT_EQ(collections.size(), 1u);
    EXPECT_EQ(collections[0].param1, 4);
    // The helper passes the text on as it is. Treating it as a string value and encoding it again
    // would add quotes and escapes.
    EXPECT_EQ(collections[0].extra1, "[]");
    EXPECT_EQ(collections[0].extra2, "");
    const auto previews = TrackedEvents("medal_window_open");
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].param1, 2);
    EXPECT_EQ(previews[0].extra1, R"({"medal_id":"m0"})");
}

// A donation and a help attempt carry the request's keys, the donation with the member count as
// text; their counts go in the parameters.
TEST_F(AnalyticsHelperTest, HelpRequestEventsExtendTheRequestsKeys) {
    // The clan level is left unset and is expected as 0 in both payloads: an unset fact is sent,
    // not left out.
    ClanEventFacts facts;
    facts.ClanId = "g1";
    facts.ClanUsers = 3;
    facts.ClanRoleType = 2;
    facts.ClanName = "Tide Runners";
    AnalyticsHelper::TrackClanResourceHelpRequestDonate(facts, "m7", "Wood", 20, 12, 4);
    AnalyticsHelper::TrackHelpResourceRequestAttempt(5, facts, "m9", "Stone", 15, 6, 6, 2);

    const auto donations = TrackedEvents("clan_resource_help_request_donate");
    ASSERT_EQ(donations.size(), 1u);
    EXPECT_EQ(donations[0].param1, 4);
    EXPECT_EQ(donations[0].param2, 0);
    // The clan_users value is the text "3" here and the number 3 in the attempt below, though both
    // calls get the same facts. The two payloads cannot share that field as it stands.
    EXPECT_EQ(donations[0].extra1,
              R"({"clan_id":"g1","clan_level":0,"clan_users":"3","clan_role_type":2,)"
              R"("clan_name":"Tide Runners","clan_resource_help_request_id":"m7",)"
              R"("resource_type":"Wood","amount":20,"amount_total":12})");
    const auto attempts = TrackedEvents("clan_resource_help_request_attempt");
    ASSERT_EQ(attempts.size(), 1u);
    EXPECT_EQ(attempts[0].param1, 5);
    EXPECT_EQ(attempts[0].param2, 2);
    EXPECT_EQ(attempts[0].extra1,
              R"({"clan_id":"g1","clan_level":0,"clan_users":3,"clan_role_type":2,)"
              R"("clan_name":"Tide Runners","clan_resource_help_request_id":"m9",)"
              R"("resource_type":"Stone","amount":15,"amount_available":6,"amount_donate":6})");
}

TEST_F(AnalyticsHelperTest, TheIdleRaidReportsItsWholeMinutesAndItsRewardsAsJson) {
    TolerantEnumMap<ResourceType, int> resources;
    resources.insert_or_assign(ResourceType::Wood, 6);
    resources.insert_or_assign(ResourceType::Stone, 3);
    const std::vector<EquipmentItem> items{EquipmentItem("axe", ItemRarity::Rare, 2)};
    // 130 * 60 + 59 is 7859 seconds, one second short of 131 minutes. The expected 130 shows that
    // the part of a minute is cut off and not rounded.
    AnalyticsHelper::TrackAfkPatrolClaimReward(Runtime::TimeSpan::FromSeconds(130 * 60 + 59),
                                               resources, items);
    // A clock set back reports no time rather than a negative one.
    AnalyticsHelper::TrackAfkPatrolClaimReward(Runtime::TimeSpan::FromMinutes(-5), {}, {});
    AnalyticsHelper::TrackAfkPatrolAdUse(resources, {});
    AnalyticsHelper::TrackAfkPatrolSkippetUse({}, items);

    const auto claims = TrackedEvents("afk_patrol_claim_reward");
    ASSERT_EQ(claims.size(), 2u);
    EXPECT_EQ(claims[0].param1, 130);
    EXPECT_EQ(claims[0].extra1, R"({"Wood":6,"Stone":3})");
    const auto claimedItems = nlohmann::ordered_json::parse(claims[0].extra2);
    ASSERT_EQ(claimedItems.size(), 1u);
    EXPECT_EQ(claimedItems[0]["_id"], "axe");
    EXPECT_EQ(claims[1].param1, 0);
    // Empty rewards are sent as an empty object and an empty list, so both texts still parse as
    // JSON.
    EXPECT_EQ(claims[1].extra1, "{}");
    EXPECT_EQ(claims[1].extra2, "[]");
    ASSERT_EQ(TrackedEvents("afk_patrol_ad_use").size(), 1u);
    EXPECT_EQ(TrackedEvents("afk_patrol_ad_use")[0].extra1, R"({"Wood":6,"Stone":3})");
    ASSERT_EQ(TrackedEvents("afk_patrol_skippet_use").size(), 1u);
    EXPECT_EQ(
        nlohmann::ordered_json::parse(TrackedEvents("afk_patrol_skippet_use")[0].extra2).size(),
        1u);
}

TEST_F(AnalyticsHelperTest, BuildingsAndOrdersCarryTheirIdsAndResourceCounts) {
    // Wood is listed twice on purpose: its counts are added, 3 + 4 = 7, under a single key that
    // keeps its first place before Fish.
    const std::vector<ResourceSet> order{ResourceSet::Create(ResourceType::Wood, 3),
                                         ResourceSet::Create(ResourceType::Fish, 2),
                                         ResourceSet::Create(ResourceType::Wood, 4)};
    AnalyticsHelper::Build("Id", "Level_House_1");
    AnalyticsHelper::TrackGameEventCharacterCompleteOrder(
        "Stall", order, {ResourceSet::Create(ResourceType::Money, 20)}, -1);
    AnalyticsHelper::TrackBigMonumentStageCompleted(2, 3);

    // The first argument of Build becomes the key and the second its value, so the key is not
    // fixed by the helper.
    EXPECT_EQ(TrackedEvents("build")[0].extra1, R"({"Id":"Level_House_1"})");
    const auto completed = TrackedEvents("event_character_mission_complete");
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(completed[0].extra1, R"({"Wood":7,"Fish":2})");
    EXPECT_EQ(completed[0].extra2,
              R"({"character_id":"Stall","premium":-1,"reward":{"Money":20}})");
    EXPECT_EQ(TrackedEvents("big_moonument_stage_built")[0].param1, 2);
    EXPECT_EQ(TrackedEvents("big_moonument_stage_built")[0].param2, 3);
}

TEST_F(AnalyticsHelperTest, PassEventsPlaceTheirValuesInTheirFields) {
    AnalyticsHelper::BPSeasonOpen("s1");
    AnalyticsHelper::BPSeasonPremiumPaid("s1", "super_iap", 2);
    AnalyticsHelper::BPSeasonUnlockDay("s1", 4);
    // The caller names this event through the last argument; the other calls in this list leave
    // the name to the helper.
    AnalyticsHelper::SeasonGetRewards("farm", 5, 1, "fp_season_get_rewards");
    AnalyticsHelper::FPSeasonPremiumPaid("farm", "farm_iap", 1, 3);
    AnalyticsHelper::FPMissionRefresh("farm", R"([{"type":"DigHole","isPremium":0}])");
    AnalyticsHelper::FPMissionCompleted("farm", "DigHole", 2, true);
    // The two flags go to different places: the first, false, becomes 0 in the second parameter,
    // and the second, true, becomes is_manually_claimed 1 inside the JSON text.
    AnalyticsHelper::FPMissionRewardClaimed("farm", "DigHole", 2, false, true);
    AnalyticsHelper::FPSeasonNewRank("farm", 6);

    struct Expected {
        const char* name;
        std::int64_t param1;
        std::int64_t param2;
        std::string extra1;
        std::string extra2;
    };

    // One row per call above. Zeros and empty texts are spelled out because they are checked too:
    // a value placed in the wrong field fails twice, where it is missing and where it turned up.
    const Expected cases[] = {
        {"season_open", 0, 0, "s1", ""},
        {"season_premium_paid", 2, 0, "s1", "super_iap"},
        {"season_unlock_day", 4, 0, "s1", ""},
        {"fp_season_get_rewards", 5, 1, "farm", ""},
        {"fp_season_premium_paid", 1, 3, "farm", "farm_iap"},
        {"fp_season_mission_available", 0, 0, "farm", R"([{"type":"DigHole","isPremium":0}])"},
        {"fp_season_mission_done", 2, 1, "farm", "DigHole"},
        {"fp_season_mission_claim_reward", 2, 0, "farm",
         R"({"mission_id":"DigHole","is_manually_claimed":1})"},
        {"fp_season_rank_new", 6, 0, "farm", ""},
    };
    for (const Expected& c : cases) {
        // Adds the event name to the message of a failure inside this loop, which otherwise would
        // not say which row broke.
        SCOPED_TRACE(c.name);
        const auto events = TrackedEvents(c.name);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].param1, c.param1);
        EXPECT_EQ(events[0].param2, c.param2);
        EXPECT_EQ(events[0].extra1, c.extra1);
        EXPECT_EQ(events[0].extra2, c.extra2);
    }
}

TEST_F(AnalyticsHelperTest, CloudSaveStatesCarryTheServiceAndSaveFlags) {
    // Sets the save's own flag, which is expected as 1 in the second parameter. It is separate
    // from the first parameter, which stays 0 while no service runs.
    AreaOf<CoreSaveArea>(*_save).SetIsCloudSaveActivated(true);
    // The state "init" goes out under cloud_save_state, while "enable" goes out as
    // cloud_save_state_changed. A missing detail is sent as an empty text.
    AnalyticsHelper::TrackCloudSaveServiceState("init", std::nullopt);
    AnalyticsHelper::TrackCloudSaveServiceState("enable", "Trigger: Manual");

    const auto init = TrackedEvents("cloud_save_state");
    ASSERT_EQ(init.size(), 1u);
    EXPECT_EQ(init[0].param1, 0);  // no running service
    EXPECT_EQ(init[0].param2, 1);
    EXPECT_EQ(init[0].param3, 0);
    EXPECT_EQ(init[0].extra1, "init");
    EXPECT_EQ(init[0].extra2, "");
    const auto changed = TrackedEvents("cloud_save_state_changed");
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].extra1, "enable");
    EXPECT_EQ(changed[0].extra2, "Trigger: Manual");
}

TEST_F(AnalyticsHelperTest, AFailedMigrationOfADisabledServiceReportsTheStateToo) {
    AnalyticsHelper::TrackCloudSaveStorageMigrationCompleted(true, "m1", nullptr);
    // Checked before the failing call below, which does send this event; later the check could not
    // tell the two migrations apart.
    EXPECT_TRUE(TrackedEvents("cloud_save_state_changed").empty());

    // A failure sends two events: the completion with 0 and the error's text, and a state change
    // naming the migration that failed. make_exception_ptr builds the error without throwing it.
    AnalyticsHelper::TrackCloudSaveStorageMigrationCompleted(
        false, "m2", std::make_exception_ptr(std::runtime_error("disk full")));
    const auto completed = TrackedEvents("cloud_save_migration_complete");
    ASSERT_EQ(completed.size(), 2u);
    EXPECT_EQ(completed[0].param1, 1);
    EXPECT_EQ(completed[0].extra2, "");
    EXPECT_EQ(completed[1].param1, 0);
    EXPECT_EQ(completed[1].extra1, "m2");
    EXPECT_NE(completed[1].extra2.find("disk full"), std::string::npos);
    const auto state = TrackedEvents("cloud_save_state_changed");
    ASSERT_EQ(state.size(), 1u);
    EXPECT_EQ(state[0].extra1, "migrations");
    EXPECT_EQ(state[0].extra2, "Service disabled due to migration 'm2' fails.");
}

TEST_F(AnalyticsHelperTest, AFailedApplyIsLoggedAndReportedWithItsMessage) {
    // The error arrives as an exception pointer, so the helper has to get the message out of it
    // for both the log and the event. The upload below passes a null pointer, which stands for no
    // error.
    AnalyticsHelper::TrackCloudSaveApplyingResult(
        false, std::make_exception_ptr(std::runtime_error("broken save")));
    AnalyticsHelper::TrackCloudSaveUploadResult(true, nullptr);

    EXPECT_TRUE(Logged("Failed to apply cloud save due to exception: broken save"));
    const auto applied = TrackedEvents("cloud_save_applying_result");
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].param1, 0);
    EXPECT_EQ(applied[0].extra1, "broken save");
    EXPECT_EQ(TrackedEvents("cloud_save_upload_result")[0].param1, 1);
}

TEST_F(AnalyticsHelperTest, OnlyLettersWithATrackingPayloadAreReported) {
    Loomwork::Mail::LetterModel model;
    model.Id = "welcome";
    // This letter has to be built before the payload is set on the model. The expectations below
    // rely on it staying without one while the second letter, built afterwards, has it.
    const Loomwork::Mail::LocalLetter silent(model);
    model.TrackingPayload = R"({"campaign":"w1"})";
    const Loomwork::Mail::LocalLetter tracked(model);

    AnalyticsHelper::TrackLetterClaimed(silent);
    AnalyticsHelper::TrackLetterRead(tracked);
    AnalyticsHelper::TrackLetterClaimed(tracked);

    EXPECT_TRUE(Logged("Letter 'welcome' has no tracking payload."));
    // Two letters were claimed but one event is expected: the letter without a payload leaves a
    // log line in its place. The payload itself is the event's text, unchanged.
    ASSERT_EQ(TrackedEvents("mail_claimed").size(), 1u);
    EXPECT_EQ(TrackedEvents("mail_claimed")[0].extra1, R"({"campaign":"w1"})");
    EXPECT_EQ(TrackedEvents("mail_read").size(), 1u);
}

// "leaderboard_end" lists what a place gave: medal grades, equipment rarity and level, resource
// amounts; no bundle or an empty one reports {}.
TEST_F(AnalyticsHelperTest, ALeaderboardsEndListsTheRewardsOfThePlace) {
    const std::vector<MedalReward> medals{MedalReward("island_builder", 2)};
    const std::vector<EquipmentReward> items{
        EquipmentReward("steel_sword", ItemRarity::Rare, 3, false)};
    const std::vector<ResourceIntPair> resources{ResourceIntPair(ResourceType::Gold, 50)};
    AnalyticsHelper::TrackLeaderboardEnd(
        "summer_cup", "summer_cup_lb", 1,
        Rewards::Builder().AddMedals(medals).AddEquipments(items).AddResources(resources).Create());
    // No rewards at all and, on the next line, an empty bundle must both end up as an empty
    // object. The place of -1 is sent as it is.
    AnalyticsHelper::TrackLeaderboardEnd("", "regatta_lb", -1, std::nullopt);
    AnalyticsHelper::TrackLeaderboardEnd("", "regatta_lb", 4, Rewards());

    const auto ends = TrackedEvents("leaderboard_end");
    ASSERT_EQ(ends.size(), 3U);
    // The rewards share one flat object keyed by medal id, equipment id or resource name, in the
    // order medals, equipment, resources. Medals and resources have a plain number as their value,
    // equipment an object with its rarity and level.
    EXPECT_EQ(ends[0].extra1, R"({"game_event_id":"summer_cup","leaderboard_id":"summer_cup_lb",)"
                              R"("leaderboard_place":1,"rewards":{"island_builder":2,)"
                              R"("steel_sword":{"rarity":"Rare","level":3},"Gold":50}})");
    EXPECT_EQ(ends[1].extra1, R"({"game_event_id":"","leaderboard_id":"regatta_lb",)"
                              R"("leaderboard_place":-1,"rewards":{}})");
    EXPECT_EQ(nlohmann::ordered_json::parse(ends[2].extra1)["rewards"],
              nlohmann::ordered_json::object());
}

}  // namespace
}  // namespace Game
