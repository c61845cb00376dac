/*
 * Creates the icon from the scene's factory, holds it at a fixed offset from its giver, and
 * records a tap in the save before the base class handles it.
 */
#include "missions/quests/quest_mission_icon.h"

#include <memory>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/quests_area.h"

namespace Game {

namespace {

// Over the NPC's head, as the game camera sees it.
const Engine::Vector3 kOffset{0.7f, 3.7f, 0};

}  // namespace

Engine::Ref<QuestMissionIcon> QuestMissionIcon::Create(Engine::Ref<Engine::SceneObject> anchor) {
    return CreateShownWorldButton<QuestMissionIconFactory>(std::move(anchor));
}

void QuestMissionIcon::OnClicked() {
    if (const std::shared_ptr<QuestsArea> save = CurrentSaveArea<QuestsArea>()) {
        save->SetQuestButtonTutorialShown(true);
    }
    WorldControlButton::OnClicked();
}

// A base position of (10, 0, 5) becomes (10.7, 3.7, 5). When the base class finds no position the
// failure is passed on and no offset is added.
bool QuestMissionIcon::TryGetAnchorPosition(Engine::Vector3& position) const {
    if (!WorldControlButton::TryGetAnchorPosition(position)) {
        return false;
    }
    position += kOffset;
    return true;
}

RUNTIME_RECORD_CONVERSIONS(QuestMissionIcon)

void RegisterQuestMissionIconComponentTypes() {
    Engine::ComponentTypes::Register<QuestMissionIcon>();
    Engine::ComponentTypes::Register<QuestMissionIconFactory>();
}

}  // namespace Game
