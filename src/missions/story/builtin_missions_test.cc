// The first island's own story as shipped: its list, templates, island links and texts.

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_component_types.h"
#include "missions/conditions/bring_resources_mission_condition.h"
#include "missions/conditions/collect_resource_mission_condition.h"
#include "missions/conditions/event_counter_mission_conditions.h"
#include "missions/conditions/flag_mission_conditions.h"
#include "missions/conditions/receiver_purchase_mission_conditions.h"
#include "missions/conditions/spend_resource_mission_conditions.h"
#include "missions/conditions/state_mirror_mission_conditions.h"
#include "missions/quests/quest_mission.h"
#include "missions/story/mission_templates.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/application_paths.h"
#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/ui/ui_component_types.h"
#include "player/equipment/equipment_component_types.h"
#include "player/pets/pets_component_types.h"
#include "player/player_component_types.h"
#include "production/production_component_types.h"
#include "settings/game_settings_loader.h"
#include "settings/mission_settings.h"
#include "settings/quest_settings.h"
#include "testing/source_tree.h"
#include "world/objects/world_object_component_types.h"
#include "world/travel/travel_component_types.h"
#include "world/view/world_view_component_types.h"
#include "world/world_component_types.h"

namespace Game::Testing {
namespace {

// Fixture for tests that read the shipped assets instead of made-up data. It points the engine's
// data path at the source tree, registers the built-in settings and then the component types the
// shipped scene and templates are made of, so a test body can load any of them straight away.
class BuiltInMissionsTest : public MissionsTest {
protected:
    BuiltInMissionsTest() {
        // The path is set first so that the loads after it look in the source tree's assets.
        Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
        GameSettingsLoader::RegisterBuiltInAsset();
        // The shipped island also holds its level root, the ground it is built on, the hero's
        // template with its backpack holder and pet rider, its gates, its fog plane, its healing fountain, its
        // shore with the boat, the stick's rectangles, the backpack offers and the villager's
        // look.
        Engine::Physics::RegisterComponentTypes();
        Engine::UI::RegisterComponentTypes();
        Engine::NavMesh::RegisterComponentTypes();
        RegisterWorldComponentTypes();
        RegisterPlayerComponentTypes();
        RegisterProductionComponentTypes();
        RegisterTravelComponentTypes();
        RegisterWorldViewComponentTypes();
        RegisterBuildingsComponentTypes();
        RegisterWorldObjectComponentTypes();
        RegisterEquipmentComponentTypes();
        RegisterPetsComponentTypes();
        Engine::ComponentTypes::Register<Engine::MeshFilter>();
        Engine::ComponentTypes::Register<Engine::MeshRenderer>();
        Engine::Layers::Load(Engine::Layers::ProjectFile());
    }

