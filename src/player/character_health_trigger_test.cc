/*
 * Checks four things about the health trigger and its target list: how a radius sizes the capsule,
 * which ids the mask lets in, how arrivals and departures are booked, and who is picked for an
 * attack. A recording subclass turns the two protected callbacks into one text log, so the order
 * of notifications can be asserted along with the resulting lists. Interactions begin and end by
 * direct calls, so no test has to step physics to produce an overlap.
 */
#include "player/character_health_trigger.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/layers.h"
#include "platform/engine/physics/box_collider.h"
#include "player/player_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Writes "Added <object>" and "NoTargets".
class RecordingTarget final : public CharacterHealthTriggerTarget {
public:
    std::vector<std::string> log;

protected:
    void OnTargetAdded(CharacterHealth& target) override {
        log.push_back("Added " + target.SceneObject()->Name());
    }

    void NoTargets() override { log.push_back("NoTargets"); }
};

class CharacterHealthTriggerTest : public Testing::PlayerTest {
protected:
    // A character with `id` at `position`, standing in a box on the Default layer.
    static Engine::Ref<CharacterHealth> Character(const std::string& name, const std::string& id,
                                                  const Engine::Vector3& position = {},
                                                  int priority = 50) {
        auto object = Engine::SceneObject::Create(name);
        object->Transform().SetPosition(position);
        object->AddComponent<Engine::BoxCollider>()->SetSize({1, 4, 1});
        auto health = object->AddComponent<CharacterHealth>();
        health->SetId(id);
        health->SetPriority(priority);
        return health;
    }

    static std::vector<std::string> Names(const std::vector<Engine::Ref<CharacterHealth>>& list) {
        std::vector<std::string> names;
        for (const auto& each : list) {
            names.push_back(each->SceneObject()->Name());
        }
        return names;
    }
};

TEST_F(CharacterHealthTriggerTest, SetRadiusMakesTheCapsuleTwiceAsHighOrKeepsItsFirstHeight) {
    struct Case {
        bool keepHeight;
        std::vector<float> radii;
        std::vector<float> heights;
    };

    // With the height kept, the expected height is the larger of twice the radius and the first
    // height, 4: radius 3 gives 6, and radius 1 gives 4 instead of 2. Otherwise radius 1 gives 2.
    // Shrinking the same zone from 3 to 1 shows that the height of 4 survives having been
    // exceeded.
    for (const Case& c : {Case{true, {3, 1}, {6, 4}}, Case{false, {3, 1}, {6, 2}}}) {
        SCOPED_TRACE(c.keepHeight ? "keeping the height" : "from the radius");
        auto object = Engine::SceneObject::Create("Zone");
        auto capsule = object->AddComponent<Engine::CapsuleCollider>();
        capsule->SetIsTrigger(true);
        capsule->SetHeight(4);
        auto zone = object->AddComponent<CharacterHealthTrigger>();
        zone->SetTrigger(capsule);
        zone->SetKeepHeight(c.keepHeight);
        for (std::size_t i = 0; i < c.radii.size(); ++i) {
            zone->SetRadius(c.radii[i]);
            EXPECT_EQ(zone->Radius(), c.radii[i]);
            EXPECT_EQ(capsule->Height(), c.heights[i]);
        }
    }
}

TEST_F(CharacterHealthTriggerTest, TheMaskAdmitsIdsItContainsAndNeverTheEmptyId) {
    auto target = Engine::SceneObject::Create("Attacker")->AddComponent<RecordingTarget>();

    struct Case {
        const char* mask;
        const char* id;
        bool admitted;
    };

    // The id is looked for inside the mask, not the other way round, so the longer mask
    // "EnemyBoss" admits the id "Boss".
    for (const Case& c :
         {Case{"Enemy", "Enemy", true}, Case{"EnemyBoss", "Boss", true},
          Case{"Enemy", "Player", false}, Case{"Enemy", "", false}, Case{"", "", false}}) {
        SCOPED_TRACE(std::string(c.mask) + " / " + c.id);
        target->SetEnemyMask(c.mask);
        EXPECT_EQ(target->IsValidTarget(*Character("Someone", c.id)), c.admitted);
    }
}

TEST_F(CharacterHealthTriggerTest, TargetsAreListedOnceAndTheLastOneLeavingIsAnnounced) {
    auto target = Engine::SceneObject::Create("Attacker")->AddComponent<RecordingTarget>();
    auto orc = Character("Orc", "Enemy");
    auto bat = Character("Bat", "Enemy");
    target->OnBeginInteraction(*orc);
    target->OnBeginInteraction(*bat);
    // The orc arrives again without having left: it keeps its single entry and its first place,
    // and the log gains no second "Added Orc".
    target->OnBeginInteraction(*orc);
    EXPECT_THAT(Names(target->Targets()), ElementsAre("Orc", "Bat"));
    target->OnEndInteraction(*orc);
    // This second departure finds no orc to remove. The bat is still listed, so "NoTargets" may
    // appear only after the next call.
    target->OnEndInteraction(*orc);
    target->OnEndInteraction(*bat);
    EXPECT_THAT(target->log, ElementsAre("Added Orc", "Added Bat", "NoTargets"));

    target->OnBeginInteraction(*orc);
    // Deactivating the object empties the list without a "NoTargets" entry, so the log still ends
    // with the orc's arrival.
    target->SceneObject()->SetActive(false);
    EXPECT_TRUE(target->Targets().empty());
    EXPECT_EQ(target->log.back(), "Added Orc");
}

TEST_F(CharacterHealthTriggerTest, TargetsToAttackAreTheVisibleOnesOfTheLowestPriority) {
    // The attacker stands inside its own capsule, on the Player layer.
    auto attacker = Engine::SceneObject::Create("Attacker");
    attacker->SetLayer(Engine::Layers::NameToLayer("Player"));
    attacker->AddComponent<Engine::CapsuleCollider>()->SetHeight(2);
    auto target = attacker->AddComponent<RecordingTarget>();
    auto wall = Engine::SceneObject::Create("Wall");
    // Halfway between the attacker at the origin and Hidden at x = -5, so the wall blocks that
    // line and leaves the other two open.
    wall->Transform().SetPosition({-2.5f, 0, 0});
    wall->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 4, 4});
    // All three stand 5 units away, so distance cannot decide the result. Far loses by priority,
    // 50 against 10; Hidden ties with Near at 10 and drops out only because of the wall.
    target->OnBeginInteraction(*Character("Far", "Enemy", {0, 0, 5}, 50));
    target->OnBeginInteraction(*Character("Near", "Enemy", {5, 0, 0}, 10));
    target->OnBeginInteraction(*Character("Hidden", "Enemy", {-5, 0, 0}, 10));
    EXPECT_THAT(Names(target->TargetsToAttack()), ElementsAre("Near"));
}

}  // namespace
}  // namespace Game
