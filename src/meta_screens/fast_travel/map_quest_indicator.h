#pragma once

// A mark on an island's map panel where a quest giver stands, its object named after the giver's
// quest point: the reward once earned, waiting while the giver's quest runs, else the giver's
// next quest. It hides when the loaded island has no such point (the panel of another island)
// or the point's giver gives the player no quest now.

#include <tuple>

#include "missions/quests/quest_mission_trigger.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "settings/sprite_reference.h"

namespace Engine::UI {
class Image;
}

namespace Game {

class MapQuestIndicator final : public Engine::Behaviour {
public:
    // The icon shown; None while hidden.
    QuestMissionIconState Shown() const { return _shown; }

    template <class Self = MapQuestIndicator>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_questIcon", &Self::_questIcon), Field("_rewardIcon", &Self::_rewardIcon),
            Field("_waitingIcon", &Self::_waitingIcon), Field("_image", &Self::_image)};
    }

protected:
    void OnEnable() override;

private:
    SpriteReference _questIcon;
    SpriteReference _rewardIcon;
    SpriteReference _waitingIcon;
    Engine::Ref<Engine::UI::Image> _image;
    QuestMissionIconState _shown = QuestMissionIconState::None;
};

RUNTIME_TYPE_NAME(MapQuestIndicator, "Game.MapQuestIndicator");
// The conversions of the indicator's fields compile once, in map_quest_indicator.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MapQuestIndicator);
ENGINE_COMPONENT_TYPE_ELSEWHERE(MapQuestIndicator);

}  // namespace Game
