#include "meta_screens/islands_map/islands_map_screen.h"

#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "hud/header/hud_header_component_types.h"
#include "hud/hud_widget_component_types.h"
#include "hud/resource_button_module.h"
#include "island_screens/island_screens_test_support.h"
#include "meta_screens/islands_map/island_info_screen.h"
#include "meta_screens/islands_map/islands_map_component_types.h"
#include "meta_screens/islands_map/map_island_item.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"
#include "platform/engine/ui/button.h"
#include "production/production_component_types.h"
#include "production/resource_indicator.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using ::testing::Contains;
using ::testing::ElementsAre;

// Home, the hub (free), an island behind a mission and a wild island behind the black hole, on
// the shipped chart's four positions (the wild island is not placed on the chart: one is spare).
std::string Settings(const std::string& fishResources) {
    const auto island = [](const std::string& name, const std::string& place,
                           const std::string& mission, const std::string& resources) {
        return R"({"_levelName": ")" + name + R"(", "_type": "Fish", "_resourcetypes": [)"
               + resources + R"(], "_mapResourcetypes": ["Wood"], "_islandPlaceType": ")" + place
               + R"(", "_requiredMissionId": ")" + mission + R"("})";
    };
    return R"({"_wildIslandSettings": {"_defaultIslandTripPrice": {"_type": "Money", "_count": 50},
        "_islandMapContainers": [)"
           + island("Level", "Default", "", R"("Wood")") + ", "
           + island("Hub", "Default", "", R"("Stone")") + ", "
           + island("Fishing", "Default", "Unlock_Fishing", fishResources) + ", "
           + island("Wild", "BlackHole", "", R"("Wood")") + "]}}";
}

class IslandsMapScreenTest : public Testing::BuildingScreensTest {
protected:
    void Open(const std::string& fishResources = R"("Wood", "Stone")") {
        StartScreens(Settings(fishResources));
        RegisterHudWidgetComponentTypes();
        RegisterHudHeaderComponentTypes();
        RegisterResourceIndicatorComponentTypes();
        RegisterIslandsMapComponentTypes();
        // The island models' parts, which the shipped game registers with the world's objects.
        Engine::ComponentTypes::Register<Engine::MeshFilter>();
        Engine::ComponentTypes::Register<Engine::MeshRenderer>();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        Testing::AddShippedScreenScene<IslandsMapScreen>(IslandsMapScreen::SceneName);
        Testing::AddShippedScreenScene<IslandInfoScreen>(IslandInfoScreen::SceneName);
        result.reset();
        IslandsMapScreen::Show(
            IslandsMapScreen::SceneName, IslandsMapInput{},
            [this](const IslandsMapResult& closed) { result = closed.IslandID; });
        StepFrames(20, 0.05f);
        map = UIScreenLayout::FindScreen<IslandsMapScreen>();
    }

    std::vector<std::string> States() const {
        std::vector<std::string> states;
        for (const auto& item : map->Items()) {
            states.push_back(item->SceneObject()->Name() + " "
                             + MapIslandStateName(item->CurrentState()));
        }
        return states;
    }

    Engine::Ref<IslandsMapScreen> map;
    std::optional<std::string> result;
};

TEST_F(IslandsMapScreenTest, TheChartShowsEachIslandsStateAndOneCounterForTheSharedPrice) {
    Open();
    ASSERT_TRUE(map);
    EXPECT_THAT(States(), ElementsAre("Level Completed", "Hub InPorgress", "Fishing Locked",
                                      "IslandItem ComingSoon"));
    ASSERT_EQ(map->Counters().size(), 1U);
    EXPECT_EQ(map->Counters()[0]->GetResourceType(), ResourceType::Money);
    EXPECT_EQ(map->ShipItem(), map->Items()[0].Get());
}

// An island whose mission started since the last visit shows locked while the chart moves to it,
// then plays its opening and ends in progress; the next visit shows it in progress at once.
TEST_F(IslandsMapScreenTest, AnIslandOpenedByItsMissionOpensOnceOnTheChart) {
    Open();
    SaveArea<MissionsArea>(save)->SetMissionStateValue("Unlock_Fishing", 0);
    const auto reopen = [this] {
        map->ForceClose();
        StepFrames(10, 0.05f);
        IslandsMapScreen::Show(IslandsMapScreen::SceneName, IslandsMapInput{}, {});
        StepFrames(2, 0.05f);
        map = UIScreenLayout::FindScreen<IslandsMapScreen>();
    };
    reopen();
    ASSERT_TRUE(map);
    EXPECT_THAT(States(), Contains("Fishing Locked"));
    EXPECT_FALSE(map->IsInteractable());
    StepFrames(60, 0.05f);
    EXPECT_THAT(States(), Contains("Fishing InPorgress"));
    EXPECT_TRUE(SaveArea<IslandsArea>(save)->WasIslandOpenedOnMap("Fishing"));

    reopen();
    ASSERT_TRUE(map);
    EXPECT_THAT(States(), Contains("Fishing InPorgress"));
}

