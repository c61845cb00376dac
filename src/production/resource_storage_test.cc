/*
 * Checks that a storage component reads and writes the save correctly under its entity id. The
 * tests act through the component and then look both at its answers and at the save area directly,
 * so a value kept only in the component would show up. They cover capping and forcing, the order
 * of events, the routing of player resources, rebuilding, clearing and the choice of pose.
 */
#include "production/resource_storage.h"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "production/production_test_support.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"

namespace Game {
namespace {

using Testing::ProductionTest;

class ResourceStorageTest : public ProductionTest {};

TEST_F(ResourceStorageTest, ChangesTheSaveUnderItsEntityId) {
    struct Case {
        const char* name;
        int limit;
        int held;
        // Positive: an addition of that count; negative: a removal of that many.
        int count;
        bool force;
        // Not compared for removals, which return nothing.
        int expectedResult;
        int expectedHeld;
        // Never below 0: 13 held against a limit of 10 leaves 0 free, not -3.
        int expectedFree;
        // Both kinds of event go into one list, so their order is checked as well as their
        // content.
        std::vector<std::string> expectedEvents;
    };

    // With a limit of 10 and 8 held, adding 5 fits only 2 and ends at 10, while forcing adds all 5
    // and ends at 13. Removing 7 from 4 ends at 0, yet the removal event still reports the 7 asked
    // for.
    const std::vector<Case> cases{
        {"capped by the room", 10, 8, 5, false, 2, 10, 0, {"updated 10 8 build"}},
        {"forced past the limit", 10, 8, 5, true, 5, 13, 0, {"updated 13 8 build"}},
        {"removal beyond the amount",
         10,
         4,
         -7,
         false,
         0,
         0,
         10,
         {"updated 0 4 build", "removed 7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses the id "Sawmill", so amounts left in the save by the previous case would
        // spoil the next one.
        Restart();
        auto storage = NewStorage("Sawmill");
        storage->SetPlacementId("build");
        storage->SetResourceLimit(c.limit);
        (void)storage->AddResource(ResourceType::Stone, c.held);
        std::vector<std::string> events;
        // Subscribed after the initial fill, so that the fill does not appear among the expected
        // events.
        SaveArea<ResourceStorageArea>(save)->GetStorage("Sawmill").ResourceUpdated.Add(
            [&](ResourceType, int now, int before, const std::string& placement) {
                events.push_back("updated " + std::to_string(now) + " " + std::to_string(before)
                                 + " " + placement);
            });
        storage->OnResourcesRemoved.Add([&](ResourceType type, int count) {
            EXPECT_EQ(type, ResourceType::Stone);
            events.push_back("removed " + std::to_string(count));
        });
        if (c.count >= 0) {
            EXPECT_EQ(storage->AddResource(ResourceType::Stone, c.count, {}, c.force),
                      c.expectedResult);
        } else {
            storage->RemoveResource(ResourceType::Stone, -c.count);
        }
        EXPECT_EQ(storage->GetResource(ResourceType::Stone), c.expectedHeld);
        EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("Sawmill", ResourceType::Stone),
                  c.expectedHeld);
        EXPECT_EQ(storage->GetAvailablePlace(ResourceType::Stone), c.expectedFree);
        EXPECT_EQ(events, c.expectedEvents);
    }
}

TEST_F(ResourceStorageTest, AddsOfNothingOrLessRaiseNothing) {
    auto storage = NewStorage("Sawmill");
    int updates = 0;
    SaveArea<ResourceStorageArea>(save)->GetStorage("Sawmill").ResourceUpdated.Add(
        [&](ResourceType, int, int, const std::string&) { ++updates; });
    EXPECT_EQ(storage->AddResource(ResourceType::Wood, 0), 0);
    EXPECT_EQ(storage->AddResource(ResourceType::Wood, -3), 0);
    // Force lifts the cap but does not let a negative count through as a removal.
    EXPECT_EQ(storage->AddResource(ResourceType::Wood, -3, "cheat", true), 0);
    EXPECT_EQ(updates, 0);
    // A refused addition must not leave an entry of 0 behind, which would make the type look
    // collected.
    EXPECT_TRUE(storage->GetResourceTypes().empty());
}

TEST_F(ResourceStorageTest, PlayerStoragesSendEachTypeWhereItIsHeld) {
    auto player = NewStorage("PlayerStorage");
    player->SetResourceLimit(10);
    // The lava storage is given its own limit, different from the player's 10, so the result shows
    // which of the two applied.
    SaveArea<ResourceStorageArea>(save)->SetResourcesLimit("PlayerLavaLiquidCollectorStorage", 5);

    // Money is the framework's currency: no storage room is used or asked for.
    EXPECT_EQ(player->AddResource(ResourceType::Money, 50), 50);
    EXPECT_EQ(player->GetAvailablePlace(ResourceType::Money), std::numeric_limits<int>::max());
    EXPECT_EQ(player->GetResource(ResourceType::Money), 50);
    // The 50 money can be read through the player storage but does not count towards its total.
    EXPECT_EQ(player->GetResourcesTotal(), 0);

    // Lava goes to the lava storage, capped by its own limit.
    EXPECT_EQ(player->AddResource(ResourceType::Lava, 7), 5);
    // Of the 7 asked for, the limit of 5 lets 5 in, and they are stored under the lava storage's
    // id.
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResource("PlayerLavaLiquidCollectorStorage",
                                                               ResourceType::Lava),
              5);
    EXPECT_EQ(
        SaveArea<ResourceStorageArea>(save)->GetResourcesTotal("PlayerLavaLiquidCollectorStorage"),
        5);
    EXPECT_EQ(player->GetResource(ResourceType::Lava), 5);
    // GetResource follows the type to the storage that holds it, while the total covers only this
    // id. So the player storage reports 5 lava and still a total of 0.
    EXPECT_EQ(player->GetResourcesTotal(), 0);

    // A liquid storage asked for stone answers with the main storage's.
    EXPECT_EQ(player->AddResource(ResourceType::Stone, 3), 3);
    EXPECT_EQ(NewStorage("PlayerLavaLiquidCollectorStorage")->GetResource(ResourceType::Stone), 3);
}

TEST_F(ResourceStorageTest, ARebuiltStorageSeesTheSameAmounts) {
    auto storage = NewStorage("Well");
    (void)storage->AddResource(ResourceType::Water, 4);
    Engine::Object::Destroy(storage->SceneObject().Get());
    // The destroyed object is gone after a frame; from then on the reference tests as false.
    StepFrame();
    EXPECT_FALSE(storage);

    // The same id is all that links the new component to the old amounts.
    auto rebuilt = NewStorage("Well");
    EXPECT_EQ(rebuilt->GetResource(ResourceType::Water), 4);
    EXPECT_EQ(rebuilt->GetResourcesTotal(), 4);
}

TEST_F(ResourceStorageTest, ClearingKeepsTheLimit) {
    auto storage = NewStorage("Sawmill");
    storage->SetResourceLimit(20);
    (void)storage->AddResource(ResourceType::Wood, 6);
    storage->ClearStorage();
    EXPECT_TRUE(storage->GetResourceTypes().empty());
    EXPECT_EQ(storage->GetResourcesTotal(), 0);
    // The limit is kept apart from the amounts, so emptying the storage must not reset the 20.
    EXPECT_EQ(storage->GetResourceLimit(), 20);
}

TEST_F(ResourceStorageTest, ThePoseIsTheCollectorsWhenOneSharesTheObject) {
    auto collector = NewCollector("Player", "PlayerStorage");
    auto storage = collector->GetResourceStorage();
    // Addresses are compared because the pose must be the very same transform, not one with equal
    // values.
    EXPECT_EQ(&storage->GetPose(ResourceType::Wood), &collector->Transform());

    auto plain = NewStorage("Sawmill");
    // A child object, so its transform differs from the storage's own, which would be the answer
    // if the set pose were ignored.
    auto pose = Engine::SceneObject::Create("Door", plain->Transform());
    plain->SetPose(pose);
    EXPECT_EQ(&plain->GetPose(ResourceType::Wood), &pose->Transform());
}

}  // namespace
}  // namespace Game
