#include "save/purchases_area.h"

#include <algorithm>
#include <string_view>

#include "platform/runtime/saturating_math.h"
#include "platform/runtime/string_utils.h"
#include "save/game_save_data.h"
#include "save/game_save_services.h"
#include "save/player_storage.h"
#include "save/resource_receiver.h"

namespace Game {

namespace {

// The count stored for `id`, or `absent`.
std::int32_t CountOf(const PurchasesArea::CountMap& counts, const std::string& id,
                     std::int32_t absent) {
    auto found = counts.find(id);
    return found == counts.end() ? absent : found->second;
}

constexpr std::string_view kBigMonumentProduct = "BigMonumentPurchase";
// Paid stages of the big monument per map part.
constexpr std::int32_t kBigMonumentStagesPerMapPart = 20;

}  // namespace

void PurchasesArea::PurchaseProduct(const std::string& id, bool permanently) {
    _purchasedProducts.insert(id);
    if (permanently) {
        _permanentlyPurchasedProducts.insert(id);
    }
}

bool PurchasesArea::RevertProductPurchase(const std::string& id) {
    if (_permanentlyPurchasedProducts.contains(id)) {
        return false;
    }
    _purchasedProducts.erase(id);
    return true;
}

void PurchasesArea::PurchaseEndlessProduct(const std::string& id) {
    auto [entry, added] = _purchasedEndlessProducts.try_emplace(id, -1);
    entry->second = Runtime::SafePlus(entry->second, 1);
}

std::int32_t PurchasesArea::GetEndlessProductPurchasesCount(const std::string& id) const {
    return CountOf(_purchasedEndlessProducts, id, -1);
}

std::int32_t PurchasesArea::GetMultyStageProductPurchasesCount(const std::string& id) const {
    return CountOf(_purchasedMultyStageProducts, id, 0);
}

void PurchasesArea::PurchaseMultyStageProduct(const std::string& id) {
    auto [entry, added] = _purchasedMultyStageProducts.try_emplace(id, 0);
    entry->second = Runtime::SafePlus(entry->second, 1);
}

std::int32_t PurchasesArea::GetMultyStageProductOrderDoneCount(const std::string& id) const {
    return CountOf(_purchasedMultyStageProductsOrderDone, id, 0);
}

void PurchasesArea::SetMultyStageProductOrderDoneCount(const std::string& id, std::int32_t value) {
    _purchasedMultyStageProductsOrderDone.insert_or_assign(id, value);
}

void PurchasesArea::RevertProductPurchaseForce(const std::string& productId,
                                               const std::string& receiverId, bool withBlueprint) {
    if (!IsProductPurchased(receiverId) || !RevertProductPurchase(receiverId)) {
        return;
    }
    if (withBlueprint) {
        RevertBlueprintProductPurchase(productId);
    }
    OwningSave(*this).ClearStorage(receiverId);
    if (IResourceReceiver* receiver =
            GameSaveServices::Current().GetIslandResourceReceiver(receiverId)) {
        receiver->UnPurchase();
    }
}

void PurchasesArea::TryTotalyRemoveProductRecord(const std::string& productId,
                                                 const std::string& receiverId,
                                                 const std::string& storageId,
                                                 const std::string& storageEntityId) {
    RemoveProductSpecialPurchaseTransaction(receiverId);
    if (!IsProductPurchased(receiverId) || !RevertProductPurchase(receiverId)) {
        return;
    }
    RevertBlueprintProductPurchase(productId);
    GameSaveData& save = OwningSave(*this);
    save.ClearStorage(receiverId);
    save.ClearStorage(storageId);
    save.ClearStorage(storageEntityId);
}

void PurchasesArea::PurchaseBlueprintProduct(const std::string& id) {
    if (IsProductBlueprintPurchased(id)) {
        return;
    }
    GameSaveServices::Current().TrackItem(id + "Blueprint");
    _purchasedProductBlueprints.insert(id);
    BlueprintPurchased.Raise(id);
}

bool PurchasesArea::RevertBlueprintProductPurchase(const std::string& id) {
    return _purchasedProductBlueprints.erase(id) > 0;
}

void PurchasesArea::ValidateLevelBigMonument() {
    if (WasMysteryIslandOpened(std::string(GameSaveData::MonumentIslandName))) {
        return;
    }
    GameSaveData& save = OwningSave(*this);
    const std::string playerStorage(PlayerStorage::kPlayerStorageId);
    if (save.GetResource(playerStorage, ResourceType::SpecialMap) >= 1) {
        MysteryIslandWasOpened(std::string(GameSaveData::MonumentIslandName));
        return;
    }
    std::int32_t expectedParts =
        GetMultyStageProductPurchasesCount(std::string(kBigMonumentProduct))
        / kBigMonumentStagesPerMapPart;
    std::int32_t heldParts = save.GetResource(playerStorage, ResourceType::SpecialMapPart);
    if (expectedParts > heldParts) {
        save.AddResource(playerStorage, ResourceType::SpecialMapPart, expectedParts - heldParts,
                         "BigMonumentErrorFix");
    }
}

void PurchasesArea::MysteryIslandWasOpened(const std::string& id) {
    if (!Runtime::IsNullOrWhiteSpace(id)) {
        _openedMysteryIslands.insert(id);
    }
}

void PurchasesArea::TrackSuccessfulIAP(const std::string& id) {
    auto [entry, added] = _successfulIAPs.try_emplace(id, 0);
    entry->second = Runtime::SafePlus(entry->second, 1);
}

bool PurchasesArea::HasSuccessfulIAPs(std::span<const std::string> ids) const {
    return std::any_of(ids.begin(), ids.end(),
                       [this](const std::string& id) { return HasSuccessfulIAP(id); });
}

bool PurchasesArea::HasSuccessfulIAPWithMask(std::string_view mask) const {
    return std::any_of(_successfulIAPs.begin(), _successfulIAPs.end(), [mask](const auto& entry) {
        return entry.first.find(mask) != std::string::npos;
    });
}

std::int32_t PurchasesArea::GetSuccessfulIAPCount(const std::string& id) const {
    return CountOf(_successfulIAPs, id, 0);
}

std::int32_t PurchasesArea::TotalSuccessfulIAPs() const {
    std::int32_t total = 0;
    for (const auto& [id, count] : _successfulIAPs) {
        total = Runtime::SafePlus(total, count);
    }
    return total;
}

}  // namespace Game
