#pragma once

// The receiver of a product bought in stages (a monument): its price is the multi-stage
// descriptor's price of the next stage, at the save's count of paid stages. Once every stage is
// paid its price is empty and it counts as full. Its owner marks each stage and resets it.

#include <optional>
#include <tuple>
#include <vector>

#include "platform/runtime/type_info.h"
#include "production/limited_resource_receiver_base.h"
#include "settings/game_settings_fwd.h"
#include "settings/product_descriptors.h"

namespace Game {

class MultyStageResourceReceiver final : public LimitedResourceReceiverBase {
public:
    // The product's descriptor, looked up once; none when the settings have none.
    const SettingsRecords::MultyStageProductEconomyDescriptor* Descriptor() const;

    int TotalStages() const;

    int PurchasedStages() const;

    // The price of stage PurchasedStages, cached until ResetState; empty past the last stage.
    const std::vector<ResourceSet>& ResourceSets() const override;

    bool IsFull() const override { return GetResourcesTotal() >= ResourcesRequired(); }

    // One more stage paid in the save.
    void MarkPurchased() override;

    // Forgets the stage price, then the shared reset.
    void ResetState();

    template <class Self = MultyStageResourceReceiver>
    static constexpr auto Fields() {
        return LimitedResourceReceiverBase::Fields<Self>();
    }

private:
    mutable std::optional<const SettingsRecords::MultyStageProductEconomyDescriptor*> _descriptor;
    mutable std::optional<std::vector<ResourceSet>> _resourceSets;
};

RUNTIME_TYPE_NAME(MultyStageResourceReceiver, "Game.MultyStageResourceReceiver")

// The conversions of MultyStageResourceReceiver's fields compile once, in
// multy_stage_resource_receiver.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MultyStageResourceReceiver);

}  // namespace Game
