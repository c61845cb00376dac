/*
 * Tells whether a backpack tab shows a resource, from a settings list fetched at the first
 * question and reused after that.
 */
#include "hud/backpack_filter.h"

#include <algorithm>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/player_character_settings.h"

namespace Sunmeadow {

bool BackpackFilter::IsAllowed(Game::ResourceType type) {
    // The optional tells a list not yet read from one read and empty, so an empty one is not
    // fetched again.
    if (!_content) {
        _content =
            Game::GameSettings::IsReady()
                ? Game::GameSettings::Get().GetPlayerCharacterSettings().GetBackpackFilterResources(
                    _filterType)
                : std::vector<Game::ResourceType>();
    }
    return std::ranges::find(*_content, type) != _content->end();
}

RUNTIME_RECORD_CONVERSIONS(BackpackFilteredTab)
ENGINE_COMPONENT_TYPE(BackpackFilteredTab)

}  // namespace Sunmeadow
