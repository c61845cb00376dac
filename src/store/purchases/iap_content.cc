/*
 * Carries out the Give step of the purchase record kinds and turns records into JSON. A Give works
 * on the areas of the current save, fetched through Save(), or hands the work to a reward helper
 * or a product object. It returns nothing, so a failure shows only as an exception, and an
 * exception in one step skips the steps after it; that makes the order of steps inside a Give
 * matter. The JSON form is shared: the base template puts the tag in front of whatever the kind
 * lists in Fields().
 */
#include "store/purchases/iap_content.h"

#include <climits>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/runtime/console.h"
#include "platform/runtime/json_codec.h"
#include "platform/runtime/saturating_math.h"
#include "save/current_save.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "save/pass_seasons.h"
#include "save/pass_seasons_area.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "save/store_area.h"
#include "settings/game_settings.h"
#include "settings/upgrade_settings.h"
#include "store/purchases/purchase_services.h"
#include "store/rewards/products.h"
#include "store/rewards/reward_utils.h"

namespace Game {

namespace {

void GiveBundle(const Rewards& reward, const std::string& placement) {
    RewardUtils::GiveReward(&reward, placement, nullptr, false);
}

// Turns a null save into an InvalidOperationException, so the Give methods can use the reference
// without a check of their own.
GameSaveData& Save() {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    if (save == nullptr) {
        throw Runtime::InvalidOperationException("There is no save to give the purchase to.");
    }
    return *save;
}

void GiveUnsupported(std::string_view kindName, std::string id, const std::string& placement) {
    UnsupportedProduct(kindName, std::move(id), nullptr).Give(nullptr, placement, false);
}

// Moves a session on to the snapshot's position. A null or inactive session is left alone, and so
// is one already at or past the snapshot: with the session at entry 1, snapshots for 0 and 1 do
// nothing and one for 2 is applied. Giving the same record again therefore has no further effect
// on the session.
void ApplySnapshot(const std::shared_ptr<FreePaidSessionData>& session,
                   const FPSessionData& snapshot) {
    if (session == nullptr || !session->IsActive()
        || snapshot.LastPurchased() <= session->LastEntryPurchased()) {
        return;
    }
    session->UpdateSession(snapshot.LastPurchased(), snapshot.ColorIdx(), snapshot.LootIdx());
    // Completion is judged by the snapshot's loot index, not by its last purchased entry.
    if (session->IsCardLast(snapshot.LootIdx())) {
        session->Complete();
    }
}

}  // namespace

template <class Kind>
nlohmann::ordered_json IapContentKind<Kind>::ToJson() const {
    // ordered_json keeps insertion order, so starting with the tag is what makes it the first key
    // of the written record.
    nlohmann::ordered_json json = {{"Tag", std::string(Kind::DefaultTag)}};
    // The base knows its concrete kind through the template argument, so the cast reaches that
    // kind's Fields() without a virtual call.
    nlohmann::ordered_json fields = Runtime::ToJson(static_cast<const Kind&>(*this));
    for (auto& [key, value] : fields.items()) {
        json[key] = std::move(value);
    }
    return json;
}

// The body of ToJson is visible only in this source file, so each kind needs its line here; a new
// kind without one fails to link.
template class IapContentKind<ResourcesIapContent>;
template class IapContentKind<RewardIapContent>;
template class IapContentKind<RemoteOfferIapContent>;
template class IapContentKind<StarterPackIapContent>;
template class IapContentKind<StoreBundleIapContent>;
template class IapContentKind<ResourceReceiverIapContent>;
template class IapContentKind<BattlePassPremiumIapContent>;
template class IapContentKind<FarmPassPremiumIapContent>;
template class IapContentKind<FreePaidOfferIapContent>;
template class IapContentKind<GameEventPremiumIapContent>;
template class IapContentKind<GameEventStoreBundleIapContent>;
template class IapContentKind<UpgradeSlotIapContent>;
template class IapContentKind<NoneIapContent>;

void ResourcesIapContent::Give(const std::string& placement) {
    // Returns before Save(), so an empty list succeeds even when no save is loaded.
    if (Resources.empty()) {
        return;
    }
    GameSaveData& save = Save();
    for (const ResourceIntPair& pair : Resources) {
        static_cast<void>(AreaOf<ResourceStorageArea>(save).AddResourceForPlayer(
            pair.Type(), pair.Value(), placement, true));
    }
}

void RewardIapContent::Give(const std::string& placement) {
    GiveBundle(Reward, placement);
}

// The report comes second, so a bundle that throws is not reported as purchased.
void RemoteOfferIapContent::Give(const std::string& placement) {
    GiveBundle(Reward, placement);
    PurchaseServices::Current().TrackRemoteOfferPurchased(OfferId, OfferName, ProductId,
                                                          TrackingPayload);
}

void StarterPackIapContent::Give(const std::string& placement) {
    // Save() throws here when there is no save, before the bundle is given.
    AreaOf<StoreArea>(Save()).SetStarterPackPurchased();
    GiveBundle(Reward, placement);
}

void StoreBundleIapContent::Give(const std::string& placement) {
    AreaOf<StoreArea>(Save()).StoreBundleWasPurchased(BundleType);
    GiveBundle(Reward, placement);
}

void ResourceReceiverIapContent::Give(const std::string& /*placement*/) {
    GameSaveData& save = Save();
    // The check is by receiver alone: once ReceiverId counts as purchased, giving the record again
    // changes nothing, whatever its ProductId and Permanently say.
    if (!AreaOf<PurchasesArea>(save).IsProductPurchased(ReceiverId)) {
        AreaOf<PurchasesArea>(save).ForcePurchaseProduct(ProductId, ReceiverId, Permanently);
    }
}

void BattlePassPremiumIapContent::Give(const std::string& placement) {
    BattlePassPremiumProduct(PassId, PremiumType, nullptr).Give(nullptr, placement, false);
}

// An order whose screen closed before it was paid, or recovered at the next start: the premium
// goes to the stored season it was bought for. A season that is no longer stored (or a newer
// version of the pass) cannot take it, so the order stays pending rather than being lost.
void FarmPassPremiumIapContent::Give(const std::string& /*placement*/) {
    FarmPassSeason* season = nullptr;
    if (const std::shared_ptr<PassSeasonsArea> seasons = CurrentSaveArea<PassSeasonsArea>()) {
        // find() does not insert, so looking for an unknown pass leaves the map as it was.
        const auto found = seasons->FarmPassSeasons().find(PassId);
        if (found != seasons->FarmPassSeasons().end() && found->second != nullptr
            && found->second->Version() == PassVersion) {
            season = found->second.get();
        }
    }
    // One check covers four cases: no seasons area, an unknown pass, a null entry and a season of
    // another version.
    if (season == nullptr) {
        throw Runtime::InvalidOperationException("The farm pass season '" + PassId + "' (version "
                                                 + std::to_string(PassVersion)
                                                 + ") is not in the save.");
    }
    season->PremiumPurchased(PassId, ProductId, PassPlacement);
}

void UpgradeSlotIapContent::Give(const std::string& /*placement*/) {
    GameSaveData& save = Save();
    const int count = AreaOf<PurchasesArea>(save).AdditionalUpgradeSlotCount();
    const UpgradeSettings& settings = GameSettings::Get().GetUpgradeSettings();
    const int maximum = settings.MaxUpgradeSlotCount();
    // A maximum of INT_MAX means there is no limit, so it never warns. Otherwise the slots held
    // before this one are compared: with 1 initial slot and a maximum of 2, the first paid slot
    // gives 1 + 0 and passes quietly, the second gives 1 + 1 and is logged. Either way the slot is
    // added below.
    if (maximum != INT_MAX
        && Runtime::SafePlus(settings.InitialUpgradeSlotCount(), count) >= maximum) {
        Runtime::Console::LogWarning("A paid upgrade slot comes past the maximum of "
                                     + std::to_string(maximum) + " slots; it is added.");
    }
    AreaOf<PurchasesArea>(save).SetAdditionalUpgradeSlotCount(Runtime::SafePlus(count, 1));
}

void FreePaidOfferIapContent::Give(const std::string& placement) {
    GiveBundle(Reward, placement);
    if (!SessionData) {
        return;
    }
    GameSaveData& save = Save();
    // Both lookups go by the same offer id, and either may find no session; ApplySnapshot accepts
    // null for that.
    ApplySnapshot(AreaOf<MineAndFreePaidOffersArea>(save).GetCurrentFreePaidSession(OfferId),
                  *SessionData);
    ApplySnapshot(
        AreaOf<MineAndFreePaidOffersArea>(save).GetActiveGameEventFreePaidSession(OfferId),
        *SessionData);
}

void GameEventPremiumIapContent::Give(const std::string& placement) {
    GiveUnsupported("GameEventPremiumProduct", EventId, placement);
}

void GameEventStoreBundleIapContent::Give(const std::string& placement) {
    GiveBundle(Reward, placement);
}

}  // namespace Game
