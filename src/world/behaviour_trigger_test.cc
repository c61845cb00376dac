/*
 * Moves walkers through a trigger zone and checks which begin and end callbacks result.
 * TriggerScene builds the zone and shares one text log with it; a test moves a body with MoveTo,
 * which also steps a frame so that the contact is noticed, then compares the lines from Take and
 * the names from Inside with what it expects. The table of interactions replays this in a
 * restarted scene for each case, covering validity, several colliders, switching off, destruction
 * and pauses. The last test puts a separate target behind a zone and checks that the decisions
 * reach it.
 */
#include "world/behaviour_trigger.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/application_messages.h"
#include "platform/engine/object.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Log = std::vector<std::string>;

// What a zone tracks; `valid` decides IsValid.
class Walker : public TrackableBehaviour {
public:
    // Read anew at each validity check, so a case can flip it between entering and leaving.
    bool valid = true;
};

// Writes "Begin <object>" and "End <object>" for each interaction.
class WalkerZone : public BehaviourTrigger<Walker> {
public:
    explicit WalkerZone(std::shared_ptr<Log> log) : _log(std::move(log)) {}

    std::vector<std::string> Inside() const {
        std::vector<std::string> names;
        // An entry can test false: a walker destroyed during a pause stays listed until the
        // resume. The placeholder keeps its place in the list and avoids reading a name through an
        // empty reference.
        for (const auto& target : Targets()) {
            names.push_back(target ? target->SceneObject()->Name() : "(destroyed)");
        }
        return names;
    }

protected:
    bool IsValid(Walker& target) override { return target.valid; }

    void OnBeginInteraction(Walker& target) override { Write("Begin", target); }

    void OnEndInteraction(Walker& target) override { Write("End", target); }

private:
    void Write(const std::string& what, Walker& target) {
        // The name is read at the moment of the callback. The case with a destroyed target expects
        // "End Hero", so the walker's object must still be readable when the end arrives.
        _log->push_back(what + " " + target.SceneObject()->Name());
    }

    std::shared_ptr<Log> _log;
};

// Decides for a targeted zone: accepts walkers that are `valid`, writes "Target Begin <object>".
class WalkerTarget : public BehaviourTriggerTarget<Walker> {
public:
    explicit WalkerTarget(std::shared_ptr<Log> log) : _log(std::move(log)) {}

    bool IsValidTarget(Walker& target) override { return target.valid; }

    void OnBeginInteraction(Walker& target) override {
        _log->push_back("Target Begin " + target.SceneObject()->Name());
    }

    void OnEndInteraction(Walker& target) override {
        _log->push_back("Target End " + target.SceneObject()->Name());
    }

private:
    std::shared_ptr<Log> _log;
};

// Adds nothing to its base, so what the last test sees in the log comes from the base passing
// calls on to the WalkerTarget given to SetTarget.
class ForwardingZone : public BehaviourTargetedTrigger<Walker, WalkerTarget> {};

// A trigger zone of size 2 at the origin with a WalkerZone, and walkers to move through it.
struct TriggerScene {
    // The box spans -1 to 1 on each axis, so x = 0.5 lies inside while 50 and the starting 100 lie
    // well outside. The log can be handed over here because member initializers run before the
    // constructor body.
    TriggerScene() {
        auto object = Engine::SceneObject::Create("Zone");
        auto box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        zone = object->AddComponent<WalkerZone>(log);
    }

    // A kinematic body far away, with a sphere collider and a Walker on its own object unless
    // told otherwise.
    static Engine::Ref<Engine::SceneObject> NewWalker(const std::string& name, bool collider = true,
                                                      bool walker = true) {
        auto object = Engine::SceneObject::Create(name);
        // Starts far from the zone, so that creating a walker causes no contact and the first
        // MoveTo decides when it enters.
        object->Transform().SetPosition({100, 0, 0});
        if (collider) {
            object->AddComponent<Engine::SphereCollider>();
        }
        // Kinematic, so the body stays where MoveTo puts it instead of falling or being pushed by
        // other walkers.
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        if (walker) {
            object->AddComponent<Walker>();
        }
        return object;
    }

    // A second collider on a child of `parent`.
    static void AddChildCollider(const Engine::Ref<Engine::SceneObject>& parent) {
        auto child = Engine::SceneObject::Create(parent->Name() + "Part");
        child->Transform().SetParent(&parent->Transform(), false);
        // Set after the parent, so the offset is relative to it. With only 0.2 between them, both
        // colliders enter and leave the zone in the same MoveTo. The child has no body of its own
        // and belongs to the parent's.
        child->Transform().SetLocalPosition({0, 0, 0.2f});
        child->AddComponent<Engine::SphereCollider>();
    }

