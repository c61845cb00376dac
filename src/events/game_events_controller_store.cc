// The live events' store on the controller: its products paid in the event's resources and
// bought up to their count, the chest-or-main-reward decision of chest-behaving products, the
// bundles obtained elsewhere and granted here, the not-enough flow and the purchase reports.
// A purchase is paid only once its reward screens are done; until then nothing is taken,
// counted or given.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "events/game_event_reward_screens.h"
#include "events/game_event_screens.h"
#include "events/game_event_store_preview_parameters.h"
#include "events/game_events_controller.h"
#include "game/clock/time_manager.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/saturating_math.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/game_events_data.h"
#include "save/resource_storage_area.h"
#include "settings/game_event_settings.h"
#include "settings/game_events_settings.h"
#include "settings/random_by_weight.h"
#include "store/purchases/offers_purchases.h"
#include "store/rewards/product.h"

namespace Game {
namespace {

// Every resource change and every reward of a store purchase: not a drop of the day.
const std::string kStorePlacement = "event_store_screen";
// Prices are tested against and removed from this one storage. The cover check, the search for the
// missing amount and the removal have to name the same one, or a purchase could pass on amounts it
// does not take.
const std::string kStoreStorage = "PlayerStorage";

// Filters what OpenProductPurchaseScreen puts on the screen when its caller asks to ignore
// resources. It does not touch what is given: a reward left out here is still handed over from the
// product rewards on completion.
bool IsPreviewedRewardType(RewardType type) {
    return type == RewardType::Item || type == RewardType::Pet || type == RewardType::Bag
           || type == RewardType::Outfit || type == RewardType::BuildingSkin;
}

// A hostile saved count below zero counts as no purchase.
int StorePurchasesMade(const GameEventProductData& data) {
    // Without the clamp a saved -3 on a product of 5 would leave 8 to buy; with it 5 are left. The
    // reads of a product's count in this file go through here.
    return std::max(0, data.PurchasesCount);
}

// Writes each price as type and amount for the chest-opening report, for example "EasterEgg:1".
// The settings' order is kept.
std::vector<std::string> StorePriceSlots(const GameEventProduct& product) {
    std::vector<std::string> slots;
    for (const ResourcePrice& price : product.Prices()) {
        slots.push_back(Runtime::EnumName(price.Type()) + ":" + std::to_string(price.Amount()));
    }
    return slots;
}

// A resource reward is written by its amount, such as "Gold:3"; other rewards have no meaningful
// amount here and are written by type and id.
std::vector<std::string> StoreRewardSlots(const std::vector<RewardSettings>& rewards) {
    std::vector<std::string> slots;
    for (const RewardSettings& reward : rewards) {
        slots.push_back(reward.RewardType() == RewardType::Resource
                            ? Runtime::EnumName(reward.ResourceType()) + ":"
                                  + std::to_string(reward.Amount())
                            : Runtime::EnumName(reward.RewardType()) + ":" + reward.Id());
    }
    return slots;
}

}  // namespace

// The pointers lead into the active settings and own nothing. They must not be kept across a
// settings replacement; TryPurchaseProduct copies the product for that reason. Without a running
// event the list is empty.
std::vector<const GameEventProduct*> GameEventsController::GetActiveEventProducts() const {
    std::vector<const GameEventProduct*> products;
    if (const GameEventSettings* settings = GetActiveGameEventSettings()) {
        for (const GameEventProduct& product : settings->EventProducts()) {
            if (product.IsEnabled()) {
                products.push_back(&product);
            }
        }
    }
    return products;
}

// Finds where the running event's record counts this product. Null means no running event or an id
// its settings do not list, so callers test the result. The pointer leads into the save's record
// without owning it: fetch it again after a wait instead of keeping it.
GameEventProductData*
GameEventsController::GetActiveEventProductData(const std::string& productId) const {
    const GameEventSettings* settings = GetActiveGameEventSettings();
    const std::shared_ptr<GameEvent> record = GetActiveGameEvent();
    if (settings == nullptr || record == nullptr) {
        return nullptr;
    }
    const auto& products = settings->EventProducts();
    const auto product = std::ranges::find(products, productId, &GameEventProduct::Id);
    if (product == products.end()) {
        return nullptr;
    }
    // A product sold once and one sold several times are counted in different places of the
    // record. Reading the other place would miss the purchases made, so readers and writers both
    // come through this method.
    return product->Count() == 1 ? &record->GetEventProductData(productId)
                                 : &record->GetEventDynamicProductData(productId);
}

// Asks about the whole price list at once, so a product priced in two resources is covered when
// both are held. It says nothing about which one is missing; TryPurchaseProduct works that out
// itself.
bool GameEventsController::IsEnoughResourcesForPurchaseProduct(
    const GameEventProduct& product) const {
    return ResourcePrice::CanBeCovered(std::span<const ResourcePrice>(product.Prices()),
                                       kStoreStorage);
}

bool GameEventsController::HasMoreProducts(const GameEventProduct& product) const {
    if (!IsEventActive()) {
        return false;
    }
    const GameEventProductData* data = GetActiveEventProductData(product.Id());
    // Missing data counts as no purchase. With a count of 3 and one purchase made, 3 - 1 = 2 is
    // above zero and the product can still be bought; at three purchases it reaches zero and is
    // sold out.
    const int made = data != nullptr ? StorePurchasesMade(*data) : 0;
    return Runtime::SafeMinus(product.Count(), made) > 0;
}

// Disabled products are not asked, as the list leaves them out. A store with no enabled product
// counts as bought up, because none_of is true for an empty list.
bool GameEventsController::IsAllPurchasedInEventStore() const {
    if (!IsEventActive() || ActiveEventId().empty()) {
        return false;
    }
    return std::ranges::none_of(GetActiveEventProducts(), [this](const GameEventProduct* product) {
        return HasMoreProducts(*product);
    });
}

bool GameEventsController::IsTotalyPurchased() const {
    return IsEventActive() && !ActiveEventId().empty() && IsAllPassRewardsTaken()
           && IsAllPurchasedInEventStore();
}

// True means that the purchase has started, not that it is paid: payment, counting and rewards
// happen in CompleteProductPurchase when the screens report back. False means that it was refused,
// after the not-enough flow if a price was missing.
bool GameEventsController::TryPurchaseProduct(
    const GameEventProduct& product, const std::vector<std::shared_ptr<IProduct>>& productRewards,
    std::shared_ptr<IProduct> tierChestProduct) {
    // One purchase at a time, and none past the product's count: a second tap before the
    // screens cover the store would otherwise pay in part and grant in full.
    if (_storePurchasePending || !HasMoreProducts(product)) {
        return false;
    }
    if (IsEnoughResourcesForPurchaseProduct(product)) {
        // Set before the screens are asked for, because the completion can run inside that call
        // when there is nothing to show. Set afterwards, the flag would stay on with no purchase
        // left to clear it, and the store would refuse further purchases.
        _storePurchasePending = true;
        // The settings may be replaced while the screens show: the completion keeps a copy.
        OpenProductPurchaseScreen(
            product, productRewards, std::move(tierChestProduct),
            [weak = weak_from_this(), product, productRewards](bool isLoot) {
                // The weak reference keeps a waiting screen from holding the controller alive. If
                // the controller is gone or disposed when the screen closes, the purchase is
                // dropped with nothing taken.
                if (const auto self = weak.lock(); self != nullptr && !self->_disposed) {
                    self->_storePurchasePending = false;
                    self->CompleteProductPurchase(product, productRewards, isLoot);
                }
            },
            false, true);
        return true;
    }
    const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    // Looks for the first price that is short and stops there, so one refusal opens one exchange
    // and sends one report. With neither wood nor stone held against a price of 5 and 5, only the
    // wood is asked for.
    for (const ResourcePrice& price : product.Prices()) {
        if (price.Type() == ResourceType::None) {
            continue;
        }
        const int held = save->GetResource(kStoreStorage, price.Type());
        if (held < price.Amount()) {
            // Passes on the missing part, not the price: 2 held of 5 asks for 3.
            ProcessNotEnoughResources(price.Type(), Runtime::SafeMinus(price.Amount(), held));
            TrackPurchase(false, product);
            break;
        }
    }
    return false;
}

// Second half of TryPurchaseProduct, run when the screens are done. It takes the price, raises the
// count, gives the rewards, and only then signals, reports and saves, so that handlers and the
// saved state see the finished purchase.
void GameEventsController::CompleteProductPurchase(
    const GameEventProduct& product, const std::vector<std::shared_ptr<IProduct>>& productRewards,
    bool isLoot) {
    // Looked up again by id, because the event may have ended or its record may have changed while
    // the screens showed.
    GameEventProductData* data = GetActiveEventProductData(product.Id());
    if (data == nullptr) {
        Runtime::Console::LogError("Live event store: the purchase of '" + product.Id()
                                   + "' completed without its running event.");
        return;
    }
    // The screens took their time: what was covered then may not be now. The chest is given
    // already, so the purchase still completes; the storage removes what is left.
    if (!IsEnoughResourcesForPurchaseProduct(product)) {
        Runtime::Console::LogError("Live event store: the price of '" + product.Id()
                                   + "' is no longer covered as its purchase completes.");
    }
    const std::shared_ptr<ResourceStorageArea> save = CurrentSaveArea<ResourceStorageArea>();
    for (const ResourcePrice& price : product.Prices()) {
        save->RemoveResource(kStoreStorage, price.Type(), price.Amount(), kStorePlacement);
    }
    // The clamp comes before the addition, so a saved -4 becomes 1 and not -3; the addition stops
    // at the largest int.
    data->PurchasesCount = Runtime::SafePlus(StorePurchasesMade(*data), 1);
    // isLoot is false after a chest, whose content was given as its screen went on. For a
    // chest-behaving product the main reward must also have been revealed, which
    // OpenProductPurchaseScreen records before it shows it.
    if ((!product.IsChestBehavior() || data->IsMainPurchased) && isLoot) {
        const auto character = static_cast<WardrobeCharacterType>(product.ContentCharacter());
        for (const std::shared_ptr<IProduct>& reward : productRewards) {
            reward->Give(nullptr, kStorePlacement, false);
            TryEquipProduct(character, reward);
        }
    }
    EventProductPurchased.Raise(*this, product.Id());
    TrackPurchase(true, product);
    // Comes after the count is raised, since buying the last unit can be what completes the event
    // early.
    TryForceCompleteEvent();
    SaveCurrentSafely();
}

// Chooses between the product's own rewards and a chest, and shows the choice. The callback's bool
// tells the caller what is left to give: true for the product's rewards, false when the chest was
// already given here. It may run inside this call.
void GameEventsController::OpenProductPurchaseScreen(
    const IGameEventProduct& product, const std::vector<std::shared_ptr<IProduct>>& productRewards,
    std::shared_ptr<IProduct> tierChestProduct, std::function<void(bool)> callback,
    bool isIgnoreResources, bool shouldCharacterWithPet) {
    // A product of another kind gives null here, and so does one without chest behaviour or
    // without a running event. They take the plain path below, which touches no saved data.
    const auto* storeProduct = dynamic_cast<const GameEventProduct*>(&product);
    GameEventProductData* data = storeProduct != nullptr && storeProduct->IsChestBehavior()
                                     ? GetActiveEventProductData(storeProduct->Id())
                                     : nullptr;
    if (data == nullptr) {
        CollectProductRewards(productRewards);
        std::vector<RewardSettings> shown;
        for (const RewardSettings& reward : product.Rewards()) {
            if (!isIgnoreResources || IsPreviewedRewardType(reward.RewardType())) {
                shown.push_back(reward);
            }
        }
        if (shown.empty()) {
            // Nothing to show is not a refusal: the callback runs at once with true, so the
            // purchase completes and its rewards are given.
            callback(true);
            return;
        }
        ShowProductLoot(product, std::move(shown), std::move(callback), shouldCharacterWithPet);
        return;
    }
    const bool mainDone = data->IsMainPurchased;
    // Read before a screen opens, since without screens the purchase may complete inside the call
    // and raise the count. The report needs the state before this purchase: the first of five is
    // sent with 5 left and 0 bought.
    const int made = StorePurchasesMade(*data);
    const int count = storeProduct->Count();
    // Once the main reward is out the draw is skipped, so no random number is used up for a
    // decided result.
    const bool drawn = !mainDone && storeProduct->IsChestDrop(Helpers::SharedRandom());
    const bool chest =
        RevealsStoreChest(mainDone, made, count, storeProduct->ChanceOffset(), drawn);
    const std::vector<std::string> prices = StorePriceSlots(*storeProduct);
    const int left = Runtime::SafeMinus(count, made);
    if (!chest) {
        // Marked as the reward is revealed, not at payment. CompleteProductPurchase reads this
        // flag to let the rewards through, so it must be set before the screen can call back.
        data->IsMainPurchased = true;
        CollectProductRewards(productRewards);
        ShowProductLoot(product, product.Rewards(), std::move(callback), shouldCharacterWithPet);
        AnalyticsHelper::TrackGameEventShopChestOpen(ActiveEventId(), left, storeProduct->Id(),
                                                     storeProduct->ChestId(), prices, made,
                                                     StoreRewardSlots(product.Rewards()), true);
        return;
    }
    std::vector<std::string> chestSlots;
    if (tierChestProduct != nullptr) {
        chestSlots.push_back(tierChestProduct->AnalyticsRepresentation());
    }
    AnalyticsHelper::TrackGameEventShopChestOpen(ActiveEventId(), left, storeProduct->Id(),
                                                 storeProduct->ChestId(), prices, made, chestSlots,
                                                 false);
    // Holds its own copies of the chest and the callback, as it may run long after this method has
    // returned. The chest is given before the callback, so the purchase completes with its content
    // already in place.
    auto continued = [tierChestProduct, callback] {
        if (tierChestProduct != nullptr) {
            tierChestProduct->Give(nullptr, kStorePlacement, false);
        }
        callback(false);
    };
    // False means that no chest screen took over and nobody will call back, so the step after it
    // runs at once. Without this the purchase would stay pending.
    if (!GameEventRewardScreens::Current().ShowChestLoot(
            {tierChestProduct, storeProduct->ChestId(), kStorePlacement, "your_reward_key"},
            continued)) {
        continued();
    }
}

// Shows the bundle's rewards in a single preview and reports true when it closes. If no preview
// can be shown the callback runs at once, so a bundle already obtained is still granted.
void GameEventsController::OpenBundlePurchaseScreen(
    const GameEventBundleSettings& bundleSettings,
    const std::vector<std::shared_ptr<IProduct>>& productRewards,
    std::function<void(bool)> callback) {
    CollectProductRewards(productRewards);
    GameEventStorePreviewParameters parameters =
        GetProductPreviewParameters(bundleSettings._rewards, "", true);
    // The downloaded view content's logo comes with the event screens.
    parameters.IsRewardsEnabled = true;
    parameters.ProductRewards = _productRewards;
    auto closed = [callback] {
        callback(true);
    };
    if (!GameEventRewardScreens::Current().ShowStorePreview(parameters, closed)) {
        closed();
    }
}

// No price is taken and no limit is tested here; IsActiveEventBundleAvailable answers whether the
// bundle may still be offered. The settings and rewards are copied into the callback, which may
// run after the caller's own are gone.
void GameEventsController::TryPurchaseBundle(
    const GameEventBundleSettings& bundleSettings,
    const std::vector<std::shared_ptr<IProduct>>& productRewards) {
    OpenBundlePurchaseScreen(
        bundleSettings, productRewards,
        [weak = weak_from_this(), bundleSettings, productRewards](bool) {
            const auto self = weak.lock();
            if (self == nullptr || self->_disposed) {
                return;
            }
            // One-time bundles are counted for the whole event, the others in the data that the
            // daily reset clears. IsActiveEventBundleAvailable makes the same choice, and the two
            // must stay in step.
            GameEventBundleData* data =
                bundleSettings._oneTime ? self->GetActiveEventBundleData(bundleSettings._id)
                                        : self->GetActiveEventDynamicBundleData(bundleSettings._id);
            // With no running event there is nowhere to count, but the rewards below are still
            // given, since the bundle was already obtained.
            if (data != nullptr) {
                data->PurchasesCount = Runtime::SafePlus(std::max(0, data->PurchasesCount), 1);
            }
            for (const std::shared_ptr<IProduct>& reward : productRewards) {
                reward->Give(nullptr, kStorePlacement, false);
            }
            // A bundle sold as a store product goes into the purchases journal, whose upload
            // lets the server's offers see it.
            if (!bundleSettings._iap.empty()) {
                OffersPurchases::AddPurchase(bundleSettings._iap, productRewards);
            }
            self->EventBundlePurchased.Raise(*self, bundleSettings._id);
            self->TryForceCompleteEvent();
            SaveCurrentSafely();
        });
}

// The amount is the missing part, not the full price. Without a running event nothing is shown or
// raised.
void GameEventsController::ProcessNotEnoughResources(ResourceType resourceType, int amount) {
    const GameEventSettings* settings = GetActiveGameEventSettings();
    if (!IsEventActive() || settings == nullptr) {
        return;
    }
    // The exchange screen stands in for the offers section, which comes with the downloaded
    // view content of the event screens; without the resource's exchange the offers' signal.
    const GameEventResourceExchangeSettings* exchange =
        settings->EventExchangeSettings().ExchangeSettingsByType(resourceType);
    if (exchange == nullptr) {
        Runtime::Console::LogError("Live event " + ActiveEventId() + ": no exchange settings for "
                                   + Runtime::EnumName(resourceType) + ".");
        NotEnoughResource.Raise(*this, resourceType);
        return;
    }
    OpenEventConvertResourceScreen(amount, *exchange);
}

void GameEventsController::OpenEventConvertResourceScreen(
    int value, const GameEventResourceExchangeSettings& exchangeSettings) {
    (void)GameEventRewardScreens::Current().ShowExchangeScreen(value, exchangeSettings);
}

// Reports the price paid in the event's primary resources, and 0 when the product has none: a
// product costing 2 stone in an egg event is sent with price 0. Sent for refusals too, with
// success false.
void GameEventsController::TrackPurchase(bool success, const GameEventProduct& product) const {
    const std::vector<ResourceType> primary = GetActiveEventAllPrimaryResources();
    int price = 0;
    for (const ResourcePrice& entry : product.Prices()) {
        if (std::ranges::find(primary, entry.Type()) != primary.end()) {
            price = entry.Amount();
        }
    }
    AnalyticsHelper::TrackGameEventShopBuy(
        TimeManager::UTCNow(), ActiveEventId(), GetTimeToEventEndInMinutes(),
        GetActiveEventPrimaryResourcesAmount(), IsEventScreenAutoOpen(), product.Count(),
        product.Id(), price, success);
}

bool GameEventsController::IsEventScreenAutoOpen() const {
    const GameEventSettings* settings = GetActiveGameEventSettings();
    return settings != nullptr && GameEventScreens::Current().IsMainScreenOpenedByGame();
}

const std::vector<GameEventBundleSettings>& GameEventsController::GetActiveEventBundles() const {
    // The method returns a reference, so the answer without an event needs a list that outlives
    // the call.
    static const std::vector<GameEventBundleSettings> kNone;
    const GameEventSettings* settings = GetActiveGameEventSettings();
    return settings != nullptr ? settings->Bundles() : kNone;
}

// A one-time bundle is gone after one grant, whatever its configured count. Otherwise a negative
// count means no limit, and a count of 3 allows three grants until the daily reset. A count of 0
// is never available.
bool GameEventsController::IsActiveEventBundleAvailable(const std::string& bundleId) const {
    const auto& bundles = GetActiveEventBundles();
    const auto bundle = std::ranges::find(bundles, bundleId, &GameEventBundleSettings::_id);
    if (bundle == bundles.end()) {
        return false;
    }
    if (bundle->_oneTime) {
        const GameEventBundleData* data = GetActiveEventBundleData(bundleId);
        return data != nullptr && data->PurchasesCount <= 0;
    }
    if (bundle->_purchasesCount < 0) {
        return true;
    }
    const GameEventBundleData* data = GetActiveEventDynamicBundleData(bundleId);
    return data != nullptr && std::max(0, data->PurchasesCount) < bundle->_purchasesCount;
}

GameEventBundleData*
GameEventsController::GetActiveEventBundleData(const std::string& bundleId) const {
    const std::shared_ptr<GameEvent> record = GetActiveGameEvent();
    return record != nullptr ? &record->GetEventBundleData(bundleId) : nullptr;
}

GameEventBundleData*
GameEventsController::GetActiveEventDynamicBundleData(const std::string& bundleId) const {
    const std::shared_ptr<GameEvent> record = GetActiveGameEvent();
    return record != nullptr ? &record->GetEventDynamicBundleData(bundleId) : nullptr;
}

// Searches the configured events, running or not, and answers the first one that links the offer.
// An empty id, or one that no event links, gives an empty string.
std::string GameEventsController::GetGameEventIdLinkedWithOffer(const std::string& offerId) const {
    if (offerId.empty()) {
        return {};
    }
    for (const GameEventSettings* settings : GetEvents()) {
        if (std::ranges::find(settings->LinkedIapOffers(), offerId)
            != settings->LinkedIapOffers().end()) {
            return settings->Id();
        }
    }
    return {};
}

}  // namespace Game
