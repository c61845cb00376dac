/*
 * Runs the ladder against a real session and save, a fake store answer and a host that logs its
 * calls. The fixture installs a five-card ladder, completes its lock mission and picks up the
 * session. Each test then opens a ladder, presses cards and checks resources, progress, events and
 * claim outcomes. Both host callbacks run at once, so a free claim is finished when ClaimFree
 * returns, while a purchase needs the main thread queue to be run.
 */
#include "store/offers/free_paid_offer_ladder.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/engine/file_stream.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/sdk/in_app_store.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/free_paid_session_data.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/missions_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/free_paid_offer_settings.h"
#include "store/purchases/iap_content_utls.h"
#include "store/purchases/purchase_service.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;
using Json = nlohmann::json;
using Outcome = FreePaidOfferWindow::ClaimOutcome;

// The shipped ladder's shape: free, paid, free with a chest of 5 wood, paid, free; three shown.
constexpr const char* kSettings = R"({
    "_rewardChestsSettings": {"_chests": [{"_id": "island_chest", "_slots": [
        {"_elements": [{"_resource": "Wood", "_amount": {"Min": 5, "Max": 5}, "_round": 0}]}]}]},
    "_freePaidOfferSettings": {"_offers": [{
        "_offerId": "ladder", "_missionLock": "lock", "_maxCardsVisible": 3,
        "_offerProducts": {"_cardsContent": [
            {"_paymentKeys": [""], "_rewards": {"Resources": [{"Type": "Ticket", "Value": 3},
                                                              {"Type": "Money", "Value": 100}]}},
            {"_paymentKeys": ["fpoffer1"], "_rewards": {"Resources": [{"Type": "Gold", "Value": 20}]}},
            {"_paymentKeys": [""], "_rewards": {"Resources": [{"Type": "Wood", "Value": 50}],
                                                "Chests": ["island_chest", "unknown_chest"]}},
            {"_paymentKeys": ["fpoffer2"], "_rewards": {"Resources": [{"Type": "Gold", "Value": 50}]}},
            {"_paymentKeys": [" "], "_rewards": {"Resources": [{"Type": "Money", "Value": 500}]}}]}}]}})";

// Writes input changes and offline notices into one log, so that a test can check their order as
// well as their number.
class RecordingHost final : public FreePaidOfferLadderHost {
public:
    bool IsOnline() const override { return online; }

    void ShowNoInternetConnection(std::function<void()> closed) override {
        log.push_back("no internet");
        closed();
    }

    // Closing at once runs the rest of the claim, which moves the window and raises CardClaimed,
    // before the press returns.
    void ShowPrize(const FreePaidPrize& prize, std::function<void()> closed) override {
        prizes.push_back(prize);
        closed();
    }

    void SetInteractable(bool interactable) override {
        log.push_back(interactable ? "interactable" : "locked");
    }

    bool online = true;
    std::vector<std::string> log;
    std::vector<FreePaidPrize> prizes;
};

