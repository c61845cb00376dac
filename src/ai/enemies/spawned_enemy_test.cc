/*
 * Checks that SpawnedEnemy::Create yields separate, active, correctly placed copies of a template,
 * and nothing when it has no factory or template to work from. The fixture's constructor only
 * registers the component types; a test calls AddFactory when it wants a factory, so the state
 * before that call can be tested too.
 */
#include "ai/enemies/spawned_enemy.h"

#include <gtest/gtest.h>

#include "ai/enemies/enemy_component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "player/character_health.h"
#include "player/player_test_support.h"

namespace Game {
namespace SpawnedEnemyTest {

// A factory with a spider template (its health beside it) under an inactive templates object.
class SpawnedEnemyTest : public Testing::PlayerTest {
protected:
    SpawnedEnemyTest() { RegisterEnemyComponentTypes(); }

    void AddFactory() {
        templates = Engine::SceneObject::Create("Templates");
        templates->SetActive(false);
        auto spider = Engine::SceneObject::Create("Spider", templates->Transform());
        auto enemy = spider->AddComponent<SpawnedEnemy>();
        enemy->SetType(AIEnemyType::Spider);
        // The health sits on the template's own object, which lets the first test tell a copy's
        // health from the template's by comparing scene objects.
        enemy->SetHealth(spider->AddComponent<CharacterHealth>());
        factory = Engine::SceneObject::Create("Enemies");
        factory->AddComponent<SpawnedEnemyFactory>()->SetTemplates({enemy});
    }

    Engine::Ref<Engine::SceneObject> templates;
    Engine::Ref<Engine::SceneObject> factory;
};

TEST_F(SpawnedEnemyTest, AKindWithATemplateStandsAtTheAskedPlaceWithItsOwnHealth) {
    AddFactory();
    const auto first =
        SpawnedEnemy::Create(AIEnemyType::Spider, {3, 0, 4}, Engine::Quaternion::Identity());
    const auto second =
        SpawnedEnemy::Create(AIEnemyType::Spider, {-2, 0, 1}, Engine::Quaternion::Identity());
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first.Get(), second.Get());
    // The template is inactive through its parent; the copy stands under the active factory object
    // instead, so it must be active.
    EXPECT_TRUE(first->SceneObject()->ActiveInHierarchy());
    EXPECT_EQ(first->Transform().Position().x, 3);
    EXPECT_EQ(first->Transform().Position().z, 4);
    EXPECT_EQ(second->Transform().Position().x, -2);
    ASSERT_TRUE(first->Health());
    EXPECT_EQ(first->Health()->SceneObject(), first->SceneObject())
        << "the copy's, not the template's";
}

TEST_F(SpawnedEnemyTest, NoEnemyWithoutAFactoryOrATemplateOfTheKind) {
    // Runs before AddFactory, so the refusal comes from the absent factory and not from the kind.
    EXPECT_FALSE(SpawnedEnemy::Create(AIEnemyType::Spider, {}, Engine::Quaternion::Identity()));
    AddFactory();
    EXPECT_FALSE(SpawnedEnemy::Create(AIEnemyType::Dragon, {}, Engine::Quaternion::Identity()));
    // Only the spider has a template, so a number cast to the enum is refused just as the dragon
    // is.
    EXPECT_FALSE(
        SpawnedEnemy::Create(static_cast<AIEnemyType>(70), {}, Engine::Quaternion::Identity()));
}

}  // namespace SpawnedEnemyTest
}  // namespace Game
