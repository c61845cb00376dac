/*
 * Exercises the store service's purchases from decision to completion, against a recording save
 * provider, a scripted random source and fake screens that hold back their closing callbacks. The
 * fixture loads two stores from JSON, starts the service on the current save's areas and writes
 * both the purchase event and the caller's callback into one log, so that their order can be
 * checked. A purchase test sets the player's resources, buys, and looks at what was taken, given
 * and saved. Where the reveal matters, it then closes the pending screens by hand, which separates
 * the effects of the decision from those of the reveal's end.
 */
#include "offers/themed_store/facade_store_service.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "offers/themed_store/facade_store_screens.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/runtime/json_codec.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/facade_store_save_data.h"
#include "save/pets_and_backpacks_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "save/timers_and_offers_area.h"
#include "settings/game_event_settings.h"
#include "settings/random_source.h"
#include "settings/resource_exchanger_settings.h"
#include "store/rewards/products.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

// Picks in the order the test lists them: 0 the first (true) entry of an even draw, 1 the second
// (false); a draw beyond the list picks false.
class ScriptedRandom final : public RandomSource {
public:
    // A constant that leaves `draws` alone: only integer draws through `Next` are scripted and
    // counted.
    double NextDouble() override { return 0.5; }

    int Next(int minValue, int maxValue) override {
        ++draws;
        int pick = 1;
        if (!picks.empty()) {
            pick = picks.front();
            picks.pop_front();
        }
        // The upper bound is exclusive, so Next(0, 2) with pick 1 gives 1, while Next(0, 1) gives
        // 0. The inner max keeps the upper limit from falling below minValue on an empty range,
        // which std::clamp does not allow.
        return std::clamp(minValue + pick, minValue, std::max(minValue, maxValue - 1));
    }

    std::deque<int> picks;
    // Counts calls, including those made after `picks` ran out, so that a test can tell "no draw"
    // from "a draw that picked false".
    int draws = 0;
};

// A reward that counts its grants.
class CountedProduct final : public IProduct {
public:
    explicit CountedProduct(std::string name) : IProduct(nullptr), _name(std::move(name)) {}

    std::string_view KindName() const override { return "CountedProduct"; }

    std::string AnalyticsRepresentation() const override { return _name; }

    // Records the placement instead of touching the save: the size of `gives` tells how often the
    // reward was granted, and its entries tell on whose behalf.
    void Give(Engine::Transform*, const std::string& placement, bool) override {
        gives.push_back(placement);
    }

    std::vector<std::string> gives;

private:
    std::string _name;
};

// Stands in for the real screens: a reveal is logged and its callback parked in `pending`, so a
// purchase stays in its reveal until the test calls CloseNext.
class RecordedScreens final : public FacadeStoreScreens {
public:
    bool ShowChestLoot(const FacadeStoreChestReveal& reveal,
                       std::function<void()> continued) override {
        log.push_back("chest " + reveal.chestId + " " + reveal.titleKey);
        pending.push_back(std::move(continued));
        return true;
    }

    bool ShowStorePreview(const FacadeStorePreview& preview,
                          std::function<void()> closed) override {
        std::string line = "preview";
        for (const RewardSettings& reward : preview.rewards) {
            line += " " + reward.Id();
        }
        // Gives lines such as "preview a b c (3 products)": reward ids come from the settings, the
        // number from the products passed along, so a mismatch between the two lists shows up.
        log.push_back(line + " (" + std::to_string(preview.products.size()) + " products)");
        pending.push_back(std::move(closed));
        return true;
    }

    bool ShowExchangeScreen(const std::string& storeId, int value,
                            const GameEventResourceExchangeSettings& rule) override {
        // Nothing is parked here, as this screen gets no callback. std::to_string prints six
        // decimals, hence "0.500000" in the expected text for a rate of 0.5.
        log.push_back("exchange " + storeId + " " + std::to_string(value) + " at "
                      + std::to_string(rule._rate));
        return true;
    }

    // Closes the screen opened first.
    void CloseNext() {
        ASSERT_FALSE(pending.empty());
        // The callback is moved out and its entry erased before it runs, because it may open
        // another screen, and a push into `pending` during the call could move the element being
        // executed.
        std::function<void()> close = std::move(pending.front());
        pending.erase(pending.begin());
        close();
    }

    std::vector<std::string> log;
    std::vector<std::function<void()>> pending;
};

