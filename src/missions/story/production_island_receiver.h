#pragma once

// A production receiver as the missions see it: the adapter that a receiver's object carries so
// that the missions and the guidance can hold it as an IslandReceiver. Everything it answers is
// the production receiver's, the tutorial lock included; its Full follows the receiver's.

#include <string>
#include <vector>

#include "missions/story/island_receiver.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class LimitedResourceReceiverBase;

class ProductionIslandReceiver final : public IslandReceiver {
public:
    // The adapter on the receiver's object, added there on first use.
    static ProductionIslandReceiver& For(LimitedResourceReceiverBase& receiver);

    ProductionIslandReceiver() = default;
    ProductionIslandReceiver(const ProductionIslandReceiver&) = delete;
    ProductionIslandReceiver& operator=(const ProductionIslandReceiver&) = delete;
    ~ProductionIslandReceiver() override;

    const std::string& Id() const override;
    const std::string& ProductId() const override;
    bool IsFull() const override;
    std::vector<ResourceSet> Price() const override;
    bool IsLocked() const override;
    void UpdateLockedByParentState() override;
    bool JustPurchased() const override;
    bool IsLockedByTutorial() const override;
    void SetIsLockedByTutorial(bool value) override;

protected:
    void OnDestroy() override;

private:
    void Bind(LimitedResourceReceiverBase& receiver);
    void Unbind();

    Engine::Ref<LimitedResourceReceiverBase> _receiver;
    Runtime::EventSubscription _full;
};

RUNTIME_TYPE_NAME(ProductionIslandReceiver, "Game.ProductionIslandReceiver")

}  // namespace Game
