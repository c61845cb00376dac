/*
 * Fells enemies and walks a hero into a chest in a stepped scene, then checks what reached the
 * save, the bus and the chest's own event. The first fixture installs the kill XP and offers a
 * ready-made enemy and a blow that also lets time pass. The second builds on it with a shut chest
 * and a hero parked far away, so a test only has to move the hero and read the counters. Listeners
 * must be in place before the blow or the walk they are to count.
 */
#include "level/objects/arena_run.h"

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ai/character/combat_bus_events.h"
#include "ai/enemies/enemy_dummy.h"
#include "extensions/core/global_event_manager.h"
#include "level/objects/world_objects_test_support.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/runtime/console.h"
#include "production/arena_drop_controller.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/missions_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class ArenaRunTest : public Testing::WorldObjectsTest {
protected:
    ArenaRunTest() { InstallKillXP(); }

    // Kept apart from the constructor because the table test calls it again after each Restart().
    // Soldier is listed with 0 while Tank has no entry at all, so both ways of giving no XP can be
    // tried.
    static void InstallKillXP() {
        Testing::InstallSettings(R"({"_enemySettings": {"_enemyClassKillXP": [
            {"_enemyClass": "Boss", "_value": 90}, {"_enemyClass": "Soldier", "_value": 0}]}})");
    }

    // A standing enemy of `health` at x = `x`: its health, its dummy and its kill XP.
    static Engine::Ref<CharacterHealth> NewEnemy(AIEnemyClass enemyClass, float health,
                                                 float x = 20,
                                                 AIEnemyType enemyType = AIEnemyType::None) {
        auto object = Engine::SceneObject::Create("Enemy");
        // Inactive until all parts are wired, so the components come alive with the health, type
        // and class already set.
        object->SetActive(false);
        object->Transform().SetPosition({x, 0, 0});
        auto life = object->AddComponent<CharacterHealth>();
        object->AddComponent<EnemyDummy>()->SetParts(life, health);
        object->AddComponent<EnemyKillExperience>()->SetParts(life, enemyType, enemyClass);
        object->SetActive(true);
        return life;
    }

    // The 20 frames of 0.05 s add up to one second, which lets whatever a kill sets going finish
    // before the caller reads the totals.
    static void Hit(CharacterHealth& enemy, float damage) {
        enemy.TakeDamage({}, DamageSourceType::Melee, damage, false);
        StepFrames(20, 0.05f);
    }

    int HeroXP() const { return SaveArea<ExperienceArea>(save)->PlayerXP(); }

    int KilledBosses() const { return SaveArea<MissionsArea>(save)->KilledBossCount(); }

    // The event bus, counting the bosses it hears of.
    void AddBus() {
        Engine::SceneObject::Create("Bus")
            ->AddComponent<Tarn::GlobalEventManager>()
            ->AddListener<BossKilledEvent>({this, &ArenaRunTest::OnBossKilled});
    }

    void OnBossKilled(const BossKilledEvent&) { ++bossesHeard; }

    // One fixture object serves every case of the table test, so the test sets this back to 0
    // itself.
    int bossesHeard = 0;
};

