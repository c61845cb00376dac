/*
 * Checks that the save services and the game clock agree: a timestamp stored in the player prefs
 * must come back from UtcNow.
 */
#include "game/play/gameplay_save_services.h"

#include <gtest/gtest.h>

#include "game/clock/time_manager.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/process_resets.h"

namespace Game {
namespace {

TEST(GameplaySaveServicesTest, TheSavesClockIsTheGameClock) {
    Engine::ScopedTestFolders folders;
    GameSaveServices::SetCurrent(std::make_shared<GameplaySaveServices>());
    Engine::PlayerPrefs::SetInt(TimeManager::UTS, 1'700'000'000);
    TimeManager::LoadSavedTime();
    EXPECT_EQ(GameSaveServices::Current().UtcNow(), Runtime::FromUnixTimeSeconds(1'700'000'000));
    // The current services outlive the test body, so they are cleared here for the next test.
    GameSaveServices::SetCurrent(nullptr);
}

}  // namespace
}  // namespace Game
