/*
 * Checks the answers of IslandGameZoneServices against scenes put together by hand. Static helpers
 * add mines, quarries and workers as scene objects, while the mission settings, the island and the
 * missions manager come from the MissionsTest base. The first test walks a table of missions and
 * restarts for each row; the second fills one scene and asks the same questions before and after
 * an island is added.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bootstrap/island_game_zone_services.h"
#include "level/workers/ai_resource_collector.h"
#include "level/workers/ai_resource_quarry_handler.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/missions_manager.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "production/resource_collector.h"
#include "production/resource_storage.h"
#include "production/special_resource_mine.h"
#include "world/entity_id.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = AIResourceCollectorType;

// What the settlement's houses and the worker selection screen ask the island game about the
// story and the island's buildings.
class IslandGameZoneSettlementTest : public Testing::MissionsTest {
protected:
    static Engine::Ref<EntityId> NewId(Engine::SceneObject& object, const std::string& id) {
        auto entity = object.AddComponent<EntityId>();
        entity->SetId(id);
        return entity;
    }

    static void AddMine(const std::string& id, Kind kind, bool active) {
        auto object = Engine::SceneObject::Create(id);
        // The object stays inactive while it is put together, so a mine that is to be active
        // becomes so only after SetParts has given it its id and kind. The quarry and worker
        // helpers keep the same order.
        object->SetActive(false);
        object->AddComponent<SpecialResourceMine>()->SetParts(
            {.entityId = NewId(*object, id), .collectorType = kind});
        object->SetActive(active);
    }

    // A quarry is unlocked while its object is active.
    static void AddQuarry(const std::string& id, ResourceType resource, bool unlocked) {
        auto object = Engine::SceneObject::Create(id);
        object->SetActive(false);
        object->AddComponent<AiResourceQuarryHandler>()->SetParts(
            {.entityId = NewId(*object, id), .resourceType = resource});
        object->SetActive(unlocked);
    }

    // A worker of `kind` whose bag is stored under `id`.
    static void AddWorker(const std::string& id, Kind kind, bool active) {
        auto object = Engine::SceneObject::Create("Worker " + id);
        object->SetActive(false);
        // The water collector query answers with this storage's id, not with the object's name:
        // "water_1" for the object "Worker water_1".
        auto bag = object->AddComponent<ResourceStorage>();
        bag->SetEntityId(NewId(*object, id));
        auto collector = object->AddComponent<ResourceCollector>();
        collector->SetResourceStorage(bag);
        auto worker = object->AddComponent<AIResourceCollector>();
        worker->SetCollector(collector);
        worker->SetType(kind);
        object->SetActive(active);
    }

    static std::vector<std::string>
    MineIds(const std::vector<std::shared_ptr<ISpecialResourceMine>>& mines) {
        // Each mine becomes one string, such as "ruby_mine RubyCollector active" or, while
        // inactive, "gem_mine EmeraldCollector", so a single ElementsAre checks id, kind, state
        // and order together.
        std::vector<std::string> ids;
        for (const auto& mine : mines) {
            ids.push_back(mine->Id() + " " + Runtime::EnumName(mine->CollectorType())
                          + (mine->IsActive() ? " active" : ""));
        }
        return ids;
    }

    // Lives through a whole test, restarts included, so an answer kept from an earlier table row
    // or from before the island was added would fail a later check.
    IslandGameZoneServices zones;
};

// The worker selection screen highlights the kind the story's current mission asks to employ.
TEST_F(IslandGameZoneSettlementTest, TheCurrentMissionsWorkerKindIsThatOfItsAssignCondition) {
    struct Case {
        const char* name;
        // Null for the row that sets up no settings, island or manager at all.
        const char* conditionType;
        const char* fields;
        std::optional<Kind> kind;
    };

    const Case cases[] = {
        {"no story", nullptr, nullptr, std::nullopt},
        {"a mission to employ a stone collector", "Game.AssignWorkerMissionCondition",
         R"({"_targetValue": 1, "_collectorType": "StoneCollector"})", Kind::StoneCollector},
        {"a mission to employ a water collector", "Game.AssignWorkerMissionCondition",
         R"({"_targetValue": 2, "_collectorType": "WaterCollector"})", Kind::WaterCollector},
        {"a mission of another kind", "Game.Testing.TestMissionCondition", R"({"_targetValue": 3})",
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        if (c.conditionType != nullptr) {
            // The settings, the condition template and the island use the same two names, "Level"
            // and "Go", which tie the loaded mission to the row's condition.
            InstallMissionSettings(
                R"("_missions": [{"_levelName": "Level", "_missions": ["Go"]}])");
            RegisterConditionTemplate("Level", "Go", c.conditionType, c.fields);
            AddIsland("Level", {"Go"});
            auto manager = AddManager();
            manager->LoadMissionsForCurrentLevel(false);
            // Without this check the last row could pass for the wrong reason: with no mission
            // loaded the answer would be empty as well, as in the first row.
            ASSERT_NE(manager->CurrentMission(), nullptr);
        }
        EXPECT_EQ(zones.CurrentMissionWorkerKind(), c.kind);
    }
}

// The houses find the island's special mines (inactive ones too, in scene order), its unlocked
// quarries and its working water collectors in the loaded scenes; off an island there are none.
TEST_F(IslandGameZoneSettlementTest, MinesQuarriesAndWaterCollectorsAreFoundOnTheIsland) {
    AddMine("gem_mine", Kind::EmeraldCollector, false);
    AddMine("ruby_mine", Kind::RubyCollector, true);
    AddQuarry("sand_quarry", ResourceType::Sand, true);
    AddQuarry("coal_quarry", ResourceType::CoalOre, false);
    AddWorker("water_1", Kind::WaterCollector, true);
    AddWorker("wood_1", Kind::WoodCollector, true);
    AddWorker("water_template", Kind::WaterCollector, false);
    AddWorker("water_2", Kind::WaterCollector, true);

    // The objects are in the scene already, so it is the missing island alone that makes these
    // answers empty or false.
    EXPECT_THAT(zones.SpecialResourceMines(), IsEmpty());
    EXPECT_FALSE(zones.IsQuarryUnlocked(ResourceType::Sand));
    EXPECT_THAT(zones.WaterCollectorStorageIds(), IsEmpty());

    AddIsland("Level", {});
    EXPECT_THAT(MineIds(zones.SpecialResourceMines()),
                ElementsAre("gem_mine EmeraldCollector", "ruby_mine RubyCollector active"));
    EXPECT_TRUE(zones.IsQuarryUnlocked(ResourceType::Sand));
    // Two ways to be locked: the coal quarry exists but is inactive, and there is no stone quarry
    // at all.
    EXPECT_FALSE(zones.IsQuarryUnlocked(ResourceType::CoalOre));
    EXPECT_FALSE(zones.IsQuarryUnlocked(ResourceType::Stone));
    // "wood_1" is active but of another kind, and "water_template" is of the right kind but
    // inactive, so both are left out.
    EXPECT_THAT(zones.WaterCollectorStorageIds(), ElementsAre("water_1", "water_2"));
}

}  // namespace
}  // namespace Game
