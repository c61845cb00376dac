/*
 * Finds a colour set by its type with a linear search; null means no match, and the pointer aims
 * into the asset's own vector.
 */
#include "meta_screens/task_cards/task_card_settings.h"

#include <algorithm>

#include "platform/runtime/data_value.h"

namespace Game {

const TaskCardColorset* TaskCardSettings::GetColorSet(TaskCardColorSetType type) const {
    const auto found = std::ranges::find(_colorSets, type, &TaskCardColorset::ColorSet);
    return found != _colorSets.end() ? &*found : nullptr;
}

RUNTIME_RECORD_CONVERSIONS(TaskCardColorset)
RUNTIME_RECORD_CONVERSIONS(TaskCardSettings)

}  // namespace Game
