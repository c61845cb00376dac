#pragma once

// The worker controls of the settlement's houses:
// - WorkerControlHandler, the zone around a house's worker: while the player stands in it a
//   WorkerControlButton with the worker's resource icon (or the unemployed icon) floats over
//   the worker, and a tap opens the worker type selection screen for the worker's house, with
//   the upgrades the worker offers (its default types less the excluded ones; custom types
//   replace the default ones on the screen). Closing the screen while still inside brings the
//   button back. The house writes itself into the handler when it employs the worker or links
//   the special mine the handler sits on; without a house nothing shows.
// - WorkerControlButton, that button.

#include <tuple>
#include <vector>

#include "buildings/world_control_button.h"
#include "content/factories/factory.h"
#include "level/zones/settlement_workers_handler.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/resource_collector_trigger.h"
#include "settings/upgrade_type.h"

namespace Game {

class WorkerControlButton final : public WorldControlButton {
public:
    // A shown button over `anchor` showing the house's worker; none without a factory.
    static Engine::Ref<WorkerControlButton> Create(SettlementWorkersHandler& house,
                                                   Engine::Ref<Engine::SceneObject> anchor);

    const Engine::Ref<Engine::UI::Image>& Icon() const { return _icon; }

    const Engine::Ref<Engine::UI::Image>& UnemployedIcon() const { return _unemployedIcon; }

    void SetIcons(Engine::Ref<Engine::UI::Image> icon, Engine::Ref<Engine::UI::Image> unemployed) {
        _icon = std::move(icon);
        _unemployedIcon = std::move(unemployed);
    }

    template <class Self = WorkerControlButton>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(WorldControlButton::Fields<Self>(),
                              std::tuple{Field("_icon", &Self::_icon),
                                         Field("_unemployedIcon", &Self::_unemployedIcon)});
    }

private:
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Image> _unemployedIcon;
};

class WorkerControlButtonFactory final
    : public Factory<WorkerControlButtonFactory, WorkerControlButton> {};

class WorkerControlHandler : public ResourceCollectorTrigger {
public:
    // The worker's house, or none.
    SettlementWorkersHandler* WorkersHandler() const { return _settlementWorkersHandler.Get(); }

    // The house writes itself in when it employs the worker; none clears it.
    void SetWorkersHandler(SettlementWorkersHandler* house) {
        _settlementWorkersHandler = Engine::Ref<SettlementWorkersHandler>::From(house);
    }

    // Where the button floats: the anchor when set, else the handler itself.
    Engine::Ref<Engine::SceneObject> Anchor() { return _anchor ? _anchor : SceneObject(); }

    const Engine::Ref<WorkerControlButton>& Button() const { return _selectionButton; }

    // The default upgrade types not excluded, in order.
    std::vector<UpgradeType> OfferedUpgrades() const;

    struct Setup {
        Engine::Ref<Engine::SceneObject> anchor;
        UpgradeType customWorkerPowerUpgrade = UpgradeType::None;
        UpgradeType customWorkerCapacityUpgrade = UpgradeType::None;
        std::vector<UpgradeType> excludeUpgrades;
    };

    void SetUp(Setup setup) {
        _anchor = std::move(setup.anchor);
        _customWorkerPowerUpgrade = setup.customWorkerPowerUpgrade;
        _customWorkerCapacityUpgrade = setup.customWorkerCapacityUpgrade;
        _excludeUpgrades = std::move(setup.excludeUpgrades);
    }

    template <class Self = WorkerControlHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<ResourceCollectorTrigger, Self>(),
            std::tuple{Field("_anchor", &Self::_anchor),
                       Field("settlementWorkersHandler", &Self::_settlementWorkersHandler),
                       Field("_customWorkerPowerUpgrade", &Self::_customWorkerPowerUpgrade),
                       Field("_customWorkerCapacityUpgrade", &Self::_customWorkerCapacityUpgrade),
                       Field("_excludeUpgrades", &Self::_excludeUpgrades),
                       Field("_defaultUpgradeTypes", &Self::_defaultUpgradeTypes)});
    }

protected:
    void OnDisable() override;
    void OnBeginInteraction(ResourceCollector& collector) override;
    void OnEndInteraction(ResourceCollector& collector) override;

private:
    void ShowButton();
    void HideButton();
    void OnButtonProcessed();
    void OnScreenClosed();

    Engine::Ref<Engine::SceneObject> _anchor;
    Engine::Ref<SettlementWorkersHandler> _settlementWorkersHandler;
    UpgradeType _customWorkerPowerUpgrade = UpgradeType::None;
    UpgradeType _customWorkerCapacityUpgrade = UpgradeType::None;
    std::vector<UpgradeType> _excludeUpgrades;
    std::vector<UpgradeType> _defaultUpgradeTypes{UpgradeType::DedicatedWorkerPower,
                                                  UpgradeType::DedicatedWorkerBagCapacity};

    bool _isInteracted = false;
    Engine::Ref<WorkerControlButton> _selectionButton;
    Runtime::ScopedSubscription _processed;
};

// Writes `house` into every worker control handler on `object` and below it, inactive ones
// included; none clears them.
void SetWorkerControlsHouse(Engine::SceneObject& object, SettlementWorkersHandler* house);

RUNTIME_TYPE_NAME(WorkerControlButton, "Game.WorkerControlButton")
RUNTIME_TYPE_NAME(WorkerControlButtonFactory, "Game.WorkerControlButtonFactory")
RUNTIME_TYPE_NAME(WorkerControlHandler, "Game.WorkerControlHandler")

// The conversions of these components' fields compile once, in worker_control_handler.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WorkerControlHandler);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(WorkerControlButton);

}  // namespace Game
