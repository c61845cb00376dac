/*
 * Checks the round trip of rock health through the cave state, with one damaged and one untouched
 * rock in the same cave. The test stores both, reads the entries directly from the save, resets
 * the damaged rock and then restores.
 */
#include "production/cave_resource_emitter.h"

#include <gtest/gtest.h>

#include "production/emitters_test_support.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/island_cave_state_container.h"
#include "save/resource_storage_area.h"

namespace Game {
namespace {

class CaveResourceEmitterTest : public Testing::EmitterTest {
protected:
    // Runs before the test body, so the settings are in place before any hero or rock is made.
    CaveResourceEmitterTest() { InstallEmitterSettings(); }

    // The same id serves as the emitter's guid and as the entity id; the latter is the key the
    // cave state is read by below.
    Engine::Ref<CaveResourceEmitter> NewCaveRock(const std::string& id) {
        auto rock = NewEmitter({.guid = id});
        auto entity = rock->SceneObject()->AddComponent<EntityId>();
        entity->SetId(id);
        auto cave = rock->SceneObject()->AddComponent<CaveResourceEmitter>();
        cave->SetParts(entity, rock);
        return cave;
    }

    static BaseResourceEmitter& Rock(CaveResourceEmitter& cave) {
        return *cave.SceneObject()->GetComponent<BaseResourceEmitter>();
    }
};

TEST_F(CaveResourceEmitterTest, ADeathKeepsTheRocksHealthForTheNextStart) {
    auto hero = NewHero();
    auto first = NewCaveRock("rock_1");
    auto second = NewCaveRock("rock_2");
    // Two hits take this rock from 100 to 50, while the second rock stays at 100.
    Rock(*first).Collect(*hero);
    Rock(*first).Collect(*hero);

    CaveResourceEmitter::StoreStateAll();
    IslandCaveStateContainer& state =
        SaveArea<CavesArea>(save)->GetIslandCaveStateContainer(first->CaveName());
    float health = 0;
    ASSERT_TRUE(state.GetEntityHealthCondition("rock_1", health));
    EXPECT_EQ(health, 50);
    // Storing does not pick out damaged rocks: an untouched one gets an entry too, at full health.
    ASSERT_TRUE(state.GetEntityHealthCondition("rock_2", health));
    EXPECT_EQ(health, 100);

    // The cave restarts: the rock's own health was lost, the stored one comes back.
    SaveArea<ResourceStorageArea>(save)->RemoveEmitterHealth(Rock(*first).StaticObjectId());
    // Back at full health, the rock can only reach 50 again through the cave state's entry.
    Rock(*first).SetHeathAndUpdateView(100);
    CaveResourceEmitter::RestoreStateAll();
    EXPECT_EQ(Rock(*first).Health(), 50);
    EXPECT_EQ(Rock(*first).DamagePartIndex(), 1);
    // The restore must also have used up the entry.
    EXPECT_FALSE(state.GetEntityHealthCondition("rock_1", health));
}

}  // namespace
}  // namespace Game
