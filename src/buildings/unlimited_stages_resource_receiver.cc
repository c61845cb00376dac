/*
 * Answers what a stall asks for, pays and still allows, by joining the product's descriptor from
 * the settings with the counters, order and times in the current save. The price is looked up once
 * per order and kept until ResetState drops it; the other answers are read afresh. When an order
 * completes, MarkPurchased has to come before the reward and the next price are asked for, because
 * both depend on the purchase count.
 */
#include "buildings/unlimited_stages_resource_receiver.h"

#include <algorithm>
#include <map>
#include <memory>

#include "buildings/buildings_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/saturating_math.h"
#include "production/dismantlable_resource_emitter_group.h"
#include "production/production_services.h"
#include "save/current_save.h"
#include "save/game_save_services.h"
#include "save/live_features_area.h"
#include "save/purchases_area.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

// The area is looked up on each call, so a newly loaded save is used at once. The reference
// belongs to that save and must not be kept after it is replaced.
template <class Area>
Area& ReceiverSave() {
    return *CurrentSaveArea<Area>();
}

}  // namespace

// Null when the settings have no entry for the product. Callers then fall back to no price, no
// cooldown and no limit.
const UnlimitedStageProductEconomyDescriptor* UnlimitedStagesResourceReceiver::Descriptor() const {
    return GameSettings::Get()
        .UnlimitedResourceReceiversSettings()
        .GetUnlitedStageProductPriceDescriptor(ProductId());
}

// An empty result is kept like any other, so a missing price is not looked up again until
// ResetState. With two fixed prices, stages 0 and 1 use them and stage 2 takes a loop price.
const std::vector<ResourceSet>& UnlimitedStagesResourceReceiver::ResourceSets() const {
    if (!_resourceSets) {
        const UnlimitedStageProductEconomyDescriptor* descriptor = Descriptor();
        std::optional<std::vector<ResourceSet>> price;
        if (descriptor != nullptr) {
            price = descriptor->GetPrice(PurchasedStages(), [this] {
                const_cast<UnlimitedStagesResourceReceiver*>(this)->TrackAnaliticsData();
            });
        }
        _resourceSets = price ? std::move(*price) : std::vector<ResourceSet>{};
    }
    return *_resourceSets;
}

bool UnlimitedStagesResourceReceiver::IsFull() const {
    const int required = ResourcesRequired();
    // Without the check for a positive requirement, an order with no price would be full at 0 of
    // 0. For two wood, a total of 1 is not full and 2 is.
    return required > 0 && GetResourcesTotal() >= required;
}

// Raises the stage used for prices and rewards, but not the price already kept; ResetState has to
// drop that.
void UnlimitedStagesResourceReceiver::MarkPurchased() {
    ReceiverSave<PurchasesArea>().PurchaseMultyStageProduct(Id());
}

int UnlimitedStagesResourceReceiver::PurchasedStages() const {
    return ReceiverSave<PurchasesArea>().GetMultyStageProductPurchasesCount(Id());
}

bool UnlimitedStagesResourceReceiver::IsResorcesSearchEnabled() const {
    const auto* descriptor = Descriptor();
    return descriptor != nullptr && descriptor->IsResourcesSearchEnabled();
}

int UnlimitedStagesResourceReceiver::RewardProductionTime() const {
    const auto* descriptor = Descriptor();
    return descriptor != nullptr ? descriptor->RewardProductionTimeSeconds() : 0;
}

int UnlimitedStagesResourceReceiver::StagesWithoutCooldown() const {
    const auto* descriptor = Descriptor();
    return descriptor != nullptr ? descriptor->StagesWithoutCooldown() : 0;
}

bool UnlimitedStagesResourceReceiver::IsPremiumResetsCooldown() const {
    const auto* descriptor = Descriptor();
    return descriptor != nullptr && descriptor->IsEventPremiumResetsCooldown();
}

// At 0 buying the premium pass is enough, without a further level.
int UnlimitedStagesResourceReceiver::PremiumResetCooldownLevelRequired() const {
    const auto* descriptor = Descriptor();
    return descriptor != nullptr ? descriptor->PremiumResetCooldownLevelRequired() : 0;
}

// A limit of 0 or less means unlimited. True also implies that there is a descriptor, which
// ResetOrdersState relies on.
bool UnlimitedStagesResourceReceiver::IsOrdersLimited() const {
    const auto* descriptor = Descriptor();
    return descriptor != nullptr && descriptor->MaxOrdersPerEventInterval() > 0;
}

bool UnlimitedStagesResourceReceiver::HasMoreOrders() {
    if (!IsOrdersLimited()) {
        return true;
    }
    // Tells a count that was never saved from one that is spent: the first is filled to the limit
    // here, while a saved 0 stays 0 until a refresh.
    if (!ReceiverSave<LiveFeaturesArea>().HasAnyUnlimitedReceiverOrdersAmountValue(Id())) {
        ResetOrdersState();
    }
    return ReceiverSave<LiveFeaturesArea>().GetUnlimitedReceiverOrdersAmount(Id()) > 0;
}

