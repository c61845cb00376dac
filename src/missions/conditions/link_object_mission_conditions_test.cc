/*
 * Runs the two link conditions inside a started level with real groups, stones and storages. The
 * fixture builds the objects, AddLink hands them to a link, and StartConditionMission starts a
 * condition named by its type string on that link. The tests then change the world through stones
 * or the save's storage area and read the condition's value, target and camera focus. Objects and
 * their earlier state must be ready before the mission starts, because the conditions collect them
 * once, on initialization.
 */
#include "missions/conditions/link_object_mission_conditions.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "missions/guidance/hero_level_test_support.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/mission.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "production/dismantlable_resource_emitter_group.h"
#include "production/resource_emitter.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "world/entity_id.h"

namespace Game::Testing {
namespace {

// The hero at the origin of level "Level"; the mission's link "<id>" holds the objects a test
// puts among its interactable objects.
class LinkObjectMissionConditionsTest : public MissionsTest {
protected:
    // The settings go in before the level starts, so the level and the objects made later find
    // them.
    LinkObjectMissionConditionsTest() {
        InstallSettings(R"({"_dismantlableResourceSettings": {"_enabled": true},
            "_resourceEmitterParameters": {"_resourceEmitterSettings": [
                {"_resourceType": "Stone", "_reviveTime": 60}]}})");
        StartHeroLevel(heroServices, "Level");
        StepFrames(3);
    }

    // The current location services are static and outlive the fixture; clearing them keeps this
    // test's services from the next one.
    ~LinkObjectMissionConditionsTest() override { LocationSetupServices::SetCurrent(nullptr); }

    // The link's interactable objects become `interactable`.
    void AddLink(const std::string& id, IslandMissionLink::ObjectList interactable) {
        island = AddIsland("Level", {id});
        IslandMissionLink* link = island->GetLink(id);
        // The second list is the interactable one, where the conditions look for their components.
        link->SetObjects({}, std::move(interactable), {}, {});
    }

    // A group of one rubble stone at `x`; `cleared` before it is enabled: it completes at once.
    Engine::Ref<DismantlableResourceEmitterGroup> AddGroup(const std::string& name, float x,
                                                           bool cleared = false) {
        auto stoneObject = Engine::SceneObject::Create(name + ".stone");
        // Inactive while it is set up, so the emitter is enabled with its guid and resource type
        // in place.
        stoneObject->SetActive(false);
        auto stone = stoneObject->AddComponent<ResourceEmitter>();
        stone->Configure({.guid = name, .dontRevive = true});
        stone->SetResourceType(ResourceType::Stone);
        stoneObject->SetActive(true);
        if (cleared) {
            // Done while the group doesn't exist yet, so the group finds its stone already cleared
            // when it is enabled.
            stone->SetDontReviveStatus();
        }
        // Kept in the order of the AddGroup calls: the tests clear a group through its stone's
        // index here.
        stones.push_back(stone);
        auto object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        object->Transform().SetPosition({x, 0, 0});
        auto group = object->AddComponent<DismantlableResourceEmitterGroup>();
        group->SetParts({stone}, {}, {}, nullptr);
        object->SetActive(true);
        return group;
    }

