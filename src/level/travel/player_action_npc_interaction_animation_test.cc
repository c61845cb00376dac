/*
 * Walks the hero in and out of a greeting zone and tells greetings from farewells by the trigger
 * hashes the animator has fired.
 */
#include "level/travel/player_action_npc_interaction_animation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/travel/travel_test_support.h"
#include "platform/engine/physics/box_collider.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class NpcGreetingTest : public Testing::TravelTest {};

TEST_F(NpcGreetingTest, TheCharacterGreetsOncePerDelayAndSaysGoodbyeEveryTime) {
    Start();
    auto zone = Engine::SceneObject::Create("Zone");
    auto box = zone->AddComponent<Engine::BoxCollider>();
    box->SetSize({2, 2, 2});
    box->SetIsTrigger(true);
    auto npc = zone->AddComponent<PlayerActionNPCInteractionAnimation>();
    auto animator = Engine::SceneObject::Create("Npc")->AddComponent<Engine::Animator>();
    npc->SetNpcAnimator(animator);
    npc->SetNpcTriggers("Hello", "Bye");
    npc->SetDelay(5);
    auto hero = Hero();
    const int hello = Engine::Animator::StringToHash("Hello");
    const int bye = Engine::Animator::StringToHash("Bye");

    // Position 0 is inside the zone's box of size 2 and 50 is outside. The second entry falls
    // within the delay, hence one hello but two byes.
    for (int visit = 0; visit < 2; ++visit) {
        MoveTo(*hero, 0);
        MoveTo(*hero, 50);
    }
    EXPECT_THAT(animator->FiredTriggers(), ElementsAre(hello, bye, bye));

    // Fifty frames of 0.1 seconds add up to the delay of 5, so the next entry greets again.
    for (int frame = 0; frame < 50; ++frame) {
        StepFrame(0.1f);
    }
    MoveTo(*hero, 0);
    EXPECT_THAT(animator->FiredTriggers(), ElementsAre(hello, bye, bye, hello));
}

}  // namespace
}  // namespace Game