// "dresses" takes two resources, with the store's main one listed second; "free" has a negative
// price; "empty" has no rewards; the two bags differ in `_contentCharacter`. "fair" can exchange
// only Wood into Money, and "offer_store" has no exchange rule at all.
constexpr const char* kStoreJson = R"({"_storeDescriptors": [
    {"_id": "fair", "_visualBundleId": "fair_look", "_mainStoreResource": "Money",
     "_notifyResourceCount": 500, "_notEnoughBehaviour": "NotEnoughScreen",
     "_exchangeSettings": {"_exchangeSettings": [{"_to": "Money", "_from": "Wood", "_rate": 0.5}]},
     "_productsSettings": [
        {"_id": "gold", "_count": 3, "_prices": [{"_type": "Money", "_amount": 100}],
         "_rewards": [{"_rewardType": "Gold", "_resourceType": "Gold", "_amount": 5}]},
        {"_id": "dresses", "_count": 2, "_prices": [{"_type": "Wood", "_amount": 5},
                                                   {"_type": "Money", "_amount": 40}],
         "_rewards": [{"_rewardType": "Outfit", "_id": "a"}, {"_rewardType": "Outfit", "_id": "b"},
                      {"_rewardType": "Outfit", "_id": "c"}]},
        {"_id": "mixed", "_prices": [{"_type": "Money", "_amount": 10}],
         "_rewards": [{"_rewardType": "Outfit", "_id": "dress"}, {"_rewardType": "Bag", "_id": "sack"}]},
        {"_id": "empty", "_prices": [{"_type": "Money", "_amount": 10}]},
        {"_id": "free", "_prices": [{"_type": "Money", "_amount": -50}]},
        {"_id": "princess_bag", "_contentCharacter": 2, "_prices": [{"_type": "Money", "_amount": 1}],
         "_rewards": [{"_rewardType": "Bag", "_id": "satchel"}]},
        {"_id": "hero_bag", "_contentCharacter": 1, "_prices": [{"_type": "Money", "_amount": 1}],
         "_rewards": [{"_rewardType": "Bag", "_id": "sack"}]}]},
    {"_id": "offer_store", "_mainStoreResource": "Money", "_notEnoughBehaviour": "BigOffer",
     "_productsSettings": [{"_id": "dear", "_prices": [{"_type": "Money", "_amount": 900}]}]}]})";

// Each test gets its own service, save and settings. The order of the set-up matters: the save is
// created and installed before its areas are fetched, and the settings are filled before Init,
// since the service keeps a pointer to them.
class FacadeStoreServiceTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    FacadeStoreServiceTest() {
        QuillKitInternal::Testing::StartQuillKit();
        Testing::InstallSettings("{}");
        GameSaveServices::SetCurrent(_time);
        _provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(_provider);
        EXPECT_TRUE(Runtime::PopulateFromJsonText(kStoreJson, Runtime::RecordRef(_settings)));
        FacadeStoreScreens::SetCurrent(_screens);
        _service =
            Engine::SceneObject::Create("FacadeStoreService")->AddComponent<FacadeStoreService>();
        _service->Init(CurrentSaveArea<TimersAndOffersArea>(),
                       CurrentSaveArea<ResourceStorageArea>(), _settings, _random);
        // The event goes into the same log as the callbacks of Buy, which lets a test check that
        // the event comes first.
        _subscription = _service->EventProductPurchased.Subscribe(
            [this](const std::string& id) { _log.push_back("purchased " + id); });
        // Past the save's interval since the start, so that the first save is written at once.
        StepFrame(2);
    }

    ~FacadeStoreServiceTest() override {
        // The service is stopped first, while the screens, the save services and the settings it
        // was started with still exist; the fixture's members are destroyed only after this body.
        _service->Deinit();
        FacadeStoreScreens::SetCurrent(nullptr);
        GameSaveServices::SetCurrent(nullptr);
    }

    static ResourceStorageArea& Resources() { return *CurrentSaveArea<ResourceStorageArea>(); }

    static int Held(ResourceType type) {
        return Resources().GetResource(FacadeStoreService::kPlayerStorage, type);
    }

    static void Hold(ResourceType type, int amount) {
        Resources().SetResourceAmount(FacadeStoreService::kPlayerStorage, type, amount, "test");
    }

    // Returns a reference into `_settings`, so it stays usable for the whole test. An id that is
    // not listed throws, so a misspelt product fails the test instead of looking like a refusal.
    const StoreProduct& Product(const std::string& store, const std::string& id) const {
        for (const StoreProduct& product :
             _settings.GetStoreDescriptor(store)->ProductsSettings()) {
            if (product.Id() == id) {
                return product;
            }
        }
        throw std::runtime_error("no product " + id);
    }

    // The outcome is logged as "bought 0" or "refused N", where N is the NotEnoughBehaviour as a
    // number. Nothing is logged until the callback runs, so an empty log after Buy means that the
    // purchase is still in its reveal.
    void Buy(const std::string& store, const StoreProduct& product,
             std::vector<std::shared_ptr<IProduct>> rewards = {},
             std::shared_ptr<IProduct> chest = nullptr) {
        _service->TryPurchaseProduct(store, product, std::move(rewards), nullptr, std::move(chest),
                                     "facade_store_screen",
                                     [this](bool bought, NotEnoughBehaviour behaviour) {
                                         _log.push_back(std::string(bought ? "bought" : "refused")
                                                        + " " + std::to_string(int(behaviour)));
                                     });
    }

    // The service makes a missing record on demand, so this also works for a product that was
    // never bought, whose count then reads 0.
    StoreProductPurchaseData& Record(const std::string& store, const std::string& id) {
        return *_service->GetProductData(store, id);
    }

    std::shared_ptr<Testing::RecordingServices> _time =
        std::make_shared<Testing::RecordingServices>();
    std::shared_ptr<Testing::RecordingProvider> _provider =
        std::make_shared<Testing::RecordingProvider>();
    FacadeStoreSettings _settings;
    std::shared_ptr<RecordedScreens> _screens = std::make_shared<RecordedScreens>();
    std::shared_ptr<ScriptedRandom> _random = std::make_shared<ScriptedRandom>();
    Engine::Ref<FacadeStoreService> _service;
    std::vector<std::string> _log;
    // Declared last and therefore destroyed first, before `_log`, which its handler writes to.
    Runtime::ScopedSubscription _subscription;
};

