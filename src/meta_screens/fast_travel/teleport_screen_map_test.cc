/*
 * Builds panels from two small JSON layouts and checks which buttons show, what a press reports,
 * where an id's button sits, how the layers fade and how the surroundings are tinted. The fixture
 * makes the hub panel anew for each test; one test adds the layered panel beside it. What counts
 * as built comes from the purchases in the fixture's save, so a test buys first and then calls
 * Initialize again to see the buttons change. Presses reach `selected` through the action handed
 * to Initialize, and StepFrames moves the time on which the fades run.
 */
#include "meta_screens/fast_travel/teleport_screen_map.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/travel/travel_test_support.h"
#include "meta_screens/fast_travel/fast_travel_component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/purchases_area.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// The hub's panel: the dock's teleport needs its receiver, the square's none; the spawn point.
constexpr const char* kPanel = R"({"objects": [
    {"id": 1, "name": "HubMap", "position": {"x": 5, "y": 0, "z": 0}, "components": [
        {"id": 2, "type": "Game.TeleportScreenMap", "fields": {"_level": "Hub",
         "_teleportButtons": [12, 22], "_teleportToSpawnPointButton": 32,
         "_fastTravelMapBacgroundShadeColor": {"r": 0.1, "g": 0.2, "b": 0.3, "a": 0.8},
         "_fastTravelMapSideShadeColor": {"r": 0.7, "g": 0.6, "b": 0.4, "a": 1},
         "_mapData": {"_useStartPointAsTeleport": true,
                      "_teleportData": [{"TeleportId": "Dock", "LimitedResourceReceiverId": "DockReceiver"},
                                        {"TeleportId": "Square", "LimitedResourceReceiverId": ""}],
                      "_mapElements": [{"UnlockableId": "dock", "LimitedResourceReceiverId": "DockReceiver",
                                        "ResourceStorageId": "DockStorage"}]}}}]},
    {"id": 10, "name": "Dock", "parent": 1, "position": {"x": 1, "y": 0, "z": 0}, "components": [
        {"id": 11, "type": "Engine.UI.Button"},
        {"id": 12, "type": "Game.TeleportScreenButton", "fields": {"_button": 11, "_teleportId": "Dock"}}]},
    {"id": 20, "name": "Square", "parent": 1, "position": {"x": 2, "y": 0, "z": 0}, "components": [
        {"id": 21, "type": "Engine.UI.Button"},
        {"id": 22, "type": "Game.TeleportScreenButton", "fields": {"_button": 21, "_teleportId": "Square"}}]},
    {"id": 30, "name": "SpawnPoint", "parent": 1, "position": {"x": 3, "y": 0, "z": 0}, "active": false,
     "components": [{"id": 31, "type": "Engine.UI.Button"},
        {"id": 32, "type": "Game.TeleportToSpawnPointButton", "fields": {"_button": 31}}]},
    {"id": 40, "name": "Frame", "components": [{"id": 41, "type": "Engine.UI.Image"}]},
    {"id": 50, "name": "Shade", "components": [{"id": 51, "type": "Engine.UI.Image"}]}]})";

// The home island's panel with the layers that the fast-travel map fades in: its pad's layer
// and the resource marks' layer, and an island drawing after them.
constexpr const char* kLayeredPanel = R"({"objects": [
    {"id": 1, "name": "LevelMap", "components": [
        {"id": 2, "type": "Game.TeleportScreenMap", "fields": {"_level": "Level",
         "_teleportButtons": [22], "_teleportCanvasGroup": 11, "_resourcesCanvasGroup": 16}}]},
    {"id": 10, "name": "Teleports", "parent": 1, "components": [{"id": 11, "type": "Engine.UI.CanvasGroup"}]},
    {"id": 15, "name": "Resources", "parent": 1, "components": [{"id": 16, "type": "Engine.UI.CanvasGroup"}]},
    {"id": 20, "name": "Pad", "parent": 10, "components": [{"id": 21, "type": "Engine.UI.Button"},
        {"id": 22, "type": "Game.TeleportScreenButton", "fields": {"_button": 21, "_teleportId": "Pad"}}]},
    {"id": 30, "name": "Island", "parent": 1}]})";

