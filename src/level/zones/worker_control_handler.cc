/*
 * Shows a button while a resource collector stands in the trigger, and opens the worker type
 * selection screen once that button is processed. The button is taken down before the screen opens
 * and comes back on closing if the collector is still there. `_selectionButton` and its
 * `_processed` subscription are set and given up together, which keeps a handler to one button at
 * a time.
 */
#include "level/zones/worker_control_handler.h"

#include <algorithm>
#include <utility>

#include "buildings/upgrade_control_button.h"
#include "level/zones/worker_type_selection_screen_opening.h"
#include "level/zones/zones_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "production/resource_icons.h"

namespace Game {

Engine::Ref<WorkerControlButton>
WorkerControlButton::Create(SettlementWorkersHandler& house,
                            Engine::Ref<Engine::SceneObject> anchor) {
    // Without a factory the result is empty, and ShowButton then subscribes to nothing.
    const Engine::Ref<WorkerControlButtonFactory>& factory = WorkerControlButtonFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<WorkerControlButton> button = factory->Create();
    const AIResourceCollectorType kind = house.ActiveResourceCollectorType();
    const bool employed = kind != AIResourceCollectorType::UnemployedCollector;
    if (button->_icon) {
        // Exactly one of the two icons is active when both are present. The resource type is asked
        // for only when the house employs someone.
        button->_icon->SceneObject()->SetActive(employed);
        if (employed) {
            SetResourceIcon(*button->_icon, house.GetResourceType(kind));
        }
    }
    if (button->_unemployedIcon) {
        button->_unemployedIcon->SceneObject()->SetActive(!employed);
    }
    button->Initialize(std::move(anchor));
    return button;
}

// Keeps the order of the defaults: with power and bag capacity as defaults and bag capacity
// excluded, only power is left.
std::vector<UpgradeType> WorkerControlHandler::OfferedUpgrades() const {
    std::vector<UpgradeType> offered;
    for (UpgradeType type : _defaultUpgradeTypes) {
        if (std::find(_excludeUpgrades.begin(), _excludeUpgrades.end(), type)
            == _excludeUpgrades.end()) {
            offered.push_back(type);
        }
    }
    return offered;
}

void WorkerControlHandler::OnBeginInteraction(ResourceCollector&) {
    // Kept apart from the button, which is gone while the screen is open; OnScreenClosed needs to
    // know whether the collector is still inside.
    _isInteracted = true;
    ShowButton();
}

void WorkerControlHandler::OnEndInteraction(ResourceCollector&) {
    _isInteracted = false;
    HideButton();
}

void WorkerControlHandler::OnDisable() {
    ResourceCollectorTrigger::OnDisable();
    if (_selectionButton) {
        DestroyOwnedButton(*_selectionButton, std::move(_processed), this);
    }
    _selectionButton = {};
}

void WorkerControlHandler::ShowButton() {
    // Repeated calls do not stack buttons, and a handler without a house shows none.
    if (_selectionButton || !_settlementWorkersHandler) {
        return;
    }
    _selectionButton = WorkerControlButton::Create(*_settlementWorkersHandler, Anchor());
    if (_selectionButton) {
        _processed = _selectionButton->Processed.Subscribe([this] { OnButtonProcessed(); });
    }
}

void WorkerControlHandler::HideButton() {
    if (_selectionButton) {
        HideOwnedButton(*_selectionButton, std::move(_processed), this);
    }
    // An empty reference is what lets ShowButton create the next button.
    _selectionButton = {};
}

void WorkerControlHandler::OnButtonProcessed() {
    // Hidden first, so that ShowButton is not stopped by the old button when the screen closes.
    HideButton();
    if (!_settlementWorkersHandler) {
        return;
    }
    const std::vector<UpgradeType> offered = OfferedUpgrades();
    auto offers = [&offered](UpgradeType type) {
        return std::find(offered.begin(), offered.end(), type) != offered.end();
    };
    WorkerTypeSelectionScreenInfo info{_settlementWorkersHandler,
                                       offers(UpgradeType::DedicatedWorkerPower),
                                       offers(UpgradeType::DedicatedWorkerBagCapacity),
                                       _customWorkerPowerUpgrade, _customWorkerCapacityUpgrade};
    ShowWorkerTypeSelectionScreen(std::move(info),
                                  [self = Engine::Ref<WorkerControlHandler>::From(this)] {
                                      if (self) {
                                          self->OnScreenClosed();
                                      }
                                  });
}

void WorkerControlHandler::OnScreenClosed() {
    // The collector may have left, or the object been turned off, while the screen was open. A new
    // button is built from the house's current kind, so it shows the worker just chosen.
    if (_isInteracted && SceneObject()->ActiveInHierarchy()) {
        ShowButton();
    }
}

// Gives one house to all the worker controls found under the object, so their buttons and screens
// act on the same handler.
void SetWorkerControlsHouse(Engine::SceneObject& object, SettlementWorkersHandler* house) {
    for (const auto& handler : object.GetComponentsInChildren<WorkerControlHandler>(true)) {
        handler->SetWorkersHandler(house);
    }
}

RUNTIME_RECORD_CONVERSIONS(WorkerControlHandler)
RUNTIME_RECORD_CONVERSIONS(WorkerControlButton)

void RegisterWorkerControlHandlerComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<WorkerControlHandler>();
    ComponentTypes::Register<WorkerControlButton>();
    ComponentTypes::Register<WorkerControlButtonFactory>();
}

}  // namespace Game
