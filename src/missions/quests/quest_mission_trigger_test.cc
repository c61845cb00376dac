#include "missions/quests/quest_mission_trigger.h"

#include <gtest/gtest.h>

#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "save/save_test_support.h"

namespace Game::Testing {
namespace {

class QuestMissionTriggerTest : public MissionsTest {
protected:
    QuestMissionTriggerTest() {
        InstallSettings(R"({"_questSettings": {"_questsEnabled": true}})");
    }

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

TEST_F(QuestMissionTriggerTest, WithQuestsSwitchedOffAGiverSwitchesItselfOff) {
    InstallSettings(R"({"_questSettings": {"_questsEnabled": false}})");
    auto trigger = AddTrigger("Giver", "Level_NPC");
    EXPECT_FALSE(trigger->SceneObject()->ActiveSelf());
    EXPECT_EQ(QuestMissionTrigger::TryGetInstance("Level_NPC"), nullptr);
}

}  // namespace
}  // namespace Game::Testing
