/*
 * Drives a hero over trigger pads on the x axis and checks where it ends up. With two enabled pads
 * a jump follows after a delay, with three the selection screen decides, and a target pad sends
 * the hero back to its last source. Positions show the result, while the trace and the fast travel
 * counter show what was reported on the way. Frames are stepped explicitly, so delays pass only as
 * far as a test lets them.
 */
#include "level/travel/teleport.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/travel/travel_test_support.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/sphere_collider.h"
#include "save/current_save.h"
#include "save/timers_and_offers_area.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TeleportTest : public Testing::TravelTest {
protected:
    TeleportTest() {
        Start();
        SaveArea<TimersAndOffersArea>(save)->FastTravelUsed.Add([this] { ++fastTravels; });
    }

    // A pad of size 2 at `x`.
    static Engine::Ref<Teleport> Pad(const std::string& id, float x, bool active = true) {
        auto object = Engine::SceneObject::Create(id);
        // Kept inactive until the collider and id are set, so the pad is first enabled fully
        // configured. A test can also pass false and add a receiver before enabling it.
        object->SetActive(false);
        object->Transform().SetPosition({x, 0, 0});
        auto box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        auto pad = object->AddComponent<Teleport>();
        pad->SetId(id);
        object->SetActive(active);
        return pad;
    }

    // The hero's collector as pads see it, away from every pad.
    static Engine::Ref<ResourceCollector> Collector() {
        auto object = Engine::SceneObject::Create("Hero");
        object->Transform().SetPosition({50, 0, 0});
        object->AddComponent<Engine::SphereCollider>();
        // Kinematic, so forces do not shift the hero and the exact position checks hold.
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        auto collector = object->AddComponent<ResourceCollector>();
        collector->SetId("Player");
        return collector;
    }

    // The scene's target with its pad and a hidden view.
    static Engine::Ref<TeleportTarget> Target(const Engine::Ref<Teleport>& pad) {
        auto target = Engine::SceneObject::Create("TeleportTarget")->AddComponent<TeleportTarget>();
        auto view = Engine::SceneObject::Create("View");
        view->SetActive(false);
        target->SetView(view);
        target->SetTeleport(pad);
        // The link is set on both sides: the target knows its pad, and the pad knows that it is
        // the target's.
        pad->SetIsTarget(true);
        return target;
    }

    static float X(const Engine::Component& component) {
        return component.Transform().Position().x;
    }

    // Frames of `seconds` in steps of 0.05 s.
    static void Wait(float seconds) {
        // Time advances in whole frames and float rounding may add one. Wait(0.3f) takes six or
        // seven frames, at most about 0.35 s, which is still short of the 0.5 s jump delay.
        for (float waited = 0; waited < seconds; waited += 0.05f) {
            StepFrame(0.05f);
        }
    }

    int fastTravels = 0;
};

TEST_F(TeleportTest, TwoPadsJumpAfterTheDelayAndNotBackUntilTheHeroStepsOff) {
    auto a = Pad("A", 0);
    auto b = Pad("B", 10);
    auto hero = Collector();

    MoveTo(*hero, 0);
    Wait(0.3f);
    MoveTo(*hero, 50);  // off before the 0.5 s delay: cancelled
    Wait(1);
    EXPECT_EQ(X(*hero), 50);
    EXPECT_THAT(*trace, IsEmpty());

    MoveTo(*hero, 0);
    Wait(1);
    EXPECT_EQ(X(*hero), 10);
    EXPECT_TRUE(hero->SceneObject()->ActiveSelf());
    EXPECT_THAT(*trace, ElementsAre("teleport_move A B"));
    EXPECT_EQ(fastTravels, 1);
    EXPECT_FALSE(b->IsReady());
    Wait(2);
    EXPECT_EQ(X(*hero), 10);  // standing on the arrival pad sends nobody back

    // Position 20 is off both pads here. Leaving is what makes B ready again, so the next step
    // onto it can start the jump back to A.
    MoveTo(*hero, 20);
    EXPECT_TRUE(b->IsReady());
    MoveTo(*hero, 10);
    Wait(1);
    EXPECT_EQ(X(*hero), 0);
    EXPECT_EQ(fastTravels, 2);
}

