#include "meta_screens/islands_map/islands_map_screen.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "game/play/game_manager.h"
#include "game/play/game_manager_services.h"
#include "game/play/running_event_test_support.h"
#include "hud/header/hud_header_component_types.h"
#include "hud/hud_widget_component_types.h"
#include "hud/resource_button_module.h"
#include "island_screens/island_screens_test_support.h"
#include "meta_screens/islands_map/island_character_slots.h"
#include "meta_screens/islands_map/island_info_screen.h"
#include "meta_screens/islands_map/islands_map_component_types.h"
#include "meta_screens/islands_map/map_island_item.h"
#include "missions/story/mission_services.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rich_text_label.h"
#include "production/production_component_types.h"
#include "production/resource_indicator.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "save/live_features_area.h"
#include "save/location_area.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/text_timer_view.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using ::testing::Contains;
using ::testing::ElementsAre;

// Home, the hub (free), an island behind a mission and a wild island behind the black hole, on
// the shipped chart's four positions (the wild island is not placed on the chart: one is spare).
std::string Settings(const std::string& fishResources, const std::string& wildMission) {
    const auto island = [](const std::string& name, const std::string& place,
                           const std::string& mission, const std::string& resources) {
        return R"({"_levelName": ")" + name + R"(", "_type": "Fish", "_resourcetypes": [)"
               + resources + R"(], "_mapResourcetypes": ["Wood"], "_islandPlaceType": ")" + place
               + R"(", "_requiredMissionId": ")" + mission + R"("})";
    };
    // The net mender's stall sells its stages at home only.
    return R"({"_wildIslandSettings": {"_defaultIslandTripPrice": {"_type": "Money", "_count": 50},
        "_islandMapContainers": [)"
           + island("Level", "Default", "", R"("Wood")") + ", "
           + island("Hub", "Default", "", R"("Stone")") + ", "
           + island("Fishing", "Default", "Unlock_Fishing", fishResources) + ", "
           + island("Wild", "BlackHole", wildMission, R"("Wood")") + R"(]},
        "_unlimitedResourceReceivers": {"_unlimitedStagePriceDescriptors": [
            {"_id": "Level_NetMenderStall", "_levelsAvailable": ["Level"]}]},
        "_settlementSettings": {"_npcDescriptions": [
            {"_type": "Settler_02", "_sprite": "Icons/Characters/net_mender"}]}})";
}

