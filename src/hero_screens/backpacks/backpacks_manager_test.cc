/*
 * Checks the manager against a real settings text and save, from mission completion to marks and
 * raised states. StartManager loads the settings, initialises a manager and records what it raises
 * in states; Complete then drives it through the missions area. The tests compare the marks in the
 * save with the recorded states, since the two can differ.
 */
#include "hero_screens/backpacks/backpacks_manager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "platform/engine/scene_object.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/pets_and_backpacks_area.h"

namespace Game {
namespace {

// "two" locks two backpacks, "owned" one the player owns already.
std::string ManagerSettings(bool collection) {
    // The flag is spliced in as a bare JSON true or false. "sack" has no lock, which makes it the
    // control that no mission may mark.
    return std::string(R"({"_backpackSettings": {"_isCollectionEnabled": )")
           + (collection ? "true" : "false") + R"(,
        "_backpacks": [{"_id": "pouch", "_missionLock": "owned"},
                       {"_id": "satchel", "_missionLock": "two"},
                       {"_id": "lantern_pack", "_missionLock": "two"},
                       {"_id": "sack"}],
        "_defaultBackpack": "pouch"}})";
}

// Holds the recorder for the raised states, so a test must keep to one started manager at a time.
class BackpacksManagerTest : public Testing::BuildingsTest {
protected:
    Engine::Ref<BackpacksManager> StartManager(bool collection) {
        Start(ManagerSettings(collection));
        auto manager =
            Engine::SceneObject::Create("BackpacksManager")->AddComponent<BackpacksManager>();
        manager->Init();
        // Cleared before subscribing, so the list holds just what this manager raises from here
        // on.
        states.clear();
        listener = manager->BackpacksNotificationStateChanged.Subscribe(
            [this](bool state) { states.push_back(state); });
        return manager;
    }

    // Goes through the save, not the manager, so the mission subscription itself is under test.
    static void Complete(const std::string& mission) {
        CurrentSaveArea<MissionsArea>()->SetMissionCompleted(mission);
    }

    std::vector<bool> states;
    Runtime::ScopedSubscription listener;
};

TEST_F(BackpacksManagerTest, NoManagerIsFoundWithoutOne) {
    Start(ManagerSettings(true));
    EXPECT_FALSE(BackpacksManager::Instance());
}

// Off in the settings: disabled, no interest whatever the save holds, no missions followed.
TEST_F(BackpacksManagerTest, ASwitchedOffCollectionHoldsNoInterest) {
    Engine::Ref<BackpacksManager> manager = StartManager(false);
    auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    // Marked by hand to give the save something of interest; the false answer below then comes
    // from the disabled manager and not from an empty save.
    save->MarkBackpackNewInCollection("satchel");
    ASSERT_TRUE(save->HaveNewBackpacksInCollection());
    EXPECT_FALSE(manager->Enabled());
    EXPECT_FALSE(manager->HaveBackpacksInterest());
    EXPECT_EQ(BackpacksManager::Instance(), manager);
    // The earlier mark is wiped so that completing "two" starts from a clean slate.
    save->ClearNewInCollectionBackpackMarks();
    Complete("two");
    EXPECT_FALSE(save->IsBackpackNewInCollection("lantern_pack"));
    EXPECT_TRUE(states.empty());
}

// A mission that locks two backpacks marks both and raises once; one that locks only owned
// backpacks marks nothing and still raises; other missions raise nothing.
TEST_F(BackpacksManagerTest, ACompletedLockMarksItsBackpacksNewAndRaisesOnce) {
    Engine::Ref<BackpacksManager> manager = StartManager(true);
    auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    EXPECT_FALSE(manager->HaveBackpacksInterest());

    Complete("elsewhere");
    EXPECT_TRUE(states.empty());

    Complete("two");
    EXPECT_TRUE(save->IsBackpackNewInCollection("satchel"));
    EXPECT_TRUE(save->IsBackpackNewInCollection("lantern_pack"));
    EXPECT_FALSE(save->IsBackpackNewInCollection("sack"));
    EXPECT_TRUE(save->HaveNewBackpacksInCollection());
    EXPECT_TRUE(manager->HaveBackpacksInterest());
    EXPECT_EQ(states, std::vector<bool>{true});

    // Both the seen state and the marks are reset, so that whatever "owned" adds would show up
    // alone.
    save->MarkBackpackCollectionSeen();
    save->ClearNewInCollectionBackpackMarks();
    Complete("owned");
    EXPECT_FALSE(save->IsBackpackNewInCollection("pouch"));
    EXPECT_FALSE(save->HaveNewBackpacksInCollection());
    // The second true comes from the match with the lock of "pouch", although no mark was written.
    EXPECT_EQ(states, (std::vector<bool>{true, true}));

    // Here the state is read from the save, which holds nothing new, so the third value is false.
    manager->UpdateNotificationsState();
    EXPECT_EQ(states, (std::vector<bool>{true, true, false}));
}

// Deinit lets the listeners and the missions go; Init starts again once.
TEST_F(BackpacksManagerTest, DeinitDropsTheListenersAndTheMissions) {
    Engine::Ref<BackpacksManager> manager = StartManager(true);
    manager->Deinit();
    EXPECT_FALSE(manager->IsInited());
    // With the subscription gone the completion reaches no one, and the update finds no listener
    // to tell.
    Complete("two");
    manager->UpdateNotificationsState();
    EXPECT_TRUE(states.empty());
    EXPECT_FALSE(CurrentSaveArea<PetsAndBackpacksArea>()->IsBackpackNewInCollection("satchel"));

    manager->Init();
    // The second Init must return early; a doubled subscription would make the count below 2
    // instead of 1.
    manager->Init();
    int raised = 0;
    auto again =
        manager->BackpacksNotificationStateChanged.Subscribe([&raised](bool) { ++raised; });
    Complete("owned");
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace Game
