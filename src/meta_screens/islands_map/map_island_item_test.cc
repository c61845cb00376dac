/*
 * Checks the island item on a small scene parsed from JSON: how states drive the lock and info
 * block, how a saved hint reorders resources, and how an opening ends. Animations are played by
 * stepping frames, so results are read only after the tweens have had time to finish. The scene
 * leaves out the flag, name, button and model scenes, so the tests also run the paths that skip
 * unassigned parts.
 */
#include "meta_screens/islands_map/map_island_item.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "meta_screens/islands_map/islands_map_component_types.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/material.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/islands_area.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Field values are ids from the same file: _islandInfo and _progressBarObject name objects (10,
// 30), while _lockObject and _resourceIconTemplate name Image components (21, 41).
constexpr const char* kItem = R"({"objects": [
    {"id": 1, "name": "Item", "components": [{"id": 2, "type": "Engine.UI.RectTransform"},
        {"id": 3, "type": "Game.MapIslandItem", "fields": {"_islandInfo": 10, "_lockObject": 21,
         "_progressBarObject": 30, "_resourceIconTemplate": 41}}]},
    {"id": 10, "name": "Info", "parent": 1},
    {"id": 20, "name": "Lock", "parent": 1, "components": [{"id": 21, "type": "Engine.UI.Image"}]},
    {"id": 30, "name": "Progress", "parent": 10},
    {"id": 40, "name": "Icon", "parent": 10, "components": [{"id": 41, "type": "Engine.UI.Image"}]}]})";

class MapIslandItemTest : public Testing::MissionsTest {
protected:
    MapIslandItemTest() {
        // Component types are registered before the scene is instantiated, because it refers to
        // them by name. Index 0 is the root object, "Item".
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterIslandsMapComponentTypes();
        item = Engine::SceneFile::Parse("Item.json", kItem)
                   ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr)[0]
                   ->GetComponent<MapIslandItem>();
    }

    Engine::Ref<MapIslandItem> item;
};

TEST_F(MapIslandItemTest, TheStateDecidesLockAndInfoAndTheSameStateChangesNothing) {
    item->SetState(MapIslandState::Completed);
    EXPECT_TRUE(item->IsOpened());
    EXPECT_TRUE(item->IsInfoShown());
    EXPECT_FALSE(item->IsLockShown());

    item->SetState(MapIslandState::Locked);
    EXPECT_FALSE(item->IsOpened());
    EXPECT_FALSE(item->IsInfoShown());
    EXPECT_TRUE(item->IsLockShown());

    // The lock hidden by hand stays hidden: the same state again does nothing.
    item->SceneObject()->Transform().Find("Lock")->SceneObject()->SetActive(false);
    item->SetState(MapIslandState::Locked);
    EXPECT_FALSE(item->IsLockShown());
}

TEST_F(MapIslandItemTest, TheLastHintedResourceComesFirst) {
    // The hint is saved first because SetResources reads it once, during the call.
    SaveArea<IslandsArea>(save)->SaveLastIslandHintResource(ResourceType::Stone);
    item->SetResources({ResourceType::Wood, ResourceType::Money, ResourceType::Stone});
    EXPECT_THAT(item->Resources(),
                ElementsAre(ResourceType::Stone, ResourceType::Wood, ResourceType::Money));
}

TEST_F(MapIslandItemTest, TheOpeningEndsInProgress) {
    // Starting from Locked makes the lock visible, so the final check proves that the opening hid
    // it.
    item->SetState(MapIslandState::Locked);
    item->AnimateIslandOpening();
    // 40 steps of 0.05 s give 2 s, well over the 0.5 s this sequence needs: 0.4 s for the lock and
    // 0.1 s for the progress bar, the only info part here.
    StepFrames(40, 0.05f);
    EXPECT_EQ(item->CurrentState(), MapIslandState::InPorgress);
    EXPECT_FALSE(item->IsLockShown());
}

// The lock fades its own copy of its material, made once however often the island opens.
TEST_F(MapIslandItemTest, TheLockCopiesItsMaterialOnce) {
    const auto lock = item->SceneObject()
                          ->Transform()
                          .Find("Lock")
                          ->SceneObject()
                          ->GetComponent<Engine::UI::Image>();
    const auto shared = Engine::Material::Create("Lock");
    // The material is assigned before the first ForceOpen, since that call makes the copy from
    // whatever the image holds.
    lock->SetMaterial(shared);
    item->ForceOpen();
    const Engine::Ref<Engine::Material> copy = lock->Material();
    EXPECT_NE(copy, shared);
    item->SetState(MapIslandState::Locked);
    item->AnimateIslandOpening();
    StepFrames(40, 0.05f);
    item->ForceOpen();
    // Comparing with the first copy covers an animated and a second forced opening; a fresh copy
    // in either would break the equality.
    EXPECT_EQ(lock->Material(), copy);
}

}  // namespace
}  // namespace Game
