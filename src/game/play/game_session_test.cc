#include "game/play/game_session.h"

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/play_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/exception.h"

namespace Game {
namespace {

class GameSessionTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    GameSessionTest() {
        Restart();  // the data folders reset the process once more
        Testing::AddLevelCanvasTemplate(_folders);
    }

    Engine::ScopedTestFolders _folders;
    Testing::TestGameSettings _settings;
    std::vector<std::string> _log;
};

TEST_F(GameSessionTest, TheLevelLoadedCallbacksRunOnceEachAndLateOnesAtOnce) {
    const auto session = GameSession::Create();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->SceneObject()->Name(), "LevelCanvas");
    session->SubscribeLevelLoaded([this](const GameSession::Parameters& parameters) {
        _log.push_back("early " + std::to_string(static_cast<int>(parameters.TransitionStyle)));
    });
    session->OnLevelLoaded({.EnemyLevelMode = EnemyLevelMode::SpecialRaid,
                            .TransitionStyle = SplashTransition::ViewStyle::Raid,
                            .GoToLevelIfNotDownloaded = false});
    session->OnLevelLoaded(session->SessionParameters());  // heard once only
    session->SubscribeLevelLoaded(
        [this](const GameSession::Parameters&) { _log.push_back("late"); });
    EXPECT_EQ(_log, (std::vector<std::string>{"early 1", "late"}));
    EXPECT_EQ(session->SessionParameters().EnemyLevelMode, EnemyLevelMode::SpecialRaid);
}

TEST_F(GameSessionTest, RunningIsAnnouncedOncePerStart) {
    const auto session = GameSession::Create();
    session->OnRunning.Add([this] { _log.push_back("running"); });
    session->RunLevel();
    session->RunLevel();
    EXPECT_TRUE(session->IsRunning());
    session->StopLevel();
    EXPECT_FALSE(session->IsRunning());
    session->RunLevel();
    EXPECT_EQ(_log, (std::vector<std::string>{"running", "running"}));
}

TEST_F(GameSessionTest, TheNewVersionNoticeQueuedAtTheLoadOpensOnceTheLevelRuns) {
    const auto screens = std::make_shared<Testing::RecordingSessionScreens>();
    GameSessionServices::SetCurrent(screens);
    const auto session = GameSession::Create();
    session->OnLevelLoaded({});
    StepFrames(2);
    EXPECT_TRUE(screens->shown.empty());  // it waits for the game to start
    EXPECT_TRUE(session->HasGameSessionActions());

    session->RunLevel();  // as the hero's first move does
    StepFrames(2);
    EXPECT_EQ(screens->shown, std::vector<std::string>{"update info"});
    screens->CloseOldest();
    StepFrames(2);
    EXPECT_FALSE(session->HasGameSessionActions());

    // Without the notice's screen the action completes at once.
    GameSessionServices::SetCurrent(nullptr);
    const auto next = GameSession::Create();
    next->OnLevelLoaded({});
    next->RunLevel();
    StepFrames(2);
    EXPECT_FALSE(next->HasGameSessionActions());
}

TEST_F(GameSessionTest, ATemplateWithoutASessionIsRefused) {
    std::ofstream(_folders.Data() / "prefabs/LevelCanvas.json")
        << R"({"objects": [{"id": 1, "name": "LevelCanvas"}]})";
    EXPECT_THROW(GameSession::Create(), Runtime::InvalidOperationException);
}

}  // namespace
}  // namespace Game