// Buys the same product once per character of `draws` and spells out what each purchase gave. In
// the first case, "--+-" gives "CCCM": two chests from the offset, a third from the draw, then the
// main item on the first draw that fails beyond the offset.
TEST_F(FacadeStoreServiceTest, AChestProductYieldsItsChestByTheShareOfItsLimitAndTheDraw) {
    // 'C' the chest, 'M' the main item; draws: '+' a chest drawn, '-' none, ' ' no draw made.
    struct Case {
        int count;
        float offset;
        std::string draws;
        std::string expected;
    };

    const std::vector<Case> cases = {
        // Purchases 1 and 2 lie below 40% of 5 whatever the draw; then the draw decides.
        {5, 0.4f, "--+-", "CCCM"},
        // The fifth is the last the limit allows: the main item even on a drawn chest.
        {5, 0.4f, "--+++", "CCCCM"},
        // Once the main item came, only chests, and no draw is made.
        {9, 0.0f, "-    ", "MCCCC"},
        // A limit of 0 or 1 divides by 1: the first purchase is below any offset.
        {1, 0.3f, "-", "C"},
        {0, 0.0f, "+", "M"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " " + c.expected);
        const std::string json =
            R"({"_storeDescriptors": [{"_id": "chests", "_mainStoreResource": "Money",
                "_productsSettings": [{"_id": "box", "_chestId": "island_chest", "_count": )"
            + std::to_string(c.count) + R"(, "_chanceOffset": )" + std::to_string(c.offset)
            + R"(, "_dropChestChance": [{"_weight": 1, "_value": true}, {"_weight": 1, "_value": false}],
                "_prices": [{"_type": "Money", "_amount": 1}],
                "_rewards": [{"_rewardType": "Outfit", "_id": "crown"}]}]}]})";
        FacadeStoreSettings settings;
        ASSERT_TRUE(Runtime::PopulateFromJsonText(json, Runtime::RecordRef(settings)));
        // Init runs again to switch the service to this case's store. The save stays the same and
        // every case uses the ids "chests" and "box", so without clearing the records the previous
        // case's counts and main-item mark would carry over.
        _service->Init(CurrentSaveArea<TimersAndOffersArea>(),
                       CurrentSaveArea<ResourceStorageArea>(), settings, _random);
        _service->ClearStoreSaveData("chests");
        Hold(ResourceType::Money, 100);
        const StoreProduct& box = settings.GetStoreDescriptor("chests")->ProductsSettings()[0];
        std::string got;
        for (const char draw : c.draws) {
            if (draw != ' ') {
                // Queued just before the purchase that should use it. A space queues nothing,
                // because a pick left unused would be taken by a later draw and shift the rest of
                // the script.
                _random->picks.push_back(draw == '+' ? 0 : 1);
            }
            _random->draws = 0;
            auto chest = std::make_shared<CountedProduct>("chest:island_chest");
            auto crown = std::make_shared<CountedProduct>("outfit:crown");
            _screens->log.clear();
            Buy("chests", box, {crown}, chest);
            // One draw is expected even where its result cannot matter, as in purchases 1 and 2 of
            // the first case; only after the main item has been given is there none.
            EXPECT_EQ(_random->draws, draw == ' ' ? 0 : 1);
            // Read before any screen is closed, so this also shows that the reward is granted
            // ahead of the reveal. The next check makes sure that exactly one of the two products
            // was given, once.
            got += chest->gives.empty() ? 'M' : 'C';
            EXPECT_EQ(chest->gives.size() + crown->gives.size(), 1U);
            // Finishes the reveal before the next purchase. It loops rather than closing a single
            // screen, since a callback may open a further one.
            while (!_screens->pending.empty()) {
                _screens->CloseNext();
            }
        }
        EXPECT_EQ(got, c.expected);
    }
}

