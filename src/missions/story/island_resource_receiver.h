#pragma once

// The island's receiver of the production area, as the missions see it: an adapter beside a
// production receiver (a building site, a land cell, a monument) that answers the missions' narrow
// receiver base from it. It passes the receiver's Full on, and a tutorial lock set by a mission on
// to the receiver, so the receiver parks its purchase experience for the tutorial. Listed in the
// island's missions set, it also makes the receiver a parent that other receivers wait for.

#include <string>
#include <tuple>
#include <vector>

#include "missions/story/island_receiver.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/limited_resource_receiver_base.h"

namespace Game {

class IslandResourceReceiver final : public IslandReceiver {
public:
    // The adapter of `receiver` on the receiver's own object: the one listed there, else one
    // added on first use, so the missions can hold any production receiver.
    static IslandResourceReceiver& For(LimitedResourceReceiverBase& receiver);

    IslandResourceReceiver() = default;
    IslandResourceReceiver(const IslandResourceReceiver&) = delete;
    IslandResourceReceiver& operator=(const IslandResourceReceiver&) = delete;
    // Lets go of the receiver also when the adapter never woke (on an inactive object).
    ~IslandResourceReceiver() override;

    const Engine::Ref<LimitedResourceReceiverBase>& Receiver() const { return _receiver; }

    void SetReceiver(Engine::Ref<LimitedResourceReceiverBase> receiver);

    // Empty without a receiver.
    const std::string& Id() const override;
    const std::string& ProductId() const override;

    // False without a receiver.
    bool IsFull() const override;

    std::vector<ResourceSet> Price() const override;

    bool IsLocked() const override;

    void UpdateLockedByParentState() override;

    bool JustPurchased() const override;

    // The receivers of the island's missions set for `productId`, inactive ones included.
    static std::vector<LimitedResourceReceiverBase*> OfProduct(std::string_view productId);

    template <class Self = IslandResourceReceiver>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_receiver", &Self::_receiver)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnLockedByTutorialChanged(bool value) override;

private:
    // Listens to the receiver set now (and no longer to one set before).
    void Follow();
    void Unfollow();
    void OnReceiverFull();

    Engine::Ref<LimitedResourceReceiverBase> _receiver;
    Engine::Ref<LimitedResourceReceiverBase> _subscribed;
    Runtime::ScopedSubscription _receiverFull;
};

RUNTIME_TYPE_NAME(IslandResourceReceiver, "Game.IslandResourceReceiver")

// The conversions of IslandResourceReceiver's fields compile once, in island_resource_receiver.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(IslandResourceReceiver);

}  // namespace Game
