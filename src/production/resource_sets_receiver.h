#pragma once

// Receivers whose price is handed to them at run time rather than read from a product's fixed
// price:
// - ResourceSetsReceiver: what the callers (the trade port's berths, quest deliveries) see.
// - MultipurposeResourceReceiver: the receiver itself; it buys nothing (MarkPurchased does
//   nothing) and is full once its storage holds the sum of the sets.

#include <tuple>
#include <vector>

#include "platform/runtime/type_info.h"
#include "production/limited_resource_receiver_base.h"
#include "resources/resource_set.h"

namespace Game {

class ResourceSetsReceiver : public LimitedResourceReceiverBase {
public:
    virtual void AddResourceSets(const std::vector<ResourceSet>& sets) = 0;

    // Forgets the sets and everything received, so a new order can start.
    virtual void ResetState() = 0;
};

RUNTIME_TYPE_NAME(ResourceSetsReceiver, "Game.ResourceSetsReceiver")

class MultipurposeResourceReceiver final : public ResourceSetsReceiver {
public:
    const std::vector<ResourceSet>& ResourceSets() const override { return _resourceSets; }

    bool IsFull() const override { return GetResourcesTotal() >= ResourcesRequired(); }

    // Changing the sets forgets the required total, so it always sums the sets asked for.
    void AddResourceSet(const ResourceSet& set) {
        _resourceSets.push_back(set);
        ForgetResourcesRequired();
    }

    void AddResourceSets(const std::vector<ResourceSet>& sets) override {
        _resourceSets.insert(_resourceSets.end(), sets.begin(), sets.end());
        ForgetResourcesRequired();
    }

    void ClearResourceSet() {
        _resourceSets.clear();
        ForgetResourcesRequired();
    }

    // Empties the sets, then the shared reset (the required total, the storage, the unlock
    // icon, the counters and the flags).
    void ResetState() override {
        _resourceSets.clear();
        ResetReceiverState();
    }

    template <class Self = MultipurposeResourceReceiver>
    static constexpr auto Fields() {
        return LimitedResourceReceiverBase::Fields<Self>();
    }

private:
    std::vector<ResourceSet> _resourceSets;
};

RUNTIME_TYPE_NAME(MultipurposeResourceReceiver, "Game.MultipurposeResourceReceiver")

// The conversions of MultipurposeResourceReceiver's fields compile once, in
// resource_sets_receiver.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MultipurposeResourceReceiver);

}  // namespace Game
