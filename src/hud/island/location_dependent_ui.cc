/*
 * Looks up the configured state for the current level and applies it to the element's own scene
 * object, position before activity. Waking and every later level-loaded event run the same check,
 * so applying a state twice must do no harm. The subscription is a member and ends with the
 * component.
 */
#include "hud/island/location_dependent_ui.h"

#include <algorithm>

#include "game/play/game_manager.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "world/location.h"

namespace Game {

const LocationDependentUI::StateData*
LocationDependentUI::ChooseState(const std::vector<StateData>& states,
                                 const std::string& levelName) {
    // The whole list is searched for the exact name before an empty entry counts: with "" listed
    // before "Hub", level "Hub" still gets the second.
    const auto named = std::ranges::find_if(
        states, [&](const StateData& state) { return state.Location == levelName; });
    if (named != states.end()) {
        return &*named;
    }
    const auto any =
        std::ranges::find_if(states, [](const StateData& state) { return state.Location.empty(); });
    return any != states.end() ? &*any : nullptr;
}

void LocationDependentUI::Awake() {
    if (const Engine::Ref<GameManager>& manager = GameManager::Instance()) {
        _levelLoaded = manager->OnLevelLoaded.Subscribe([this] { CheckCurrentState(); });
        // The event reports later loads only, so a level that is already there is checked now.
        CheckCurrentState();
    }
}

void LocationDependentUI::OnDestroy() {
    // The subscribed lambda captures this and must not outlive the component.
    _levelLoaded = {};
}

void LocationDependentUI::CheckCurrentState() {
    const Engine::Ref<Location>& location = Location::Instance();
    if (!location) {
        return;
    }
    const StateData* state = ChooseState(_states, location->LevelName());
    if (state == nullptr) {
        return;
    }
    // A state without a custom position leaves the rect where the previous state put it.
    if (state->CustomPosition) {
        if (const auto rect = SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
            rect->SetAnchoredPosition(state->Position);
        }
    }
    if (SceneObject()->ActiveSelf() != state->IsActive) {
        SceneObject()->SetActive(state->IsActive);
    }
}

RUNTIME_RECORD_CONVERSIONS(LocationDependentUI)
ENGINE_COMPONENT_TYPE(LocationDependentUI)

}  // namespace Game