    // The frame step is part of the move: setting the position alone would leave the zone's
    // callbacks outstanding when the test reads the log.
    static void MoveTo(const Engine::Ref<Engine::SceneObject>& object, float x) {
        object->Transform().SetPosition({x, 0, 0});
        Engine::Testing::SceneTest::StepFrame(0.02f);
    }

    // Empties the shared vector in place, so the zone keeps writing to the same one and the next
    // Take returns only the lines written since.
    Log Take() { return std::exchange(*log, {}); }

    std::shared_ptr<Log> log = std::make_shared<Log>();
    Engine::Ref<WalkerZone> zone;
};

// The SceneTest base is constructed before the `scene` member and destroyed after it, so the
// engine's test scene exists whenever the member's objects are created or released.
class BehaviourTriggerTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    TriggerScene scene;
};

TEST_F(BehaviourTriggerTest, EnterAndExitTrackTheTargetsInside) {
    auto hero = scene.NewWalker("Hero");
    auto dog = scene.NewWalker("Dog");
    TriggerScene::MoveTo(hero, 0.5f);
    TriggerScene::MoveTo(dog, -0.5f);
    EXPECT_THAT(scene.Take(), ElementsAre("Begin Hero", "Begin Dog"));
    // The names come in the order of entering, which ElementsAre checks as well.
    EXPECT_THAT(scene.zone->Inside(), ElementsAre("Hero", "Dog"));

    TriggerScene::MoveTo(hero, 50);
    EXPECT_THAT(scene.Take(), ElementsAre("End Hero"));
    EXPECT_THAT(scene.zone->Inside(), ElementsAre("Dog"));
    // Leaving must also drop the zone's subscription to the walker's Disabled event; otherwise
    // switching the hero off outside could still reach the zone.
    EXPECT_EQ(hero->GetComponent<Walker>()->Disabled().Count(), 0u);
}

