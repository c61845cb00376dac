/*
 * Keeps the berths in step with the save's port production level and passes the hero's coming and
 * going on to them. The subscription made in OnEnable drives OnPortProductionChanged, which
 * switches the berths and hands a newly opened one to ShowNewBerth. That one hides the berth until
 * the camera focus calls back.
 */
#include "level/objects/trade_port.h"

#include "level/objects/world_object_component_types.h"
#include "level/objects/world_object_services.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/trade_port_area.h"

namespace Game {

Engine::Ref<TradePortOrderContainer> TradePort::GetContainer(int index) const {
    // The negative test must come before the cast, which would turn -1 into a huge index. A valid
    // index can still give an empty reference.
    if (index < 0 || index >= static_cast<int>(_containers.size())) {
        return {};
    }
    return _containers[static_cast<std::size_t>(index)];
}

void TradePort::OnEnable() {
    PlayerTrigger::OnEnable();
    std::shared_ptr<TradePortArea> save = CurrentSaveArea<TradePortArea>();
    _productionChanged = save->PortProduction().SubscribeLevelChanged(
        [this](int level, bool changed) { OnPortProductionChanged(level, changed); });
}

void TradePort::OnDisable() {
    // The handler holds a plain `this`, so the subscription must not outlive the enabled port.
    _productionChanged.Reset();
    PlayerTrigger::OnDisable();
}

void TradePort::OnBeginInteraction(PlayerCharacterTarget& player) {
    PlayerTrigger::OnBeginInteraction(player);
    for (const auto& berth : _containers) {
        if (berth) {
            berth->OnPlayerInteraction(true);
        }
    }
}

void TradePort::OnEndInteraction(PlayerCharacterTarget& player) {
    PlayerTrigger::OnEndInteraction(player);
    for (const auto& berth : _containers) {
        if (berth) {
            berth->OnPlayerInteraction(false);
        }
    }
}

void TradePort::OnPortProductionChanged(int level, bool changed) {
    for (std::size_t index = 0; index < _containers.size(); ++index) {
        if (_containers[index]) {
            // At level 2 with three berths, indexes 0 and 1 are switched on and 2 is switched off.
            _containers[index]->SceneObject()->SetActive(static_cast<int>(index) < level);
        }
    }
    if (changed && level > 0) {
        if (auto berth = GetContainer(level - 1)) {
            ShowNewBerth(*berth);
        }
    }
}

void TradePort::ShowNewBerth(TradePortOrderContainer& berth) {
    // The loop in OnPortProductionChanged has just switched this berth on; it is hidden again so
    // that it appears in front of the camera.
    berth.SceneObject()->SetActive(false);
    WorldObjectServices& services = WorldObjectServices::Current();
    services.FocusCamera(
        berth.CameraTarget(), 0, 3.5f,
        [target = Engine::Ref<TradePortOrderContainer>::From(&berth)] {
            if (target) {
                target->SceneObject()->SetActive(true);
                target->ShowShipArriving();
            }
        },
        [] {
            // The flag is written from the info screen's own callback, and each callback fetches
            // the save anew instead of holding an older one.
            auto save = CurrentSaveArea<TradePortArea>();
            if (save && !save->TradePortInfoWasShown()) {
                WorldObjectServices::Current().OpenTradePortInfoScreen([] {
                    if (auto current = CurrentSaveArea<TradePortArea>()) {
                        current->SetTradePortInfoWasShown(true);
                    }
                });
            }
        });
}

RUNTIME_RECORD_CONVERSIONS(TradePort)

void RegisterTradePortComponentTypes() {
    Engine::ComponentTypes::Register<TradePort>();
}

}  // namespace Game
