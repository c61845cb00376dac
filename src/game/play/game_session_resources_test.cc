/*
 * Runs a real island session against a test save and checks what it reports. A recorder takes the
 * place of both service interfaces and appends one text line per call to a single log, so a
 * comparison covers the content and the order of events together. The fixture installs the
 * folders, settings, save location and recorder first. A test then authors any settings it needs,
 * creates the session, changes resources through the save, and steps frames or calls SendAnalytics
 * before reading the log.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/game_session.h"
#include "game/play/play_test_support.h"
#include "game/play/session_level_services.h"
#include "host/framework/loom_game_save_data.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/time.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/live_features_area.h"
#include "save/location_area.h"
#include "save/offers_area.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using Log = std::vector<std::string>;

// One line per analytics event, feedback and notice.
class RecordingResourceServices final : public Testing::RecordingSessionScreens,
                                        public SessionLevelServices {
public:
    void PlayResourceCollect(ResourceType type) override {
        log.push_back("sound " + Runtime::EnumName(type));
    }

    void OnCurrencyChanged(Currency currency, int total, int diff,
                           const std::string& placement) override {
        log.push_back(Runtime::EnumName(currency) + " " + std::to_string(total) + " "
                      + std::to_string(diff) + " " + placement);
    }

    // The line reads type, total, difference, placement and location, so "Wood 9 1 chest
    // @Island_2" is a gain of 1 that brought the total to 9.
    void TrackResource(ResourceType type, int total, int diff, const std::string& placement,
                       const std::string& location) override {
        log.push_back(Runtime::EnumName(type) + " " + std::to_string(total) + " "
                      + std::to_string(diff) + " " + placement + " @" + location);
    }

    void TrackSkipTimeGet(ResourceType type, int amount, const std::string& placement) override {
        log.push_back("skip " + Runtime::EnumName(type) + " " + std::to_string(amount) + " "
                      + placement);
    }

    void TrackMonumentUpgradeAvailable(const std::string& id, int level) override {
        log.push_back("monument " + id + " " + std::to_string(level));
    }

    // Closes the screen at once, so whatever the session does on closing is logged directly after
    // the notice.
    void ShowMysteryMapInfoScreen(bool mapCompleted, Closed closed) override {
        log.push_back(mapCompleted ? "map notice completed" : "map notice");
        closed();
    }

    void FocusCameraOnShip() override { log.emplace_back("ship"); }

    Log log;
};

class GameSessionResourcesTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // The recorder is put in place before any test body creates a session, because the session
    // fetches the current services whenever it reports something.
    GameSessionResourcesTest() {
        Restart();
        Testing::InstallSessionRun(_folders, _settings);
        Testing::SetSessionScreens(_services);
        SessionLevelServices::SetCurrent(_services);
        // This is the location that ends each TrackResource line in the expectations.
        SaveArea<LocationArea>(Save())->SetCurrentLocation("Island_2", TravelType::ForceTravel);
    }

    // The service holders are static and outlive the fixture, so they are emptied for the next
    // test.
    ~GameSessionResourcesTest() override {
        Testing::SetSessionScreens(nullptr);
        SessionLevelServices::SetCurrent(nullptr);
    }

    static std::shared_ptr<GameSaveData> Save() { return CurrentSave(); }

    // Uses the player storage, whose updates the session subscribes to; the change reaches
    // OnResourceUpdated from inside this call.
    static void Add(ResourceType type, int count, const std::string& placement) {
        SaveArea<ResourceStorageArea>(Save())->AddResource("PlayerStorage", type, count, placement);
    }

    Log& Events() { return _services->log; }

    // The events without the collect sounds.
    Log Sent() const {
        Log sent;
        for (const std::string& line : _services->log) {
            if (!line.starts_with("sound ")) {
                sent.push_back(line);
            }
        }
        return sent;
    }

    Engine::ScopedTestFolders _folders;
    Testing::TestGameSettings _settings;
    std::shared_ptr<RecordingResourceServices> _services =
        std::make_shared<RecordingResourceServices>();
};

// Covers the periodic send, the send on disabling, the silence while disabled and the restart on
// enabling.
TEST_F(GameSessionResourcesTest, CachesAreSentEveryTwentyRealSecondsAndWhenDisabled) {
    const auto session = GameSession::Create();
    Engine::Time::SetTimeScale(0);  // real time, not game time, paces the sends
    Add(ResourceType::Wood, 5, "offline_mining");
    // An empty placement is expected to come out as "unknown_placement".
    Add(ResourceType::Stone, 2, "");
    SaveArea<Loomwork::LoomGameSaveData>(Save())->ChangeCurrency(static_cast<int>(Currency::Gold),
                                                                 3, "reward");
    SaveArea<Loomwork::LoomGameSaveData>(Save())->ChangeCurrency(static_cast<int>(Currency::Money),
                                                                 7, "sale");
    // Same type and placement as the first gain, so the two merge into one state: 5 + 3 gives
    // total 8 and difference 8.
    Add(ResourceType::Wood, 3, "offline_mining");
    // A frame lasts a quarter of a second, so 79 frames stay just below the period and the next
    // one reaches 20 s.
    StepFrames(79);  // 19.75 s
    EXPECT_TRUE(Sent().empty());
    StepFrame();
    // Currencies precede resources, and within each group the order is that of the cache, not of
    // the changes: Money comes before Gold although Gold changed first.
    EXPECT_EQ(Sent(), (Log{"Money 7 7 sale", "Gold 3 3 reward", "Wood 8 8 offline_mining @Island_2",
                           "Stone 2 2 unknown_placement @Island_2"}));

    Events().clear();
    Add(ResourceType::Wood, 1, "chest");
    // Deactivating the object sends the pending gain immediately, without waiting for the period.
    session->SceneObject()->SetActive(false);
    EXPECT_EQ(Sent(), (Log{"Wood 9 1 chest @Island_2"}));
    Add(ResourceType::Wood, 1, "chest");  // unseen while disabled
    // 200 frames are 50 s, more than two periods, yet the log keeps its single line.
    StepFrames(200);
    EXPECT_EQ(Sent().size(), 1U);

    session->SceneObject()->SetActive(true);  // sending again, from this enable on
    Add(ResourceType::Wood, 1, "chest");
    StepFrames(80);
    // The total is 9 + 1 + 1 = 11 because the save counted the unseen gain, while the difference
    // covers only the gain made after enabling.
    EXPECT_EQ(Sent().back(), "Wood 11 1 chest @Island_2");
    // The time scale is global, so it is put back for the tests that follow.
    Engine::Time::SetTimeScale(1);
}

// The flag starts out false: the first Wood gain is silent and sets it, and the removal is no
// gain. Of the three Stone gains the first sounds, the second is silenced by the explicit false,
// and the third sounds again.
TEST_F(GameSessionResourcesTest, TheFirstChangeIsSilentAndLaterGainsPlayTheirSound) {
    const auto session = GameSession::Create();
    Add(ResourceType::Wood, 1, "a");
    SaveArea<ResourceStorageArea>(Save())->RemoveResource("PlayerStorage", ResourceType::Wood, 1,
                                                          "a");
    Add(ResourceType::Stone, 1, "a");
    session->SetShouldPlayResourceSound(false);
    Add(ResourceType::Stone, 1, "a");
    Add(ResourceType::Stone, 1, "a");
    EXPECT_EQ(Events(), (Log{"sound Stone", "sound Stone"}));
}

TEST_F(GameSessionResourcesTest, TwelveMapPartsBecomeTwoMapsAndFourStayParts) {
    // The Default container comes first to show that it is passed over.
    _settings.Author(R"({"_wildIslandSettings": {"_islandMapContainers": [
        {"_levelName": "Plain", "_islandPlaceType": "Default"},
        {"_levelName": "Mystery_1", "_islandPlaceType": "Mystery"},
        {"_levelName": "Mystery_2", "_islandPlaceType": "Mystery"}]}})");
    const auto session = GameSession::Create();
    Add(ResourceType::SpecialMapPart, 12, "chest");
    EXPECT_EQ(SaveArea<ResourceStorageArea>(Save())->GetResource("PlayerStorage",
                                                                 ResourceType::SpecialMapPart),
              2);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(Save())->GetResource("PlayerStorage",
                                                                 ResourceType::SpecialMap),
              2);
    // Both maps arrive in one update, so only the first Mystery island opens.
    EXPECT_TRUE(SaveArea<PurchasesArea>(Save())->WasMysteryIslandOpened("Mystery_1"));
    EXPECT_FALSE(SaveArea<PurchasesArea>(Save())->WasMysteryIslandOpened("Mystery_2"));
    StepFrames(3);  // the notice waits one second of game time
    // The gain of parts was the session's first change and therefore silent; the maps added during
    // its handling are the second gain and do sound.
    EXPECT_EQ(Events(), (Log{"sound SpecialMap"}));
    // Five frames make 1.25 s, which passes the one-second wait.
    StepFrames(2);
    // 2 left over plus 2 new stay below 5, so the notice appears without the completed flag and
    // the camera does not move to the ship.
    Add(ResourceType::SpecialMapPart, 2, "chest");  // 4 in all
    StepFrames(5);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(Save())->GetResource("PlayerStorage",
                                                                 ResourceType::SpecialMapPart),
              4);
    EXPECT_EQ(Events(), (Log{"sound SpecialMap", "map notice completed", "ship",
                             "sound SpecialMapPart", "map notice"}));

    Events().clear();
    // The gains of 12 and 2 add up to 14 with the newest total, 4, while the loss of 10 keeps a
    // line of its own.
    session->SendAnalytics();
    // The parts taken were cached before the gain that caused them, which the next gain of the
    // same placement then merged with.
    EXPECT_EQ(Events(),
              (Log{"SpecialMapPart 2 -10 chest @Island_2", "SpecialMapPart 4 14 chest @Island_2",
                   "SpecialMap 2 2 chest @Island_2"}));
}

// Wood is the only type listed for the unlock, so its counter takes the 4 from the chest but not
// the 3 moved from a container, and Stone stays at 0.
TEST_F(GameSessionResourcesTest, OwnMovesAdvanceNoUnlockCounterButAreCached) {
    _settings.Author(R"({"_resourceOfferSettings": {"_resourceOfferWithSpecialUnlock": ["Wood"]},
        "_skipTimeSettings": {"_skipTimeDesourceDescriptors": [
            {"_resourceType": "SkipTimeTier1", "_minutesToSkip": 5}]}})");
    const auto session = GameSession::Create();
    Add(ResourceType::Wood, 4, "chest");
    Add(ResourceType::Wood, 3, "container_move");
    Add(ResourceType::Stone, 3, "chest");
    Add(ResourceType::SkipTimeTier1, 2, "chest");
    EXPECT_EQ(SaveArea<OffersArea>(Save())->GetResourceOfferBlocker(ResourceType::Wood), 4);
    EXPECT_EQ(SaveArea<OffersArea>(Save())->GetResourceOfferBlocker(ResourceType::Stone), 0);
    session->SendAnalytics();
    // The skip-time event comes first because it is sent at the moment of the gain, whereas the
    // others wait in the cache. The two Wood gains stay apart because their placements differ.
    EXPECT_EQ(Sent(), (Log{"skip SkipTimeTier1 2 chest", "Wood 4 4 chest @Island_2",
                           "Wood 7 3 container_move @Island_2", "Stone 3 3 chest @Island_2",
                           "SkipTimeTier1 2 2 chest @Island_2"}));
}

TEST_F(GameSessionResourcesTest, AMonumentIsReportedOnceWhenItsLastFossilArrives) {
    _settings.Author(R"({"_monumentSettings": {"_monumentDescriptors": [{"_id": "m1",
        "_upgrades": [{"_requiredFossils": {"_price": [
            {"_type": "FossilArmor1", "_count": 1}, {"_type": "FossilArmor2", "_count": 2}]}}]}]}})");
    const auto session = GameSession::Create();
    // One FossilArmor1 meets its own count, but FossilArmor2 needs 2 and has at most 1 so far, so
    // neither of these gains reports the monument.
    Add(ResourceType::FossilArmor1, 1, "dig");
    Add(ResourceType::FossilArmor2, 1, "dig");
    // The minimum date is what the save returns for a monument whose upgrade has not yet become
    // available.
    const Runtime::DateTime never = Runtime::DateTime::MinValue().ToUniversalTime();
    EXPECT_EQ(
        SaveArea<LiveFeaturesArea>(Save())->Monuments().GetMonumentUpgradeStartAvailableTime("m1"),
        never);
    // FossilArmor2 goes from 1 to 2 and crosses its count. The next goes from 2 to 3, and
    // FossilArmor1 from 1 to 2 with 1 needed, so neither crosses anything.
    Add(ResourceType::FossilArmor2, 1, "dig");  // now affordable
    Add(ResourceType::FossilArmor2, 1, "dig");  // was affordable before
    Add(ResourceType::FossilArmor1, 1, "dig");
    Log reports;
    for (const std::string& line : Events()) {
        if (line.starts_with("monument")) {
            reports.push_back(line);
        }
    }
    EXPECT_EQ(reports, (Log{"monument m1 1"}));
    // The report also stored a time in the save, which is why the value differs now.
    EXPECT_NE(
        SaveArea<LiveFeaturesArea>(Save())->Monuments().GetMonumentUpgradeStartAvailableTime("m1"),
        never);
}

}  // namespace
}  // namespace Game
