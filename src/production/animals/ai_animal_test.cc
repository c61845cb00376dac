/*
 * Plays a wild boar through simulated frames and checks its attacker queue, its flight from a
 * nearby threat, its reuse through the pool and the drops of a kill. The fixture takes the boar
 * from the scene's animal factory, and hits reach it through its health component. Frames run
 * between the hits and the checks on movement, which read the queue, the agent's destination or
 * the position.
 */
#include "production/animals/ai_animal.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "production/animals/animals_test_support.h"
#include "world/gameplay_data.h"

namespace Game::Testing {
namespace {

class WildAnimalTest : public AnimalsTest {
protected:
    WildAnimalTest() {
        // The factories come first: Create gives none without the scene's animal factory.
        AddAnimalFactories();
        boar = AIAnimal::Create(AIAnimalType::WildBoar, {0, 0, 0}, Engine::Quaternion::Identity());
    }

    static Engine::Ref<DamageSource> NewAttacker(const Engine::Vector3& position) {
        auto object = Engine::SceneObject::Create("Attacker");
        object->Transform().SetPosition(position);
        return object->AddComponent<DamageSource>();
    }

    // The default damage of 1 leaves the boar alive to queue attackers; the kill test passes 100.
    void Hit(const Engine::Ref<DamageSource>& attacker, float damage = 1) {
        boar->Health()->TakeDamage(attacker, DamageSourceType::Melee, damage, false);
    }

    // Frames of 0.05 s until `done` holds, at most 10 s.
    template <class Done>
    bool RunUntil(const Done& done) {
        for (int frame = 0; frame < 200 && !done(); ++frame) {
            Run(0.05);
        }
        // Tested once more after the loop, so a condition first met in the last frame still
        // counts.
        return done();
    }

