/*
 * Reads and writes a point's owner through the current save's quests area, keyed by `_id`, so the
 * point itself holds no owner.
 */
#include "missions/story/quest_npc_point.h"

#include <utility>

#include "missions/story/island_receiver.h"
#include "missions/story/mission_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/quests_area.h"

namespace Game {

std::string QuestNPCPoint::Owner() const {
    // A missing save area and an unrecorded owner both give an empty string, which HasOwner reads
    // as unowned.
    const auto quests = CurrentSaveArea<QuestsArea>();
    return quests ? quests->GetQuestPointOwner(_id).value_or(std::string()) : std::string();
}

void QuestNPCPoint::SetOwner(std::string owner) const {
    if (const auto quests = CurrentSaveArea<QuestsArea>()) {
        quests->SetQuestPointOwner(_id, std::move(owner));
    }
}

bool QuestNPCPoint::Active() const {
    // Without a receiver, the object's active state alone decides.
    return SceneObject()->ActiveInHierarchy() && (!_receiver || _receiver->IsFull());
}

RUNTIME_RECORD_CONVERSIONS(QuestNPCPoint)

void RegisterQuestNpcPointComponentTypes() {
    Engine::ComponentTypes::Register<QuestNPCPoint>();
}

}  // namespace Game
