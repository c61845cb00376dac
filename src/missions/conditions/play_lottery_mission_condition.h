#pragma once

// The live event's lottery plays. The save carries the count between runs: the lottery page
// counts each opened cell while a lottery mission is in progress (the flag) and starts over from
// 0 otherwise; the mission mirrors that counter and resets both once it reaches its target, so
// the next lottery mission starts from 0.

#include "missions/conditions/save_record_mission_conditions.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Game {

class LotteryAndMedalsArea;

// What the live event's lottery page reports of a play.
class LotteryPlays {
public:
    // Raised after each counted play.
    static Runtime::Event<>& OnLotteryPlayClicked();

    // One opened cell (a paid step or a free spin): counted, then announced.
    static void RecordPlay(LotteryAndMedalsArea& save);
};

class PlayLotteryMissionCondition final : public MissionCondition {
public:
    Engine::UI::RectTransform* GetCameraFocusUI() override;

protected:
    void OnInitialize() override;

    void OnDeInitialize() override { _played.Reset(); }

private:
    void CheckPlays();

    Runtime::ScopedSubscription _played;
};

RUNTIME_TYPE_NAME(PlayLotteryMissionCondition, "Game.PlayLotteryMissionCondition")

// The conversions of PlayLotteryMissionCondition's fields compile once, in
// play_lottery_mission_condition.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayLotteryMissionCondition);

}  // namespace Game