class FreePaidOfferLadderTest : public ::testing::Test {
protected:
    // The order matters. The catalogue is written into the test folders, and the settings,
    // services and save are in place, before the offer state is updated. The mission "lock" is
    // completed first because the offer names it as its lock, and the session is fetched only
    // after the update.
    FreePaidOfferLadderTest() {
        Engine::ReplaceFileText(Sdk::InAppStore::CatalogueFilePath(),
                                R"({"Products": [{"Id": "fpoffer1", "PriceMicros": 1990000,
                                    "CurrencyCode": "USD", "PriceText": "$1.99"}]})");
        QuillKitInternal::Testing::StartQuillKit();
        Testing::InstallSettings(kSettings);
        GameSaveServices::SetCurrent(_services);
        _provider->LoadOrCreate();
        Testing::InstallSaveProvider(_provider);
        RegisterCurrentSaveQueries();
        AreaOf<MissionsArea>(Save()).SetMissionCompleted("lock");
        AreaOf<MineAndFreePaidOffersArea>(Save()).UpdateFreePaidOfferState(nullptr);
        _session = AreaOf<MineAndFreePaidOffersArea>(Save()).FreePaidOfferSessionData();
        _completed = FreePaidSessionData::OnCompleted().Subscribe(
            [this](const FreePaidSessionData&) { ++_completions; });
    }

    // Clears the global pointer, which would otherwise still name this test's services when the
    // next test starts.
    ~FreePaidOfferLadderTest() override { GameSaveServices::SetCurrent(nullptr); }

    GameSaveData& Save() { return *_provider->Data(); }

    int Amount(ResourceType type) {
        return AreaOf<ResourceStorageArea>(Save()).GetResourceForPlayer(type);
    }

    // The ladder keeps a reference to _host, so it must not outlive the fixture. Opening again
    // replaces _claimed, and claims of an earlier ladder are then no longer collected.
    std::unique_ptr<FreePaidOfferLadder> Open() {
        auto ladder = std::make_unique<FreePaidOfferLadder>(
            _session, FreePaidOfferLadder::Opening{.AutoOpen = true, .Source = "auto_open_timer"},
            _host);
        _claimed = ladder->CardClaimed.Subscribe(
            [this](int card, Outcome outcome) { _claims.emplace_back(card, outcome); });
        return ladder;
    }

    // Parses the payload of the newest event with that name. With none tracked it gives a null
    // Json instead of calling back() on an empty list.
    static Json Reported(const std::string& name) {
        const auto events = QuillKitInternal::Testing::TrackedEvents(name);
        return events.empty() ? Json() : Json::parse(events.back().extra1);
    }

    Engine::ScopedTestFolders _folders;
    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    std::shared_ptr<FreePaidSessionData> _session;
    RecordingHost _host;
    std::vector<std::pair<int, Outcome>> _claims;
    // Counted rather than flagged, so that a second completion would show.
    int _completions = 0;
    Runtime::ScopedSubscription _claimed;
    Runtime::ScopedSubscription _completed;
};

TEST_F(FreePaidOfferLadderTest, AFreeClaimGivesTheCardRecordsTheProgressAndSlidesTheWindow) {
    ASSERT_TRUE(_session && _session->IsActive());
    const auto ladder = Open();
    EXPECT_EQ(ladder->StateOf(0), FreePaidOfferLadder::CardState::Open);
    EXPECT_EQ(ladder->StateOf(1), FreePaidOfferLadder::CardState::Locked);
    ladder->TrackOpened();
    // The next card of a fresh session is card 0, which is free, hence "0".
    EXPECT_EQ(Reported("freepaid_offer_screen_open")["product_id"], "0");

    ladder->ClaimFree(1);  // locked: nothing happens
    ladder->ClaimFree(0);
    EXPECT_EQ(Amount(ResourceType::Ticket), 3);
    EXPECT_EQ(Amount(ResourceType::Money), 100);
    EXPECT_EQ(_session->LastEntryPurchased(), 0);
    // Three of five cards are shown, so claiming card 0 moves the window from cards 0-2 to 1-3.
    EXPECT_EQ(_session->FirstCardIndex(), 1);
    EXPECT_THAT(_claims, ElementsAre(Pair(0, Outcome::Shifted)));
    // Two presses but only one lock: the press on locked card 1 returned before it touched the
    // host.
    EXPECT_THAT(_host.log, ElementsAre("locked", "interactable"));
    const Json clicked = Reported("freepaid_offer_card_clicked");
    EXPECT_EQ(clicked["product_id"], "0");
    EXPECT_EQ(clicked["card_id"], 0);
    const Json purchase = Reported("freepaid_offer_purchase");
    // The AutoOpen flag arrives in the payload as a number.
    EXPECT_EQ(purchase["auto_open"], 1);
    EXPECT_EQ(purchase["source"], "auto_open_timer");
    EXPECT_EQ(purchase["offer_id"], "ladder");
    EXPECT_EQ(ladder->StateOf(0), FreePaidOfferLadder::CardState::Claimed);
}

// Input is locked, the notice opens, and its close unlocks. The card stays unclaimed: no money is
// given and the last claimed index keeps its starting value of -1.
TEST_F(FreePaidOfferLadderTest, OfflineTheNoticeOpensAndItsCloseGivesTheWindowBack) {
    _host.online = false;
    const auto ladder = Open();
    ladder->ClaimFree(0);
    EXPECT_THAT(_host.log, ElementsAre("locked", "no internet", "interactable"));
    EXPECT_EQ(Amount(ResourceType::Money), 0);
    EXPECT_EQ(_session->LastEntryPurchased(), -1);
    EXPECT_TRUE(_claims.empty());
}

