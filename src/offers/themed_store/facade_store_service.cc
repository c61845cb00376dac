/*
 * Sells the themed stores' products: it checks a purchase, takes the price, gives the goods, and
 * only then shows them. TryPurchaseProduct settles everything in the save before the first screen
 * opens. The screens that follow are presentation, chained by continuations that end in Complete,
 * which notifies listeners and the caller. A hook that opens nothing makes the chain go on at
 * once. Init must supply the save areas and settings first; after Deinit, store lookups find
 * nothing and purchases are refused. The same affordability test also feeds the tab badges through
 * the notification controller.
 */
#include "offers/themed_store/facade_store_service.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/game/adressable_settings.h"
#include "events/game_events_controller.h"
#include "offers/themed_store/facade_store_notification.h"
#include "offers/themed_store/facade_store_screens.h"
#include "offers/themed_store/facade_store_view_settings.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/runtime/console.h"
#include "platform/runtime/saturating_math.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/facade_store_save_data.h"
#include "save/resource_storage_area.h"
#include "save/timers_and_offers_area.h"
#include "settings/random_by_weight.h"
#include "settings/random_source.h"
#include "settings/resource_exchanger_settings.h"
#include "settings/wardrobe_character_type.h"
#include "store/rewards/product.h"
#include "store/rewards/product_view.h"

