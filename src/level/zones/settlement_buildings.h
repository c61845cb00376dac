#pragma once

// Small controllers of the settlement's buildings:
// - SettlementLighthouseHandler sells one item at a time: paid, the item is credited to the
//   player at once and its pickup drops beside the lighthouse as the visible part, and a saved
//   countdown on the game clock (shown when a view is set) holds the next sale back, also across
//   a reload.
// - SettlementMuseumPurchasingHandler opens the museum screen the moment its purchase completes.
// - SettlementResearchLabHandler drops a blueprint pickup at the hero whenever one of the lab's
//   researchable blueprints is bought.
// - MonumentLink queues the camera's focus on its monument.

#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/limited_resource_receiver.h"
#include "resources/resource_type.h"
#include "settings/monument_settings.h"
#include "ui/widgets/text_timer_view.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game {

class PurchasesArea;
class TimeContainer;

class SettlementLighthouseHandler final : public Engine::Behaviour {
public:
    static constexpr const char* TimerSaveId = "settlement_lighthouse";

    // Shows the countdown when `isEnable`, the receiver otherwise.
    void EnableTimer(bool isEnable);

    const std::shared_ptr<Loomwork::Timer::TweenTimerController>& Timer() const { return _timer; }

    struct Parts {
        ResourceType resourceType = ResourceType::Money;
        Engine::Ref<Engine::SceneObject> spawnResourceTransform;
        Engine::Ref<EndlessResourceReceiver> resourceReceiver;
        Engine::Ref<Loomwork::Timer::TextTimerView> timerView;
    };

    void SetParts(Parts parts);

    template <class Self = SettlementLighthouseHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType),
                          Field("_spawnResourceTransform", &Self::_spawnResourceTransform),
                          Field("_resourceReceiver", &Self::_resourceReceiver),
                          Field("_timerView", &Self::_timerView)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LoadTimer();
    void StartCountdown();
    void OnPaid();

    void OnCountdownEnded() { EnableTimer(false); }

    ResourceType _resourceType = ResourceType::Money;
    Engine::Ref<Engine::SceneObject> _spawnResourceTransform;
    Engine::Ref<EndlessResourceReceiver> _resourceReceiver;
    Engine::Ref<Loomwork::Timer::TextTimerView> _timerView;
    float _delay = 0;
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
    TimeContainer* _timeContainer = nullptr;
    Runtime::ScopedSubscription _countdownEnded;
    Runtime::ScopedSubscription _paid;
};

RUNTIME_TYPE_NAME(SettlementLighthouseHandler, "Game.SettlementLighthouseHandler")

class SettlementMuseumPurchasingHandler final : public Engine::Behaviour {
public:
    void SetResourceReceiver(Engine::Ref<LimitedResourceReceiver> receiver) {
        _resourceReceiver = std::move(receiver);
    }

    template <class Self = SettlementMuseumPurchasingHandler>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_resourceReceiver", &Self::_resourceReceiver)};
    }

protected:
    // A museum bought before the island loaded opens nothing.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPurchased();

    Engine::Ref<LimitedResourceReceiver> _resourceReceiver;
    bool _subscribed = false;
    Runtime::ScopedSubscription _purchased;
};

RUNTIME_TYPE_NAME(SettlementMuseumPurchasingHandler, "Game.SettlementMuseumPurchasingHandler")

// The conversions of the museum handler's fields compile once, in settlement_buildings.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SettlementMuseumPurchasingHandler);

// One blueprint the research lab offers, as its screen and button read it.
class SettlementResearchLabBlueprint final : public Engine::Behaviour {
public:
    const std::string& ProductId() const { return _productId; }

    const std::string& BlueprintToUnlock() const { return _blueprintToUnlock; }

    const std::string& LockMissionId() const { return _lockMissionId; }

    template <class Self = SettlementResearchLabBlueprint>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_productId", &Self::_productId),
                          Field("_blueprintToUnlock", &Self::_blueprintToUnlock),
                          Field("_lockMissionId", &Self::_lockMissionId)};
    }

private:
    std::string _productId;
    std::string _blueprintToUnlock;
    std::string _lockMissionId;
};

RUNTIME_TYPE_NAME(SettlementResearchLabBlueprint, "Game.SettlementResearchLabBlueprint")

class SettlementResearchLabHandler final : public Engine::Behaviour {
public:
    const std::set<std::string>& ResearchableBlueprints() const { return _researchableBlueprints; }

    static constexpr auto Fields() { return std::tuple{}; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBlueprintPurchased(const std::string& id);

    std::set<std::string> _researchableBlueprints;
    // The save whose event holds the handler, kept so that it is removed from that one.
    std::shared_ptr<PurchasesArea> _save;
    Runtime::ScopedSubscription _blueprintPurchased;
};

RUNTIME_TYPE_NAME(SettlementResearchLabHandler, "Game.SettlementResearchLabHandler")

class MonumentLink final : public Engine::Behaviour {
public:
    Game::MonumentType MonumentType() const { return _monumentType; }

    void SetLinkedTransform(Engine::Ref<Engine::SceneObject> linked) {
        _linkedTransform = std::move(linked);
    }

    // Queues the camera's focus on the monument.
    void TryShowMonument();

    template <class Self = MonumentLink>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_monumentType", &Self::_monumentType),
                          Field("_linkedTransform", &Self::_linkedTransform)};
    }

private:
    Game::MonumentType _monumentType{};
    Engine::Ref<Engine::SceneObject> _linkedTransform;
};

RUNTIME_TYPE_NAME(MonumentLink, "Game.MonumentLink")

}  // namespace Game