TEST_F(FacadeStoreServiceTest, APurchaseIsPaidGrantedAndSavedBeforeItsRevealWhichThenCompletesIt) {
    Hold(ResourceType::Money, 100);
    Hold(ResourceType::Wood, 5);
    std::vector<std::shared_ptr<CountedProduct>> dresses = {
        std::make_shared<CountedProduct>("outfit:a"), std::make_shared<CountedProduct>("outfit:b"),
        std::make_shared<CountedProduct>("outfit:c")};
    Buy("fair", Product("fair", "dresses"), {dresses.begin(), dresses.end()});

    // Paid, counted, given and saved at the decision; one preview for the three outfits.
    EXPECT_EQ(Held(ResourceType::Money), 60);
    // Both prices are taken in full: 100 - 40 leaves 60 Money and 5 - 5 leaves no Wood.
    EXPECT_EQ(Held(ResourceType::Wood), 0);
    EXPECT_EQ(Record("fair", "dresses").PurchasesCount, 1);
    EXPECT_THAT(dresses[2]->gives, ElementsAre("facade_store_screen"));
    EXPECT_EQ(_provider->saves, 1);
    EXPECT_THAT(_screens->log, ElementsAre("preview a b c (3 products)"));
    EXPECT_TRUE(_log.empty());
    // Looks at the save's document rather than the live record, to show that the count reaches the
    // stored form. Integers are held there as text under "$numberInt", hence the quoted "1".
    const auto document = Testing::DocumentOf(*CurrentSave());
    EXPECT_EQ(document["_facadeStoreSaveData"]["_storeToStoreContainer"]["fair"]
                      ["_productPurchaseDatas"]["dresses"]["PurchasesCount"]["$numberInt"],
              "1");

    // Only now do the event and the callback run, in that order, and the save count stays at 1
    // because completing the purchase writes nothing more.
    _screens->CloseNext();
    EXPECT_THAT(_log, ElementsAre("purchased dresses", "bought 0"));
    EXPECT_EQ(_provider->saves, 1);
    const auto reports = QuillKitInternal::Testing::TrackedEvents("facade_store_buy");
    ASSERT_EQ(reports.size(), 1U);
    // The price reported is the 40 Money, although Wood is the product's first price: the report
    // follows the store's main resource, whose remaining 60 it also carries. Both sides are
    // parsed, so key order and spacing do not matter.
    EXPECT_EQ(nlohmann::json::parse(reports[0].extra1),
              nlohmann::json::parse(R"({"store_currency_amount": 60, "limit": 2, "id": "dresses",
                  "price": 40, "success": 1, "rewards": ["outfit:a", "outfit:b", "outfit:c"],
                  "purchase_count": 1})"));

    // An outfit and a backpack: a screen each, in reward order.
    _screens->log.clear();
    Buy("fair", Product("fair", "mixed"),
        {std::make_shared<CountedProduct>("outfit:dress"),
         std::make_shared<CountedProduct>("bag:sack")});
    _screens->CloseNext();
    _screens->CloseNext();
    EXPECT_THAT(_screens->log,
                ElementsAre("preview dress (1 products)", "preview sack (1 products)"));

    // No rewards: complete at once.
    _log.clear();
    Buy("fair", Product("fair", "empty"));
    // No CloseNext is needed: without a reveal, the event and the callback have already run when
    // Buy returns.
    EXPECT_THAT(_log, ElementsAre("purchased empty", "bought 0"));
    EXPECT_EQ(Record("fair", "empty").PurchasesCount, 1);
    // The 60 left by the dresses, less 10 for "mixed" and 10 for "empty".
    EXPECT_EQ(Held(ResourceType::Money), 40);
}