void UnlimitedStagesResourceReceiver::UpdateOrdersState() {
    if (!IsOrdersLimited()) {
        return;
    }
    if (!ReceiverSave<LiveFeaturesArea>().HasAnyUnlimitedReceiverOrdersAmountValue(Id())) {
        ResetOrdersState();
    }
    const int left = ReceiverSave<LiveFeaturesArea>().GetUnlimitedReceiverOrdersAmount(Id());
    // Stops at 0, so counting an order off a spent limit changes nothing.
    if (left > 0) {
        ReceiverSave<LiveFeaturesArea>().SetUnlimitedReceiverOrdersAmount(Id(), left - 1);
    }
}

void UnlimitedStagesResourceReceiver::ResetOrdersState() {
    if (IsOrdersLimited()) {
        ReceiverSave<LiveFeaturesArea>().SetUnlimitedReceiverOrdersAmount(
            Id(), Descriptor()->MaxOrdersPerEventInterval());
    }
    // Cleared for unlimited stalls too, so that no old refresh time stays behind.
    ResetTime();
}

void UnlimitedStagesResourceReceiver::ResetTime() {
    ReceiverSave<LiveFeaturesArea>().ResetUnlimitedReceiverNextRefreshTime(Id());
}

bool UnlimitedStagesResourceReceiver::HasSavedRefreshTimer() const {
    return ReceiverSave<LiveFeaturesArea>().UnlimitedReceiverNextRefreshTimeHasSavedRefreshTime(
        Id());
}

Runtime::DateTime UnlimitedStagesResourceReceiver::GetRefereshTime() const {
    return ReceiverSave<LiveFeaturesArea>().GetUnlimitedReceiverNextRefreshTime(Id());
}

// Saves a point in time, not a remaining span, so it also comes closer while the game is closed.
// 100 seconds at 12:00:00 gives 12:01:40; below 1 the descriptor's interval is used.
void UnlimitedStagesResourceReceiver::UpdateRefreshOrderTime(int seconds) {
    if (seconds < 1) {
        const auto* descriptor = Descriptor();
        seconds = descriptor != nullptr ? descriptor->RefreshInterval() : 0;
    }
    ReceiverSave<LiveFeaturesArea>().SetUnlimitedReceiverNextRefreshTime(
        Id(), GameSaveServices::Current().UtcNow().AddSeconds(seconds));
}

// Gives the timer inside the save itself, so changes made through the reference need no separate
// store.
TimeContainer& UnlimitedStagesResourceReceiver::GetTimeContainer() {
    return ReceiverSave<LiveFeaturesArea>().GetUnlimitedResourceReceiverTimerContainer(Id());
}

// Call once per paid order, since a loop reward also moves the saved loop index on. After the
// second order the count is 2 and the stage 1; with one progression reward that is the loop, so
// index 0 is paid and 1 is saved.
const Rewards* UnlimitedStagesResourceReceiver::GetReward() {
    const UnlimitedStageProductEconomyDescriptor* descriptor = Descriptor();
    if (descriptor == nullptr) {
        return nullptr;
    }
    const int stage = std::max(PurchasedStages() - 1, 0);
    const bool useLoop = descriptor->UseLoop(stage);
    const int loopIndex = ReceiverSave<LiveFeaturesArea>().GetUnlimitedResourceLoopIndex(Id());
    // Taken before the index moves, or the first loop reward would be passed over.
    const Rewards* reward = descriptor->GetRewardPerStage(stage, loopIndex);
    if (useLoop) {
        ReceiverSave<LiveFeaturesArea>().UpdateUnlimitedResourceReceiverLoopIndex(
            Id(), descriptor->MaxLoopRewardsIdx());
    }
    return reward;
}

void UnlimitedStagesResourceReceiver::ResetState() {
    // Copied before the price is dropped; empty if the price was never looked up.
    _completedOrder = _resourceSets.value_or(std::vector<ResourceSet>{});
    _resourceSets.reset();
    ResetReceiverState();
    // A saved order takes precedence over a new price, so leaving it would bring the completed
    // order back.
    ReceiverSave<LiveFeaturesArea>().ClearOrderUnlimitedResourceReceiver(ProductId());
    // A refresh time for the next interval must therefore be set after this call.
    ResetTime();
}

// Reports the saved order, not the price in use. An order at a fixed price may have none saved and
// is then reported as empty.
void UnlimitedStagesResourceReceiver::TrackOrderAvailable() {
    LiveFeaturesArea::Order saved =
        ReceiverSave<LiveFeaturesArea>().GetOrderUnlimitedResourceReceiver(ProductId());
    ProductionServices::Current().TrackGameEventCharacterOrderAvailable(
        Id(), saved ? *saved : std::vector<ResourceSet>{});
}

void UnlimitedStagesResourceReceiver::TrackAnaliticsData() {
    LiveFeaturesArea::Order saved =
        ReceiverSave<LiveFeaturesArea>().GetOrderUnlimitedResourceReceiver(ProductId());
    ProductionServices::Current().TrackGameEventCharacterCreatedOrder(
        Id(), saved ? *saved : std::vector<ResourceSet>{});
}

RUNTIME_RECORD_CONVERSIONS(UnlimitedStagesResourceReceiver)

void RegisterUnlimitedStagesResourceReceiverComponentTypes() {
    Engine::ComponentTypes::Register<UnlimitedStagesResourceReceiver>();
}

}  // namespace Game
