/*
 * Tests the pickup spawner and its panel on small scenes parsed from JSON, with game time advanced
 * by hand in fixed steps. The fixture supplies templates for a few resource kinds and places the
 * spawner; each test then runs operations and compares the names or positions of what the spawner
 * lists. The cases cover pacing, the switch from one routine to another, the grid's row break and
 * the buttons.
 */
#include "cheats/resource_test_spawner.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cheats/cheats_component_types.h"
#include "cheats/resource_test_spawner_panel.h"
#include "level/objects/resource.h"
#include "level/objects/world_objects_test_support.h"
#include "platform/engine/grid.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/button.h"
#include "platform/runtime/enum_traits.h"

namespace Game {
namespace ResourceTestSpawnerTest {

using Testing::TestMotion;

// Templates of a few kinds, three of them fish, and a spawner half a second's pace apart.
class ResourceTestSpawnerTest : public Testing::WorldObjectsTest {
protected:
    ResourceTestSpawnerTest() {
        // BlueCrab, the first fish the spawner tries, is left without a template, so the tests
        // also meet a drop that cannot be made.
        for (ResourceType type : {ResourceType::Money, ResourceType::Wood, ResourceType::Crab,
                                  ResourceType::Salmon, ResourceType::Tuna}) {
            AddTemplate(type, TestMotion::None);
        }
        // The scenes name their components by type, such as "Game.ResourceTestSpawner", so the
        // types must be registered before a scene is instantiated.
        RegisterCheatsComponentTypes();
    }

