#pragma once

// The in-world board of a resource storage. While enabled it keeps the storage's limit equal to
// the capacity that the island's storage upgrade gives (truncated), and shows either one counter
// per stored resource (hidden at 0; the placard shows when no counter does) or, as a counter,
// the placard "<count> / <limit>".

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "production/placeholder_storehouse.h"
#include "production/resource_indicator.h"
#include "production/resource_storage.h"
#include "resources/equipment_types.h"
#include "settings/upgrade_type.h"

namespace Game {

class BaseValueContainer;

class ResourceStorehouse : public Engine::Behaviour {
public:
    static constexpr const char* kPlacardFormat = "{0} / {1}";

    // The bonus statistic of the storage upgrade, set when enabled.
    StatType BonusStatType() const { return _statType; }

    const std::map<ResourceType, Engine::Ref<ResourceIndicator>>& Counters() const {
        return _counters;
    }

    void SetParts(Engine::Ref<ResourceStorage> storage,
                  Engine::Ref<PlaceholderStorehouse> placeholder,
                  Engine::Ref<ResourceIndicator> counterTemplate,
                  Engine::Ref<Engine::SceneObject> content) {
        _resourceStorage = std::move(storage);
        _placeholder = std::move(placeholder);
        _resourceCounterTemplate = std::move(counterTemplate);
        _content = std::move(content);
    }

    void SetCommonStorageUpgradeType(UpgradeType type) { _commonStorageUpgradeType = type; }

    void SetShouldUsePlaceholderAsCounter(bool value) { _shouldUsePlaceholderAsCounter = value; }

    template <class Self = ResourceStorehouse>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_resourceStorage", &Self::_resourceStorage),
            Field("_placeholder", &Self::_placeholder),
            Field("_resourceCounterTemplate", &Self::_resourceCounterTemplate),
            Field("_content", &Self::_content),
            Field("_commonStorageUpgradeType", &Self::_commonStorageUpgradeType),
            Field("_shouldUsePlaceholderAsCounter", &Self::_shouldUsePlaceholderAsCounter)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCapacityChanged(float value);
    void OnResourceUpdated(ResourceType type, int count, int previous,
                           const std::string& placement);
    void WritePlacard(int count, int limit);
    void ShowPlacard(bool visible);

    Engine::Ref<ResourceStorage> _resourceStorage;
    Engine::Ref<PlaceholderStorehouse> _placeholder;
    Engine::Ref<ResourceIndicator> _resourceCounterTemplate;
    Engine::Ref<Engine::SceneObject> _content;
    UpgradeType _commonStorageUpgradeType = UpgradeType::None;
    bool _shouldUsePlaceholderAsCounter = false;
    std::map<ResourceType, Engine::Ref<ResourceIndicator>> _counters;
    StatType _statType = StatType::None;

    BaseValueContainer* _capacity = nullptr;
    Runtime::ScopedSubscription _capacitySubscription;
    // The storage id the save's event was subscribed under, so a re-pointed storage is still
    // let go.
    std::vector<Runtime::ScopedSubscription> _resourceUpdates;
};

RUNTIME_TYPE_NAME(ResourceStorehouse, "Game.ResourceStorehouse");

// The conversions of ResourceStorehouse's fields compile once, in resource_storehouse.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourceStorehouse);

}  // namespace Game
