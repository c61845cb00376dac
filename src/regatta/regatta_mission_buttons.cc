/*
 * Passes calls from the mission buttons on to the widgets wired to them, and lets each of those
 * widgets be missing. Setters then do nothing to the widget, and the event getters return null, so
 * a caller must test the pointer before subscribing. The action button also turns its state and
 * the mission type into a label key and keeps both for later reads.
 */
#include "regatta/regatta_mission_buttons.h"

#include "hud/resource_button_module.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game::Regatta {

bool RegattaAbstractButton::Interactable() const {
    return _button && _button->Interactable();
}

void RegattaAbstractButton::SetInteractable(bool value) {
    if (_button) {
        _button->SetInteractable(value);
    }
}

Runtime::Event<>* RegattaAbstractButton::OnClick() const {
    return _button ? &_button->OnClick : nullptr;
}

// Acts on the scene object that holds this component, so it works even with no button wired.
void RegattaAbstractButton::SetActive(bool active) {
    SceneObject()->SetActive(active);
}

bool RegattaAbstractButton::IsShown() const {
    return SceneObject()->ActiveSelf();
}

// The mission type matters for Complete alone, where a consuming mission has its own wording.
// Expired has no label and ends at "unknown_state", as would a new state added without a case.
const char* RegattaMissionsActionButton::LabelKeyOf(State state, DailyMission::MissionType type) {
    switch (state) {
    case State::Start:
        return "regatta_mission_start_key";
    case State::Complete:
        return type == DailyMission::MissionType::ConsumeResources
                   ? "regatta_mission_consume_finish_key"
                   : "regatta_mission_finish_key";
    case State::Cancel:
        return "regatta_mission_cancel_key";
    case State::Expired:
        break;
    }
    return "unknown_state";
}

void RegattaMissionsActionButton::SetState(State state, DailyMission::MissionType missionType) {
    // State and key are stored before the label is tested, so CurrentState and LabelKey answer
    // correctly without a label.
    _currentState = state;
    _labelKey = LabelKeyOf(state, missionType);
    if (_buttonLabel) {
        _buttonLabel->SetKey(_labelKey);
    }
}

Runtime::Event<>* RegattaMissionsSkipButton::SuccessPurchase() const {
    return _resourceModule ? &_resourceModule->SuccessPurchase : nullptr;
}

Runtime::Event<ResourceType, int>* RegattaMissionsSkipButton::NotEnough() const {
    return _resourceModule ? &_resourceModule->NotEnough : nullptr;
}

void RegattaMissionsSkipButton::SetPrice(int price) {
    if (!_resourceModule) {
        return;
    }
    // The page pays once the completion succeeded: a failed one costs nothing.
    _resourceModule->SetTakeResources(false);
    _resourceModule->Initialize(ResourceType::Gold, price, Placement);
}

RUNTIME_RECORD_CONVERSIONS(RegattaMissionsActionButton)
ENGINE_COMPONENT_TYPE(RegattaMissionsActionButton)
RUNTIME_RECORD_CONVERSIONS(RegattaMissionsSkipButton)
ENGINE_COMPONENT_TYPE(RegattaMissionsSkipButton)

}  // namespace Game::Regatta
