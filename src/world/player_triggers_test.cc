/*
 * Moves kinematic bodies in and out of trigger boxes and checks what the zones raise. Zone builds
 * the box, Mover builds a body parked outside it, and MoveTo repositions that body and steps a
 * frame so that the contact gets reported. The tests cover repeated entries, the single firing of
 * action zones, and the separation of hero and boat.
 */
#include "world/player_triggers.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class Hero final : public PlayerCharacterTarget {};

class Boat final : public PlayerBoatTarget {
public:
    float Speed() const override { return 0; }

    void Stop() override {}
};

class PlayerTriggersTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // A trigger box of size 2 at the origin holding `T`.
    template <class T>
    static Engine::Ref<T> Zone() {
        auto object = Engine::SceneObject::Create("Zone");
        auto box = object->AddComponent<Engine::BoxCollider>();
        // Size 2 around the origin spans -1 to 1 on each axis, so x = 0 and x = 0.5 are inside and
        // x = 50 is outside.
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        return object->AddComponent<T>();
    }

    // A kinematic body with a sphere and a `T`, away from the zone.
    template <class T>
    static Engine::Ref<T> Mover() {
        auto object = Engine::SceneObject::Create("Mover");
        object->Transform().SetPosition({50, 0, 0});
        object->AddComponent<Engine::SphereCollider>();
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        return object->AddComponent<T>();
    }

    static void MoveTo(const Engine::Component& mover, float x) {
        mover.Transform().SetPosition({x, 0, 0});
        StepFrame(0.02f);
    }
};

TEST_F(PlayerTriggersTest, EnterLeaveEnter) {
    auto zone = Zone<PlayerTrigger>();
    // Both components sit on one object and share its box, so a single contact reaches both.
    auto action = zone->SceneObject()->AddComponent<PlayerActionTrigger>();
    std::vector<std::string> log;
    zone->Triggered.Add([&](bool entered) { log.push_back(entered ? "in" : "out"); });
    action->Triggered.Add([&](PlayerCharacterTarget&) { log.push_back("action"); });

    auto hero = Mover<Hero>();
    MoveTo(*hero, 0);
    MoveTo(*hero, 50);
    MoveTo(*hero, 0);
    // The second entry adds "in" but no "action", because the action zone keeps its fired flag.
    EXPECT_THAT(log, ElementsAre("in", "action", "out", "in"));

    action->Trigger(*hero);  // already fired
    // The hero stands inside the box during this toggle, and the log must not gain a second
    // "action" from it or from the later re-entry.
    action->SetEnabled(false);
    action->SetEnabled(true);
    MoveTo(*hero, 50);
    MoveTo(*hero, 0);
    EXPECT_THAT(log, ElementsAre("in", "action", "out", "in", "out", "in"));
    EXPECT_TRUE(action->WasTriggered());
}

TEST_F(PlayerTriggersTest, TheBoatTriggerFiresOnceForTheBoatOnly) {
    auto zone = Zone<PlayerBoatActionTrigger>();
    int fired = 0;
    zone->Triggered.Add([&](PlayerBoatTarget&) { ++fired; });
    auto hero = Mover<Hero>();
    MoveTo(*hero, 0);
    EXPECT_EQ(fired, 0);
    auto boat = Mover<Boat>();
    // This call sets the fired flag, so the contact in the next step raises nothing and the count
    // stays at 1.
    zone->Trigger(*boat);  // a script fires it first
    MoveTo(*boat, 0);
    EXPECT_EQ(fired, 1);

    auto quiet = Zone<PlayerTrigger>();  // no listener: nothing happens
    MoveTo(*hero, 0.5f);
    // The boat also stands in this box at x = 0, but the zone tracks PlayerCharacterTarget only,
    // so the hero is the single target.
    EXPECT_EQ(quiet->Targets().size(), 1u);
}

}  // namespace
}  // namespace Game
