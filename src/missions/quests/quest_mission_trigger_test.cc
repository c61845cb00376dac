/*
 * Drives quest givers through real scene objects and checks what switching them on and off does to
 * the owner registry, to a quest point and to the giver itself. Each test builds its givers with
 * AddTrigger, which makes enabling the moment when everything happens, and then reads the result
 * from TryGetInstance, the transform or the island's point. The settings and the faked mission
 * services come from the shared test base, so a test changes them before it makes a giver.
 */
#include "missions/quests/quest_mission_trigger.h"

#include <gtest/gtest.h>

#include "missions/story/island_missions_set.h"
#include "missions/story/missions_test_support.h"
#include "missions/story/quest_npc_point.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "save/current_save.h"
#include "save/quests_area.h"
#include "save/save_test_support.h"

namespace Game::Testing {
namespace {

class QuestMissionTriggerTest : public MissionsTest {
protected:
    // Quests are on for every test unless its body installs other settings before adding a giver.
    QuestMissionTriggerTest() {
        InstallSettings(R"({"_questSettings": {"_questsEnabled": true}})");
    }

    // The object sleeps while the component is added and given its owner, because a giver
    // registers under its owner id when it is enabled. On an active object that would happen
    // before SetOwner, with the id still empty.
    static Engine::Ref<QuestMissionTrigger> AddTrigger(const std::string& name,
                                                       const std::string& owner) {
        auto object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        auto trigger = object->AddComponent<QuestMissionTrigger>();
        trigger->SetOwner(owner);
        object->SetActive(true);
        return trigger;
    }
};

// Two givers of one owner: the later one takes the entry, and the earlier one going away leaves
// it in place.
TEST_F(QuestMissionTriggerTest, ATriggerRemovesOnlyItsOwnRegistryEntry) {
    auto first = AddTrigger("First", "Level_NPC");
    auto second = AddTrigger("Second", "Level_NPC");
    EXPECT_EQ(QuestMissionTrigger::TryGetInstance("Level_NPC"), second.Get());
    first->SceneObject()->SetActive(false);
    EXPECT_EQ(QuestMissionTrigger::TryGetInstance("Level_NPC"), second.Get());
    second->SceneObject()->SetActive(false);
    EXPECT_EQ(QuestMissionTrigger::TryGetInstance("Level_NPC"), nullptr);
    EXPECT_EQ(QuestMissionTrigger::TryGetInstance(""), nullptr);
}

// A giver in priority stands on the island's free quest point, facing the camera, and the save
// gives it the point; one out of priority stays where it is.
TEST_F(QuestMissionTriggerTest, AGiverInPriorityStandsOnAFreeQuestPoint) {
    // The island set refers to its point by component id 11, not by the id 10 of the object that
    // carries it. The island has to exist before the first giver wakes, since the giver looks for
    // a point while being enabled.
    Engine::SceneFile::Parse("Island.json", R"({"objects": [
        {"id": 1, "name": "Island", "components": [
            {"id": 2, "type": "Game.IslandMissionsSet", "fields": {"_questNPCPoints": [11]}}]},
        {"id": 10, "name": "Point", "parent": 1, "position": {"x": 4, "y": 0, "z": -2},
         "components": [{"id": 11, "type": "Game.QuestNPCPoint", "fields": {"_id": "Point"}}]}]})")
        ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
    // The pass out of priority goes first, while the point has no owner yet, so the empty owner it
    // expects does not depend on an earlier giver letting go of the point.
    for (const bool inPriority : {false, true}) {
        SCOPED_TRACE(inPriority);
        services->ownersInPriority["Level_NPC"] = inPriority;
        // Made at the origin.
        auto trigger = AddTrigger("Giver", "Level_NPC");
        EXPECT_EQ(trigger->Transform().Position().x, inPriority ? 4 : 0);
        EXPECT_EQ(trigger->Transform().Position().z, inPriority ? -2 : 0);
        EXPECT_EQ(IslandMissionsSet::Instance()->GetQuestNPCPoint("Point")->Owner(),
                  inPriority ? "Level_NPC" : "");
        if (inPriority) {
            // The direction is calculated from a rotation, hence the tolerance, while the position
            // is expected to match exactly.
            EXPECT_NEAR(trigger->Transform().Forward().z, -1, 1e-5);
        }
        // Leaves no registered giver of the same owner behind for the next pass.
        trigger->SceneObject()->SetActive(false);
    }
}

TEST_F(QuestMissionTriggerTest, WithQuestsSwitchedOffAGiverSwitchesItselfOff) {
    InstallSettings(R"({"_questSettings": {"_questsEnabled": false}})");
    auto trigger = AddTrigger("Giver", "Level_NPC");
    // AddTrigger's last step switched the object on, so a false flag here means the giver switched
    // it off while being enabled.
    EXPECT_FALSE(trigger->SceneObject()->ActiveSelf());
    EXPECT_EQ(QuestMissionTrigger::TryGetInstance("Level_NPC"), nullptr);
}

}  // namespace
}  // namespace Game::Testing