// Each kill gives its class's XP and counts in the save under its type and class (what the kill
// missions and the dungeon's visit report count); a boss's kill also counts among the save's
// killed bosses (what ends the level's visit as completed) and is heard on the bus (what the
// daily missions count). An enemy without a type counts no kill.
TEST_F(ArenaRunTest, AnEnemyGivesItsClasssXPCountsAsAKillOfItsTypeAndABossCountsOnceForEachKill) {
    // The numbers are the gains expected from one kill; after the second kill the test expects
    // twice as much.
    struct Case {
        const char* name;
        AIEnemyClass enemyClass;
        AIEnemyType enemyType;
        int xp;
        int bosses;
        int kills;
    };

    // XP is 0 for three different reasons here: a class listed with 0, a class without an entry,
    // and no class. The second and last cases share the class Soldier, so the missing type alone
    // accounts for the uncounted kill.
    for (const Case& c :
         {Case{"a boss", AIEnemyClass::Boss, AIEnemyType::Demon, 90, 1, 1},
          Case{"a class whose kill gives nothing", AIEnemyClass::Soldier, AIEnemyType::Orc, 0, 0,
               1},
          Case{"a class the settings leave out", AIEnemyClass::Tank, AIEnemyType::Golem, 0, 0, 1},
          Case{"no class", AIEnemyClass::None, AIEnemyType::Spider, 0, 0, 1},
          Case{"no type", AIEnemyClass::Soldier, AIEnemyType::None, 0, 0, 0}}) {
        SCOPED_TRACE(c.name);
        Restart();
        InstallKillXP();
        AddXPFactory();
        bossesHeard = 0;
        AddBus();
        StartLevelWithHero(NewCollector("Player", "PlayerStorage")->SceneObject());
        int bossKills = 0;
        // Declared after the counter it writes to, so it is destroyed first and the lambda cannot
        // outlive the counter.
        const Runtime::ScopedSubscription killed =
            SaveArea<MissionsArea>(save)->BossKilled.Subscribe([&] { ++bossKills; });
        std::vector<std::pair<AIEnemyType, AIEnemyClass>> kills;
        const Runtime::ScopedSubscription enemyKilled =
            SaveArea<MissionsArea>(save)->EnemyKilled.Subscribe(
                [&](AIEnemyType type, AIEnemyClass enemyClass) {
                    kills.emplace_back(type, enemyClass);
                });
        // Asks the save for the stored count of this type, while the list above shows only that
        // the event was raised.
        const auto killsOfType = [&] {
            const AIEnemyType types[] = {c.enemyType};
            return SaveArea<MissionsArea>(save)->GetEnemyKilledCount(types);
        };
        const Engine::Ref<CharacterHealth> enemy = NewEnemy(c.enemyClass, 10, 20, c.enemyType);
        // XP is checked as a gain over this value, so the test does not rely on the save starting
        // at 0.
        const int before = HeroXP();

        // Of 10 health this blow leaves 6, so nothing may be granted yet; the next blow of 6
        // brings it to exactly 0.
        Hit(*enemy, 4);
        EXPECT_EQ(HeroXP(), before) << "still standing";
        EXPECT_EQ(KilledBosses(), 0);
        EXPECT_TRUE(kills.empty());
        Hit(*enemy, 6);
        EXPECT_EQ(HeroXP(), before + c.xp);
        EXPECT_EQ(KilledBosses(), c.bosses);
        EXPECT_EQ(bossKills, c.bosses);
        EXPECT_EQ(bossesHeard, c.bosses);
        EXPECT_EQ(kills.size(), static_cast<std::size_t>(c.kills));
        // The case without a type has no entry to look at, so it ends with the size check.
        if (c.kills > 0) {
            EXPECT_EQ(kills.front(), std::pair(c.enemyType, c.enemyClass));
            EXPECT_EQ(killsOfType(), 1);
        }
        EXPECT_FALSE(enemy->SceneObject()->ActiveSelf()) << "a kill switches the enemy off";
        // The object is off by now, but the blow goes straight to its health component, so the
        // health itself has to ignore it.
        Hit(*enemy, 6);
        EXPECT_EQ(HeroXP(), before + c.xp) << "a blow on the fallen enemy gives nothing";
        EXPECT_EQ(KilledBosses(), c.bosses);

        // Switched on again it stands once more, and its next kill counts again.
        enemy->SceneObject()->SetActive(true);
        // A single blow of 10 is enough only if the enemy is back at no more than its full health.
        // For the boss the total gain is then 2 * 90 = 180.
        Hit(*enemy, 10);
        EXPECT_EQ(HeroXP(), before + 2 * c.xp);
        EXPECT_EQ(KilledBosses(), 2 * c.bosses);
        EXPECT_EQ(bossesHeard, 2 * c.bosses);
        EXPECT_EQ(kills.size(), static_cast<std::size_t>(2 * c.kills));
    }
}

