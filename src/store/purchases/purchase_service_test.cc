/*
 * Drives purchase controls and the recovery pass against the in-app store, whose answer each test
 * chooses with SetAnswer, and checks the gold, the save's purchase count and the orders left
 * pending. Control builds a seller that gives the 20-gold record and acknowledges paid results.
 * Answers arrive when RunPending pumps the main thread, so a test can drop the control or restart
 * in between. The folders and the save provider belong to the fixture and survive Restart, which
 * is how an order left by one start is found by the next.
 */
#include "store/purchases/purchase_service.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/application_paths.h"
#include "platform/engine/file_stream.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/runtime/main_thread_context.h"
#include "platform/sdk/in_app_store.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/purchases_area.h"
#include "save/purchases_journal.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "store/purchases/iap_content.h"
#include "store/purchases/purchase_services.h"
#include "store/rewards/reward_services.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Attempts and answers go into one list of strings, so a single comparison checks their order as
// well as their content.
class RecordingPurchaseServices final : public PurchaseServices {
public:
    void TrackPurchaseAttempt(const std::string& productId) override {
        reports.push_back("attempt " + productId);
    }

    void TrackPurchaseResult(const std::string& productId, PurchaseAnswer answer) override {
        // An answer that is neither paid nor cancelled is written as "failed ".
        reports.push_back(std::string(answer == PurchaseAnswer::Paid        ? "paid "
                                      : answer == PurchaseAnswer::Cancelled ? "cancelled "
                                                                            : "failed ")
                          + productId);
    }

    std::vector<std::string> reports;
};

class RecordingRewardServices final : public RewardServices {
public:
    // The second argument, the error's own text, is dropped, so the tests depend on the message
    // and not on the wording of an exception.
    void TrackRewardError(const std::string& message, const std::string&) override {
        errors.push_back(message);
    }

    std::vector<std::string> errors;
};

// The store sells "fpoffer1"; a record of 20 gold is bound to each purchase.
class PurchaseServiceTest : public ::testing::Test {
protected:
    PurchaseServiceTest() {
        // Members are initialised before this body runs, so the scoped folders are in place when
        // the catalogue is written. The price of 1990000 millionths matches the text "$1.99".
        Engine::ReplaceFileText(Sdk::InAppStore::CatalogueFilePath(),
                                R"({"Products": [{"Id": "fpoffer1", "PriceMicros": 1990000,
                                    "CurrencyCode": "USD", "PriceText": "$1.99"}]})");
        // Loaded here and not in Start, so a restart goes on with the same save data instead of
        // loading it anew.
        _provider->LoadOrCreate();
        Start();
    }

    ~PurchaseServiceTest() override {
        // The giver, the reward services and the save services are held process-wide, so they are
        // released here to keep this fixture's objects out of the next test.
        PurchaseService::SetContentlessOrderGiver(nullptr);
        RewardServices::SetCurrent(nullptr);
        GameSaveServices::SetCurrent(nullptr);
    }

    // A start of the game on the folders' files and the provider's save.
    void Start() {
        Testing::InstallSettings("{}");
        GameSaveServices::SetCurrent(_services);
        Testing::InstallSaveProvider(_provider);
        RegisterCurrentSaveQueries();
        RewardServices::SetCurrent(_rewards);
    }

    // The process ends and starts again with the same folders and save.
    void Restart() {
        // The reset has to come first; run after Start, it could undo what Start installs.
        Runtime::ResetProcessState();
        Start();
    }

    // The caller must hold the returned pointer until the pump if the handler is to run. The
    // handler follows the seller's order, goods first and Acknowledge second, and it captures the
    // fixture, so it must not outlive the test.
    std::shared_ptr<IapPurchaseControl> Control() {
        auto control = std::make_shared<IapPurchaseControl>();
        control->SetProduct("fpoffer1", &_record);
        control->PurchaseCompleted.Add([this](IapPurchaseControl&, const PurchaseResult& result) {
            _results.push_back(result.IsPaid() ? "paid" : "unpaid " + result.Details());
            if (result.IsPaid()) {
                _record.Give("freepaid_offer_id_ladder");
                result.Acknowledge();
            }
        });
        return control;
    }

    // Read straight from the provider's data, so the check does not go through the current-save
    // lookup that the code under test uses.
    int Gold() {
        return AreaOf<ResourceStorageArea>(*_provider->Data())
            .GetResourceForPlayer(ResourceType::Gold);
    }

    // The save's count of completed purchases of the product.
    int Bought() {
        return AreaOf<PurchasesArea>(*_provider->Data()).GetSuccessfulIAPCount("fpoffer1");
    }

    static std::vector<std::string> PendingProducts() {
        std::vector<std::string> ids;
        for (const Sdk::StoreOrder& order : Sdk::InAppStore::PendingOrders()) {
            ids.push_back(order.ProductId);
        }
        return ids;
    }

    // Declared first and so destroyed last: the folders exist for as long as the other members do.
    Engine::ScopedTestFolders _folders;
    std::shared_ptr<Testing::RecordingServices> _services =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    std::shared_ptr<RecordingRewardServices> _rewards = std::make_shared<RecordingRewardServices>();
    ResourcesIapContent _record{{ResourceIntPair(ResourceType::Gold, 20)}};
    std::vector<std::string> _results;
};

