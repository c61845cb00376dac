/*
 * Answers the questions the base receiver asks through its virtual methods: what the price is,
 * what locks the product and whether it is full. Prices and locks are looked up in the settings by
 * ProductId, while purchases are recorded in the save by Id. A price is read on the first request
 * and kept, so the limited receiver holds one price for life and the endless one needs ResetState
 * before it sees the next.
 */
#include "production/limited_resource_receiver.h"

#include <algorithm>

#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/dismantlable_resource_emitter_group.h"
#include "production/production_component_types.h"
#include "save/current_save.h"
#include "save/purchases_area.h"
#include "settings/game_settings.h"
#include "settings/products_settings.h"

namespace Game {

namespace {

// Returned by reference wherever the settings have no list, so it must live as long as the
// program; a local vector would leave callers a dangling reference.
const std::vector<std::string> NoProducts;

const ProductsSettings& Products() {
    return GameSettings::Get().ProductsSettings();
}

const std::vector<std::string>& OrNone(const std::vector<std::string>* list) {
    return list != nullptr ? *list : NoProducts;
}

}  // namespace

const std::vector<ResourceSet>& LimitedResourceReceiver::ResourceSets() const {
    if (!_resourceSets) {
        const std::vector<ResourceSet>* price = Products().GetProductPrice(ProductId(), true);
        _resourceSets = price != nullptr ? *price : std::vector<ResourceSet>{};
    }
    return *_resourceSets;
}

const std::vector<std::string>& LimitedResourceReceiver::LockedProducts() const {
    return OrNone(Products().GetLockedProducts(ProductId()));
}

const std::vector<std::string>& LimitedResourceReceiver::ParentProducts() const {
    return OrNone(Products().GetParentProducts(ProductId()));
}

bool LimitedResourceReceiver::IsBlueprintRequired() const {
    return Products().IsBlueprintRequiredForProduct(ProductId());
}

// Although const, this can write a purchase to the save, and the base class calls it from places
// such as GetFillAmount and the parent checks. An empty price makes the third test 0 >= 0, so such
// a product is full at once unless a blueprint is still unused.
bool LimitedResourceReceiver::IsFull() const {
    std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>();
    const std::string& id = Id();
    if (_purchasedOnFirstEnable && !save->HasProductSpecialPurchaseTransaction(id)) {
        save->AddProductSpecialPurchaseTransaction(id);
        save->PurchaseProduct(id, false);
        return true;
    }
    if (save->IsProductPurchased(id)) {
        return true;
    }
    if (GetResourcesTotal() >= ResourcesRequired()
        && (!IsBlueprintRequired() || WasBlueprintUsed())) {
        return true;
    }
    if (save->PrePurchasedTrees() && IsTree(ProductId())) {
        save->PurchaseProduct(id, false);
        return true;
    }
    return false;
}

void LimitedResourceReceiver::MarkPurchased(bool irrevocable) {
    CurrentSaveArea<PurchasesArea>()->PurchaseProduct(Id(), irrevocable);
}

void LimitedResourceReceiver::ForcePurchase(bool irrevocable) {
    std::shared_ptr<PurchasesArea> save = CurrentSaveArea<PurchasesArea>();
    if (IsBlueprintRequired()) {
        save->PurchaseBlueprintProduct(ProductId());
    }
    if (Engine::Ref<ResourceStorage> storage = GetResourceStorage()) {
        for (const ResourceSet& set : ResourceSets()) {
            // With a price of 10 and 4 stored, 6 are added; a set already covered gives zero or
            // less and is left alone.
            const int missing = set.Count() - storage->GetResource(set.Type());
            if (missing > 0) {
                (void)storage->AddResource(set.Type(), missing, "force_purchase");
            }
        }
    }
    Purchase();
    // The version without an argument is virtual, so a revocable forced purchase of an
    // EndlessResourceReceiver counts one more sale through its override; the version with a flag
    // is not.
    if (irrevocable) {
        MarkPurchased(true);
    } else {
        MarkPurchased();
    }
}

bool LimitedResourceReceiver::HasResourcesToSpend(
    const std::vector<ResourceType>& resources) const {
    Engine::Ref<ResourceStorage> storage = GetResourceStorage();
    return std::any_of(ResourceSets().begin(), ResourceSets().end(), [&](const ResourceSet& set) {
        return std::find(resources.begin(), resources.end(), set.Type()) != resources.end()
               && (storage ? storage->GetResource(set.Type()) : 0) < set.Count();
    });
}

const std::vector<ResourceSet>& EndlessResourceReceiver::ResourceSets() const {
    if (!_endlessResourceSets) {
        // A product without an endless descriptor gets an empty price, which is cached like any
        // other.
        std::optional<std::vector<ResourceSet>> price =
            Products().GetEndlessProductPriceDescriptor(ProductId()) != nullptr
                ? Products().GetEndlessProductPrice(
                    ProductId(),
                    CurrentSaveArea<PurchasesArea>()->GetEndlessProductPurchasesCount(Id()))
                : std::nullopt;
        _endlessResourceSets = price ? std::move(*price) : std::vector<ResourceSet>{};
    }
    return *_endlessResourceSets;
}

const std::vector<std::string>& EndlessResourceReceiver::LockedProducts() const {
    return NoProducts;
}

const std::vector<std::string>& EndlessResourceReceiver::ParentProducts() const {
    return NoProducts;
}

bool EndlessResourceReceiver::IsBlueprintRequired() const {
    return Products().IsBlueprintRequiredForEndlessProduct(ProductId());
}

bool EndlessResourceReceiver::IsFull() const {
    return GetResourcesTotal() >= ResourcesRequired();
}

void EndlessResourceReceiver::MarkPurchased() {
    CurrentSaveArea<PurchasesArea>()->PurchaseEndlessProduct(Id());
}

void EndlessResourceReceiver::ResetState() {
    // ResetReceiverState clears the base's cached total but does not know this cache; leaving it
    // would charge the old price for the next sale.
    _endlessResourceSets.reset();
    ResetReceiverState();
}

RUNTIME_RECORD_CONVERSIONS(LimitedResourceReceiver)
RUNTIME_RECORD_CONVERSIONS(EndlessResourceReceiver)

void RegisterLimitedResourceReceiverComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<LimitedResourceReceiver>();
    ComponentTypes::Register<EndlessResourceReceiver>();
}

}  // namespace Game
