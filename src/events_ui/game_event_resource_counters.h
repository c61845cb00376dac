#pragma once

// The event resources' counters: one counter shows a resource's icon and amount, bounces when the
// amount grows and may carry a plus button into the not-enough flow; the resource bar of the
// event screens holds one counter per resource the event lists and follows the player's storage.

#include <functional>
#include <map>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Engine {
class SceneObject;
class Transform;

namespace UI {
class Image;
class UIText;
}  // namespace UI
}  // namespace Engine

namespace Loomwork {
class BaseNumberFormatter;

namespace UI {
class LoomButton;
}
}  // namespace Loomwork

namespace Game {

class GameEventsController;

class GameEventResourceCounter final : public Engine::Behaviour {
public:
    static constexpr float kBounceScale = 1.2f;
    static constexpr float kBounceSeconds = 0.15f;

    using NotEnoughCallback = std::function<void(ResourceType)>;

    // Shows `amount` of `type` (bouncing when it grew since the last one shown) and the plus
    // button when asked for.
    void Configure(ResourceType type, int amount, bool hasNotEnoughButton,
                   NotEnoughCallback notEnough);
    void Bounce();

    ResourceType GetResourceType() const { return _resourceType; }

    const Engine::Ref<Engine::UI::Image>& Icon() const { return _icon; }

    const Engine::Ref<Engine::UI::UIText>& Amount() const { return _amount; }

    Loomwork::BaseNumberFormatter& Formatter();

    // Times Bounce ran, for what watches the bar.
    int Bounces() const { return _bounces; }

    struct Parts {
        Engine::Ref<Engine::UI::Image> icon;
        Engine::Ref<Engine::UI::UIText> amount;
        Engine::Ref<Loomwork::UI::LoomButton> notEnoughButton;
        Engine::Ref<Engine::SceneObject> plusButtonRoot;
    };

    void SetParts(Parts parts);

    template <class Self = GameEventResourceCounter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_icon", &Self::_icon), Field("_amount", &Self::_amount),
                          Field("_notEnoughButton", &Self::_notEnoughButton),
                          Field("_plusButtonRoot", &Self::_plusButtonRoot),
                          Field("_resourceType", &Self::_resourceType)};
    }

protected:
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::UIText> _amount;
    Engine::Ref<Loomwork::UI::LoomButton> _notEnoughButton;
    Engine::Ref<Engine::SceneObject> _plusButtonRoot;
    ResourceType _resourceType = ResourceType::None;
    Loomwork::BaseNumberFormatter* _formatter = nullptr;
    int _oldAmount = 0;
    int _bounces = 0;
    Runtime::ScopedSubscription _notEnoughTap;
};

class GameEventStoreResourcesController final : public Engine::Behaviour {
public:
    Runtime::Event<ResourceType> OnNotEnoughButtonClicked;

    // One counter per resource of the current event (its exchange targets for an exchange view),
    // kept up to date with the player's storage.
    void Initialize(GameEventsController& controller, bool isExchangeView);

    // None for a resource without a counter.
    Engine::Ref<GameEventResourceCounter> GetCounter(ResourceType type) const;

    const std::map<ResourceType, Engine::Ref<GameEventResourceCounter>>& Counters() const {
        return _resourceCounters;
    }

    void SetParts(Engine::Ref<GameEventResourceCounter> counterTemplate,
                  Engine::Ref<Engine::SceneObject> resourcesRoot) {
        _resourceCounterTemplate = std::move(counterTemplate);
        _resourcesRoot = std::move(resourcesRoot);
    }

    template <class Self = GameEventStoreResourcesController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceCounterTemplate", &Self::_resourceCounterTemplate),
                          Field("_resourcesRoot", &Self::_resourcesRoot)};
    }

protected:
    void OnDestroy() override;

private:
    void ConfigureCounter(GameEventResourceCounter& counter, ResourceType type, int amount);

    Engine::Ref<GameEventResourceCounter> _resourceCounterTemplate;
    Engine::Ref<Engine::SceneObject> _resourcesRoot;
    std::map<ResourceType, Engine::Ref<GameEventResourceCounter>> _resourceCounters;
    bool _hasNotEnoughButton = false;
    Runtime::ScopedSubscription _resourceUpdated;
};

RUNTIME_TYPE_NAME(GameEventResourceCounter, "Game.GameEventResourceCounter");
RUNTIME_TYPE_NAME(GameEventStoreResourcesController, "Game.GameEventStoreResourcesController");

// The conversions of the counters' fields compile once, in game_event_resource_counters.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventResourceCounter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventResourceCounter);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventStoreResourcesController);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventStoreResourcesController);

}  // namespace Game
