/*
 * Passes lottery plays to a mission through a counter in the save. RecordPlay writes the counter
 * and then raises a static event; the condition answers the event by reading the counter back. The
 * write must come first, or the mission would read the count before the play.
 */
#include "missions/conditions/play_lottery_mission_condition.h"

#include "missions/story/mission_component_types.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "save/current_save.h"
#include "save/lottery_and_medals_area.h"

namespace Game {

Runtime::Event<>& LotteryPlays::OnLotteryPlayClicked() {
    static Runtime::Event<> clicked;
    return clicked;
}

void LotteryPlays::RecordPlay(LotteryAndMedalsArea& save) {
    // SafePlus keeps the count at the largest int instead of overflowing.
    save.SetCurrentLotteyCounter(
        save.HasLotteryMissionProgress() ? Runtime::SafePlus(save.CurrentLotteyCounter(), 1) : 0);
    OnLotteryPlayClicked().Raise();
}

void PlayLotteryMissionCondition::OnInitialize() {
    const auto save = CurrentSaveArea<LotteryAndMedalsArea>();
    if (!save) {
        return;
    }
    if (!save->HasLotteryMissionProgress()) {
        save->SetCurrentLotteyCounter(0);
        save->SetHasLotteryMissionProgress(true);
    }
    // The larger count wins: a mission at 5 lifts a saved 2 to 5, while a saved 6 is taken over at
    // once and may already complete it.
    if (save->CurrentLotteyCounter() < CurrentValue()) {
        save->SetCurrentLotteyCounter(CurrentValue());
    } else {
        CheckPlays();
    }
    _played = LotteryPlays::OnLotteryPlayClicked().Subscribe([this] { CheckPlays(); });
}

void PlayLotteryMissionCondition::CheckPlays() {
    const auto save = CurrentSaveArea<LotteryAndMedalsArea>();
    if (!save) {
        return;
    }
    SetCurrentValue(save->CurrentLotteyCounter());
    if (CurrentValue() >= TargetValue()) {
        save->SetCurrentLotteyCounter(0);
        save->SetHasLotteryMissionProgress(false);
        // Plays beyond the target are cut off: 7 of 5 ends as 5.
        SetCurrentValue(TargetValue());
    }
}

Engine::UI::RectTransform* PlayLotteryMissionCondition::GetCameraFocusUI() {
    return MissionServices::Current().GameSessionCanvas(GameSessionCanvasKind::GameEventButton);
}

RUNTIME_RECORD_CONVERSIONS(PlayLotteryMissionCondition)

void RegisterPlayLotteryMissionConditionComponentTypes() {
    Engine::ComponentTypes::Register<PlayLotteryMissionCondition>();
}

}  // namespace Game
