/*
 * Puts a sprite on a background image and switches the whole object on or off as sections change.
 * The two are independent, and visibility is worked out afresh from the section list on each
 * change.
 */
#include "events_ui/game_event_section_background_view.h"

#include <algorithm>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_value.h"

namespace Game {

void GameEventSectionBackgroundView::Init(Engine::Ref<Engine::Sprite> background) {
    if (_view) {
        _view->SetSprite(std::move(background));
    }
}

void GameEventSectionBackgroundView::OnSectionChanged(GameEventScreenSectionType section) {
    // An empty list matches no section, so the object is then switched off every time.
    SceneObject()->SetActive(std::ranges::find(_activeSections, section) != _activeSections.end());
}

RUNTIME_RECORD_CONVERSIONS(GameEventSectionBackgroundView)
ENGINE_COMPONENT_TYPE(GameEventSectionBackgroundView)

}  // namespace Game