class ArenaChestTest : public ArenaRunTest {
protected:
    ArenaChestTest() {
        exit->SetActive(false);
        auto object = Engine::SceneObject::Create("ArenaChest");
        // The collider, the exit and the listener are all set before the chest goes live.
        object->SetActive(false);
        auto box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        chest = object->AddComponent<ArenaChest>();
        chest->SetExit(exit);
        chest->Opened.Add([this] { ++openings; });
        object->SetActive(true);

        auto hero = Engine::SceneObject::Create("Hero");
        // The box reaches 1 unit from its centre and the hero's sphere 0.5, so at 50 the hero is
        // far outside until a test moves it.
        hero->Transform().SetPosition({50, 0, 0});
        hero->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        hero->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        collector = hero->AddComponent<ResourceCollector>();
        collector->SetId("Player");
    }

    // Not part of the constructor, since one test needs a level without a controller at first.
    // Payouts are counted at the controller, apart from the chest's Opened event.
    void AddDropController() {
        auto drops = Engine::SceneObject::Create("ArenaDrops")->AddComponent<ArenaDropController>();
        drops->OnChestContentDropped.Add(
            [this](const std::vector<std::string>&, const DroppedResources&) { ++payouts; });
    }

    // The hero walks away from the chest and back into it.
    void WalkIntoTheChest() {
        // The hero may still be in the chest from an earlier call. Stepping a frame while it is
        // away makes the return a new entry.
        collector->Transform().SetPosition({50, 0, 0});
        StepFrame(0.02f);
        collector->Transform().SetPosition({0, 0, 0});
        StepFrames(60, 0.05f);
    }

    // The initializer runs before the constructor body, which can therefore switch the exit off
    // and hand it to the chest.
    Engine::Ref<Engine::SceneObject> exit = Engine::SceneObject::Create("WayOut");
    Engine::Ref<ArenaChest> chest;
    Engine::Ref<ResourceCollector> collector;
    int openings = 0;
    int payouts = 0;
};

TEST_F(ArenaChestTest, TheChestOpensOnceEveryEnemyIsDownPaysOutOnceAndShowsTheWayOut) {
    AddDropController();
    // With neither class nor type this enemy gives no XP and counts no kill, yet it still keeps
    // the chest shut.
    const Engine::Ref<CharacterHealth> enemy = NewEnemy(AIEnemyClass::None, 10);

    WalkIntoTheChest();
    EXPECT_FALSE(chest->IsOpened()) << "an enemy still stands";
    EXPECT_FALSE(exit->ActiveSelf());
    EXPECT_EQ(payouts, 0);

    Hit(*enemy, 10);
    WalkIntoTheChest();
    EXPECT_TRUE(chest->IsOpened());
    EXPECT_TRUE(exit->ActiveSelf());
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(payouts, 1);

    WalkIntoTheChest();
    EXPECT_EQ(openings, 1) << "an opened chest stays open";
    EXPECT_EQ(payouts, 1) << "and pays once";
}

TEST_F(ArenaChestTest, WithoutADropControllerTheChestSaysSoAndStaysShut) {
    // No enemy exists in this test, so the missing controller is the only thing that keeps the
    // chest shut.
    Runtime::ConsoleCapture console;
    WalkIntoTheChest();
    EXPECT_FALSE(chest->IsOpened());
    EXPECT_FALSE(exit->ActiveSelf());
    EXPECT_EQ(openings, 0);
    EXPECT_THAT(console.Messages(), Contains(HasSubstr("No ArenaDropController")));

    // The failed try must not mark the chest as opened, or this entry would pay nothing.
    AddDropController();
    WalkIntoTheChest();
    EXPECT_TRUE(chest->IsOpened()) << "a controller that comes later is used";
    EXPECT_EQ(payouts, 1);
}

}  // namespace
}  // namespace Game