namespace Game {

namespace {

// A hostile price below zero would add on removal: it costs nothing.
int FacadeStorePriceAmount(const ResourcePrice& price) {
    // A price of -5 becomes 0 in the check, the charge and the record alike, so the three agree.
    return std::max(price.Amount(), 0);
}

// True when the rewards are all resources, all outfits or all items, which can share one preview.
// Two resources qualify; a resource with an item does not, and neither do two chests. An empty
// list would also pass, but ShowProductLoot returns before asking.
bool IsFacadeStoreGroupPreview(const std::vector<RewardSettings>& rewards) {
    for (RewardType type : {RewardType::Resource, RewardType::Outfit, RewardType::Item}) {
        if (std::ranges::all_of(
                rewards, [type](const RewardSettings& r) { return r.RewardType() == type; })) {
            return true;
        }
    }
    return false;
}

}  // namespace

Runtime::Event<const FacadeStorePurchase&>& FacadeStorePurchases() {
    static Runtime::Event<const FacadeStorePurchase&> event;
    return event;
}

// What a purchase needs after TryPurchaseProduct has returned. The screen continuations share it,
// and it copies the product and strings because the caller's references may no longer be valid
// when the last screen closes.
struct FacadeStoreService::Purchase {
    std::string storeId;
    StoreProduct product;
    std::string placement;
    PurchaseCallback callback;
    std::shared_ptr<IProduct> chestProduct;
    FacadeStorePurchase record;
};

FacadeStoreService::FacadeStoreService()
    : _viewSettings(std::make_unique<AdressableSettings<FacadeStoreViewSettings>>()) {}

FacadeStoreService::~FacadeStoreService() = default;

// Searches the scene on each call, inactive objects included, and may come back empty, so callers
// test the result.
Engine::Ref<FacadeStoreService> FacadeStoreService::Instance() {
    return Engine::FindAnyObjectByType<FacadeStoreService>(Engine::FindObjectsInactive::Include);
}

void FacadeStoreService::Init(std::shared_ptr<TimersAndOffersArea> stores,
                              std::shared_ptr<ResourceStorageArea> resources,
                              const FacadeStoreSettings& settings,
                              std::shared_ptr<RandomSource> random) {
    _stores = std::move(stores);
    _resources = std::move(resources);
    // Only the address is kept, so the settings object must outlive the service's use of it, up to
    // Deinit.
    _settings = &settings;
    // May be null; the chest draw then falls back to the shared random source.
    _random = std::move(random);
}

void FacadeStoreService::Deinit() {
    EventProductPurchased.Clear();
    // The notification was built on the areas and settings below, so it is disposed of before they
    // are released.
    if (_notification) {
        _notification->Dispose();
        _notification.reset();
    }
    _settings = nullptr;
    _stores.reset();
    _resources.reset();
}

const StoreDescriptor* FacadeStoreService::GetStoreDescriptor(const std::string& storeId) const {
    return _settings == nullptr ? nullptr : _settings->GetStoreDescriptor(storeId);
}

Engine::Ref<FacadeStoreViewSettings>
FacadeStoreService::GetViewSettingsByStoreId(const std::string& storeId) const {
    const StoreDescriptor* descriptor = GetStoreDescriptor(storeId);
    return descriptor == nullptr ? Engine::Ref<FacadeStoreViewSettings>()
                                 : _viewSettings->Get(descriptor->VisualBundleId());
}

std::optional<GameEventScreenColorSchemeData>
FacadeStoreService::GetColorSheme(const std::string& storeId) const {
    const Engine::Ref<FacadeStoreViewSettings> look = GetViewSettingsByStoreId(storeId);
    return look ? std::optional(look->ViewSettings().colorSchemeDataData) : std::nullopt;
}

std::optional<GameEventProductRewardColorSchemeData>
FacadeStoreService::GetProductRewardColorSchemeData(const std::string& storeId,
                                                    const IProduct* product) const {
    const Engine::Ref<FacadeStoreViewSettings> look = GetViewSettingsByStoreId(storeId);
    // No result means the store has no look available, which differs from the zeroed scheme
    // returned below for a look without colours for this kind.
    if (!look) {
        return std::nullopt;
    }
    const RewardType kind = RewardColorKind(product == nullptr ? nullptr : product->View().get());
    // Every colour zero for a kind without colours.
    return kind != RewardType::None ? look->RewardColorScheme(kind)
                                    : GameEventProductRewardColorSchemeData{};
}

void FacadeStoreService::TryLoadViewSettingsByStoreId(const std::string& storeId) {
    // A store without a bundle id has no look to fetch, so no load is attempted for it.
    if (const StoreDescriptor* descriptor = GetStoreDescriptor(storeId);
        descriptor != nullptr && !descriptor->VisualBundleId().empty()) {
        _viewSettings->TryLoad(descriptor->VisualBundleId());
    }
}

// The pointer leads into the save area itself, so writing through it changes the player's record.
// It is null while no area is set. Whether the store sells the product is not checked here;
// GetActiveProductData does that.
StoreProductPurchaseData* FacadeStoreService::GetProductData(const std::string& storeId,
                                                             const std::string& productId) {
    return _stores == nullptr
               ? nullptr
               : &_stores->FacadeStore().GetStoreContainer(storeId).GetProductPurchaseData(
                   productId);
}

StoreProductPurchaseData* FacadeStoreService::GetActiveProductData(const std::string& storeId,
                                                                   const std::string& productId) {
    const StoreDescriptor* descriptor = GetStoreDescriptor(storeId);
    // The settings are consulted first, so an id the store does not sell never reaches the save
    // lookup.
    if (descriptor == nullptr
        || std::ranges::none_of(descriptor->ProductsSettings(),
                                [&](const StoreProduct& p) { return p.Id() == productId; })) {
        return nullptr;
    }
    return GetProductData(storeId, productId);
}

bool FacadeStoreService::IsEnoughResourcesForPurchaseProduct(const StoreProduct& product) const {
    // A product without any price counts as not payable, so a missing price list does not turn
    // into a free purchase.
    if (_resources == nullptr || product.Prices().empty()) {
        return false;
    }
    return std::ranges::all_of(product.Prices(), [this](const ResourcePrice& price) {
        return _resources->GetResource(kPlayerStorage, price.Type())
               >= FacadeStorePriceAmount(price);
    });
}

// Passed to the notification controller as its test for whether a store has anything payable.
// Amounts equal to the price suffice: 10 held pays a price of 10.
bool FacadeStoreService::CanBuyAnyProduct(const std::string& storeId) const {
    const StoreDescriptor* descriptor = GetStoreDescriptor(storeId);
    if (descriptor == nullptr || _resources == nullptr) {
        return false;
    }
    return std::ranges::any_of(descriptor->ProductsSettings(), [this](const StoreProduct& p) {
        return std::ranges::all_of(p.Prices(), [this](const ResourcePrice& price) {
            return _resources->GetResource(kPlayerStorage, price.Type())
                   >= FacadeStorePriceAmount(price);
        });
    });
}

void FacadeStoreService::ClearStoreSaveData(const std::string& storeId) {
    if (_stores != nullptr) {
        _stores->FacadeStore().Clear(storeId);
    }
}

// Built on first request from the areas and settings, so Init must have run. Its callback captures
// this service, which owns the controller and drops it in Deinit.
FacadeStoreNotification& FacadeStoreService::Notification() {
    if (!_notification) {
        _notification = std::make_unique<FacadeStoreNotification>(
            _stores, _resources, *_settings,
            [this](const std::string& storeId) { return CanBuyAnyProduct(storeId); });
    }
    return *_notification;
}

// Refusals answer the callback before this returns and change neither balance nor record. An
// accepted purchase runs in a fixed order: decide on the chest, take the price, count, give, save,
// present. Its callback comes from Complete, after the last screen, or within this call when no
// screen opens.
void FacadeStoreService::TryPurchaseProduct(const std::string& storeId, const StoreProduct& product,
                                            std::vector<std::shared_ptr<IProduct>> productRewards,
                                            Engine::Ref<Engine::SceneObject> prizeHolder,
                                            std::shared_ptr<IProduct> chestProduct,
                                            const std::string& placement,
                                            PurchaseCallback callback) {
    (void)prizeHolder;
    const StoreDescriptor* descriptor = GetStoreDescriptor(storeId);
    StoreProductPurchaseData* data = GetActiveProductData(storeId, product.Id());
    // A missing store also yields no record, so past this check the descriptor is known to be
    // non-null.
    if (data == nullptr) {
        Runtime::Console::LogError("The themed store \"" + storeId + "\" sells no product \""
                                   + product.Id() + "\"; nothing is bought.");
        callback(false, NotEnoughBehaviour::None);
        return;
    }
    // With a limit of 3, a record of 2 still passes and becomes 3, and the next attempt stops
    // here. A configured limit of 0 allows one purchase.
    if (data->PurchasesCount >= std::max(product.Count(), 1)) {
        callback(false, NotEnoughBehaviour::None);
        return;
    }
    if (!IsEnoughResourcesForPurchaseProduct(product)) {
        const NotEnoughBehaviour behaviour = descriptor->NotEnoughResourcesBehaviour();
        if (behaviour == NotEnoughBehaviour::NotEnoughScreen && !product.Prices().empty()) {
            const ResourcePrice& first = product.Prices().front();
            // The result is dropped on purpose: the purchase is refused whether or not the
            // exchange opens, and the player has to ask for it again afterwards.
            static_cast<void>(
                ProcessNotEnoughResources(storeId, first.Type(), FacadeStorePriceAmount(first)));
        }
        callback(false, behaviour);
        return;
    }

    // The decision: whether a chest product yields its chest, drawn only while its main item
    // has not come.
    bool chest = false;
    if (product.IsChestBehavior()) {
        // Once the main item has come, the short circuit skips the draw, so no random number is
        // used up for it.
        const bool drawn = !data->IsMainPurchased
                           && product.IsChestDrop(_random ? *_random : Helpers::SharedRandom());
        chest = RevealsStoreChest(data->IsMainPurchased, data->PurchasesCount, product.Count(),
                                  product.ChanceOffset(), drawn);
        // No chest means the main rewards are given in this very purchase, so that is noted now,
        // before the record copies the flag and the save is written.
        if (!chest) {
            data->IsMainPurchased = true;
        }
    }

    auto purchase = std::make_shared<Purchase>();
    purchase->storeId = storeId;
    purchase->product = product;
    purchase->placement = placement;
    // Moved only after the last refusal, since each of those still calls the parameter itself.
    purchase->callback = std::move(callback);
    purchase->chestProduct = chestProduct;
    FacadeStorePurchase& record = purchase->record;
    record.storeId = storeId;
    record.productId = product.Id();
    record.count = product.Count();
    record.chestRevealed = chest;
    for (const ResourcePrice& price : product.Prices()) {
        const int amount = FacadeStorePriceAmount(price);
        _resources->RemoveResource(kPlayerStorage, price.Type(), amount, placement);
        // Keeps what was really charged, after clamping, so Complete can report it without reading
        // the prices again.
        record.pricesTaken.emplace_back(price.Type(), amount);
    }
    data->PurchasesCount = Runtime::SafePlus(data->PurchasesCount, 1);
    record.purchasesCount = data->PurchasesCount;
    record.isMainPurchased = data->IsMainPurchased;
    if (chest) {
        if (chestProduct != nullptr) {
            chestProduct->Give(nullptr, placement, false);
            record.rewardSlots.push_back(chestProduct->AnalyticsRepresentation());
        } else {
            Runtime::Console::LogError("The themed store's product \"" + product.Id()
                                       + "\" yields its chest, but none was given to it.");
        }
    } else {
        const auto character = static_cast<WardrobeCharacterType>(product.ContentCharacter());
        for (const std::shared_ptr<IProduct>& reward : productRewards) {
            // Empty entries are skipped here but stay in the list, so its size still matches the
            // product's rewards for the pairing below.
            if (reward == nullptr) {
                continue;
            }
            reward->Give(nullptr, placement, false);
            GameEventsController::TryEquipProduct(character, reward);
            record.rewardSlots.push_back(reward->AnalyticsRepresentation());
        }
    }
    // Price, count and goods go into one save before any screen opens, so closing the game during
    // the reveal does not separate them.
    SaveCurrentSafely();

    // The service can be gone by the time a screen closes, so the continuations check this
    // reference before they use it.
    const auto self = Engine::Ref<FacadeStoreService>::From(this);
    if (chest) {
        // The purchase's own chest comes in the look's colours, without its logo.
        const Engine::Ref<FacadeStoreViewSettings> look = GetViewSettingsByStoreId(storeId);
        const bool shown = chestProduct != nullptr
                           && FacadeStoreScreens::Current().ShowChestLoot(
                               {chestProduct,
                                storeId,
                                product.ChestId(),
                                placement,
                                "your_reward_key",
                                look ? look->LootChestColorScheme() : nullptr,
                                {},
                                look ? look->ViewSettings().lootChestDecor : nullptr},
                               [self, purchase] {
                                   if (self) {
                                       self->Complete(purchase);
                                   }
                               });
        // A hook that returns false has opened nothing and will not run its continuation, so the
        // purchase is completed here; otherwise the continuation does it. Either way it completes
        // once.
        if (!shown) {
            Complete(purchase);
        }
        return;
    }
    // What the preview shows is what was given: the caller's product of each reward.
    const bool paired = productRewards.size() == product.Rewards().size();
    // Products are matched to rewards by position, which needs equal counts. Otherwise an empty
    // list goes along: previews then show the rewards alone, and a single chest is passed over
    // because there is nothing to reveal.
    ShowProductLoot(purchase, product.Rewards(),
                    paired ? std::move(productRewards) : std::vector<std::shared_ptr<IProduct>>{});
}

// Shows one screen, then calls itself with what is left until the list is empty and Complete runs.
// An item, an outfit and a chest make three screens in that order; two outfits share one screen
// and the next call completes.
void FacadeStoreService::ShowProductLoot(const std::shared_ptr<Purchase>& purchase,
                                         std::vector<RewardSettings> rewards,
                                         std::vector<std::shared_ptr<IProduct>> products) {
    if (rewards.empty()) {
        Complete(purchase);
        return;
    }
    const auto self = Engine::Ref<FacadeStoreService>::From(this);
    // A product without a pose of its own takes the store's default one.
    std::string pose = purchase->product.ContentCharacterPose();
    const Engine::Ref<FacadeStoreViewSettings> look = GetViewSettingsByStoreId(purchase->storeId);
    if (pose.empty() && look) {
        pose = look->ViewSettings().characterAnimationTrigger;
    }
    FacadeStorePreview preview{purchase->storeId, {}, {}, std::move(pose), true, {}, {}, {}};
    if (look) {
        preview.logo = look->RewardScreenLogo();
        preview.colorScheme = look->ViewSettings().colorSchemeDataData;
        preview.decor = look->ViewSettings().rewardPreviewDecor;
    }
    std::vector<RewardSettings> rest;
    std::vector<std::shared_ptr<IProduct>> restProducts;
    // A group takes the whole list, so nothing remains for the next call and it ends the chain.
    if (IsFacadeStoreGroupPreview(rewards)) {
        preview.rewards = std::move(rewards);
        preview.products = std::move(products);
    } else {
        // Rewards and products are cut at the same place, so the first product left still belongs
        // to the first reward left.
        preview.rewards.push_back(rewards.front());
        rest.assign(rewards.begin() + 1, rewards.end());
        if (!products.empty()) {
            preview.products.push_back(products.front());
            restProducts.assign(products.begin() + 1, products.end());
        }
    }
    // Carries its own copies of the remainder, because the locals are gone when a screen closes
    // later. It is mutable so that it can move them on into the next call.
    auto next = [self, purchase, rest, restProducts]() mutable {
        if (self) {
            self->ShowProductLoot(purchase, std::move(rest), std::move(restProducts));
        }
    };
    const RewardSettings& first = preview.rewards.front();
    bool shown = false;
    // Only a chest standing alone in the preview gets the reveal screen; everything else goes to
    // the reward preview.
    if (preview.rewards.size() == 1 && first.RewardType() == RewardType::Chest) {
        // The chest was given with the purchase: the screen only reveals it.
        shown = !preview.products.empty() && preview.products.front() != nullptr
                && FacadeStoreScreens::Current().ShowChestLoot(
                    {preview.products.front(), purchase->storeId, first.Id(), purchase->placement,
                     "fossil_utilization_reward_key", look ? look->LootChestColorScheme() : nullptr,
                     preview.logo, look ? look->ViewSettings().lootChestDecor : nullptr},
                    next);
    } else {
        shown = FacadeStoreScreens::Current().ShowStorePreview(preview, next);
    }
    if (!shown) {
        // The hook received a copy of the continuation, so this one still holds the full remainder
        // and can go on to the next reward at once.
        next();
    }
}

// Listeners on the service hear first, then the global event, then the caller. The tracking comes
// last and is skipped when the settings or resources were released while a screen was open; the
// notifications before it still go out.
void FacadeStoreService::Complete(const std::shared_ptr<Purchase>& purchase) {
    const FacadeStorePurchase& record = purchase->record;
    EventProductPurchased.Raise(record.productId);
    FacadeStorePurchases().Raise(record);
    if (purchase->callback) {
        purchase->callback(true, NotEnoughBehaviour::None);
    }
    const StoreDescriptor* descriptor = GetStoreDescriptor(record.storeId);
    if (descriptor == nullptr || _resources == nullptr) {
        return;
    }
    // Only the charge in the store's main resource is tracked. A product paid purely in other
    // resources reports 0.
    int price = 0;
    for (const ResourcePrice& each : record.pricesTaken) {
        if (each.Type() == descriptor->MainStoreResource()) {
            price = each.Amount();
        }
    }
    AnalyticsHelper::TrackFacadeStoreBuy(
        _resources->GetResource(kPlayerStorage, descriptor->MainStoreResource()), record.count,
        record.productId, price, true, record.rewardSlots, record.purchasesCount);
}

bool FacadeStoreService::ProcessNotEnoughResources(const std::string& storeId,
                                                   ResourceType resourceType, int amount) {
    const StoreDescriptor* descriptor = GetStoreDescriptor(storeId);
    const GameEventResourceExchangeSettings* rule =
        descriptor == nullptr ? nullptr
                              : descriptor->ExchangeSettings().ExchangeSettingsByType(resourceType);
    // A rate must be finite and above zero to be usable, which also rules out NaN. An amount below
    // 1 arises from a price clamped to 0, for which there is nothing to exchange.
    if (rule == nullptr || !std::isfinite(rule->_rate) || rule->_rate <= 0 || amount < 1) {
        Runtime::Console::LogError("The themed store \"" + storeId
                                   + "\" has no usable exchange into its missing resource.");
        return false;
    }
    return FacadeStoreScreens::Current().ShowExchangeScreen(storeId, amount, *rule);
}

void RegisterFacadeStoreServiceComponentTypes() {
    Engine::ComponentTypes::Register<FacadeStoreService>();
    Engine::ComponentTypes::Register<StoreNotification>();
    Engine::ComponentTypes::Register<FacadeStoreViewSettings>();
}

}  // namespace Game
