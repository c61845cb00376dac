/*
 * Swaps one clan figure from its loading dots to its text. Awake must run before SetValue, since
 * it hides the text and shows the dots whatever value is already held.
 */
#include "clans/screens/clan_stat_view.h"

#include "clans/screens/clan_view_texts.h"
#include "extensions/core/engine_classes_extensions.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"

namespace Game::Clans {

using Tarn::Extensions::EngineClassesExtensions;

void ClanStatView::Awake() {
    EngineClassesExtensions::SetActiveIfPresent(_valueText, false);
    EngineClassesExtensions::SetActiveIfPresent(_loadingDots, true);
}

void ClanStatView::SetValue(const std::string& value) {
    _value = value;
    SetClanViewText(_valueText, value);
    // The text is filled in before it is shown, so the first value replaces the dots without an
    // empty text between.
    EngineClassesExtensions::SetActiveIfPresent(_valueText, true);
    EngineClassesExtensions::SetActiveIfPresent(_loadingDots, false);
}

RUNTIME_RECORD_CONVERSIONS(ClanStatView)
ENGINE_COMPONENT_TYPE(ClanStatView)

}  // namespace Game::Clans
