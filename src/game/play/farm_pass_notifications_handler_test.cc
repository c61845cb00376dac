/*
 * Runs the handler on a test save, with recording services in place of the real ones and a notices
 * object whose events the tests raise by hand. The fixture collects the states raised. A season
 * becomes active in these tests once server time is known, the mission "m" is completed and the
 * seasons are updated; the first test leaves that out, the second does it.
 */
#include "game/play/farm_pass_notifications_handler.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/missions_area.h"
#include "save/pass_seasons_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

// Adds nothing: the notices are public events of the base, so a test can raise them directly.
class PassMissions final : public IPassMissionsNotices {};

// The farm pass F after the mission "m"; the server answers with the device's time.
class FarmPassNotificationsHandlerTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    FarmPassNotificationsHandlerTest() {
        Restart();
        Testing::InstallSettings(R"({"_farmPassSettings": {"_isEnabled": true,
            "_missionToUnlock": "m", "_farmPasses": [{"_passID": "F", "_entries": [{}, {}, {}],
            "_pointsForReward": 10}]}})");
        // The current services are global, so they are set before the handler exists; its updates
        // read them through GameSaveServices::Current().
        GameSaveServices::SetCurrent(_services);
        RegisterCurrentSaveQueries();
        Testing::InstallSaveProvider(_provider);
        _provider->SetData(_save);
        _handler =
            Engine::SceneObject::Create("Notifier")->AddComponent<FarmPassNotificationsHandler>();
        // Added before Init, and needed for more than recording: without a listener the handler
        // raises nothing.
        _handler->FarmPassStateChanged.Add(
            [this](FarmPassNotificationsHandler&, FarmPassState state) {
                _raised.push_back(state);
            });
        _handler->Init(_save, _missions);
    }

    // Clears the global, so that these services do not stay current for the next test.
    ~FarmPassNotificationsHandlerTest() override { GameSaveServices::SetCurrent(nullptr); }

    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<GameSaveData> _save = Testing::NewSave();
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    std::shared_ptr<PassMissions> _missions = std::make_shared<PassMissions>();
    Engine::Ref<FarmPassNotificationsHandler> _handler;
    std::vector<FarmPassState> _raised;
};

TEST_F(FarmPassNotificationsHandlerTest, WithoutASeasonNothingIsRaisedButUpdatesAreMarkedUnseen) {
    _services->interestingPassMissions = true;  // no server time: no active season
    // This notice sets the not-viewed mark that is checked below; PassProgressChanged just asks
    // for an update.
    _missions->MissionsWasUpdated.Raise();
    _missions->PassProgressChanged.Raise(5);
    EXPECT_TRUE(_raised.empty());
    EXPECT_TRUE(SaveArea<PassSeasonsArea>(_save)->ActiveFarmPassHasNotViewedMissions());
}

TEST_F(FarmPassNotificationsHandlerTest, EachNoticeOfTheManagerRaisesTheSeasonsState) {
    _services->serverTime = _services->deviceNow;
    _services->interestingPassMissions = true;
    // Completing "m" unlocks the pass, so it has to come before the seasons are updated.
    SaveArea<MissionsArea>(_save)->GetMissionData("m", true)->SetCompleted(true);
    SaveArea<PassSeasonsArea>(_save)->UpdateFarmPassSeasons(
        [](const FarmPassSet*, FarmPassSeason*) {}, false);  // starts F
    // The handler ignores the 5 and reads the state from the save, where F has just started and
    // holds no unclaimed rewards.
    _missions->PassProgressChanged.Raise(5);
    _missions->MissionWasCompleted.Raise("p1");
    // Two notices give two raises: the handler does not compare states or leave out a repeated
    // one.
    ASSERT_EQ(_raised.size(), 2U);
    EXPECT_EQ(_raised.front(), (FarmPassState{.rewards = false, .mission = true}));

    _handler->Deinit();
    // After Deinit this notice reaches no one: the count stays at 2, and the mark, which no
    // earlier notice in this test has set, stays false.
    _missions->MissionsWasUpdated.Raise();
    EXPECT_EQ(_raised.size(), 2U);
    EXPECT_FALSE(SaveArea<PassSeasonsArea>(_save)->ActiveFarmPassHasNotViewedMissions());
}

}  // namespace
}  // namespace Game