TEST_F(PurchaseServiceTest, APaidPurchaseReachesItsControlOnceAndEndsTheOrder) {
    const auto control = Control();
    EXPECT_EQ(control->PriceText(), "$1.99");
    control->Buy();
    EXPECT_TRUE(_results.empty());  // answered at the next pump
    Runtime::MainThreadContext::RunPending();
    // The second pump would show a repeated answer; the single "paid" below proves there was none.
    Runtime::MainThreadContext::RunPending();
    EXPECT_THAT(_results, ElementsAre("paid"));
    EXPECT_EQ(Gold(), 20);
    EXPECT_EQ(Bought(), 1);
    EXPECT_TRUE(Sdk::InAppStore::PendingOrders().empty());

    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Cancelled);
    control->Buy();
    Runtime::MainThreadContext::RunPending();
    // The cancelled answer reaches the same handler as an unpaid result with its details, and the
    // gold and the count stay as they were.
    EXPECT_THAT(_results, ElementsAre("paid", "unpaid The purchase was cancelled."));
    EXPECT_EQ(Gold(), 20);
    EXPECT_EQ(Bought(), 1);

    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Paid);
    // Buying again with the same control makes a new order, so the once-per-order rule does not
    // hold the count at 1.
    control->Buy();
    Runtime::MainThreadContext::RunPending();
    EXPECT_EQ(Bought(), 2) << "every purchase counts";
    // The total covers all products; it equals the product's own count because nothing else was
    // bought.
    EXPECT_EQ(AreaOf<PurchasesArea>(*_provider->Data()).TotalSuccessfulIAPs(), 2);
}

// Each purchase reports its attempt as it is asked and the store's answer as it comes; an order
// whose answer never reaches the game reports no result.
TEST_F(PurchaseServiceTest, EachPurchaseReportsItsAttemptAndTheStoresAnswer) {
    const auto reports = std::make_shared<RecordingPurchaseServices>();
    PurchaseServices::SetCurrent(reports);
    const auto control = Control();
    for (const Sdk::StoreAnswer answer : {Sdk::StoreAnswer::Paid, Sdk::StoreAnswer::Cancelled,
                                          Sdk::StoreAnswer::Failed, Sdk::StoreAnswer::Unfinished}) {
        Sdk::InAppStore::SetAnswer(answer);
        control->Buy();
        Runtime::MainThreadContext::RunPending();
        // Pumped twice in each round so that a late or repeated answer would appear in the list.
        Runtime::MainThreadContext::RunPending();
    }
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Paid);
    // The fixture's destructor does not clear the purchase services, so the test does it itself.
    PurchaseServices::SetCurrent(nullptr);
    // Four attempts but three answers: the unfinished purchase adds the last attempt and nothing
    // after it.
    EXPECT_THAT(reports->reports,
                ElementsAre("attempt fpoffer1", "paid fpoffer1", "attempt fpoffer1",
                            "cancelled fpoffer1", "attempt fpoffer1", "failed fpoffer1",
                            "attempt fpoffer1"));
}

