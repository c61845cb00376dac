/*
 * Connects a button press to the queued available-quests action and switches the component's scene
 * object on or off. The press handler is attached in Awake, so the button has to be set by then:
 * SetButton itself only stores the reference.
 */
#include "meta_screens/task_cards/available_quests_button.h"

#include <utility>

#include "meta_screens/task_cards/show_available_quests_action.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/loom_button.h"

namespace Game {

void AvailableQuestsButton::SetButton(Engine::Ref<Loomwork::UI::LoomButton> button) {
    _button = std::move(button);
}

void AvailableQuestsButton::Awake() {
    if (_button) {
        // The handler captures nothing because ShowAvailableQuests is static; a press passes true
        // for shouldShowOnExit.
        _click = _button->OnClick.Subscribe([] { ShowAvailableQuests(true); });
    }
}

void AvailableQuestsButton::OnDestroy() {
    _click.Reset();
}

void AvailableQuestsButton::SetActive(bool active) {
    SceneObject()->SetActive(active);
}

void AvailableQuestsButton::ShowAvailableQuests(bool shouldShowOnExit) {
    ShowAvailableQuestsAction::Queue(shouldShowOnExit);
}

RUNTIME_RECORD_CONVERSIONS(AvailableQuestsButton)
ENGINE_COMPONENT_TYPE(AvailableQuestsButton)

}  // namespace Game