class TeleportScreenMapTest : public Testing::TravelTest {
protected:
    // The component types are registered before the layout is instantiated, since its objects name
    // their components by type string.
    TeleportScreenMapTest() {
        Start();
        Engine::UI::RegisterComponentTypes();
        RegisterFastTravelComponentTypes();
        const auto roots = Engine::SceneFile::Parse("HubMap.json", kPanel)
                               ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        // Roots come in the order of the layout's objects without a parent: the panel (1), the
        // frame (40) and the shade (50). A new parentless object placed between them would shift
        // these indices.
        map = roots[0]->GetComponent<TeleportScreenMap>();
        frame = roots[1]->GetComponent<Engine::UI::Graphic>();
        shade = roots[2]->GetComponent<Engine::UI::Graphic>();
    }

    // Reads the object's own active flag, so a hidden panel would not make its buttons count as
    // hidden. Takes the name of a direct child of the panel and expects it to exist.
    bool Shown(const std::string& name) const {
        return map->Transform().Find(name)->SceneObject()->ActiveSelf();
    }

    // Goes through the button's pointer handling rather than raising its click event directly, so
    // the button's own response to a tap is covered too.
    void Press(const std::string& name) const {
        map->Transform()
            .Find(name)
            ->SceneObject()
            ->GetComponent<Engine::UI::Button>()
            ->OnPointerClick({});
    }

    Engine::Ref<TeleportScreenMap> map;
    Engine::Ref<Engine::UI::Graphic> frame;
    Engine::Ref<Engine::UI::Graphic> shade;
    // The ids heard from presses, in order.
    std::vector<std::string> selected;
};

TEST_F(TeleportScreenMapTest, ShowsTheBuiltTeleportsAndAlwaysTheSpawnPoint) {
    // Handed to both Initialize calls below; it captures the fixture, which outlives the presses.
    const auto select = [this](const std::string& id) {
        selected.push_back(id);
    };
    map->Initialize("Hub", "", select);
    EXPECT_FALSE(Shown("Dock"));
    EXPECT_FALSE(Shown("Square"));
    // The layout starts this object inactive, so it is Initialize that turns it on.
    EXPECT_TRUE(Shown("SpawnPoint"));
    // The spawn-point button shows by now, yet it does not count as an unlocked teleport.
    EXPECT_FALSE(map->IsThereAnyUnlockedTeleport());

    // The purchase is matched through the map data: the Dock teleport names DockReceiver, and the
    // map element with that receiver names DockStorage. This single purchase turns both Dock and
    // Square on.
    SaveArea<PurchasesArea>(save)->PurchaseProduct("DockStorage", true);
    map->Initialize("Hub", "Dock", select);
    EXPECT_TRUE(Shown("Dock"));
    EXPECT_TRUE(Shown("Square"));
    EXPECT_TRUE(map->IsThereAnyUnlockedTeleport());
    Press("Square");
    Press("SpawnPoint");
    // The spawn-point button has been through Initialize twice, yet its id arrives once: a second
    // Initialize replaces the earlier click binding instead of adding to it.
    EXPECT_THAT(selected, ElementsAre("Square", "SpawnPointTeleport"));
}

TEST_F(TeleportScreenMapTest, APanelOfAnotherIslandHidesItself) {
    // The panel's level is "Hub", so "Level" is foreign to it. No button is pressed here, so the
    // empty action is never called.
    map->Initialize("Level", "", nullptr);
    EXPECT_FALSE(map->SceneObject()->ActiveSelf());
}

