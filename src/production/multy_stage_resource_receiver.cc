/*
 * Supplies a receiver with the price of the building's current stage. The saved count of paid
 * stages picks the price from the product's descriptor, and both are cached on first use. After a
 * purchase is marked, ResetState has to run before the next stage's price can be seen.
 */
#include "production/multy_stage_resource_receiver.h"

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

const GameSettings::MultyStageProductEconomyDescriptor*
MultyStageResourceReceiver::Descriptor() const {
    // A failed lookup is remembered too, so an unknown product is searched for once and then
    // counts as having no stages.
    if (!_descriptor) {
        _descriptor =
            GameSettings::Get().ProductsSettings().GetMultyStageProductPriceDescriptor(ProductId());
    }
    return *_descriptor;
}

int MultyStageResourceReceiver::TotalStages() const {
    const GameSettings::MultyStageProductEconomyDescriptor* descriptor = Descriptor();
    return descriptor != nullptr ? descriptor->StageCount() : 0;
}

int MultyStageResourceReceiver::PurchasedStages() const {
    return CurrentSaveArea<PurchasesArea>()->GetMultyStageProductPurchasesCount(Id());
}

const std::vector<ResourceSet>& MultyStageResourceReceiver::ResourceSets() const {
    if (!_resourceSets) {
        const GameSettings::MultyStageProductEconomyDescriptor* descriptor = Descriptor();
        // The paid count is also the index of the next price: with one stage paid, index 1 is the
        // second stage.
        const std::vector<ResourceSet>* price =
            descriptor != nullptr ? descriptor->GetPrice(std::max(0, PurchasedStages())) : nullptr;
        // No price gives an empty list, so callers always get a valid reference.
        _resourceSets = price != nullptr ? *price : std::vector<ResourceSet>{};
    }
    return *_resourceSets;
}

void MultyStageResourceReceiver::MarkPurchased() {
    CurrentSaveArea<PurchasesArea>()->PurchaseMultyStageProduct(Id());
}

void MultyStageResourceReceiver::ResetState() {
    // The cached price belongs to the stage before; the descriptor stays, as it does not depend on
    // the stage.
    _resourceSets.reset();
    ResetReceiverState();
}

RUNTIME_RECORD_CONVERSIONS(MultyStageResourceReceiver)

void RegisterMultyStageResourceReceiverComponentTypes() {
    Engine::ComponentTypes::Register<MultyStageResourceReceiver>();
}

}  // namespace Game