    Engine::Ref<AIAnimal> boar;
};

TEST_F(WildAnimalTest, RunsThreeUnitsFromEachQueuedAttackerOldestFirst) {
    ASSERT_TRUE(boar);
    Run(0.2);
    // The attackers stand on different axes, so the destination tells which one the boar ran from:
    // away from (-5, 0, 0) for 3 units is (3, 0, 0).
    auto west = NewAttacker({-5, 0, 0});
    auto south = NewAttacker({0, 0, -5});
    Hit(west);
    Hit(south);
    // No frame runs between the hits, so neither attacker has been taken from the queue yet.
    ASSERT_EQ(boar->Threats().size(), 2u);

    ASSERT_TRUE(RunUntil([&] { return boar->Threats().size() == 1; }));
    const Engine::Vector3 first = boar->Agent()->Destination();
    EXPECT_NEAR(first.x, 3, 0.01f);
    EXPECT_NEAR(first.z, 0, 0.01f);

    ASSERT_TRUE(RunUntil([&] { return boar->Threats().empty(); }));
    // The second run starts where the first one left the boar, so the target is worked out from
    // there. From (3, 0, 0), for example, it would be about (4.54, 0, 2.57).
    const Engine::Vector3 from = boar->Transform().Position();
    const Engine::Vector3 expected = from + (from - south->Transform().Position()).Normalized() * 3;
    const Engine::Vector3 second = boar->Agent()->Destination();
    EXPECT_NEAR(second.x, expected.x, 0.01f);
    EXPECT_NEAR(second.z, expected.z, 0.01f);
}

TEST_F(WildAnimalTest, SkipsAttackersThatAreGoneAndForgetsThemInThePool) {
    ASSERT_TRUE(boar);
    Run(0.2);
    auto gone = NewAttacker({-5, 0, 0});
    auto south = NewAttacker({0, 0, -5});
    Hit(gone);
    Hit(south);
    // Destroyed while queued, so its handle is dead when its turn comes. The destination (0, 0, 3)
    // then shows a run from the south attacker alone, begun at the origin.
    Engine::Object::Destroy(gone->SceneObject().Get());
    ASSERT_TRUE(RunUntil([&] { return boar->Threats().empty(); }));
    const Engine::Vector3 destination = boar->Agent()->Destination();
    EXPECT_NEAR(destination.x, 0, 0.01f);
    EXPECT_NEAR(destination.z, 3, 0.01f);

    // Queues an attacker again, so that going back to the pool has something to forget.
    Hit(south);
    boar->Destroy();
    EXPECT_TRUE(boar->Threats().empty());
    auto again =
        AIAnimal::Create(AIAnimalType::WildBoar, {0, 0, 0}, Engine::Quaternion::Identity());
    // The same object must come back, or the empty queue below would prove nothing about reuse.
    EXPECT_EQ(again.Get(), boar.Get());
    EXPECT_TRUE(again->Threats().empty());
}

TEST_F(WildAnimalTest, FleesWhileAThreatIsNearAndStopsASecondAfterItLeft) {
    ASSERT_TRUE(boar);
    Run(0.2);
    auto object = Engine::SceneObject::Create("Hero");
    object->Transform().SetPosition({-2, 0, 0});
    object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    object->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
    object->AddComponent<AIAnimalThreat>();
    Run(1);
    EXPECT_TRUE(boar->HasVisibleEnemies());
    EXPECT_GT(boar->Transform().Position().x, 1);

    object->Transform().SetPosition({-40, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return !boar->HasVisibleEnemies(); }));
    const Engine::Vector3 left = boar->Transform().Position();
    // Half a second after the threat left the boar must still run; at 1.3 s the extra second is
    // over, and the next 2 s must not move it.
    Run(0.5);
    const Engine::Vector3 running = boar->Transform().Position();
    EXPECT_GT(Engine::Vector3::Distance(left, running), 1);
    Run(0.8);
    const Engine::Vector3 stopped = boar->Transform().Position();
    Run(2);
    EXPECT_LT(Engine::Vector3::Distance(stopped, boar->Transform().Position()), 0.01f);
}

TEST_F(WildAnimalTest, AKillDropsTheHuntToolsAmountAndTheEventsHuntResources) {
    struct Case {
        std::string name;
        ResourceType hunt;
        std::vector<ResourceType> event;
        std::vector<std::pair<ResourceType, int>> drops;
    };

    // The expected drops are in order, event resources first. The tool's 3.7 gives 3 pieces, and
    // Shell listed twice gives one drop of 2.
    const std::vector<Case> cases{
        {"no hunt resource", ResourceType::None, {ResourceType::Shell}, {}},
        {"no event", ResourceType::Meat, {}, {{ResourceType::Meat, 3}}},
        {"event",
         ResourceType::Meat,
         {ResourceType::Shell, ResourceType::Shell},
         {{ResourceType::Shell, 2}, {ResourceType::Meat, 3}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Restart();
        AddAnimalFactories();
        AddGameplayData()->HuntTool().SetValue(3.7f);
        boar = AIAnimal::Create(AIAnimalType::WildBoar, {1, 0, 2}, Engine::Quaternion::Identity());
        boar->SetResourceForHunt(each.hunt);
        animalServices->huntEventResources = each.event;
        int killed = 0;
        boar->Killed.Add([&](AIBaseAnimal&) { ++killed; });
        Hit(NewAttacker({0, 0, 0}), 100);
        EXPECT_EQ(killed, 1);
        // An assertion, because the loop indexes the drops by the expected count.
        ASSERT_EQ(pickups->sets.size(), each.drops.size());
        for (std::size_t i = 0; i < each.drops.size(); ++i) {
            EXPECT_EQ(pickups->sets[i].type, each.drops[i].first);
            EXPECT_EQ(pickups->sets[i].amount, each.drops[i].second);
            EXPECT_EQ(pickups->sets[i].placement, "animal_hunt");
            // The boar died at x = 1 and the attacker stands at 0, so this tells the two positions
            // apart.
            EXPECT_NEAR(pickups->sets[i].position.x, 1, 0.01f);
        }
    }
}

}  // namespace
}  // namespace Game::Testing