    // The data path is static state that outlives the fixture; without the reset, tests run later
    // in the same process would still see the shipped assets.
    ~BuiltInMissionsTest() override { Engine::ApplicationPaths::Reset(); }
};

// Plays the opening of the island in order: 10 wood, then 15 stone, then the start of the building
// materials task with its target of 20. The first two are finished by adding exactly the asked
// amount to the save and claiming, so reordering the shipped list or changing a target fails here.
TEST_F(BuiltInMissionsTest, FirstIslandStartsWithItsWoodAndThenItsStone) {
    // The load is asynchronous and its result is not kept; the frame stepped next lets it finish,
    // and the check for the missions set confirms that the scene is there.
    static_cast<void>(Engine::SceneManager::LoadSceneAsync("Level"));
    StepFrame();
    ASSERT_TRUE(IslandMissionsSet::Instance());
    auto manager = AddManager();

    manager->LoadMissionsForCurrentLevel(true);

    ASSERT_NE(manager->CurrentMission(), nullptr);
    // This reference is read only up to the claim below, which makes another mission current; take
    // the current mission again after each claim.
    Mission& wood = *manager->CurrentMission();
    // The tracking id puts Level_001_ in front of the name, while the save knows the mission as
    // Level_Harvest_Wood alone, as checked after the claim.
    EXPECT_EQ(wood.TrackingId(), "Level_001_Level_Harvest_Wood");
    ASSERT_NE(wood.Link(), nullptr);
    EXPECT_NE(wood.Link()->CameraFocus(), nullptr);
    EXPECT_EQ(services->cards.back()->DescriptionKey, "wood_task_key");
    EXPECT_EQ(services->cards.back()->TargetValue, 10);
    EXPECT_TRUE(wood.IsAutoGetReward());

    save->AddResourceForPlayer(ResourceType::Wood, 10, "harvest");
    // Ten added against a target of 10 performs the condition with no frame stepped in between.
    // This is asserted because the claim that follows needs a performed card.
    ASSERT_EQ(services->cards.back()->TaskCardState, TaskCardStateType::Performed);
    ClaimReward();

    EXPECT_TRUE(save->IsMissionCompleted("Level_Harvest_Wood"));
    EXPECT_EQ(save->XP(), GameSettings::Get().MissionXP());
    ASSERT_NE(manager->CurrentMission(), nullptr);
    Mission& stone = *manager->CurrentMission();
    // A dynamic mission carries its values in its id: CollectResource, Stone and 15 come back
    // below as the condition's kind, its resource type and the card's target.
    EXPECT_EQ(stone.Id(), "Dynamic-CollectResource-Stone-15");
    EXPECT_NE(stone.Link(), nullptr);
    // A cast to a reference throws std::bad_cast when the condition is of another kind, so the
    // test fails here and not at a later read.
    auto& condition = dynamic_cast<CollectResourceMissionCondition&>(*stone.Condition());
    EXPECT_EQ(condition.ResourceType(), ResourceType::Stone);
    EXPECT_EQ(services->cards.back()->TargetValue, 15);
    EXPECT_EQ(services->cards.back()->DescriptionKey, "stone_task_key");

    save->AddResourceForPlayer(ResourceType::Stone, 15, "harvest");
    ClaimReward();
    ASSERT_NE(manager->CurrentMission(), nullptr);
    EXPECT_EQ(manager->CurrentMission()->Id(), "Level_Collect_Building_Materials");
    EXPECT_EQ(services->cards.back()->TargetValue, 20);
    EXPECT_EQ(services->cards.back()->DescriptionKey, "building_materials_task_key");
    EXPECT_NE(manager->CurrentMission()->Link(), nullptr);
}

TEST_F(BuiltInMissionsTest, EveryTaskKeyHasItsText) {
    const std::string table = *Engine::Resources::LoadText("Localization/Strings");
    // Keys are searched with the line break before and the comma after, so only a whole key at the
    // start of a line counts: stone_task_key would not be found inside old_stone_task_key. A key
    // on the table's very first line would not match, as no line break precedes it.
    EXPECT_NE(table.find("\nbuilding_materials_task_key,"), std::string::npos);

    struct Case {
        ResourceType type;
        const char* key;
    };

    for (const Case& c :
         {Case{ResourceType::Wood, "wood_task_key"}, Case{ResourceType::Stone, "stone_task_key"}}) {
        // Ties the code to the table: the key built for the resource type must be the expected
        // one, and that same key must have a line of text. Renaming it on one side alone fails.
        EXPECT_EQ(CollectResourceMissionCondition::GetLocalizationKey(c.type), c.key);
        EXPECT_NE(table.find(std::string("\n") + c.key + ","), std::string::npos) << c.key;
    }
}

TEST_F(BuiltInMissionsTest, EveryQuestTypeHasATemplateWithItsConditionKind) {
    // Turns a type into a check. The null pointer passed in only lets the compiler deduce T and is
    // never read. The returned function accepts a T or a class derived from it and says no to a
    // null condition, so a template without a condition fails too.
    const auto is = []<class T>(T*) {
        return [](MissionCondition* condition) {
            return dynamic_cast<T*>(condition) != nullptr;
        };
    };

    struct Case {
        QuestMissionType type;
        std::function<bool(MissionCondition*)> hasKind;
    };

    const Case cases[] = {
        {QuestMissionType::CollectResources, is((CollectResourceMissionCondition*)nullptr)},
        {QuestMissionType::BringResources, is((BringResourcesMissionCondition*)nullptr)},
        {QuestMissionType::RescueNPC, is((RescueNPCMissionCondition*)nullptr)},
        {QuestMissionType::Purchase, is((PurchaseMissionCondition*)nullptr)},
        {QuestMissionType::UpgradeTradePortProduction,
         is((UpgradeTradePortProductionMissionCondition*)nullptr)},
        {QuestMissionType::UpgradeAnyDedicatedFactory,
         is((UpgradeAnyDedicatedFactoryMissionCondition*)nullptr)},
        {QuestMissionType::KillEnemies, is((KillEnemiesMissionCondition*)nullptr)},
        {QuestMissionType::KillEnemyType, is((KillEnemyTypeMissionCondition*)nullptr)},
        {QuestMissionType::TravelToLocation, is((TravelToLocationMissionCondition*)nullptr)},
    };
    for (const Case& c : cases) {
        // The enumerator's name doubles as the template's name: QuestMissionType::RescueNPC is
        // looked up under Quests as RescueNPC, so renaming one without the other breaks the
        // lookup.
        const std::string name(Runtime::EnumName(c.type));
        SCOPED_TRACE(name);
        const auto object = MissionTemplates::Instantiate("Quests", name, nullptr);
        // An assertion leaves the whole test, so the first missing template hides the cases after
        // it, while a wrong condition kind below is noted and the loop goes on.
        ASSERT_TRUE(object);
        const auto mission = object->GetComponent<QuestMission>();
        ASSERT_TRUE(mission);
        EXPECT_TRUE(c.hasKind(mission->Condition()));
    }
}

// Follows the settler's data from the quest sequence to its quest records and on to their dialogue
// lines, so a broken id or a missing text at one of these stages shows up here.
TEST_F(BuiltInMissionsTest, TheFirstIslandsSettlerHasThreeRewardedQuestsWithTheirTexts) {
    const std::string table = *Engine::Resources::LoadText("Localization/Strings");
    const auto& quests = GameSettings::Get().GetQuestSettings();
    const auto* sequence = quests.GetQuestSequence("level_settler");
    ASSERT_NE(sequence, nullptr);
    EXPECT_NE(quests.GetQuestQuestNPCDescriptor("Level_Settler_01"), nullptr);
    EXPECT_NE(table.find("\n" + sequence->SequenceNameKey() + ","), std::string::npos);
    const auto records = quests.GetQuests(sequence->QuestsIds());
    ASSERT_EQ(records.size(), 3U);
    for (const auto& quest : records) {
        SCOPED_TRACE(quest.Id());
        EXPECT_TRUE(quest.Reward().IsValid(false));
        std::vector<StartReverieMessage> lines = quest.GetStartMessages("Level_Settler_01");
        const auto complete = quest.GetCompleteMessages("Level_Settler_01");
        // Start and complete lines are pooled, so the check for emptiness passes when either stage
        // has a line.
        lines.insert(lines.end(), complete.begin(), complete.end());
        EXPECT_FALSE(lines.empty());
        for (const auto& line : lines) {
            // A line's Text() is a key of the strings table, not the words the player reads.
            EXPECT_NE(table.find("\n" + line.Text() + ","), std::string::npos) << line.Text();
        }
    }
}

}  // namespace
}  // namespace Game::Testing
