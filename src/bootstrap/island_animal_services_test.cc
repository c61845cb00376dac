#include "bootstrap/island_animal_services.h"

#include <gtest/gtest.h>

#include "bootstrap/island_game_zone_services.h"
#include "buildings/skip_button.h"
#include "platform/engine/quaternion.h"
#include "production/animals/animals_test_support.h"
#include "save/time_container.h"

namespace Game::Testing {
namespace {

class IslandAnimalServicesTest : public AnimalsTest {
protected:
    IslandGameZoneServices zones;
    IslandAnimalServices animals;
};

// The zones' spawn points get their farm animals from the level's factory; without one nothing
// is made.
TEST_F(IslandAnimalServicesTest, ASpawnPointsFarmAnimalComesFromTheLevelsFactory) {
    int returned = 0;
    const auto told = [&returned] {
        ++returned;
    };
    EXPECT_FALSE(zones.CreateFarmAnimal(AIAnimalType::Sheep, {3, 0, 4},
                                        Engine::Quaternion::Identity(), told));
    AddAnimalFactories();
    ASSERT_TRUE(zones.CreateFarmAnimal(AIAnimalType::Sheep, {3, 0, 4},
                                       Engine::Quaternion::Identity(), told));
    auto sheep = LiveFarmAnimals(AIAnimalType::Sheep);
    ASSERT_EQ(sheep.size(), 1u);
    sheep[0]->Destroy();
    EXPECT_EQ(returned, 1);
}

// A processing farm's cooldown is offered to the buildings' skip button handler on the farm's
// skip object and taken back; an object without a handler is left alone.
TEST_F(IslandAnimalServicesTest, TheSkipButtonHandlerTakesAndReleasesTheFarmsTimer) {
    auto handler = Engine::SceneObject::Create("Skip")->AddComponent<SkipButtonHandler>();
    TimeContainer timer(120, {});
    animals.InitializeSkipHandler(*handler->SceneObject(), timer);
    EXPECT_TRUE(handler->IsInitialized());
    animals.ReleaseSkipHandler(*handler->SceneObject());
    EXPECT_FALSE(handler->IsInitialized());

    auto other = Engine::SceneObject::Create("Other");
    animals.InitializeSkipHandler(*other, timer);
    animals.ReleaseSkipHandler(*other);
}

}  // namespace
}  // namespace Game::Testing
