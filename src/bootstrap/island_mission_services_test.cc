#include "bootstrap/island_mission_services.h"

#include <memory>

#include <gtest/gtest.h>

#include "level/offers/offer_resource.h"
#include "missions/actions/message_and_offer_mission_actions.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/runtime/process_resets.h"

namespace Game {
namespace {

class IslandMissionServicesTest : public ::testing::Test {
protected:
    IslandMissionServicesTest() { Runtime::Clock::UseManualTime(); }

    // A mission's card; each claim of its reward counts.
    std::shared_ptr<TaskCardData> Card(bool autoReward) {
        auto card = std::make_shared<TaskCardData>();
        card->Type = TaskCardType::Mission;
        card->MissionId = "Level_Harvest_Wood";
        card->IsAutoGetReward = autoReward;
        card->GetRewardAction = [this](std::function<void()> done) {
            ++claims;
            done();
        };
        return card;
    }

    // The main thread's pumps over `seconds`.
    static void Wait(double seconds) {
        Runtime::Clock::Advance(static_cast<std::int64_t>(seconds * 1e9));
        Runtime::MainThreadContext::RunPending();
    }

    Runtime::ScopedProcessReset reset;
    IslandMissionServices services;
    int claims = 0;
};

// A performed card claims its reward once, after its delay and outside the change itself; more
// changes of the performed card claim nothing more.
TEST_F(IslandMissionServicesTest, APerformedCardClaimsItsRewardOnceAfterItsDelay) {
    const auto card = Card(true);
    services.AddTaskCardData(card, true);
    card->UpdateValue(5);
    card->SetState(0.4f, TaskCardStateType::Performed);
    EXPECT_EQ(claims, 0);
    Wait(0.3);
    EXPECT_EQ(claims, 0);
    card->UpdateValue(10);
    Wait(0.2);
    EXPECT_EQ(claims, 1);
    Wait(1);
    EXPECT_EQ(claims, 1);
}

// Cards that wait for the player's press and cards removed before their claim claim nothing; a
// card added performed claims at the next pump, once however often it is added.
TEST_F(IslandMissionServicesTest, OnlyAKeptAutomaticCardClaims) {
    const auto pressed = Card(false);
    const auto removed = Card(true);
    services.AddTaskCardData(pressed, true);
    services.AddTaskCardData(removed, true);
    pressed->SetState(0, TaskCardStateType::Performed);
    removed->SetState(0.4f, TaskCardStateType::Performed);
    services.RemoveTaskCardData(TaskCardType::Mission, "Level_Harvest_Wood");
    Wait(1);
    EXPECT_EQ(claims, 0);

    const auto done = Card(true);
    done->SetState(0, TaskCardStateType::Performed);
    services.AddTaskCardData(done, true);
    services.AddTaskCardData(done, true);
    Wait(0);
    EXPECT_EQ(claims, 1);
}

// The missions with the island's services: a mission action's forced offer reaches the world
// offers.
class IslandMissionOffersTest : public Testing::MissionsTest {
protected:
    IslandMissionOffersTest() {
        MissionServices::SetCurrent(std::make_shared<IslandMissionServices>());
    }
};

TEST_F(IslandMissionOffersTest, AForcedOfferTypeHoldsUntilAnOfferOfThatTypeIsMade) {
    auto action = Engine::SceneObject::Create("M")->AddComponent<ForceCreateOfferMissionAction>();
    action->SetType(OfferResourceType::Chest);
    action->Execute();
    EXPECT_EQ(OfferResource::ForceCreateOffer(), OfferResourceType::Chest);
    // An offer of another type leaves it; one of the type (even where the island has no offer
    // factory, so nothing appears) ends it.
    EXPECT_FALSE(OfferResource::Create(OfferResourceType::Gold, {}, "test"));
    EXPECT_EQ(OfferResource::ForceCreateOffer(), OfferResourceType::Chest);
    EXPECT_FALSE(OfferResource::Create(OfferResourceType::Chest, {}, "test"));
    EXPECT_EQ(OfferResource::ForceCreateOffer(), OfferResourceType::None);
}

}  // namespace
}  // namespace Game
