// The island session's part of the passes: the pass buttons, their reveal once the running
// season is known, the pass screens queued on the island action queue, and the start of due
// seasons.

#include <memory>
#include <utility>

#include "game/play/elements_action_scheduler.h"
#include "game/play/game_session.h"
#include "game/play/game_session_button_helpers.h"
#include "game/play/season_pass_button_showing_action.h"
#include "game/play/show_pass_screen_actions.h"
#include "hud/button_with_badge_extended.h"
#include "hud/season_pass_button.h"
#include "hud/ui_animation_extensions.h"
#include "save/current_save.h"
#include "save/pass_seasons.h"
#include "save/pass_seasons_area.h"
#include "settings/game_settings_fwd.h"
#include "ui/widgets/loom_button.h"

namespace Game {

using SessionButtons::IsActive;

namespace {

// The pass buttons' fade when shown, and the length of a reveal started by a new season.
constexpr float kPassButtonFadeSeconds = 0.2f;
constexpr float kNewSeasonRevealSeconds = 0.15f;
// Places in the reveal order shared with the other level elements: the farm pass button comes
// before the season pass button.
constexpr int kFarmPassButtonOrder = 3;
constexpr int kSeasonPassButtonOrder = 4;

// The save's own handle on a season it answered, so that what waits for a turn shares it.
template <class Season>
std::shared_ptr<Season>
SharedSeason(const Runtime::OrderedMap<std::string, std::shared_ptr<Season>>& seasons,
             const Season* season) {
    // No running season is a normal answer and stays null, so callers can pass the result on
    // without a check of their own.
    if (season == nullptr) {
        return nullptr;
    }
    // The save answers with a raw pointer, so the owner is found by comparing addresses. Making a
    // new shared_ptr from that pointer instead would give the season a second owner and delete it
    // twice.
    for (const auto& [passId, held] : seasons) {
        if (held.get() == season) {
            return held;
        }
    }
    return nullptr;
}

// The button is activated before its canvas fades, since a fade on an inactive object would not be
// seen. Either handle may be empty, and the other is still handled.
void Show(const Engine::Ref<Loomwork::UI::LoomButton>& button,
          const Engine::Ref<Engine::UI::CanvasGroup>& canvas) {
    if (button) {
        button->SceneObject()->SetActive(true);
    }
    if (canvas) {
        UIAnimationExtensions::ShowCanvasGroup(*canvas, 0, kPassButtonFadeSeconds, true, false);
    }
}

}  // namespace

// Asks the save for the running season and hands the answer to ShowSeasonPassScreen. Without a
// save the same method gets nulls, so the button is hidden and the callback still runs. useTimeout
// is true for openings that happen by themselves and false for a tap.
void GameSession::ShowSeasonPass(bool useTimeout, std::function<void()> callback) {
    const auto save = CurrentSaveArea<PassSeasonsArea>();
    if (!save) {
        ShowSeasonPassScreen(nullptr, nullptr, useTimeout, std::move(callback));
        return;
    }
    save->TryGetActiveBattlePassSeason(
        [weak = WeakSelf(), useTimeout, callback = std::move(callback)](
            const SettingsRecords::BattlePassSet* set, BattlePassSeason* season) {
            // The answer may arrive after the session is gone, so the lambda holds only a weak
            // handle. The callback runs even then, because its caller may be waiting for it to go
            // on.
            if (const auto session = weak.lock()) {
                session->ShowSeasonPassScreen(set, season, useTimeout, callback);
            } else if (callback) {
                callback();
            }
        },
        true);
}

// Works like ShowSeasonPass, and also carries the id of the reward to which the screen should
// scroll.
void GameSession::ShowFarmPass(bool useTimeout, std::function<void()> callback,
                               std::optional<std::string> itemId) {
    const auto save = CurrentSaveArea<PassSeasonsArea>();
    if (!save) {
        ShowFarmPassScreen(nullptr, nullptr, useTimeout, std::move(callback), std::move(itemId));
        return;
    }
    save->TryGetActiveFarmPassSeason(
        [weak = WeakSelf(), useTimeout, callback = std::move(callback),
         itemId = std::move(itemId)](const FarmPassSet* set, FarmPassSeason* season) {
            if (const auto session = weak.lock()) {
                session->ShowFarmPassScreen(set, season, useTimeout, callback, itemId);
            } else if (callback) {
                callback();
            }
        },
        true);
}

// Either queues the screen or, when no season runs, hides the button and calls back at once. The
// badge is cleared first, so it goes off in both cases. Once queued, the callback belongs to the
// action, and nothing here may call it as well.
void GameSession::ShowSeasonPassScreen(const SettingsRecords::BattlePassSet* set,
                                       BattlePassSeason* season, bool useTimeout,
                                       std::function<void()> callback) {
    if (_seasonPassButtonView) {
        _seasonPassButtonView->SetShowBadge(false);
    }
    const auto save = CurrentSaveArea<PassSeasonsArea>();
    if (set == nullptr || season == nullptr || !save) {
        HideSeasonPassButton();
        if (callback) {
            callback();
        }
        return;
    }
    // The action may wait behind other screens, so it gets the save's shared handle and not the
    // raw season pointer, which would not keep the season alive.
    AddAction(std::make_shared<ShowSeasonPassScreenAction>(
        set, SharedSeason(save->BattlePassSeasons(), season), useTimeout, std::move(callback)));
}

// The callback has one owner on each path: it is called here when nothing can open, and otherwise
// moved into the action together with the reward id.
void GameSession::ShowFarmPassScreen(const FarmPassSet* set, FarmPassSeason* season,
                                     bool useTimeout, std::function<void()> callback,
                                     std::optional<std::string> itemId) {
    const auto save = CurrentSaveArea<PassSeasonsArea>();
    if (set == nullptr || season == nullptr || !save) {
        HideFarmPassButton();
        if (callback) {
            callback();
        }
        return;
    }
    AddAction(std::make_shared<ShowFarmPassScreenAction>(
        set, SharedSeason(save->FarmPassSeasons(), season), useTimeout, std::move(callback),
        std::move(itemId)));
}

// A tap skips the timeout, so the screen opens even right after the last showing.
void GameSession::OnSeasonPassButtonClicked() {
    ShowSeasonPass(false, nullptr);
}

void GameSession::OnFarmPassButtonClicked() {
    ShowFarmPass(false, nullptr, std::nullopt);
}

// Starts a season that is due. When the save answers with one, the button's reveal is requested
// first and then the screen is queued without the timeout, so a new pass is seen even if another
// pass screen was shown a moment ago.
void GameSession::UpdateBattlePasses() {
    const auto save = CurrentSaveArea<PassSeasonsArea>();
    if (!save) {
        return;
    }
    save->UpdateBattlePassSeasons(
        [weak = WeakSelf()](const SettingsRecords::BattlePassSet* set, BattlePassSeason* season) {
            if (const auto session = weak.lock()) {
                // The result is dropped on purpose: it is false when the button is already
                // visible, and the screen has to open in that case too.
                static_cast<void>(session->UpdateSeasonPassButton(kNewSeasonRevealSeconds));
                session->ShowSeasonPassScreen(set, season, false, nullptr);
            }
        },
        false);
}

void GameSession::UpdateFarmPasses() {
    const auto save = CurrentSaveArea<PassSeasonsArea>();
    if (!save) {
        return;
    }
    save->UpdateFarmPassSeasons(
        [weak = WeakSelf()](const FarmPassSet* set, FarmPassSeason* season) {
            if (const auto session = weak.lock()) {
                static_cast<void>(session->UpdateFarmPassButton(kNewSeasonRevealSeconds));
                session->ShowFarmPassScreen(set, season, false, nullptr, std::nullopt);
            }
        },
        false);
}

// Returns true when a reveal has been requested, not when the button is visible. An active button
// gives false, so a shown button does not fade in again.
bool GameSession::UpdateSeasonPassButton(float actionDuration) {
    const auto save = CurrentSaveArea<PassSeasonsArea>();
    if (!_isRunning || !save || !_seasonPassButton || IsActive(_seasonPassButton)
        || Settings().HideSeasonPassButton()) {
        return false;
    }
    using Action = SeasonPassButtonShowingAction<BattlePassSeason, SettingsRecords::BattlePassSet>;
    // A reveal that is still pending is reused and keeps its own duration; actionDuration counts
    // only when a new action is made. Only a new action goes to the scheduler, so one reveal is
    // never queued twice.
    if (!_battlePassAction || _battlePassAction->IsCompleted()) {
        _battlePassAction = std::make_shared<Action>(
            kSeasonPassButtonOrder,
            [weak = WeakSelf()](const std::shared_ptr<BattlePassSeason>& season,
                                const SettingsRecords::BattlePassSet* set) {
                if (const auto session = weak.lock()) {
                    session->ShowSeasonPassButton(season, set);
                }
            },
            actionDuration, 0);
        if (_elementsActionScheduler) {
            _elementsActionScheduler->AddAction(_battlePassAction);
        }
    }
    // The action must exist before this call, because the answer fills it in. It is captured
    // itself, not read from the field later, so a late answer reaches the reveal it was asked for.
    // The season is set before the synced mark, and the mark is set even when there is no season.
    // The set can stay null because ShowSeasonPassButton does not use it.
    save->TryGetActiveBattlePassSeason(
        [save, action = _battlePassAction](const SettingsRecords::BattlePassSet*,
                                           BattlePassSeason* season) {
            action->SetPassSeason(SharedSeason(save->BattlePassSeasons(), season), nullptr);
            action->SetSeasonSynced();
        },
        false);
    // Comes after the lookup. If a season starts here, UpdateBattlePasses calls back into this
    // method, which finds the pending action and puts the new season into it: with pass A over and
    // B due, the reveal ends up holding B.
    UpdateBattlePasses();
    return true;
}

bool GameSession::UpdateFarmPassButton(float actionDuration) {
    const auto save = CurrentSaveArea<PassSeasonsArea>();
    if (!_isRunning || !save || !_farmPassButton || IsActive(_farmPassButton)
        || Settings().HideFarmPassButton()) {
        return false;
    }
    using Action = SeasonPassButtonShowingAction<FarmPassSeason, FarmPassSet>;
    if (!_farmPassAction || _farmPassAction->IsCompleted()) {
        _farmPassAction = std::make_shared<Action>(
            kFarmPassButtonOrder,
            [weak = WeakSelf()](const std::shared_ptr<FarmPassSeason>& season,
                                const FarmPassSet* set) {
                if (const auto session = weak.lock()) {
                    session->ShowFarmPassButton(season, set);
                }
            },
            actionDuration, 0);
        if (_elementsActionScheduler) {
            _elementsActionScheduler->AddAction(_farmPassAction);
        }
    }
    // Unlike the season pass, the set is handed over, since ShowFarmPassButton needs it for the
    // badge and shows nothing without it.
    save->TryGetActiveFarmPassSeason(
        [save, action = _farmPassAction](const FarmPassSet* set, FarmPassSeason* season) {
            action->SetPassSeason(SharedSeason(save->FarmPassSeasons(), season), set);
            action->SetSeasonSynced();
        },
        false);
    UpdateFarmPasses();
    return true;
}

void GameSession::ShowSeasonPassButton(const std::shared_ptr<BattlePassSeason>& season,
                                       const SettingsRecords::BattlePassSet* /*set*/) {
    // The reveal can run its turn without a season; the button then stays hidden.
    if (!season) {
        return;
    }
    // Badge and view are updated before the fade starts, so the button never appears with old
    // content.
    if (_seasonPassButtonView) {
        _seasonPassButtonView->SetShowBadge(season->HasNonTakenRewards());
    }
    UpdateSeasonPassButtonView(season.get());
    Show(_seasonPassButton, SeasonPassButtonCanvas());
}

void GameSession::ShowFarmPassButton(const std::shared_ptr<FarmPassSeason>& season,
                                     const FarmPassSet* set) {
    if (!season || set == nullptr) {
        return;
    }
    if (_farmPassButtonView) {
        _farmPassButtonView->SetBadgeActive(FarmPassSeason::IsContainsSomethingNew(*season, *set),
                                            false);
    }
    Show(_farmPassButton, FarmPassButtonCanvas());
}

// Only deactivates the button. As UpdateSeasonPassButton checks just that, a later call can reveal
// it again.
void GameSession::HideSeasonPassButton() {
    SessionButtons::SetActive(_seasonPassButton, false);
}

void GameSession::HideFarmPassButton() {
    SessionButtons::SetActive(_farmPassButton, false);
}

void GameSession::UpdateSeasonPassButtonView(const BattlePassSeason* season) {
    if (_seasonPassButtonView) {
        _seasonPassButtonView->UpdateView(season);
    }
}

}  // namespace Game
