/*
 * Tests what a stall pays out when an order is completed: the amount of each prize, the order in
 * which prizes drop, their jump to the hero, and the loop rewards that follow the fixed ones. A
 * shared fixture starts one stall from JSON, attaches the reward action to it and replaces the
 * current pickup factory with a recorder. Tests then complete orders or call the action directly,
 * and compare recorded drops, analytics lines, pass points and pickup positions. The last test
 * leaves the stall aside and drives an animation action by hand, with time moved by explicit frame
 * steps.
 */
#include "buildings/unlimited_stage_rewards.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/order_stall_test_support.h"
#include "buildings/unlimited_stage_unlockable_by_resource.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "production/production_test_support.h"
#include "production/resource_pickups.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Pickups made where asked, remembered in order.
class RecordingPickups final : public ResourcePickups {
public:
    // Filled in the same order as drops, so made[1] is the object behind drops[1].
    std::vector<Engine::Ref<Testing::TestPickup>> made;
    // One text per drop: type, amount, behaviour as a number, placement. A single ElementsAre can
    // then check all four along with the order.
    std::vector<std::string> drops;

    Engine::Ref<IResource> CreateDrop(ResourceType type, const Engine::Vector3& position,
                                      int amount, ResourceBehaviourType behaviourType,
                                      const std::string& placement) override {
        drops.push_back(Runtime::EnumName(type) + " " + std::to_string(amount) + " "
                        + std::to_string(static_cast<int>(behaviourType)) + " " + placement);
        auto object = Engine::SceneObject::Create("Prize");
        object->Transform().SetPosition(position);
        // The tests read this collider to see whether a prize can be collected: disabled during
        // the jump, enabled once it has landed.
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.2f);
        auto pickup = object->AddComponent<Testing::TestPickup>();
        pickup->type = type;
        pickup->baseAmount = amount;
        made.push_back(pickup);
        return pickup;
    }
};

// No cooldown and no limit: three fixed orders of wood, then loop rewards 1, 2 and 3 money.
constexpr const char* kRewardStall = R"([{"_id": "Stall",
    "_prices": [{"_price": [{"_type": "Wood", "_count": 2}]}],
    "_loopPrices": [{"_weight": 1, "_price": {"_price": [{"_type": "Wood", "_count": 2}]}}],
    "_progressionRewards": [{"Resources": [{"Type": "Money", "Value": 10},
                                           {"Type": "Gold", "Value": 10},
                                           {"Type": "Shell", "Value": 5}]}],
    "_loopRewards": [{"Resources": [{"Type": "Money", "Value": 1}]},
                     {"Resources": [{"Type": "Money", "Value": 2}]},
                     {"Resources": [{"Type": "Money", "Value": 3}]}]}])";

class StallRewardTest : public Testing::OrderStallTest {
protected:
    // The recorder has to be current before an order completes, because the prizes are created
    // through ResourcePickups. The hero stands at x = 10 while the prizes start at x = 0, so a
    // position shows whether a jump has begun or ended.
    StallRewardTest() {
        StartStalls(kRewardStall);
        pickups = std::make_shared<RecordingPickups>();
        ResourcePickups::SetCurrent(pickups);
        production->playerPosition = Engine::Vector3{10, 0, 0};
        reward =
            Engine::SceneObject::Create("Reward")->AddComponent<UnlimitedStageUnlockableReward>();
        UnlimitedStageUnlockableByResource::Parts parts;
        parts.actions = {reward};
        NewStall(std::move(parts));
        reward->SetOwner(stall);
        reward->SetSettings({"lunar_newyear", false, 1, false, {}});
    }

    // The current factory is global state. Clearing it keeps this recorder from serving the next
    // test.
    ~StallRewardTest() override { ResourcePickups::SetCurrent(nullptr); }

