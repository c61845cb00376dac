/*
 * Checks which trigger and collision messages a step delivers, to whom and in what order.
 * Listeners on the objects append a line per message to a log shared through `_log`; a test poses
 * objects, runs Step and compares Take(), which also empties the log, so a comparison covers the
 * steps since the previous Take. Creation order matters, since the expected order follows the
 * colliders' instance ids and older objects come first.
 */
#include "platform/engine/physics/physics_messages.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/behaviour.h"
#include "platform/engine/layers.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Log = std::vector<std::string>;

// Writes "<object>.<message>(<other object>)" for each message of its object.
class Listener : public Behaviour, public TriggerListener, public CollisionListener {
public:
    explicit Listener(std::shared_ptr<Log> log) : _log(std::move(log)) {}

    void OnTriggerEnter(Collider& other) override { Write("TriggerEnter", other); }

    void OnTriggerStay(Collider& other) override { Write("TriggerStay", other); }

    void OnTriggerExit(Collider& other) override { Write("TriggerExit", other); }

    void OnCollisionEnter(const Collision& collision) override {
        Write("CollisionEnter", *collision.collider);
    }

    // OnCollisionStay is not overridden, so a lasting contact leaves no lines between its enter
    // and its exit.
    void OnCollisionExit(const Collision& collision) override {
        Write("CollisionExit", *collision.collider);
    }

    // Called after a trigger's enter has been logged; the collision messages do not call it.
    std::function<void(Collider&)> onEnter;

private:
    void Write(const std::string& message, Collider& other) {
        _log->push_back(SceneObject()->Name() + "." + message + "(" + other.SceneObject()->Name()
                        + ")");
        if (message == "TriggerEnter" && onEnter) {
            onEnter(other);
        }
    }

    std::shared_ptr<Log> _log;
};

class PhysicsMessagesTest : public ::testing::Test, public Testing::SceneTest {
protected:
    // A trigger box of size 2 at `position`, with a listener.
    Ref<BoxCollider> Zone(const std::string& name, const Vector3& position) {
        auto object = SceneObject::Create(name);
        object->Transform().SetPosition(position);
        auto zone = object->AddComponent<BoxCollider>();
        zone->SetSize({2, 2, 2});
        zone->SetIsTrigger(true);
        object->AddComponent<Listener>(_log);
        return zone;
    }

    // A kinematic body with a sphere of radius 0.5, far from everything, with a listener.
    Ref<SceneObject> Mover(const std::string& name) {
        auto object = SceneObject::Create(name);
        object->Transform().SetPosition({100, 0, 0});
        object->AddComponent<SphereCollider>();
        // Kinematic, so it stays where a test puts it, yet a trigger it enters still reports it.
        object->AddComponent<Rigidbody>()->SetIsKinematic(true);
        object->AddComponent<Listener>(_log);
        return object;
    }

    Log Take() { return std::exchange(*_log, {}); }

    // A frame of 0.02 s holds one fixed step; one of 0.04 s holds two.
    static void Step() { StepFrame(0.02f); }

    std::shared_ptr<Log> _log = std::make_shared<Log>();
};

TEST_F(PhysicsMessagesTest, EnterStayAndExitOncePerPairAndStep) {
    Zone("Zone", {0, 0, 0});
    auto hero = Mover("Hero");
    Step();
    EXPECT_THAT(Take(), IsEmpty());

    // The sphere now spans x 0 to 1, inside the zone's -1 to 1.
    hero->Transform().SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone.TriggerEnter(Hero)", "Hero.TriggerEnter(Zone)"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone.TriggerStay(Hero)", "Hero.TriggerStay(Zone)"));
    StepFrame(0.04f);  // two steps in one frame
    EXPECT_THAT(Take(), ElementsAre("Zone.TriggerStay(Hero)", "Hero.TriggerStay(Zone)",
                                    "Zone.TriggerStay(Hero)", "Hero.TriggerStay(Zone)"));

    // The sphere now begins at x 2.5, clear of the zone's side at 1.
    hero->Transform().SetPosition({3, 0, 0});
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone.TriggerExit(Hero)", "Hero.TriggerExit(Zone)"));
    // The exit ended the pair, so a further step has nothing to report.
    Step();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsMessagesTest, PairsComeInTheOrderOfTheirColliders) {
    auto hero = Mover("Hero");
    Zone("East", {1, 0, 0});
    Zone("West", {-1, 0, 0});
    auto dog = Mover("Dog");
    hero->Transform().SetPosition({0, 0, 0});
    // Hero and Dog overlap too, but both are kinematic and solid, so that pair reports nothing.
    // The others sort as Hero-East, Hero-West, East-Dog, West-Dog.
    dog->Transform().SetPosition({0, 0, 0.2f});
    Step();
    // Hero's collider is the oldest, so its pairs come first; East is older than West.
    EXPECT_THAT(Take(), ElementsAre("Hero.TriggerEnter(East)", "East.TriggerEnter(Hero)",
                                    "Hero.TriggerEnter(West)", "West.TriggerEnter(Hero)",
                                    "East.TriggerEnter(Dog)", "Dog.TriggerEnter(East)",
                                    "West.TriggerEnter(Dog)", "Dog.TriggerEnter(West)"));
}

