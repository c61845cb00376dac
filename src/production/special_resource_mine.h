#pragma once

// The wrapper of a gem mine that the player switches on and off (the save keeps which mines are
// on), with the receiver that unlocks it and the kind of worker that a settlement house employs
// to run it; it hands the mine's whole content to the player's storage on request. A mine
// switched off counts no time: its timer waits at the largest date until it is switched on
// again.

#include <memory>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/limited_resource_receiver_base.h"
#include "production/resource_mine.h"
#include "settings/resource_collector_settings.h"
#include "world/entity_id.h"

namespace Game {

class ProductionArea;

class SpecialResourceMine : public Engine::Behaviour {
public:
    struct Parts {
        Engine::Ref<Engine::SceneObject> activeRoot = {};
        Engine::Ref<EntityId> entityId = {};
        Engine::Ref<ResourceMine> resourceMine = {};
        Engine::Ref<Engine::UI::Image> resourceIcon = {};
        Engine::Ref<LimitedResourceReceiverBase> unlocker = {};
        AIResourceCollectorType collectorType = AIResourceCollectorType::UnemployedCollector;
    };

    void SetParts(Parts parts);

    const std::string& Id() const;

    const Engine::Ref<ResourceMine>& Mine() const { return _resourceMine; }

    ResourceType GetResourceType() const;

    AIResourceCollectorType CollectorType() const { return _collectorType; }

    int TotalResources() const;

    int ResourceAmount() const;

    bool IsUnlocked() const { return _unlocker && _unlocker->IsFull(); }

    bool IsWorking() const { return _resourceMine && _resourceMine->IsWorking(); }

    void SetActive(bool value);

    // Stores the opposite of the shown state in the save.
    void SwitchActivity();

    // Moves min(amount, held) of the mine's type to "PlayerStorage" (past its limit); what moved.
    int GiveResource(int amount, const std::string& placement);

    void ForceUpdateProduction();

    template <class Self = SpecialResourceMine>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_activeRoot", &Self::_activeRoot),
                          Field("_entityId", &Self::_entityId),
                          Field("_resourceMine", &Self::_resourceMine),
                          Field("_collectorType", &Self::_collectorType),
                          Field("_resourceIcon", &Self::_resourceIcon),
                          Field("_unlocker", &Self::_unlocker)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStateChanged(const std::string& id, bool active);

    Engine::Ref<Engine::SceneObject> _activeRoot;
    Engine::Ref<EntityId> _entityId;
    Engine::Ref<ResourceMine> _resourceMine;
    AIResourceCollectorType _collectorType = AIResourceCollectorType::UnemployedCollector;
    Engine::Ref<Engine::UI::Image> _resourceIcon;
    Engine::Ref<LimitedResourceReceiverBase> _unlocker;
    std::weak_ptr<ProductionArea> _save;
    Runtime::ScopedSubscription _stateSubscription;
};

RUNTIME_TYPE_NAME(SpecialResourceMine, "Game.SpecialResourceMine");

// The conversions of SpecialResourceMine's fields compile once, in special_resource_mine.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SpecialResourceMine);

}  // namespace Game