TEST_F(FreePaidOfferLadderTest, APaidCardIsBoundToItsRecordAndClaimedOnlyWhenPaid) {
    const auto ladder = Open();
    // Card 1 opens only after card 0 is claimed; without this Buy would return at its state check.
    ladder->ClaimFree(0);
    const auto control = std::make_shared<IapPurchaseControl>();

    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Cancelled);
    ladder->Buy(1, control);
    // The store's answer waits in the main thread queue, so the cancelled result reaches the
    // ladder only here.
    Runtime::MainThreadContext::RunPending();
    EXPECT_EQ(Amount(ResourceType::Gold), 0);
    EXPECT_EQ(_host.log.back(), "interactable");
    EXPECT_EQ(_session->LastEntryPurchased(), 0);

    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Paid);
    // Uses the same control again on purpose, so a completion handler left from the cancelled
    // attempt would be noticed below.
    ladder->Buy(1, control);
    // The record bound at the start holds the snapshot the claim will record.
    const Json record = Json::parse(control->ContentJson().value());
    EXPECT_EQ(record["Tag"], "free-paid-offer");
    EXPECT_EQ(record["OfferId"], "ladder");
    EXPECT_EQ(record["SessionData"]["_lastPurchased"], 1);
    EXPECT_EQ(record["SessionData"]["_lootIdx"], 2);
    EXPECT_EQ(Reported("freepaid_offer_card_clicked")["product_id"], "fpoffer1");
    Runtime::MainThreadContext::RunPending();
    Runtime::MainThreadContext::RunPending();
    // One payment gives 20 gold once; a second claim from a stale handler would make it 40.
    EXPECT_EQ(Amount(ResourceType::Gold), 20);
    EXPECT_EQ(_session->LastEntryPurchased(), 1);
    EXPECT_EQ(_session->FirstCardIndex(), 2);
    // An empty list shows that the paid order was acknowledged after its claim.
    EXPECT_TRUE(Sdk::InAppStore::PendingOrders().empty());
    std::vector<std::string> offerEvents;
    // The stage of the purchase is in the first extra field, and the event name is shared. The
    // cancelled and the paid attempt each add a press, but only the paid one adds a taken event.
    for (const auto& event : QuillKitInternal::Testing::TrackedEvents("iap_offer_old")) {
        offerEvents.push_back(event.extra1);
    }
    // Each purchase started is reported, the taken one after its claim.
    EXPECT_THAT(offerEvents,
                ElementsAre("iap_offer_pressed", "iap_offer_pressed", "iap_offer_taken"));
    EXPECT_THAT(_claims, ElementsAre(Pair(0, Outcome::Shifted), Pair(1, Outcome::Shifted)));
}

TEST_F(FreePaidOfferLadderTest, TheChestsContentJoinsThePrizeAndTheLastCardCompletesOnce) {
    // Puts the session at last claimed 1, colour 0 and first card 2, so that card 2 is open and
    // the window shows cards 2, 3 and 4.
    _session->UpdateSession(1, 0, 2);
    const auto ladder = Open();
    EXPECT_THAT(ladder->Window().Cards().size(), 3u);
    ladder->ClaimFree(2);
    ASSERT_EQ(_host.prizes.size(), 1u);
    // 50 wood of the card and the 5 its own chest rolled; the unknown chest drops out.
    EXPECT_THAT(_host.prizes[0].Resources, ElementsAre(Pair(ResourceType::Wood, 55)));
    // The stored amount equals the prize shown, so both come from the same chest roll. The chest's
    // minimum and maximum are both 5, which keeps the sum fixed.
    EXPECT_EQ(Amount(ResourceType::Wood), 55);
    // The last card is in the window: the next card unlocks, the window stays.
    EXPECT_THAT(_claims, ElementsAre(Pair(2, Outcome::Unlocked)));

    // Jumps past paid card 3 without a purchase. The open ladder needs no rebuild, because StateOf
    // reads the session on each call and now finds card 4 open.
    _session->UpdateSession(3, 0, 2);
    // A blank key is a free card.
    EXPECT_TRUE(ladder->IsFree(4));
    ladder->ClaimFree(4);
    EXPECT_TRUE(_session->IsCompleted());
    EXPECT_EQ(_completions, 1);
    EXPECT_EQ(_claims.back(), std::make_pair(4, Outcome::Completed));
}

}  // namespace
}  // namespace Game
