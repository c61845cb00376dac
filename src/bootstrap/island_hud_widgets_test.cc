/*
 * Checks that two island services reach the scene's inventory button and do nothing while there is
 * none. The fixture installs tweens, settings and a save, then records each shake the button type
 * announces; the test reads that record and the button's counter text.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "bootstrap/island_session_level_services.h"
#include "bootstrap/island_world_object_services.h"
#include "host/framework/loom_game_save_data.h"
#include "hud/island/ui_inventory_button.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/tween/tweens.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using Shake = UIInventoryButton::Shake;

class IslandHudWidgetsTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    IslandHudWidgetsTest() {
        Engine::Tweens::Install();
        Testing::InstallSettings("{}");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        // The save must be loaded and installed before the next step, which writes to an area of
        // the current save. The limit of 40 is the second number in the counter's "12 / 40".
        provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(provider);
        CurrentSaveArea<ResourceStorageArea>()->SetResourcesLimit("PlayerStorage", 40);
    }

    std::vector<Shake> shakes;
    // Declared after the list its callback writes to, so it is destroyed first and cannot write to
    // a destroyed list.
    Runtime::ScopedSubscription changes = UIInventoryButton::Changed().Subscribe(
        [this](const UIInventoryButton&, Shake shake) { shakes.push_back(shake); });
    IslandWorldObjectServices worldObjects;
    IslandSessionLevelServices sessionLevel;
};

TEST_F(IslandHudWidgetsTest, APickupWithoutRoomAndTheHudsShowReachTheScenesInventoryButton) {
    // Without a button in the scene, nothing happens.
    worldObjects.InventoryHaveNoPlace();
    sessionLevel.RefreshInventoryCounter();
    EXPECT_TRUE(shakes.empty());
    const auto button =
        Engine::SceneObject::Create("InventoryButton")->AddComponent<UIInventoryButton>();
    // Drops whatever was announced while the button was created, so the next comparison sees the
    // full-bag shake alone.
    shakes.clear();
    worldObjects.InventoryHaveNoPlace();
    EXPECT_EQ(shakes, std::vector<Shake>{Shake::Full});
    CurrentSaveArea<ResourceStorageArea>()->SetResourceAmountForPlayer(ResourceType::Wood, 12,
                                                                       "test");
    sessionLevel.RefreshInventoryCounter();
    EXPECT_EQ(button->CounterText(), "12 / 40");
    StepFrames(20, 0.05f);  // the shakes end
}

}  // namespace
}  // namespace Game