TEST_F(PhysicsMessagesTest, WhatLeavesWhileInsideGetsNoExitAndEntersAgainWhenBack) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& hero, BoxCollider& zone)> leave;
        std::function<void(SceneObject& hero, BoxCollider& zone)> comeBack;
    };

    const Case cases[] = {
        {"hero's collider disabled",
         [](SceneObject& hero, BoxCollider&) {
             hero.GetComponent<SphereCollider>()->SetEnabled(false);
         },
         [](SceneObject& hero, BoxCollider&) {
             hero.GetComponent<SphereCollider>()->SetEnabled(true);
         }},
        {"hero deactivated", [](SceneObject& hero, BoxCollider&) { hero.SetActive(false); },
         [](SceneObject& hero, BoxCollider&) {
             hero.SetActive(true);
         }},
        {"zone disabled", [](SceneObject&, BoxCollider& zone) { zone.SetEnabled(false); },
         [](SceneObject&, BoxCollider& zone) {
             zone.SetEnabled(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        auto zone = Zone("Zone", {0, 0, 0});
        auto hero = Mover("Hero");
        hero->Transform().SetPosition({0, 0, 0});
        Step();
        // Drops the first enter, which is not what is being tested.
        Take();
        c.leave(*hero, *zone);
        Step();
        // A second step shows that the exit is not merely late.
        Step();
        EXPECT_THAT(Take(), IsEmpty());
        c.comeBack(*hero, *zone);
        Step();
        EXPECT_THAT(Take(), ElementsAre("Zone.TriggerEnter(Hero)", "Hero.TriggerEnter(Zone)"));
    }

    Restart();
    Zone("Zone", {0, 0, 0});
    auto hero = Mover("Hero");
    hero->Transform().SetPosition({0, 0, 0});
    Step();
    Take();
    // Destroyed at the end of the frame, it is still inside during the frame's steps.
    Object::Destroy(hero.Get());
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone.TriggerStay(Hero)", "Hero.TriggerStay(Zone)"));
    // By now the object is gone, and the pair has ended without an exit.
    Step();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsMessagesTest, MessagesNeedABodyAndCollidingLayers) {
    // A trigger and a collider without bodies never report each other.
    Zone("Zone", {0, 0, 0});
    auto wall = SceneObject::Create("Wall");
    wall->AddComponent<BoxCollider>();
    wall->AddComponent<Listener>(_log);
    // Neither side has a body, and a trigger pair needs one on at least one side.
    Step();
    EXPECT_THAT(Take(), IsEmpty());

    // Layers the matrix keeps apart neither.
    Layers::SetName(8, "Ghost");
    Layers::SetCollide(0, 8, false);
    auto ghost = Mover("Ghost");
    ghost->SetLayer(8);
    // Ghost also sits inside the wall; that pair stays silent to the end, since both are solid and
    // neither is dynamic.
    ghost->Transform().SetPosition({0, 0, 0});
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    // Nothing moves here: the changed matrix alone makes the refused pair be asked again, and it
    // begins with an enter.
    Layers::SetCollide(0, 8, true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone.TriggerEnter(Ghost)", "Ghost.TriggerEnter(Zone)"));
}

TEST_F(PhysicsMessagesTest, TheBodysObjectHearsItsCollidersAndDisabledListenersHearToo) {
    Zone("Zone", {0, 0, 0});
    auto hero = Mover("Hero");
    auto hand = SceneObject::Create("Hand");
    hand->Transform().SetParent(&hero->Transform(), false);
    hand->Transform().SetLocalPosition({0, 0, 1});
    auto handCollider = hand->AddComponent<SphereCollider>();
    handCollider->SetIsTrigger(true);
    auto handListener = hand->AddComponent<Listener>(_log);
    handListener->SetEnabled(false);
    // Leaves the hand's collider alone to touch the zone, so what Hero logs must reach it through
    // its body.
    hero->GetComponent<SphereCollider>()->SetEnabled(false);

    // Puts the hand, one unit ahead in z, at the zone's centre.
    hero->Transform().SetPosition({0, 0, -1});
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone.TriggerEnter(Hand)", "Hand.TriggerEnter(Zone)",
                                    "Hero.TriggerEnter(Zone)"));
}

TEST_F(PhysicsMessagesTest, AColliderAMessageDisablesHearsAndCausesNothingMore) {
    auto zone = Zone("Zone", {0, 0, 0});
    auto hero = Mover("Hero");
    // The zone's side is notified first, so Hero's collider is already disabled when its own turn
    // comes.
    zone->SceneObject()->GetComponent<Listener>()->onEnter = [](Collider& other) {
        other.SetEnabled(false);
    };
    hero->Transform().SetPosition({0, 0, 0});
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone.TriggerEnter(Hero)"));
    // The disabled collider's pair was forgotten, so there is no exit either.
    Step();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(PhysicsMessagesTest, AFallingBodyLandsOnceAndTheSameStepsGiveTheSamePoses) {
    auto run = [this] {
        auto ground = SceneObject::Create("Ground");
        ground->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
        ground->AddComponent<Listener>(_log);
        auto ball = SceneObject::Create("Ball");
        ball->Transform().SetPosition({0, 2, 0});
        ball->AddComponent<SphereCollider>();
        ball->AddComponent<Rigidbody>();
        ball->AddComponent<Listener>(_log);
        // Three seconds; the fall of one unit takes about 0.45 s, which leaves time to settle.
        for (int step = 0; step < 150; ++step) {
            Step();
        }
        return ball->Transform().Position();
    };
    const Vector3 first = run();
    EXPECT_THAT(Take(), ElementsAre("Ground.CollisionEnter(Ball)", "Ball.CollisionEnter(Ground)"));
    // Resting on the ground's top (0.5) with its radius (0.5) below it.
    EXPECT_NEAR(first.y, 1.0f, 0.02f);
    EXPECT_NEAR(first.x, 0.0f, 1e-4f);

    Restart();
    // A dependence on left-over state or on the order of a hash map would show here as another
    // pose.
    EXPECT_TRUE(run().Equals(first));
}

}  // namespace
}  // namespace Engine
