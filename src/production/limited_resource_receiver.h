#pragma once

// The receivers of products priced in the product settings:
// - LimitedResourceReceiver sells one purchase (a building, a cell, a seed): full once the save
//   lists it as purchased or the storage holds the whole price (with its blueprint used); undone
//   by UnPurchase unless the purchase was made irrevocable.
// - EndlessResourceReceiver sells a product again and again, each time at the price of the
//   save's purchase count; its owner resets it after each sale.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/limited_resource_receiver_base.h"
#include "save/resource_receiver.h"

namespace Game {

class LimitedResourceReceiver : public LimitedResourceReceiverBase, public IResourceReceiver {
public:
    const std::vector<ResourceSet>& ResourceSets() const override;
    const std::vector<std::string>& LockedProducts() const override;
    const std::vector<std::string>& ParentProducts() const override;
    bool IsBlueprintRequired() const override;

    // In order: the first-enable purchase (once per save), the save's purchase, the whole price
    // delivered (with the blueprint used), the pre-purchased trees. The first and the last record
    // the purchase as they answer.
    bool IsFull() const override;

    // Records the purchase, revocably.
    void MarkPurchased() override { MarkPurchased(false); }

    void MarkPurchased(bool irrevocable);

    // Fills the receiver as paid: the blueprint bought, the missing price added
    // ("force_purchase"), Purchase and MarkPurchased.
    virtual void ForcePurchase() { ForcePurchase(false); }

    void ForcePurchase(bool irrevocable) override;

    void UnPurchase() override { LimitedResourceReceiverBase::UnPurchase(); }

    // Some price set of one of `resources` is not covered yet.
    bool HasResourcesToSpend(const std::vector<ResourceType>& resources) const;

    void SetPurchasedOnFirstEnable(bool value) { _purchasedOnFirstEnable = value; }

    const std::string& Id() const override { return LimitedResourceReceiverBase::Id(); }

    const std::string& ProductId() const override {
        return LimitedResourceReceiverBase::ProductId();
    }

    bool IsPriceVisible() const override { return LimitedResourceReceiverBase::IsPriceVisible(); }

    template <class Self = LimitedResourceReceiver>
    static constexpr auto Fields() {
        return std::tuple_cat(
            Runtime::InheritedFields<LimitedResourceReceiverBase, Self>(),
            std::tuple{Runtime::Field("_purchasedOnFirstEnable", &Self::_purchasedOnFirstEnable)});
    }

private:
    bool _purchasedOnFirstEnable = false;
    mutable std::optional<std::vector<ResourceSet>> _resourceSets;
};

RUNTIME_TYPE_NAME(LimitedResourceReceiver, "Game.LimitedResourceReceiver")

class EndlessResourceReceiver : public LimitedResourceReceiver {
public:
    // The endless price at the save's purchase count of the receiver; cached until ResetState.
    const std::vector<ResourceSet>& ResourceSets() const override;
    const std::vector<std::string>& LockedProducts() const override;
    const std::vector<std::string>& ParentProducts() const override;
    bool IsBlueprintRequired() const override;
    bool IsFull() const override;

    // Counts one more purchase in the save.
    void MarkPurchased() override;

    // Clears the storage, the counters and the cached price so that the price can be paid again.
    virtual void ResetState();

    template <class Self = EndlessResourceReceiver>
    static constexpr auto Fields() {
        return LimitedResourceReceiver::Fields<Self>();
    }

private:
    mutable std::optional<std::vector<ResourceSet>> _endlessResourceSets;
};

RUNTIME_TYPE_NAME(EndlessResourceReceiver, "Game.EndlessResourceReceiver")

// The conversions of these components' fields compile once, in limited_resource_receiver.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(LimitedResourceReceiver);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(EndlessResourceReceiver);

}  // namespace Game