TEST_F(TeleportScreenMapTest, AnIdWithoutAButtonAnswersThePanelsPlace) {
    struct Case {
        std::string id;
        float x;
    };

    // Places are in world space: the panel stands at x = 5, Square at 2 within it (5 + 2 = 7) and
    // the spawn point at 3 (5 + 3 = 8). "Gone" has no button and gives the panel's own 5. The
    // lookup needs no Initialize first.
    for (const Case& each : {Case{"Square", 7}, Case{"SpawnPointTeleport", 8}, Case{"Gone", 5}}) {
        EXPECT_EQ(map->GetTeleportPositionById(each.id).x, each.x) << each.id;
    }
}

// The fast-travel map's entrance: the pad's layer goes in front and both layers clear; each fades
// in after its own delay, and the pads bounce as theirs is in. A panel without the layers has no
// fades to give.
TEST_F(TeleportScreenMapTest, TheLayersFadeInOneAfterTheOtherAndThePadsBounce) {
    const auto layered = Engine::SceneFile::Parse("LevelMap.json", kLayeredPanel)
                             ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr)[0]
                             ->GetComponent<TeleportScreenMap>();
    layered->SetTeleportsAsLastSibling();
    // The panel has three children, Teleports, Resources and Island, so the last index is 2. This
    // layout sets no `_map`, so nothing else is brought to the front after the layer.
    EXPECT_EQ(layered->TeleportLayer()->Transform().GetSiblingIndex(), 2);
    layered->SetupAnimatedCanvasgroups();
    EXPECT_EQ(layered->TeleportLayer()->Alpha(), 0);
    EXPECT_EQ(layered->ResourcesLayer()->Alpha(), 0);

    // The returned tweens are not kept: they run on by themselves once made.
    EXPECT_TRUE(layered->DoShowResources(0.2f, 0.2f, Engine::Ease::OutBack).IsActive());
    EXPECT_TRUE(layered->DoShowTeleports(0.2f, 0.3f, Engine::Ease::OutBack).IsActive());
    const Engine::Transform& pad = layered->TeleportButtons()[0]->Transform();
    // 5 × 0.05 = 0.25 s: past the resources' delay of 0.2 s but short of the teleports' 0.3 s, so
    // just one layer has begun and the pad keeps its scale.
    StepFrames(5, 0.05f);
    EXPECT_GT(layered->ResourcesLayer()->Alpha(), 0);
    EXPECT_EQ(layered->TeleportLayer()->Alpha(), 0);
    EXPECT_EQ(pad.LocalScale().x, 1);
    // 7 × 0.05 s more makes 0.6 s. The resources were in at 0.2 + 0.2 = 0.4 s and the teleports at
    // 0.3 + 0.2 = 0.5 s, which leaves the pad about 0.1 s into its bounce, when its scale is above
    // 1. Changing a delay, a duration or a step count can move this check out of the bounce.
    StepFrames(7, 0.05f);
    EXPECT_EQ(layered->ResourcesLayer()->Alpha(), 1);
    EXPECT_EQ(layered->TeleportLayer()->Alpha(), 1);
    EXPECT_GT(pad.LocalScale().x, 1);

    // The hub panel's layout names neither layer, so both calls give an inactive tween.
    EXPECT_FALSE(map->DoShowTeleports(0.2f, 0.3f, Engine::Ease::OutBack).IsActive());
    EXPECT_FALSE(map->DoShowResources(0.2f, 0.2f, Engine::Ease::OutBack).IsActive());
}

// A frame the layout lost, or a screen without a shade, is passed over.
TEST_F(TeleportScreenMapTest, TintsTheFramesAndTheShadeAroundIt) {
    map->ApplyShadeColors({frame, {}}, nullptr);
    // The side and background shades differ in every channel, so swapping the two would fail here
    // or below.
    EXPECT_TRUE(frame->Color() == (Engine::Color{0.7f, 0.6f, 0.4f, 1}));
    map->ApplyShadeColors({}, shade.Get());
    EXPECT_TRUE(shade->Color() == (Engine::Color{0.1f, 0.2f, 0.3f, 0.8f}));
}

}  // namespace
}  // namespace Game