TEST_F(PurchaseServiceTest, AJournalMadeAsAPurchaseCountsTakesOnlyTheOlderPurchases) {
    // A save from before the journal: one older purchase, no journal yet.
    AreaOf<PurchasesArea>(*_provider->Data()).TrackSuccessfulIAP("fpoffer1");
    const auto control = Control();
    control->Buy();
    Runtime::MainThreadContext::RunPending();
    EXPECT_THAT(_results, ElementsAre("paid"));
    // One older purchase tracked directly plus the one just acknowledged.
    EXPECT_EQ(Bought(), 2);
    // The seller journals after acknowledging: the journal holds the older purchase and this one.
    CurrentPurchasesJournal()
        ->GetProductData("fpoffer1")
        .CommitPurchase(Runtime::DateTime::UtcNow());
    // The journal takes over 1 older purchase and the commit above adds this one, giving 2. Had it
    // started from the save's current count of 2, the commit would have made it 3.
    EXPECT_EQ(CurrentPurchasesJournal()->GetProductData("fpoffer1").Count(), 2);
}

TEST_F(PurchaseServiceTest, AnUnfinishedOrderIsGivenByTheNextStartsRecoveryOnce) {
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Unfinished);
    // The temporary control dies at the end of this statement. An answer would therefore be given
    // without it, so the order still pending after the pump shows that no answer came.
    Control()->Buy();
    Runtime::MainThreadContext::RunPending();
    EXPECT_TRUE(_results.empty());
    EXPECT_THAT(PendingProducts(), ElementsAre("fpoffer1"));
    EXPECT_TRUE(std::filesystem::exists(Sdk::InAppStore::OrdersFilePath()));

    Restart();
    EXPECT_THAT(PendingProducts(), ElementsAre("fpoffer1"));  // read back from the file
    // The restart alone gives nothing; the recovery pass has to be called.
    EXPECT_EQ(Bought(), 0);
    EXPECT_EQ(PurchaseService::RecoverUncompletedPurchases(), 1);
    EXPECT_EQ(Gold(), 20);
    EXPECT_EQ(Bought(), 1);
    EXPECT_TRUE(PendingProducts().empty());
    // The first pass acknowledged the order, so the second finds none: the gold stays at 20 and
    // the count at 1.
    EXPECT_EQ(PurchaseService::RecoverUncompletedPurchases(), 0);
    EXPECT_EQ(Gold(), 20);
    EXPECT_EQ(Bought(), 1);
}

TEST_F(PurchaseServiceTest, AnOrderTheSaveListsAsGrantedIsOnlyAcknowledged) {
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Unfinished);
    Control()->Buy();
    // The order is already pending before any pump, so its id can be read straight after Buy.
    const std::string orderId = Sdk::InAppStore::PendingOrders().at(0).OrderId;
    // The goods were given and the save written, but the process died before the store heard.
    _record.Give("freepaid_offer_id_ladder");
    RecordCompletedIapOrder(orderId, "fpoffer1");
    // Recording the same order twice checks that the save recognises its id and does not count it
    // again.
    RecordCompletedIapOrder(orderId, "fpoffer1");
    EXPECT_EQ(Bought(), 1) << "once per order";
    Restart();
    // An order that is merely acknowledged is not part of the result, which counts orders given by
    // this pass.
    EXPECT_EQ(PurchaseService::RecoverUncompletedPurchases(), 0);
    // The 20 gold come from the direct Give above; a second grant by the recovery would have made
    // it 40.
    EXPECT_EQ(Gold(), 20);
    EXPECT_EQ(Bought(), 1);
    EXPECT_TRUE(PendingProducts().empty());
    // No order was left pending, so the pass kept no granted ids and this one was dropped from the
    // save.
    EXPECT_FALSE(AreaOf<PurchasesArea>(*_provider->Data()).IsIapOrderGranted(orderId));  // trimmed
}

