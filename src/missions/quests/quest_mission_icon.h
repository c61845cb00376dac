#pragma once

// The tappable mark over a quest giver, on the HUD canvas at the point above the NPC: it tells
// whether the NPC has a quest, waits for one to be done or holds a reward. Its quest giver
// (QuestMissionTrigger) makes it from the scene's QuestMissionIconFactory, sets its state and
// hears its taps through Processed; a tap also records that the player has found the quest icons.

#include <tuple>

#include "buildings/world_control_button.h"
#include "content/factories/factory.h"
#include "missions/quests/quest_mission_trigger.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class QuestMissionIcon final : public WorldControlButton {
public:
    // Over `anchor`, shown; none without a factory in the scene.
    static Engine::Ref<QuestMissionIcon> Create(Engine::Ref<Engine::SceneObject> anchor);

    QuestMissionIconState CurrentState() const { return _state; }

    void SetState(QuestMissionIconState state) { _state = state; }

    template <class Self = QuestMissionIcon>
    static constexpr auto Fields() {
        return WorldControlButton::Fields<Self>();
    }

protected:
    void OnClicked() override;
    // Above the NPC's head and a little to its right.
    bool TryGetAnchorPosition(Engine::Vector3& position) const override;

private:
    QuestMissionIconState _state = QuestMissionIconState::None;
};

class QuestMissionIconFactory final : public Factory<QuestMissionIconFactory, QuestMissionIcon> {
public:
    template <class Self = QuestMissionIconFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

// Registers the icon and its factory with the scene files' component types.
void RegisterQuestMissionIconComponentTypes();

RUNTIME_TYPE_NAME(QuestMissionIcon, "Game.QuestMissionIcon");
RUNTIME_TYPE_NAME(QuestMissionIconFactory, "Game.QuestMissionIconFactory");

// The conversions of the icon's fields compile once, in quest_mission_icon.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(QuestMissionIcon);

}  // namespace Game