class IslandsMapScreenTest : public Testing::BuildingScreensTest {
protected:
    // `prepare` runs on the fresh process before the chart opens; the wild island waits for
    // `wildMission` when one is named.
    void Open(const std::string& fishResources = R"("Wood", "Stone")",
              const std::function<void()>& prepare = {}, const std::string& wildMission = "") {
        StartScreens(Settings(fishResources, wildMission), {{"timer_days_many_key", "{0} days"}});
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
        manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        manager->SetGameEventsController(events);
        if (prepare) {
            prepare();
        }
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

    // The net mender's portrait on the island's item.
    Engine::Ref<IslandGameEventCharacterIndicator> NetMender(const std::string& island) const {
        for (const auto& item : map->Items()) {
            if (item->SceneObject()->Name() == island && item->CharactersSlots()
                && !item->CharactersSlots()->Indicators().empty()) {
                return item->CharactersSlots()->Indicators().front();
            }
        }
        return {};
    }

    std::shared_ptr<Testing::RunningEventController> events = [] {
        auto running = std::make_shared<Testing::RunningEventController>();
        running->remaining = Runtime::TimeSpan::FromHours(13 * 24 + 12);
        return running;
    }();
    Engine::Ref<GameManager> manager;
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

// The chart opens on the island the player is on, or on the island its opener asks to focus.
TEST_F(IslandsMapScreenTest, TheChartOpensOnTheFocusedIslandElseOnTheCurrentOne) {
    // How far across the chart's view the island stands from its middle.
    const auto across = [this](const std::string& island) {
        const auto content = map->SceneObject()
                                 ->Transform()
                                 .Find("MapViewport/MapContent")
                                 ->SceneObject()
                                 ->GetComponent<Engine::UI::RectTransform>();
        const auto item = std::ranges::find(
            map->Items(), island, [](const auto& each) { return each->SceneObject()->Name(); });
        return content->AnchoredPosition().x
               + (*item)
                     ->SceneObject()
                     ->GetComponent<Engine::UI::RectTransform>()
                     ->AnchoredPosition()
                     .x;
    };
    Open();
    ASSERT_TRUE(map);
    EXPECT_FLOAT_EQ(across("Level"), 0);
    map->ForceClose();
    StepFrames(10, 0.05f);
    IslandsMapScreen::Show(IslandsMapScreen::SceneName, IslandsMapInput{.FocusIslandId = "Hub"},
                           {});
    StepFrames(20, 0.05f);
    map = UIScreenLayout::FindScreen<IslandsMapScreen>();
    ASSERT_TRUE(map);
    EXPECT_FLOAT_EQ(across("Hub"), 0);
    EXPECT_NE(across("Level"), 0);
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

// The black hole offers the first wild island not completed; once every one is, one of them at
// random; a wild island whose mission has not started answers with the alert alone.
TEST_F(IslandsMapScreenTest, TheBlackHoleOffersAWildIslandOrOnlyTheAlert) {
    struct Case {
        std::string mission;
        bool completed;
        bool infoOpens;
    };

    for (const Case& c :
         {Case{"", false, true}, Case{"", true, true}, Case{"Unlock_Wild", false, false}}) {
        SCOPED_TRACE(c.mission + (c.completed ? " completed" : ""));
        Open(R"("Wood", "Stone")", {}, c.mission);
        if (c.completed) {
            SaveArea<IslandsArea>(save)->IslandWasCompleted("Wild");
        }
        Tap("BlackHole");
        StepFrames(20, 0.05f);
        EXPECT_EQ(static_cast<bool>(UIScreenLayout::FindScreen<IslandInfoScreen>()), c.infoOpens);
        EXPECT_EQ(std::ranges::count(services->calls, "ShowAlert island_locked_alert_key 0.800000"),
                  c.infoOpens ? 0 : 1);
    }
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

// Without the money the price runs the not-enough flow: nothing is paid, the info closes and,
// since the money's shortage asks for no closing here, the chart stays open without a trip.
TEST_F(IslandsMapScreenTest, TheHubsPriceWithoutTheMoneyPaysNothingAndKeepsTheChart) {
    Open();
    Tap("Hub");
    StepFrames(20, 0.05f);
    SaveArea<ResourceStorageArea>(save)->AddResourceForPlayer(ResourceType::Money, 20, "test");
    const auto missions = std::make_shared<Testing::RecordingMissionServices>();
    MissionServices::SetCurrent(missions);
    Tap("IslandInfoPrice");
    StepFrames(20, 0.05f);
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResourceForPlayer(ResourceType::Money), 20);
    EXPECT_THAT(missions->calls, Contains("ShowMessage not_enough_money_key 0.8"));
    EXPECT_FALSE(UIScreenLayout::FindScreen<IslandInfoScreen>());
    EXPECT_TRUE(UIScreenLayout::FindScreen<IslandsMapScreen>());
    EXPECT_FALSE(result);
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

// The device's back does nothing while the info appears; once it has, back closes it without a
// trip.
TEST_F(IslandsMapScreenTest, BackIsSwallowedWhileTheInfoAppears) {
    Open();
    std::optional<bool> go;
    IslandInfoScreen::Show(IslandInfoScreen::SceneName, IslandInfoInput{"Hub"},
                           [&go](const IslandInfoResult& closed) { go = closed.GoToIsland; });
    StepFrames(2, 0.01f);
    const auto info = UIScreenLayout::FindScreen<IslandInfoScreen>();
    ASSERT_TRUE(info);
    const auto back = [&info] {
        Loomwork::BackButtonPressedEventArgs args;
        static_cast<Loomwork::IBackButtonHandler&>(*info).OnBackButtonPressed(args);
    };
    back();
    StepFrames(40, 0.05f);
    EXPECT_TRUE(UIScreenLayout::FindScreen<IslandInfoScreen>());
    EXPECT_FALSE(go);
    back();
    StepFrames(20, 0.05f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<IslandInfoScreen>());
    EXPECT_EQ(go, false);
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

// The portrait shows only where its stage product is sold, while its event runs, once unlocked;
// a locked character keeps the scene's hidden portrait. It draws the built-in picture the
// settings name for the character.
TEST_F(IslandsMapScreenTest, ThePortraitShowsAnUnlockedCharacterOfTheRunningEventOnItsIsland) {
    struct Case {
        const char* eventId;
        bool unlocked;
        const char* island;
        bool shown;
    };

    for (const Case c :
         {Case{"may_quarry", true, "Level", true}, Case{"may_quarry", true, "Hub", false},
          Case{"spring_drops", true, "Level", false}, Case{"", true, "Level", false},
          Case{"may_quarry", false, "Level", false}}) {
        SCOPED_TRACE(std::string(c.eventId) + " " + c.island);
        Engine::Ref<Engine::Sprite> picture;
        Open(R"("Wood")", [&] {
            picture = Engine::Sprite::Create("net_mender", {0, 0, 64, 64});
            Engine::Resources::Register("Icons/Characters/net_mender",
                                        [picture] { return picture.Shared(); });
            events->eventId = c.eventId;
            if (c.unlocked) {
                SaveArea<LiveFeaturesArea>(save)->UnlockGameEventCharacter("Level_NetMenderStall");
            }
        });
        const auto indicator = NetMender(c.island);
        ASSERT_TRUE(indicator);
        EXPECT_EQ(indicator->IsCharacterShown(), c.shown);
        ASSERT_TRUE(indicator->CharacterIcon());
        EXPECT_EQ(indicator->CharacterIcon()->Sprite(), picture);
    }
}

// Available but locked leaves the portrait as it stands; not available hides it even when it
// was shown.
TEST_F(IslandsMapScreenTest, ALockedCharacterKeepsThePortraitAsItStands) {
    Open(R"("Wood")", [this] { events->eventId = "may_quarry"; });
    const auto indicator = NetMender("Level");
    ASSERT_TRUE(indicator);
    EXPECT_TRUE(indicator->IsAvailable("Level"));
    indicator->SetCharacterActive(true);
    indicator->CheckIsAvailable("Level");
    EXPECT_TRUE(indicator->IsCharacterShown());
    events->eventId = "autumn_challenge";
    indicator->CheckIsAvailable("Level");
    EXPECT_FALSE(indicator->IsCharacterShown());
}

// The countdown beside the portrait reads the controller's time left; without a controller the
// text stays as the scene wrote it.
TEST_F(IslandsMapScreenTest, TheTimerCountsTheRunningEventsTimeLeftOnlyWithAController) {
    for (const bool withController : {true, false}) {
        SCOPED_TRACE(withController);
        Open(R"("Wood")", [&] {
            events->eventId = "may_quarry";
            SaveArea<LiveFeaturesArea>(save)->UnlockGameEventCharacter("Level_NetMenderStall");
            if (!withController) {
                manager->SetGameEventsController(nullptr);
            }
        });
        const auto indicator = NetMender("Level");
        ASSERT_TRUE(indicator);
        EXPECT_EQ(indicator->IsCharacterShown(), withController);
        // Without a controller nothing shows it; shown anyway, its text stays as authored.
        indicator->SetCharacterActive(true);
        StepFrames(2, 0.05f);
        const auto timers =
            indicator->SceneObject()->GetComponentsInChildren<MapIslandActiveEventTimer>();
        ASSERT_EQ(timers.size(), 1U);
        const auto& timer = timers.front();
        ASSERT_TRUE(timer->TimerView());
        EXPECT_EQ(timer->IsCounting(), withController);
        EXPECT_EQ(timer->TimerView()->TimerText()->Text(), withController ? "13 days" : "");
    }
}

}  // namespace
}  // namespace Game
