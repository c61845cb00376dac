/*
 * Follows one services object through three states: no save, a save whose mining timer never ran,
 * and a save with a start time.
 */
#include "bootstrap/island_local_notifications_services.h"

#include <memory>

#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "platform/runtime/process_resets.h"
#include "save/current_save.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

class IslandLocalNotificationsServicesTest : public ::testing::Test,
                                             private Runtime::ScopedProcessReset {};

TEST_F(IslandLocalNotificationsServicesTest, ThePickaxeTimerStartsWhenTheSavedMineStartedIt) {
    // This check must come before a provider is installed; otherwise it would no longer cover the
    // missing save.
    IslandLocalNotificationsServices services;
    EXPECT_EQ(services.StartBackgroundToolMiningTime(), std::nullopt) << "no save";

    auto provider = std::make_shared<Testing::RecordingProvider>();
    Testing::InstallSaveProvider(provider);
    EXPECT_EQ(services.StartBackgroundToolMiningTime(), std::nullopt) << "the timer never ran";

    auto start = Runtime::DateTime(2026, 3, 1, 8, 30, 0, Runtime::DateTimeKind::Utc);
    // Writes to the installed provider's own data, so the services object made earlier must see
    // the change on its next call.
    AreaOf<MineAndFreePaidOffersArea>(*provider->Data())
        .MineSharedContainer()
        .ResetBackgroundToolMiningTime(start);
    EXPECT_EQ(services.StartBackgroundToolMiningTime(), start);
}

}  // namespace
}  // namespace Game