    // Runs past the opening delay, checks that an order is open and then delivers it. A failed
    // ASSERT_TRUE leaves this helper but not the test that called it.
    void CompleteOrder() {
        Run(1.1);
        ASSERT_TRUE(OrderOpen());
        Deliver();
    }

    // Uses the same id as the fixture's settings, so the action takes the event for its own. Gold
    // is the pass points resource, which is why the multiplier cases below mostly look at Gold.
    static OrderStallEvent Event(float multiplier, int premiumLevel) {
        OrderStallEvent event;
        event.id = "lunar_newyear";
        event.premiumLevel = premiumLevel;
        event.premiumXpMultiplier = multiplier;
        event.passPointsResource = ResourceType::Gold;
        event.passPointsFromOrders = true;
        return event;
    }

    std::shared_ptr<RecordingPickups> pickups;
    Engine::Ref<UnlimitedStageUnlockableReward> reward;
};

TEST_F(StallRewardTest, ThePremiumMultiplierAppliesToThePassPointsOfTheEvent) {
    struct Case {
        std::string name;
        // As the cases use them, the settings are: event id, whether a premium level is required,
        // that level, whether all resources are multiplied, and the types left out of that.
        UnlimitedStageUnlockableReward::Settings settings;
        float multiplier;
        int premiumLevel;
        ResourceType type;
        int expected;
    };

    // The base amount is 10 throughout. The first two cases belong together: 10 x 1.25 = 12.5
    // gives 12 and 10 x 1.35 = 13.5 gives 14, whereas rounding halves up would give 13 and 14. A
    // premium level of -1 stands for a pass that was not bought.
    const std::vector<Case> cases{
        {"12.5 rounds to even",
         {"lunar_newyear", false, 1, false, {}},
         1.25f,
         1,
         ResourceType::Gold,
         12},
        {"13.5 rounds to even",
         {"lunar_newyear", false, 1, false, {}},
         1.35f,
         1,
         ResourceType::Gold,
         14},
        {"premium not bought",
         {"lunar_newyear", false, 1, false, {}},
         1.25f,
         -1,
         ResourceType::Gold,
         10},
        {"other resources keep theirs",
         {"lunar_newyear", false, 1, false, {}},
         2,
         1,
         ResourceType::Money,
         10},
        {"all multiplied", {"lunar_newyear", false, 1, true, {}}, 2, 1, ResourceType::Money, 20},
        {"ignored type",
         {"lunar_newyear", false, 1, true, {ResourceType::Money}},
         2,
         1,
         ResourceType::Money,
         10},
        {"premium level below the requirement",
         {"lunar_newyear", true, 1, false, {}},
         2,
         0,
         ResourceType::Gold,
         10},
        {"premium level reached",
         {"lunar_newyear", true, 1, false, {}},
         2,
         1,
         ResourceType::Gold,
         20},
        {"an action without event", {"", false, 1, false, {}}, 2, 1, ResourceType::Gold, 10},
    };
    for (const Case& c : cases) {
        reward->SetSettings(c.settings);
        const OrderStallEvent event = Event(c.multiplier, c.premiumLevel);
        EXPECT_EQ(reward->RewardAmount(c.type, 10, &event), c.expected) << c.name;
    }
    // With no event passed in, the base amount comes back unchanged.
    EXPECT_EQ(reward->RewardAmount(ResourceType::Gold, 10, nullptr), 10) << "another event runs";
}

