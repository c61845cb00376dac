/*
 * Each time the page is enabled without having started its mine, it looks up the active event and
 * checks settings, save and mine id before starting. Until these checks pass the page keeps no
 * state, so a failed try can simply be repeated by the next enable. Closing doesn't clear the
 * started flag, so a closed page that is shown again stays closed.
 */
#include "minigames/mine/game_event_mine_page.h"

#include <memory>
#include <string>

#include "events/game_events_controller.h"
#include "events_ui/current_game_events_controller.h"
#include "minigames/mine/mine_mini_game_base.h"
#include "minigames/mine/mine_mini_game_pickaxe_selector.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/console.h"
#include "save/current_save.h"
#include "save/mine_and_free_paid_offers_area.h"
#include "settings/game_event_settings.h"
#include "settings/game_settings.h"
#include "settings/mine_mini_game_settings.h"

namespace Game {

void GameEventMinePage::OnEnable() {
    if (const auto controller = CurrentGameEventsController(); controller && !_isInitialized) {
        TryInitializePage(*controller);
    }
}

void GameEventMinePage::TryInitializePage(const GameEventsController& controller) {
    const GameEventSettings* settings = controller.GetActiveGameEventSettings();
    if (settings == nullptr) {
        Runtime::Console::LogError("Can't find settings for event with id: "
                                   + controller.ActiveEventId());
        return;
    }
    const std::shared_ptr<MineAndFreePaidOffersArea> mines =
        CurrentSaveArea<MineAndFreePaidOffersArea>();
    // Unlike the failures around it, this one logs nothing. IsReady has to be checked before the
    // GameSettings::Get call below.
    if (mines == nullptr || !_minigameBase || !GameSettings::IsReady()) {
        return;
    }
    const GameEventMineSettings& mine = settings->MineSettings();
    const std::string& mineId = mine.MineMiniGameId();
    // A mine the game has no settings for would dig nothing but its fallback chunk.
    if (GameSettings::Get().GetMineMiniGameSettings().GetMiniGameSettings(mineId) == nullptr) {
        Runtime::Console::LogError("The event " + controller.ActiveEventId()
                                   + " names an unknown mine: '" + mineId + "'");
        return;
    }
    // Set before the mine starts, so an OnEnable raised during that start can't begin a second
    // one. It stays set whatever the start does.
    _isInitialized = true;
    _minigameBase->TryInitializeMiniGame(mineId, mine.GetEventMineMode(), false,
                                         mines->GetMinigameContainerById(mineId));
    if (_pickaxeSelector) {
        _pickaxeSelector->Initialize(mine.GetEventMineMode());
    }
}

void GameEventMinePage::EnableInteraction(bool enable) {
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(enable);
    }
}

// May run twice, once by an explicit call and again from OnDestroy, so both steps must bear
// repeating.
void GameEventMinePage::Close() {
    if (_minigameBase) {
        _minigameBase->Unsubscribe();
    }
    EnableInteraction(false);
}

void GameEventMinePage::OnDestroy() {
    // Tweens are killed by target, so the page, its canvas group and its shade each need their own
    // call; otherwise one could go on running against an object that is being destroyed.
    Engine::Tweens::Kill(this);
    if (_canvasGroup) {
        Engine::Tweens::Kill(_canvasGroup.Get());
    }
    if (_shade) {
        Engine::Tweens::Kill(_shade.Get());
    }
    Close();
}

RUNTIME_RECORD_CONVERSIONS(GameEventMinePage)

}  // namespace Game