TEST_F(TeleportTest, TheTargetPadSendsTheHeroBackToWhereItCameFrom) {
    auto a = Pad("A", 0);
    auto t = Pad("T", 10);
    // C starts disabled, leaving two enabled pads, so the first jump needs no selection screen.
    auto c = Pad("C", 20, false);
    auto target = Target(t);
    auto hero = Collector();

    MoveTo(*hero, 0);
    Wait(1);
    EXPECT_EQ(X(*hero), 10);
    EXPECT_EQ(target->LastSource(), a.Get());

    // The hero has to leave the target pad and step on again, because a pad just arrived on does
    // not send anyone until then.
    MoveTo(*hero, 30);
    MoveTo(*hero, 10);
    Wait(1);
    EXPECT_EQ(X(*hero), 0);

    // The remembered pad is gone: the first other enabled pad.
    MoveTo(*hero, 0);
    Wait(1);
    Engine::Object::Destroy(a->SceneObject().Get());
    // With A destroyed, C is the only other enabled pad, so 20 is the one possible destination.
    c->SceneObject()->SetActive(true);
    MoveTo(*hero, 30);
    MoveTo(*hero, 10);
    Wait(1);
    EXPECT_EQ(X(*hero), 20);
}

TEST_F(TeleportTest, ThreePadsOpenTheSelectionScreen) {
    auto a = Pad("A", 0);
    auto b = Pad("B", 10);
    auto c = Pad("C", 20);
    auto hero = Collector();

    // With three pads the destination is ambiguous, so stepping on opens the screen and stepping
    // off closes it. The test answers the screen's callback itself.
    MoveTo(*hero, 0);
    MoveTo(*hero, 50);
    EXPECT_THAT(*trace, ElementsAre("teleport screen Level A", "teleport screen closed"));
    travel->teleportScreen(std::nullopt);  // closed without a choice
    Wait(1);
    EXPECT_EQ(X(*hero), 50);

    MoveTo(*hero, 0);
    travel->teleportScreen("C");
    Wait(1);
    EXPECT_EQ(X(*hero), 20);
    EXPECT_THAT(*trace, Contains("teleport_move A C"));
}

TEST_F(TeleportTest, BuyingTheNetworkShowsTheTargetView) {
    // Covers both orders: a receiver already full when the pad is enabled shows the view at once,
    // and one filled later shows it through its Full event.
    for (const bool fullAtLoad : {true, false}) {
        auto target = Target(Pad("T", 10));
        auto receiver =
            Engine::SceneObject::Create("Receiver")->AddComponent<Testing::TestReceiver>();
        receiver->full = fullAtLoad;
        auto pad = Pad("A", 0, false);
        pad->SetResourceReceiver(receiver);
        pad->SceneObject()->SetActive(true);
        EXPECT_EQ(target->View()->ActiveSelf(), fullAtLoad);
        receiver->full = true;
        receiver->Full.Raise();
        EXPECT_TRUE(target->View()->ActiveSelf());
        Engine::Object::Destroy(target->SceneObject().Get());
        // Lets the destruction take effect before the next round creates its own target.
        StepFrame(0.02f);
    }
}

TEST_F(TeleportTest, ThePadNamesTheProductOfItsReceiver) {
    auto bought = Pad("A", 0);
    auto receiver = Engine::SceneObject::Create("Receiver")->AddComponent<Testing::TestReceiver>();
    receiver->SetProductId("Level_Teleports");
    bought->SetResourceReceiver(receiver);
    EXPECT_EQ(bought->LimitedResourceReceiverId(), "Level_Teleports");
    // A pad without a receiver reports no value, which differs from an empty product id.
    EXPECT_EQ(Pad("B", 10)->LimitedResourceReceiverId(), std::nullopt);
}

}  // namespace
}  // namespace Game
