/*
 * Turns the overlay's state into an alpha and a tint, and does without any of its three scene
 * references that is unset.
 */
#include "minigames/mine/mine_mini_game_cell_view.h"

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"

namespace Game {

void MineMiniGameCellView::SetState(State state) {
    _state = state;
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(state == State::Hiden ? 0.0f : 1.0f);
    }
    // A hidden overlay keeps its last tint, because either visible state sets its own colour
    // again.
    if (state == State::Hiden) {
        return;
    }
    const Engine::Color color =
        state == State::Active ? Engine::Color{0, 1, 0, 1} : Engine::Color{1, 0, 0, 1};
    for (const Engine::Ref<Engine::UI::Graphic>& graphic : {_outline, _light}) {
        if (graphic) {
            graphic->SetColor(color);
        }
    }
}

RUNTIME_RECORD_CONVERSIONS(MineMiniGameCellView)
ENGINE_COMPONENT_TYPE(MineMiniGameCellView)

}  // namespace Game