    std::shared_ptr<HeroServices> heroServices = std::make_shared<HeroServices>();
    Engine::Ref<IslandMissionsSet> island;
    std::vector<Engine::Ref<ResourceEmitter>> stones;
};

// For each row, checks the state right after the start, then clears the remaining groups one at a
// time; the mission must stay open until the last of them.
TEST_F(LinkObjectMissionConditionsTest, RubbleMissionsAreDoneWhenEveryGroupIsCleared) {
    struct Case {
        const char* name;
        int groups;
        int clearedBefore;
        bool performedAtStart;
    };

    const Case cases[] = {
        {"no groups: at once", 0, 0, true},
        {"all cleared before: at once", 2, 2, true},
        {"one cleared before", 2, 1, false},
        {"none cleared", 2, 0, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh id for each row, "Rubble1" to "Rubble4", keeps link names and stone guids from
        // repeating.
        const std::string id = "Rubble" + std::to_string(++index);
        IslandMissionLink::ObjectList groups;
        for (int g = 0; g < c.groups; ++g) {
            groups.push_back(
                AddGroup(id + "." + std::to_string(g), 10.0F * (g + 1), g < c.clearedBefore)
                    ->SceneObject());
        }
        AddLink(id, groups);
        MissionCondition& condition = StartConditionMission(
            id, "Game.CollectDismantlableResourceEmitterGroupMissionCondition", "{}");
        EXPECT_EQ(condition.WasPerformed(), c.performedAtStart);
        // Stones pile up over the rows, so this row's are the last `groups` ones, and those
        // cleared before come first among them. In the third row there are 4 stones: 4 - 2 + 1 =
        // 3, so only stone 3 is left to clear. In the second, 2 - 2 + 2 = 2 is already the end and
        // the loop doesn't run.
        for (std::size_t stone = stones.size() - c.groups + c.clearedBefore; stone < stones.size();
             ++stone) {
            EXPECT_FALSE(condition.WasPerformed());
            stones[stone]->SetDontReviveStatus();
        }
        EXPECT_TRUE(condition.WasPerformed());
        EXPECT_EQ(condition.CurrentValue(), 1);
        // The mission goes before the island whose link it uses, and a frame passes before the
        // next row adds its own island.
        DestroyConditionMission();
        Engine::Object::Destroy(island->SceneObject().Get());
        StepFrame();
    }
}

// The camera goes to the nearest group still to clear; each group cleared before the last one
// queues a focus on the next.
TEST_F(LinkObjectMissionConditionsTest, AClearedGroupSendsTheCameraToTheNearestOneLeft) {
    // Neither created nor listed by distance, so picking the first group would fail. The stones
    // are 0 for Far, 1 for Near and 2 for Middle.
    auto far = AddGroup("Far", 30);
    auto near = AddGroup("Near", 5);
    auto middle = AddGroup("Middle", 10);
    AddLink("Rubble", {far->SceneObject(), near->SceneObject(), middle->SceneObject()});
    MissionCondition& condition = StartConditionMission(
        "Rubble", "Game.CollectDismantlableResourceEmitterGroupMissionCondition", "{}");
    // An object that is no group, so a returned default can't be mistaken for one.
    Engine::Transform* fallback = &Engine::SceneObject::Create("Default")->Transform();
    EXPECT_EQ(condition.GetCameraFocus(fallback), &near->Transform());

    // With the group at 5 cleared, the one at 10 is nearer than the one at 30, and one focus is
    // queued.
    stones[1]->SetDontReviveStatus();
    EXPECT_EQ(condition.GetCameraFocus(fallback), &middle->Transform());
    EXPECT_EQ(services->addedActions, 1);
    stones[2]->SetDontReviveStatus();
    EXPECT_EQ(services->addedActions, 2);
    stones[0]->SetDontReviveStatus();
    EXPECT_TRUE(condition.WasPerformed());
    EXPECT_EQ(services->addedActions, 2);  // none after the last group
    // With no group left to clear, the caller's default comes back.
    EXPECT_EQ(condition.GetCameraFocus(fallback), fallback);
    DestroyConditionMission();
}

// Total by step, with a limit of 10: 4 wood at the start, 7 after 3 stone, 5 after 2 wood are
// taken, 10 after 5 more wood. Different resources add to one total, and before the storage is
// full the value can also fall.
TEST_F(LinkObjectMissionConditionsTest, AStorageMissionFollowsTheStoragesTotalUpToItsLimit) {
    auto object = Engine::SceneObject::Create("Barn");
    auto entity = object->AddComponent<EntityId>();
    entity->SetId("Barn_1");
    auto storage = object->AddComponent<ResourceStorage>();
    storage->SetEntityId(entity);
    // Set before the mission starts, because the condition reads the limit only once.
    storage->SetResourceLimit(10);
    // Stored before the start, so the 4 must come from the first reading and not from an update.
    static_cast<void>(
        SaveArea<ResourceStorageArea>(save)->AddResource("Barn_1", ResourceType::Wood, 4, "test"));
    AddLink("Fill", {object});
    MissionCondition& condition =
        StartConditionMission("Fill", "Game.FillResourceStorageMissionCondition", "{}");
    EXPECT_EQ(condition.TargetValue(), 10);
    EXPECT_EQ(condition.CurrentValue(), 4);
    static_cast<void>(
        SaveArea<ResourceStorageArea>(save)->AddResource("Barn_1", ResourceType::Stone, 3, "test"));
    EXPECT_EQ(condition.CurrentValue(), 7);
    SaveArea<ResourceStorageArea>(save)->RemoveResource("Barn_1", ResourceType::Wood, 2, "test");
    EXPECT_EQ(condition.CurrentValue(), 5);
    static_cast<void>(
        SaveArea<ResourceStorageArea>(save)->AddResource("Barn_1", ResourceType::Wood, 5, "test"));
    EXPECT_TRUE(condition.WasPerformed());
    // Full: no longer followed.
    SaveArea<ResourceStorageArea>(save)->RemoveResource("Barn_1", ResourceType::Wood, 5, "test");
    // The storage itself is down to 5 here; the value keeps the total it was filled with.
    EXPECT_EQ(condition.CurrentValue(), 10);
    DestroyConditionMission();
}

// A storage without a limit is never full: the mission logs it and waits.
TEST_F(LinkObjectMissionConditionsTest, AStorageWithoutALimitNeverFillsTheMission) {
    auto object = Engine::SceneObject::Create("Chest");
    auto entity = object->AddComponent<EntityId>();
    entity->SetId("Chest_1");
    // SetResourceLimit is not called, so the condition meets the storage's initial limit.
    object->AddComponent<ResourceStorage>()->SetEntityId(entity);
    AddLink("Unlimited", {object});
    MissionCondition& condition =
        StartConditionMission("Unlimited", "Game.FillResourceStorageMissionCondition", "{}");
    EXPECT_EQ(condition.TargetValue(), std::numeric_limits<int>::max());
    // The condition returned before subscribing, so these 50 don't reach its value.
    static_cast<void>(SaveArea<ResourceStorageArea>(save)->AddResource(
        "Chest_1", ResourceType::Wood, 50, "test"));
    EXPECT_FALSE(condition.WasPerformed());
    DestroyConditionMission();
}

}  // namespace
}  // namespace Game::Testing
