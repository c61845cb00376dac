/*
 * On each enabling, follows the object's name to a quest point, the point's owner to a quest
 * trigger, and the trigger's state to one of three icons. The state is read only then, so a later
 * change shows at the next enabling.
 */
#include "meta_screens/fast_travel/map_quest_indicator.h"

#include <string>

#include "missions/story/island_missions_set.h"
#include "missions/story/quest_npc_point.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_value.h"

namespace Game {

void MapQuestIndicator::OnEnable() {
    const auto set = IslandMissionsSet::Instance();
    const QuestNPCPoint* point = set ? set->GetQuestNPCPoint(SceneObject()->Name()) : nullptr;
    // A missing set or point carries through as null, so the single test below covers every failed
    // lookup.
    const QuestMissionTrigger* trigger =
        point ? QuestMissionTrigger::TryGetInstance(point->Owner()) : nullptr;
    if (!trigger || !trigger->AvailableForPlayer()) {
        _shown = QuestMissionIconState::None;
        SceneObject()->SetActive(false);
        return;
    }
    _shown = trigger->CurrentIconState();
    const SpriteReference& icon = _shown == QuestMissionIconState::Reward    ? _rewardIcon
                                  : _shown == QuestMissionIconState::Waiting ? _waitingIcon
                                                                             : _questIcon;
    if (_image) {
        // An icon without an asset clears the sprite, so none lingers from an earlier enabling.
        _image->SetSprite(icon.Asset() ? Engine::Ref<Engine::Sprite>(icon.Asset()) : nullptr);
    }
}

RUNTIME_RECORD_CONVERSIONS(MapQuestIndicator)
ENGINE_COMPONENT_TYPE(MapQuestIndicator)

}  // namespace Game