TEST_F(StallRewardTest, ACompletedOrderDropsItsRewardOneJumpAfterAnother) {
    // Premium level 0 against a required 1: no multiplier, but the pass still gets its points.
    reward->SetSettings({"lunar_newyear", true, 1, false, {}});
    // A multiplier of 2 would turn the 10 Gold into 20, so the 10 expected below shows that it was
    // not applied.
    events->event = Event(2, 0);
    CompleteOrder();

    EXPECT_THAT(pickups->drops,
                ElementsAre("Money 10 256 ChinaNewYearPanda", "Gold 10 256 ChinaNewYearPanda",
                            "Shell 5 256 ChinaNewYearPanda"));
    EXPECT_EQ(events->passPoints, 10);
    EXPECT_THAT(Take("event_character_mission_complete"),
                ElementsAre("event_character_mission_complete character_id=Stall "
                            "order={\"Wood\":2} reward={\"Money\":10,\"Gold\":10,\"Shell\":5} "
                            "premium=0"));

    // Jumps start 0, 0.01 and 0.02 s after the completion and land at the hero.
    ASSERT_EQ(pickups->made.size(), 3u);
    // At 0.015 s the jumps that started at 0 and 0.01 s have moved, while the one due at 0.02 s
    // has not, so its x is still exactly 0.
    StepFrame(0.015f);
    EXPECT_GT(pickups->made[0]->Transform().Position().x, 0);
    EXPECT_GT(pickups->made[1]->Transform().Position().x, 0);
    EXPECT_EQ(pickups->made[2]->Transform().Position().x, 0.0f);
    EXPECT_FALSE(pickups->made[0]->SceneObject()->GetComponent<Engine::SphereCollider>()->Enabled())
        << "not collectable in the air";
    // One more second is enough for all three jumps to finish, the late starter included.
    StepFrame(1);
    for (const auto& pickup : pickups->made) {
        EXPECT_EQ(pickup->Transform().Position(), Engine::Vector3(10, 0, 0));
        EXPECT_TRUE(pickup->SceneObject()->GetComponent<Engine::SphereCollider>()->Enabled());
    }
}

// Seven orders cover the single progression reward and then two full rounds of the three loop
// rewards, which shows that the loop wraps from 3 back to 1.
TEST_F(StallRewardTest, LoopRewardsComeInTurnOnceTheProgressionIsPaid) {
    std::vector<std::string> rewards;
    for (int order = 0; order < 7; ++order) {
        CompleteOrder();
        // Lines are taken after each order, and the seven expected entries depend on Take not
        // returning earlier lines again.
        for (const std::string& line : Take("event_character_mission_complete")) {
            rewards.push_back(line.substr(line.find("reward=")));
        }
    }
    EXPECT_THAT(rewards,
                ElementsAre("reward={\"Money\":10,\"Gold\":10,\"Shell\":5} premium=-1",
                            "reward={\"Money\":1} premium=-1", "reward={\"Money\":2} premium=-1",
                            "reward={\"Money\":3} premium=-1", "reward={\"Money\":1} premium=-1",
                            "reward={\"Money\":2} premium=-1", "reward={\"Money\":3} premium=-1"));
}

// No frame is stepped between completion and disabling, so the prizes must be placed at the hero
// by the disabling itself. Otherwise they would stay in the air with their colliders off.
TEST_F(StallRewardTest, DisablingTheActionLandsThePendingPrizes) {
    CompleteOrder();
    reward->SceneObject()->SetActive(false);
    for (const auto& pickup : pickups->made) {
        EXPECT_EQ(pickup->Transform().Position(), Engine::Vector3(10, 0, 0));
        EXPECT_TRUE(pickup->SceneObject()->GetComponent<Engine::SphereCollider>()->Enabled());
    }
}

TEST_F(StallRewardTest, TheAnimationActionSetsItsTriggerOncePerDelay) {
    auto object = Engine::SceneObject::Create("Panda");
    auto animator = object->AddComponent<Engine::Animator>();
    auto action = object->AddComponent<UnlimiteReceiverAnimationAction>();
    // With a delay of 2, the call at 0 s fires, the one at 1 s falls inside the delay, and the one
    // at 2.5 s fires again: two triggers from three calls.
    action->Set(animator, "Happy", 2);
    action->StageCompleted(1);
    StepFrame(1);
    action->StageCompleted(2);
    StepFrame(1.5f);
    action->StageCompleted(3);
    EXPECT_EQ(animator->FiredTriggers().size(), 2u);
}

}  // namespace
}  // namespace Game
