#pragma once

// Missions done by buying island receivers: one receiver (the designer's, else the first on the
// mission link's interactable objects), every receiver on the link, each receiver of a product
// filling, and the portal stone set into its receiver. While the link locks its interactable
// objects, the watched receivers are locked by the tutorial, so their experience goes to the
// mission.

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "missions/story/mission_condition.h"
#include "platform/engine/ref.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class IslandReceiver;

// Every receiver on the link; the value is the number of them that are full. The target is the
// designer's, at most the number of bound receivers (a larger one is logged), so a designer slip
// cannot stop the story.
class MultyPurchaseMissionCondition : public MissionCondition {
public:
    int TargetValue() const override;

    const std::vector<Engine::Ref<IslandReceiver>>& ResourceReceivers() const { return _receivers; }

    // The nearest receiver still to buy (the first one without a hero).
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

    virtual void OnResourceReceiverFull();

private:
    std::vector<Engine::Ref<IslandReceiver>> _receivers;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(MultyPurchaseMissionCondition, "Game.MultyPurchaseMissionCondition")

// One receiver. The live events follow their orders with a free-standing condition of this kind
// that belongs to no mission, through SetReceiver and RemoveReceiver.
class PurchaseMissionCondition : public MissionCondition {
public:
    // Binds the receiver and starts following it.
    void SetReceiver(IslandReceiver& receiver);
    // Stops following and unbinds it.
    void RemoveReceiver();

    IslandReceiver* Receiver() const { return _resourceReceiver.Get(); }

    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

    template <class Self = PurchaseMissionCondition>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<MissionCondition, Self>(),
            std::tuple{Field("_useDefaultCameraFocus", &Self::_useDefaultCameraFocus),
                       Field("_resourceReceiver", &Self::_resourceReceiver)});
    }

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

    // The mission's purchase record dropped, then done.
    virtual void OnResourceReceiverFull();

private:
    void Unsubscribe();

    bool _useDefaultCameraFocus = false;
    Engine::Ref<IslandReceiver> _resourceReceiver;
    Engine::Ref<IslandReceiver> _watched;
    Runtime::ScopedSubscription _full;
};

RUNTIME_TYPE_NAME(PurchaseMissionCondition, "Game.PurchaseMissionCondition")

// The island's experience stays locked behind `_productId` + "Purchase" while it runs.
class PurchaseXPUnlockMissionCondition final : public PurchaseMissionCondition {
public:
    static constexpr const char* TemplateMask = "Unlock_Level_Progress";

    template <class Self = PurchaseXPUnlockMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<PurchaseMissionCondition, Self>(),
                              std::tuple{Runtime::Field("_productId", &Self::_productId)});
    }

protected:
    void OnInitialize() override;
    void OnResourceReceiverFull() override;

private:
    std::string _productId;
};

RUNTIME_TYPE_NAME(PurchaseXPUnlockMissionCondition, "Game.PurchaseXPUnlockMissionCondition")

// One step per receiver of the product that fills.
class UnlockResourceReceiverMissionCondition final : public MissionCondition {
public:
    // The nearest of the product's receivers that was not bought a moment ago.
    Engine::Transform* GetCameraFocus(Engine::Transform* defaultTarget) override;

    template <class Self = UnlockResourceReceiverMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Runtime::Field("_productId", &Self::_productId)});
    }

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    void OnReceiverFull();

    std::string _productId;
    std::vector<std::pair<Engine::Ref<IslandReceiver>, Runtime::ScopedSubscription>> _unlockables;
};

RUNTIME_TYPE_NAME(UnlockResourceReceiverMissionCondition,
                  "Game.UnlockResourceReceiverMissionCondition")

// Done once the link's receiver is full or its storage holds any portal stone of the type.
class SetPortalStoneMissionCondition final : public MissionCondition {
public:
    Game::ResourceType ResourceType() const { return _resourceType; }

    IslandReceiver* ResourceReceiver() const { return _receiver.Get(); }

    template <class Self = SetPortalStoneMissionCondition>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<MissionCondition, Self>(),
                              std::tuple{Runtime::Field("_resourceType", &Self::_resourceType)});
    }

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _updates.clear(); }

    virtual void UpdateCurrentValue();

private:
    void OnResourceUpdated(Game::ResourceType type, int count, int previous,
                           const std::string& placement);

    Game::ResourceType _resourceType = Game::ResourceType::PortalStoneBlue;
    Engine::Ref<IslandReceiver> _receiver;
    std::vector<Runtime::ScopedSubscription> _updates;
};

RUNTIME_TYPE_NAME(SetPortalStoneMissionCondition, "Game.SetPortalStoneMissionCondition")

// The conversions of these components' fields compile once, in
// receiver_purchase_mission_conditions.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MultyPurchaseMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PurchaseMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PurchaseXPUnlockMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UnlockResourceReceiverMissionCondition);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SetPortalStoneMissionCondition);

}  // namespace Game