    // The spawner at (5, 0, 5), with a grid of cells two units wide and one high when asked.
    void PlaceSpawner(bool withGrid) {
        // The 4 is the id of the Engine.Grid component, not of the object that holds it. Without
        // the field the Grid object is still in the scene, but the spawner has no reference to it.
        const std::string grid = withGrid ? R"(, "_grid": 4)" : "";
        const auto roots = Engine::SceneFile::Parse("TestLevel.json", R"({"objects": [
                {"id": 1, "name": "Spawner", "position": {"x": 5, "y": 0, "z": 5}, "components": [
                    {"id": 2, "type": "Game.ResourceTestSpawner", "fields": {"_delay": 0.5)"
                                                                          + grid + R"(}}]},
                {"id": 3, "name": "Grid", "components": [
                    {"id": 4, "type": "Engine.Grid", "fields": {"cellSize": {"x": 2, "y": 1, "z": 0}}}]}]})")
                               ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        // The roots come in the order of the file: the spawner first, the grid last. A second call
        // points both members at the new objects.
        _spawner = roots.front()->GetComponent<ResourceTestSpawner>();
        _grid = roots.back()->GetComponent<Engine::Grid>();
    }

    std::vector<std::string> Spawned() const {
        std::vector<std::string> names;
        for (const auto& each : _spawner->Resources()) {
            const auto resource = each.As<Resource>();
            // An entry that is no Resource shows as "?", so it makes a comparison fail instead of
            // vanishing from it.
            names.push_back(resource ? Runtime::EnumName(resource->Type()) : "?");
        }
        return names;
    }

    // Seconds of game time in steps of a tenth.
    static void Wait(float seconds) { StepFrames(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }

    Engine::Ref<ResourceTestSpawner> _spawner;
    Engine::Ref<Engine::Grid> _grid;
};

TEST_F(ResourceTestSpawnerTest, SpawnAllDropsEachKindWithATemplateOnceAtItsPace) {
    PlaceSpawner(false);
    _spawner->SpawnAll();
    using Names = std::vector<std::string>;
    // No frame has run yet: the routine makes its first drop within the call and then waits.
    EXPECT_EQ(Spawned(), Names{"Money"});
    // 0.6 seconds pass the first pause of 0.5 but not the second, which would end at 1.0, so
    // exactly one more drop is there.
    Wait(0.6f);
    EXPECT_EQ(Spawned(), (Names{"Money", "Wood"}));
    Wait(5);
    const Names all{"Money", "Wood", "Crab", "Salmon", "Tuna"};
    EXPECT_EQ(Spawned(), all);
    for (const auto& each : _spawner->Resources()) {
        EXPECT_EQ(each->Transform().Position().x, 5);
    }
    _spawner->SpawnAll();  // every kind is there: nothing more
    Wait(5);
    EXPECT_EQ(Spawned(), all);
}

TEST_F(ResourceTestSpawnerTest, AnotherRoutineStopsTheRunningOneAndBothKeepTheirDrops) {
    PlaceSpawner(false);
    _spawner->SpawnAll();
    Wait(0.6f);             // Money, Wood
    _spawner->SpawnFish();  // BlueCrab has no template: its pause first
    using Names = std::vector<std::string>;
    EXPECT_EQ(Spawned(), (Names{"Money", "Wood"}));
    // Nine fish with a pause of 0.5 seconds each need 4.5 seconds, so ten cover the whole routine.
    Wait(10);  // the fish once each: the spawn-all routine added none of them
    EXPECT_EQ(Spawned(), (Names{"Money", "Wood", "Crab", "Salmon", "Tuna"}));
    _spawner->DestroyResources();
    EXPECT_TRUE(_spawner->Resources().empty());
}

TEST_F(ResourceTestSpawnerTest, TheGridTakesTwentyInARowAndTheTwentyFirstStartsTheNext) {
    PlaceSpawner(false);
    // Each call adds a set of five drops, so five calls give 25 entries, enough to reach the 21st.
    for (int i = 0; i < 5; ++i) {
        _spawner->SpawnCoins();
    }
    ASSERT_GE(_spawner->Resources().size(), 21u);
    _spawner->FitToGrid();  // no grid: nothing moves
    EXPECT_EQ(_spawner->Resources()[20]->Transform().Position().x, 5);

    // The new spawner starts with an empty list, so the indexes below count its own coins only.
    PlaceSpawner(true);
    for (int i = 0; i < 5; ++i) {
        _spawner->SpawnCoins();
    }
    _spawner->FitToGrid();
    const auto& resources = _spawner->Resources();
    ASSERT_GE(resources.size(), 21u);
    const auto cell = [&](std::size_t index) {
        return resources[index]->Transform().LocalPosition();
    };
    // Being a child of the grid is what lets the cells below be read as local positions.
    EXPECT_EQ(resources[0]->Transform().Parent(), &_grid->Transform());
    EXPECT_EQ(cell(1).x, 2);
    // The 20th coin is in column 19, and 19 cells of width 2 give 38.
    EXPECT_EQ(cell(19).x, 38);
    EXPECT_EQ(cell(19).y, 0);
    EXPECT_EQ(cell(20).x, 0);  // the 21st: column 0 of row 1
    EXPECT_EQ(cell(20).y, 1);
}

// The panel's buttons start the spawner's operations; one the scene leaves out, or a spawner
// gone before the click, does nothing.
TEST_F(ResourceTestSpawnerTest, ThePanelsButtonsStartTheSpawnersOperations) {
    // The panel refers to components by id: 2 is the spawner, 11 and 21 are two of the buttons.
    // The button with id 31 is in the scene, but no field of the panel names it.
    const auto roots = Engine::SceneFile::Parse("Panel.json", R"({"objects": [
            {"id": 1, "name": "Spawner", "components": [{"id": 2, "type": "Game.ResourceTestSpawner"}]},
            {"id": 3, "name": "Panel", "components": [{"id": 4, "type": "Game.ResourceTestSpawnerPanel",
                "fields": {"_spawner": 2, "_spawnCoinsButton": 11, "_destroyButton": 21}}]},
            {"id": 10, "name": "SpawnCoins", "components": [{"id": 11, "type": "Engine.UI.Button"}]},
            {"id": 20, "name": "Destroy", "components": [{"id": 21, "type": "Engine.UI.Button"}]},
            {"id": 30, "name": "SpawnAll", "components": [{"id": 31, "type": "Engine.UI.Button"}]}]})")
                           ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
    _spawner = roots[0]->GetComponent<ResourceTestSpawner>();
    // The index is the place among the roots: 2 is SpawnCoins, 3 is Destroy and 4 is SpawnAll.
    // Raising the event directly needs no pointer input.
    const auto click = [&roots](std::size_t index) {
        roots[index]->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    };
    click(4);  // a button the panel does not hold
    Wait(1);
    EXPECT_TRUE(_spawner->Resources().empty());
    click(2);
    // Coins come within the click itself, so no time has to pass before the check.
    EXPECT_EQ(Spawned(), std::vector<std::string>(5, "Money"));
    click(3);
    EXPECT_TRUE(_spawner->Resources().empty());
    Engine::Object::Destroy(roots[0].Get());
    // A frame runs so that the destruction has taken effect before the click.
    Wait(0.1f);
    // Nothing is left to compare; the test passes when the handler returns without touching the
    // spawner.
    click(2);  // the spawner is gone
}

}  // namespace ResourceTestSpawnerTest
}  // namespace Game
