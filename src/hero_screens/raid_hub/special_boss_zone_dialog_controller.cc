/*
 * Asks the player once per zone whether to fight its boss, and keeps the answer in the save. A
 * collector walking in opens the confirm screen, whose result comes back through OnAnswer; that
 * writes two flags under `_zoneId` and shows the battle zone or turns the camera to the altar.
 * OnEnable restores the battle zone from the same flags.
 */
#include "hero_screens/raid_hub/special_boss_zone_dialog_controller.h"

#include <memory>

#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/lottery_and_medals_area.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/view/gameplay_camera.h"

namespace Game {

// False also when there is no save, which is why OnBeginInteraction checks for the save
// separately.
bool SpecialBossZoneDialogController::DialogHappened() const {
    const std::shared_ptr<LotteryAndMedalsArea> save = CurrentSaveArea<LotteryAndMedalsArea>();
    return save && save->GetSpecialZoneDialogHappened(_zoneId);
}

bool SpecialBossZoneDialogController::FightApproved() const {
    const std::shared_ptr<LotteryAndMedalsArea> save = CurrentSaveArea<LotteryAndMedalsArea>();
    return save && save->GetSpecialZoneFightApprove(_zoneId);
}

bool SpecialBossZoneDialogController::IsBattleZoneShown() const {
    return _battleZone && _battleZone->ActiveSelf();
}

void SpecialBossZoneDialogController::ShowBattleZone(bool shown) const {
    if (_battleZone) {
        _battleZone->SetActive(shown);
    }
}

void SpecialBossZoneDialogController::OnEnable() {
    ResourceCollectorTrigger::OnEnable();
    // Both flags are needed: a declined zone has had its dialog but no approval, and stays hidden.
    ShowBattleZone(DialogHappened() && FightApproved());
}

void SpecialBossZoneDialogController::OnBeginInteraction(ResourceCollector&) {
    // Not asked while a question is open, here or from another zone, nor when the answer could not
    // be saved under an id.
    if (_asking || _zoneId.empty() || !CurrentSaveArea<LotteryAndMedalsArea>() || DialogHappened()
        || Loomwork::UI::UIScreenLayout::FindScreen<ConfirmBattleSpecialZoneScreen>()) {
        return;
    }
    // Set before Show, so an answer that arrived during the call would still leave it cleared.
    _asking = true;
    ConfirmBattleSpecialZoneScreen::Show(
        ConfirmBattleSpecialZoneInput{.ResourceCollectHintObject = _altar,
                                      .FakeEnemyType = _fakeEnemyType},
        [self = Engine::Ref<SpecialBossZoneDialogController>::From(this)](
            const ConfirmBattleSpecialZoneResult& result) {
            // The controller may be destroyed while the screen is open; its answer is then
            // dropped.
            if (self) {
                self->OnAnswer(result.Confirm);
            }
        });
}

void SpecialBossZoneDialogController::OnAnswer(ConfirmResult answer) {
    // Cleared ahead of the save check, so a missing save does not block later questions.
    _asking = false;
    const std::shared_ptr<LotteryAndMedalsArea> save = CurrentSaveArea<LotteryAndMedalsArea>();
    if (!save) {
        return;
    }
    // No answer keeps no dialog: the next walk in asks again.
    save->SetSpecialZoneDialogHappened(_zoneId, answer != ConfirmResult::None);
    switch (answer) {
    case ConfirmResult::Ok:
        save->SetSpecialZoneFightApprove(_zoneId, true);
        ShowBattleZone(true);
        break;
    case ConfirmResult::Cancel:
        // The dialog still counts as held, so walking in again does not ask.
        save->SetSpecialZoneFightApprove(_zoneId, false);
        if (const Engine::Ref<GameplayCamera>& camera = GameplayCamera::Instance();
            camera && _altar) {
            (void)camera->FocusTarget(
                _altar, 0, GameSettings::Get().MissionSettingsInternal().TutorialCameraFocusTime(),
                {}, {}, {}, false);
        }
        break;
    // The approval flag is left as it was.
    case ConfirmResult::None:
        break;
    }
}

RUNTIME_RECORD_CONVERSIONS(SpecialBossZoneDialogController)
ENGINE_COMPONENT_TYPE(SpecialBossZoneDialogController)

}  // namespace Game