TEST_F(BehaviourTriggerTest, TheTableOfInteractions) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below capture nothing and get at the zone and
        // its log only through the parameter.
        void (*play)(TriggerScene&);
        std::vector<std::string> log;
        std::vector<std::string> inside;
    };

    const Case cases[] = {
        {"a second collider of one object begins twice and is listed once",
         [](TriggerScene& t) {
             auto hero = t.NewWalker("Hero");
             t.AddChildCollider(hero);
             // Callbacks count colliders while Inside counts walkers: two colliders give two
             // begins but one entry.
             TriggerScene::MoveTo(hero, 0.5f);
         },
         {"Begin Hero", "Begin Hero"},
         {"Hero"}},
        {"both colliders leaving end twice",
         [](TriggerScene& t) {
             auto hero = t.NewWalker("Hero");
             t.AddChildCollider(hero);
             TriggerScene::MoveTo(hero, 0.5f);
             TriggerScene::MoveTo(hero, 50);
         },
         {"Begin Hero", "Begin Hero", "End Hero", "End Hero"},
         {}},
        {"an exit without an enter still ends",
         [](TriggerScene& t) {
             auto hero = t.NewWalker("Hero");
             hero->GetComponent<Walker>()->valid = false;
             TriggerScene::MoveTo(hero, 0.5f);
             // Validity is asked again on leaving. Refused at the entry, the walker got no begin,
             // yet it is valid now and gets an end, so a zone can't rely on begins and ends
             // pairing up.
             hero->GetComponent<Walker>()->valid = true;
             TriggerScene::MoveTo(hero, 50);
         },
         {"End Hero"},
         {}},
        {"the attached body's object counts for a collider without a target",
         [](TriggerScene& t) {
             auto boat = t.NewWalker("Boat", false);
             // Here the collider's own object has no Walker; the zone finds it on the object of
             // the body that the collider is attached to.
             t.AddChildCollider(boat);
             TriggerScene::MoveTo(boat, 0.5f);
         },
         {"Begin Boat"},
         {"Boat"}},
        {"an invalid target neither enters nor gets a callback",
         [](TriggerScene& t) {
             auto hero = t.NewWalker("Hero");
             hero->GetComponent<Walker>()->valid = false;
             TriggerScene::MoveTo(hero, 0.5f);
         },
         {},
         {}},
        {"an object without a target is ignored",
         [](TriggerScene& t) {
             auto rock = t.NewWalker("Rock", true, false);
             TriggerScene::MoveTo(rock, 0.5f);
         },
         {},
         {}},
        {"a target switched off inside ends once",
         [](TriggerScene& t) {
             auto hero = t.NewWalker("Hero");
             TriggerScene::MoveTo(hero, 0.5f);
             hero->GetComponent<Walker>()->SetEnabled(false);
             // This extra frame would bring out a second end if the zone reported the same
             // departure again.
             StepFrame(0.02f);
         },
         {"Begin Hero", "End Hero"},
         {}},
        {"a target destroyed inside ends once",
         [](TriggerScene& t) {
             auto hero = t.NewWalker("Hero");
             TriggerScene::MoveTo(hero, 0.5f);
             Engine::Object::Destroy(hero.Get());
             StepFrame(0.02f);
         },
         {"Begin Hero", "End Hero"},
         {}},
        {"switched off while paused: nothing until the resume ends it",
         [](TriggerScene& t) {
             auto hero = t.NewWalker("Hero");
             TriggerScene::MoveTo(hero, 0.5f);
             Engine::ApplicationMessages::SendPause(true);
             hero->SetActive(false);
             EXPECT_THAT(t.zone->Inside(), ElementsAre("Hero"));
             // The marker goes in just before the resume, so the expected order proves that the
             // end is written by the resume and not by SetActive during the pause.
             t.log->push_back("resume");
             Engine::ApplicationMessages::SendPause(false);
         },
         {"Begin Hero", "resume", "End Hero"},
         {}},
        {"destroyed while paused: listed as destroyed until the resume ends it",
         [](TriggerScene& t) {
             auto hero = t.NewWalker("Hero");
             TriggerScene::MoveTo(hero, 0.5f);
             Engine::ApplicationMessages::SendPause(true);
             Engine::Object::Destroy(hero.Get());
             StepFrame(0.02f);
             // The frame has carried out the destruction, but the pause holds back the end, so the
             // entry remains and no longer refers to a live walker.
             EXPECT_THAT(t.zone->Inside(), ElementsAre("(destroyed)"));
             t.log->push_back("resume");
             Engine::ApplicationMessages::SendPause(false);
         },
         {"Begin Hero", "resume", "End Hero"},
         {}},
        {"the zone disabled ends nothing and keeps no subscription",
         [](TriggerScene& t) {
             auto hero = t.NewWalker("Hero");
             TriggerScene::MoveTo(hero, 0.5f);
             t.zone->SetEnabled(false);
             EXPECT_EQ(hero->GetComponent<Walker>()->Disabled().Count(), 0u);
             // Switching the walker off afterwards shows that the disabled zone no longer reacts:
             // the log stays at "Begin Hero", although the list has been emptied.
             hero->GetComponent<Walker>()->SetEnabled(false);
         },
         {"Begin Hero"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The restart must come before `fresh` is built, so that its objects belong to the new
        // scene. The fixture's own `scene` dates from before the restart and is not used here.
        Restart();
        TriggerScene fresh;
        c.play(fresh);
        EXPECT_EQ(fresh.Take(), c.log);
        EXPECT_EQ(fresh.zone->Inside(), c.inside);
    }
}

TEST_F(BehaviourTriggerTest, ATargetedZoneHandsItsDecisionsToItsTarget) {
    auto object = Engine::SceneObject::Create("Forwarding");
    // At x = 10 this box spans 9 to 11, clear of the fixture's zone, which writes to the same log
    // and would otherwise mix its own lines in.
    object->Transform().SetPosition({10, 0, 0});
    auto box = object->AddComponent<Engine::BoxCollider>();
    box->SetSize({2, 2, 2});
    box->SetIsTrigger(true);
    auto forwarding = object->AddComponent<ForwardingZone>();
    auto target = object->AddComponent<WalkerTarget>(scene.log);
    forwarding->SetTarget(target);
    int disabled = 0;
    forwarding->Disabled().Add([&](ITriggerTarget&) { ++disabled; });

    auto hero = scene.NewWalker("Hero");
    auto dog = scene.NewWalker("Dog");
    // The target refuses the dog, so neither a begin nor an end for it may show up below.
    dog->GetComponent<Walker>()->valid = false;
    TriggerScene::MoveTo(hero, 10);
    TriggerScene::MoveTo(dog, 10);
    TriggerScene::MoveTo(hero, 50);
    EXPECT_THAT(scene.Take(), ElementsAre("Target Begin Hero", "Target End Hero"));

    // The hero has left and the dog was never accepted, so disabling the zone announces only the
    // zone itself and writes nothing to the log.
    forwarding->SetEnabled(false);
    EXPECT_EQ(disabled, 1);
    EXPECT_THAT(scene.Take(), IsEmpty());
}

}  // namespace
}  // namespace Game