TEST_F(FacadeStoreServiceTest, APurchaseThatCannotBeMadeTakesNothing) {
    Hold(ResourceType::Money, 50);
    // Too little: the exchange opens for the first price's whole amount.
    Buy("fair", Product("fair", "gold"));
    // The host's big offer: nothing opens.
    Buy("offer_store", Product("offer_store", "dear"));
    // A product the store does not list, and one sold out.
    Buy("offer_store", Product("fair", "empty"));
    Buy("fair", Product("fair", "empty"));
    Buy("fair", Product("fair", "empty"));
    // In order: 50 Money against 100 gives the store's exchange behaviour (2), against 900 the big
    // offer (1). An unlisted product gives 0 although its price of 10 is covered, and so does the
    // second "empty", sold out after one purchase.
    EXPECT_THAT(_log, ElementsAre("refused 2", "refused 1", "refused 0", "purchased empty",
                                  "bought 0", "refused 0"));
    EXPECT_THAT(_screens->log, ElementsAre("exchange fair 100 at 0.500000"));
    // Of the five attempts only the one that succeeded cost anything, 50 - 10 = 40; the single
    // save and the single report below belong to it as well.
    EXPECT_EQ(Held(ResourceType::Money), 40);
    EXPECT_EQ(Record("fair", "gold").PurchasesCount, 0);
    EXPECT_EQ(_provider->saves, 1);
    EXPECT_TRUE(QuillKitInternal::Testing::TrackedEvents("facade_store_buy").size() == 1);

    // A price below zero costs nothing and adds nothing.
    Buy("fair", Product("fair", "free"));
    EXPECT_EQ(Held(ResourceType::Money), 40);
    EXPECT_EQ(Record("fair", "free").PurchasesCount, 1);

    // An exchange rule that cannot convert leaves the screen closed.
    EXPECT_FALSE(_service->ProcessNotEnoughResources("fair", ResourceType::Gold, 10));
    EXPECT_FALSE(_service->ProcessNotEnoughResources("fair", ResourceType::Money, 0));
}

TEST_F(FacadeStoreServiceTest, ABackpackIsPutOnOnlyForTheHero) {
    Hold(ResourceType::Money, 10);
    const auto backpacks = CurrentSaveArea<PetsAndBackpacksArea>();
    const std::string first = backpacks->GetActivePlayerBackpack();
    Buy("fair", Product("fair", "princess_bag"),
        {std::make_shared<BackpackProduct>("satchel", 2, nullptr)});
    // The purchase succeeds, yet the backpack from before stays on, as this product's content
    // character is 2 and not 1.
    EXPECT_EQ(backpacks->GetActivePlayerBackpack(), first);
    Buy("fair", Product("fair", "hero_bag"),
        {std::make_shared<BackpackProduct>("sack", 2, nullptr)});
    // No screen has been closed in this test, so the backpack is put on with the grant and does
    // not wait for the reveal to end.
    EXPECT_EQ(backpacks->GetActivePlayerBackpack(), "sack");
    const auto changes = QuillKitInternal::Testing::TrackedEvents("backpack_was_changed");
    // A single event for two bought backpacks: the one that was not put on reports no change. The
    // event carries the old id first, then the new one.
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(changes[0].extra1, first);
    EXPECT_EQ(changes[0].extra2, "sack");
}

TEST_F(FacadeStoreServiceTest, AnyProductIsPayableCountsSoldOutAndPricelessProducts) {
    EXPECT_FALSE(_service->CanBuyAnyProduct("offer_store"));
    EXPECT_TRUE(_service->CanBuyAnyProduct("fair"));  // the free product's price is nothing
    EXPECT_FALSE(_service->CanBuyAnyProduct("nowhere"));
    // "dear" exists, but in the other store; the lookup is by store and product together.
    EXPECT_EQ(_service->GetActiveProductData("fair", "dear"), nullptr);
    EXPECT_NE(_service->GetActiveProductData("fair", "gold"), nullptr);
}

}  // namespace
}  // namespace Game