TEST_F(PurchaseServiceTest, ARecordThatCannotBeGivenStaysPendingAndIsReported) {
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Unfinished);
    auto control = std::make_shared<IapPurchaseControl>();
    // With neither a record nor a registered giver, the recovery tries to parse an empty payload
    // and fails.
    control->SetProduct("fpoffer1", nullptr);  // no record: nothing to give later
    control->Buy();
    Restart();
    EXPECT_EQ(PurchaseService::RecoverUncompletedPurchases(), 0);
    EXPECT_THAT(PendingProducts(), ElementsAre("fpoffer1"));
    // Checked before the next pass, because each failed try reports the error again.
    EXPECT_THAT(_rewards->errors, ElementsAre("Failed to give purchase fpoffer1."));
    EXPECT_EQ(PurchaseService::RecoverUncompletedPurchases(), 0);  // tried again, still kept
    EXPECT_THAT(PendingProducts(), ElementsAre("fpoffer1"));
    EXPECT_EQ(Bought(), 0);
}

TEST_F(PurchaseServiceTest, APaidResultWhoseControlIsGoneIsGivenAtOnce) {
    auto control = Control();
    control->Buy();
    // This releases the sole owner, so the callback finds its weak pointer expired and gives the
    // record from the JSON it copied at Buy.
    control.reset();  // its screen closed during the purchase
    Runtime::MainThreadContext::RunPending();
    // The seller's handler never ran, so the 20 gold and the count of 1 come from the service's
    // own give and finish.
    EXPECT_TRUE(_results.empty());
    EXPECT_EQ(Gold(), 20);
    EXPECT_EQ(Bought(), 1);
    EXPECT_TRUE(PendingProducts().empty());
}

TEST_F(PurchaseServiceTest, AnOrderWithoutARecordGoesToTheGiverOfItsProduct) {
    // The giver journals each order it is handed while it sells the product.
    bool sells = false;
    std::vector<std::string> given;
    // The giver captures the locals by reference, so setting sells to true later changes its
    // answer without registering it again.
    const auto registerGiver = [&] {
        PurchaseService::SetContentlessOrderGiver(
            [&](const PurchaseResult& result, const std::string& placement) {
                if (!sells) {
                    return false;
                }
                given.push_back(result.ProductId() + " " + placement);
                // Acknowledges the order itself, as a real seller would, which makes the service's
                // own Finish a repeat.
                result.Acknowledge();
                return true;
            });
    };
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Unfinished);
    auto control = std::make_shared<IapPurchaseControl>();
    control->SetProduct("fpoffer1", nullptr);
    control->Buy();
    Restart();
    registerGiver();
    // A product the giver does not sell stays pending and is reported, as an unreadable record.
    EXPECT_EQ(PurchaseService::RecoverUncompletedPurchases(), 0);
    EXPECT_THAT(PendingProducts(), ElementsAre("fpoffer1"));
    EXPECT_THAT(_rewards->errors, ElementsAre("Failed to give purchase fpoffer1."));
    // The refusal comes before anything is acknowledged, so the purchase is not counted yet.
    EXPECT_EQ(Bought(), 0);
    sells = true;
    EXPECT_EQ(PurchaseService::RecoverUncompletedPurchases(), 1);
    // The placement shows that the giver was called by the recovery path.
    EXPECT_THAT(given, ElementsAre("fpoffer1 IAPStoreUncompleteTransaction"));
    // The giver finished the order and the recovery finishes it again: it counts once.
    EXPECT_EQ(Bought(), 1);
    EXPECT_TRUE(PendingProducts().empty());
    EXPECT_EQ(PurchaseService::RecoverUncompletedPurchases(), 0);

    // A paid result whose control is gone goes to the giver at once.
    Sdk::InAppStore::SetAnswer(Sdk::StoreAnswer::Paid);
    // Assigning a new control releases the earlier one, whose order has already been finished.
    control = std::make_shared<IapPurchaseControl>();
    control->SetProduct("fpoffer1", nullptr);
    control->Buy();
    // Dropped before the pump, so the paid answer finds no control and, having an empty payload,
    // goes to the giver.
    control.reset();
    Runtime::MainThreadContext::RunPending();
    // One call from the recovery and one from this purchase; the refused try returned before
    // adding to the list.
    EXPECT_EQ(given.size(), 2u);
    EXPECT_EQ(Bought(), 2);
    EXPECT_TRUE(PendingProducts().empty());
}

}  // namespace
}  // namespace Game
