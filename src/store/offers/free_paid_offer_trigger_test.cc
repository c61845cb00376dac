/*
 * Checks when a trader with a free-and-paid offer is visible and what he passes to his button. The
 * fixture builds the scene and a fresh save, StartLadder makes the offer available in that save,
 * and Place wires the trader and asks the handler for a first visibility check. The tests then
 * compare three views of one decision: the root's active flag, the trigger's offer id and the
 * zone's availability.
 */
#include "store/offers/free_paid_offer_trigger.h"

#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/free_paid_session_data.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/missions_area.h"
#include "save/save_test_support.h"

namespace Game {
namespace free_paid_offer_trigger_test {

// One ladder of two cards, both visible at once, held back until the mission "lock" is completed.
constexpr const char* kSettings = R"({
    "_freePaidOfferSettings": {"_offers": [{"_offerId": "ladder", "_missionLock": "lock",
        "_maxCardsVisible": 2, "_offerProducts": {"_cardsContent": [
            {"_paymentKeys": [""], "_rewards": {"Resources": [{"Type": "Money", "Value": 100}]}},
            {"_paymentKeys": [""], "_rewards": {"Resources": [{"Type": "Wood", "Value": 50}]}}]}}]}})";

// The trader as the island lays it out: the handler on a parent, the character's root holding
// the trigger and the button's zone beside it.
class FreePaidOfferTriggerTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // Settings and services are installed before the save is loaded. The handler sits on the
    // parent, so switching the character's root off leaves the handler's own object active and
    // able to bring him back.
    FreePaidOfferTriggerTest() {
        Testing::InstallSettings(kSettings);
        _services->networkReachable = true;
        GameSaveServices::SetCurrent(_services);
        _provider->LoadOrCreate();
        Testing::InstallSaveProvider(_provider);
        RegisterCurrentSaveQueries();
        auto trader = Engine::SceneObject::Create("Trader");
        root = Engine::SceneObject::Create("Character");
        root->Transform().SetParent(&trader->Transform());
        root->AddComponent<Engine::SphereCollider>()->SetIsTrigger(true);
        trigger = root->AddComponent<FreePaidOfferTrigger>();
        zone = root->AddComponent<FreePaidCharacterButtonHandler>();
        handler = trader->AddComponent<FreePaidOfferTriggerHandler>();
    }

    // The current services are shared beyond the fixture, so they are cleared before the next test
    // builds its own.
    ~FreePaidOfferTriggerTest() override { GameSaveServices::SetCurrent(nullptr); }

    // The mission comes first because the state update is what starts the ladder, and the lock
    // must be open by then.
    void StartLadder() {
        AreaOf<MissionsArea>(*_provider->Data()).SetMissionCompleted("lock");
        AreaOf<MineAndFreePaidOffersArea>(*_provider->Data()).UpdateFreePaidOfferState(nullptr);
    }

    // The trigger learns its offer kind and zone before the handler targets it, so the check at
    // the end works on a fully wired trader.
    void Place(bool isEventOffer, const char* offerEvent = "") {
        trigger->SetOffer(isEventOffer, false, zone);
        handler->SetTarget(root, trigger, offerEvent);
        handler->CheckVisibility();
    }

    // Declared first, so the folders exist before the provider is built and outlast it on
    // destruction.
    Engine::ScopedTestFolders _folders;
    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<FreePaidOfferTrigger> trigger;
    Engine::Ref<FreePaidCharacterButtonHandler> zone;
    Engine::Ref<FreePaidOfferTriggerHandler> handler;
};

TEST_F(FreePaidOfferTriggerTest, TheTraderShowsOnceTheLadderRunsAndHandsHimselfToHisButton) {
    Place(false);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(trigger->GetOfferId(), "");
    EXPECT_FALSE(zone->IsAvailable()) << "the button took a trader without an offer";

    StartLadder();
    handler->CheckVisibility();
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_TRUE(trigger->HasOffer());
    EXPECT_EQ(trigger->GetOfferId(), "ladder");
    EXPECT_TRUE(zone->IsAvailable());
}

TEST_F(FreePaidOfferTriggerTest, AnySessionsCompletionHidesTheTraderAtOnce) {
    StartLadder();
    Place(false);
    ASSERT_TRUE(root->ActiveSelf());
    // The raised session carries another offer's id, which shows that the hiding does not depend
    // on a match.
    FreePaidSessionData::OnCompleted().Raise(FreePaidSessionData("another_ladder"));
    EXPECT_FALSE(root->ActiveSelf());
    handler->CheckVisibility();
    EXPECT_TRUE(root->ActiveSelf()) << "the next check that finds an offer brings him back";
}

TEST_F(FreePaidOfferTriggerTest, AnEventsTraderStaysHiddenWithoutHisEventsLadder) {
    // An ordinary ladder is running here, so a hidden trader proves that an event's trader does
    // not borrow it.
    StartLadder();
    Place(true, "spring");
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_FALSE(trigger->HasOffer());
    EXPECT_EQ(trigger->GetOfferId(), "");
    EXPECT_FALSE(zone->IsAvailable());
}

}  // namespace free_paid_offer_trigger_test
}  // namespace Game
