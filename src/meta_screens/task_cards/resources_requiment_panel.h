#pragma once

// The row of a purchase task's HUD card that shows what is still missing: one indicator per
// resource of the mission's price not yet delivered to its receiver, with the amount left. It
// follows the receiver's storage while the player delivers, drops the indicators of complete
// resources, shows at most the settings' number of them at a time, and stays hidden until the
// receiver has shown its price once (the save remembers that). With nothing left to show it
// lets go of the mission.

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/sequence.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Engine::UI {
class RectTransform;
}

namespace Game {

class LimitedResourceReceiverBase;
class MissionCondition;
class QuestTaskCardResourceIndicator;

class ResourcesRequimentPanel final : public Engine::Behaviour {
public:
    static constexpr int DefaultMaxShown = 4;

    // Sets the panel up for the purchase mission `missionId` (`condition` its purchase
    // condition, or none), after a release.
    void Initialize(const std::string& missionId, const MissionCondition* condition);
    void ReleasePanelData();

    // The indicators' pop-in, one after the other (empty without indicators).
    Engine::Sequence ShowCounters();
    void SetPriceVisible(bool value);
    // The first indicators, up to the maximum, on; the rest off.
    void UpdateVisibleCounters();

    // The condition's production receiver, or none.
    [[nodiscard]] LimitedResourceReceiverBase* ResourceReceiver() const;

    [[nodiscard]] bool HasIndicators() const { return !_indicators.empty(); }

    [[nodiscard]] bool IsFollowingStorage() const { return !_storageSubscriptions.empty(); }

    // The indicators switched on, in order, while the container shows; none while it is hidden.
    [[nodiscard]] std::vector<const QuestTaskCardResourceIndicator*> ShownIndicators() const;

    void SetParts(Engine::Ref<Engine::UI::RectTransform> container,
                  Engine::Ref<QuestTaskCardResourceIndicator> indicatorTemplate);

    template <class Self = ResourcesRequimentPanel>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_container", &Self::_container),
                          Field("_template", &Self::_template)};
    }

protected:
    void OnDestroy() override;

private:
    void OnPriceVisibilityChanged(LimitedResourceReceiverBase& receiver);
    void OnResourceUpdated(ResourceType type, int count, int previous, const std::string& place);

    Engine::Ref<Engine::UI::RectTransform> _container;
    Engine::Ref<QuestTaskCardResourceIndicator> _template;

    std::vector<std::pair<ResourceType, Engine::Ref<QuestTaskCardResourceIndicator>>> _indicators;
    std::vector<std::pair<ResourceType, int>> _required;
    std::string _storageId;
    int _maxShown = DefaultMaxShown;
    const MissionCondition* _condition = nullptr;
    std::string _missionId;
    Runtime::ScopedSubscription _priceVisibility;
    std::vector<Runtime::ScopedSubscription> _storageSubscriptions;
};

RUNTIME_TYPE_NAME(ResourcesRequimentPanel, "ResourcesRequimentPanel")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ResourcesRequimentPanel);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ResourcesRequimentPanel);

}  // namespace Game