TEST_F(IslandsMapScreenTest, TheTapsAnswerByTheIslandsState) {
    Open();
    Tap("IslandItem");
    Tap("Fishing");
    EXPECT_THAT(services->calls, Contains("ShowAlert island_locked_alert_key 0.800000"));
    EXPECT_FALSE(result);
    // The current island closes the map without a trip; the first close stands.
    Tap("Level");
    Tap("Hub");
    StepFrames(10, 0.05f);
    EXPECT_EQ(result, "");
    EXPECT_FALSE(UIScreenLayout::FindScreen<IslandsMapScreen>());
}

TEST_F(IslandsMapScreenTest, TheHubsInfoPaysTheFirstTripAndSails) {
    Open();
    Tap("Hub");
    StepFrames(20, 0.05f);
    const auto info = UIScreenLayout::FindScreen<IslandInfoScreen>();
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->IsPriceButtonShown());
    EXPECT_FALSE(info->IsGoButtonShown());
    SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Money, 60, "test");
    Tap("IslandInfoPrice");
    StepFrames(20, 0.05f);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResourceForPlayer(ResourceType::Money), 10);
    EXPECT_EQ(result, "Hub");
}

TEST_F(IslandsMapScreenTest, TheInfoSplitsTheResourceSlotsInTwoRows) {
    struct Case {
        int types;
        int firstRow;
        int slots;
    };

    const std::vector<std::string> names{
        "Wood", "Stone", "Money", "Plank", "Iron", "Coal", "Fish", "Meat", "Wool", "Milk",
        "Egg",  "Sand",  "Glass", "Brick", "Gold", "Clay", "Flax", "Silk", "Herb", "Salt"};
    for (const Case c : {Case{11, 6, 11}, Case{20, 10, 14}, Case{30, 14, 14}}) {
        SCOPED_TRACE(c.types);
        std::string resources;
        for (int k = 0; k < c.types; ++k) {
            resources += (k == 0 ? "\"" : ", \"") + names[static_cast<std::size_t>(k) % 2] + "\"";
        }
        Open(resources);
        SaveArea<MissionsArea>(save)->SetMissionStateValue("Unlock_Fishing", 0);
        IslandInfoScreen::Show(IslandInfoScreen::SceneName, IslandInfoInput{"Fishing"}, {});
        StepFrames(20, 0.05f);
        const auto info = UIScreenLayout::FindScreen<IslandInfoScreen>();
        ASSERT_TRUE(info);
        EXPECT_EQ(info->FirstRowCount(), c.firstRow);
        EXPECT_EQ(static_cast<int>(info->Slots().size()), c.slots);
    }
}

TEST_F(IslandsMapScreenTest, AnUnknownWildIslandShowsSevenLockedSlotsAndThePrice) {
    Open();
    IslandInfoScreen::Show(IslandInfoScreen::SceneName, IslandInfoInput{"Wild"}, {});
    StepFrames(20, 0.05f);
    const auto info = UIScreenLayout::FindScreen<IslandInfoScreen>();
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->IsUnknownFlagShown());
    EXPECT_EQ(info->Slots().size(), 7U);
    EXPECT_EQ(info->FirstRowCount(), 4);
    EXPECT_TRUE(info->IsPriceButtonShown());
}

// The island model's start-up puts back the lost alpha of a coloured main colour, and leaves a
// transparent black one alone.
TEST_F(IslandsMapScreenTest, AnIslandModelDrawsItsColouredMainColourOpaque) {
    Open();
    const int mainColor = Engine::Shader::PropertyToID(IslandObject::kMainColor);

    struct Case {
        Engine::Color shared;
        float alpha;
    };

    for (const Case c : {Case{{0.2f, 0.4f, 0.6f, 0}, 1}, Case{{0, 0, 0, 0}, 0}}) {
        auto island = Engine::SceneObject::Create("Island");
        island->SetActive(false);
        auto renderer = Engine::SceneObject::Create("Model", island->Transform())
                            ->AddComponent<Engine::MeshRenderer>();
        auto material = Engine::Material::Create("Main");
        material->SetColor(mainColor, c.shared);
        renderer->SetSharedMaterials({material});
        island->AddComponent<IslandObject>();
        island->SetActive(true);
        EXPECT_EQ(renderer->Materials()[0]->GetColor(mainColor).a, c.alpha);
        EXPECT_EQ(material->GetColor(mainColor).a, 0);
    }
}

}  // namespace
}  // namespace Game
