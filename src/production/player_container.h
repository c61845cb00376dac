#pragma once

// The hero's container chest: a zone of the hero's collector that opens the container screen
// (through ProductionServices) while the hero stands in it, with the chest's lid animation, and
// shows how full the save's "ContainerStorage" is on the chest model. Its capacity is the gameplay
// value PlayerContainer.
//
// An opening still loading when the hero walks off is closed as soon as it arrives, so no
// container screen stays open once the hero has gone.

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "production/resource_storage.h"

namespace Game {

class BaseValueContainer;

class PlayerContainer final : public ResourceCollectorTrigger {
public:
    const Engine::Ref<ResourceStorage>& GetResourceStorage() const { return _resourceStorage; }

    void SetResourceStorage(Engine::Ref<ResourceStorage> storage) {
        _resourceStorage = std::move(storage);
    }

    void SetAnimator(Engine::Ref<Engine::Animator> animator) { _animator = std::move(animator); }

    template <class Self = PlayerContainer>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<ResourceCollectorTrigger, Self>(),
                              std::tuple{Field("_resourceStorage", &Self::_resourceStorage),
                                         Field("_animator", &Self::_animator)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

private:
    void SetCapacity(float value);
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);
    void UpdateView();
    void CloseLid();

    Engine::Ref<ResourceStorage> _resourceStorage;
    Engine::Ref<Engine::Animator> _animator;
    // The capacity value listened to, while enabled and the gameplay values exist.
    BaseValueContainer* _capacity = nullptr;
    Runtime::ScopedSubscription _capacitySubscription;
    std::vector<Runtime::ScopedSubscription> _resourceUpdates;
    // A screen asked for and not shown yet; whether it is to close when it arrives.
    bool _opening = false;
    bool _closeWhenShown = false;
};

RUNTIME_TYPE_NAME(PlayerContainer, "Game.PlayerContainer");

// The conversions of PlayerContainer's fields compile once, in player_container.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerContainer);

}  // namespace Game
