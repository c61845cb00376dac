/*
 * Runs the queued actions that open a pass screen. A shared template decides whether to open,
 * shows the screen, stores the opening time and reports completion, while each subclass supplies
 * its own pass's save field, timeout, open check and screen. The stored time lives in the save
 * rather than in the action, so the interval carries over from one action to the next.
 */
#include "game/play/show_pass_screen_actions.h"

#include <utility>

#include "game/clock/time_manager.h"
#include "game/play/session_screen_services.h"
#include "save/current_save.h"
#include "save/pass_seasons_area.h"
#include "settings/game_settings.h"

namespace Game {

template <class TSet, class TSeason>
ShowPassScreenActionBase<TSet, TSeason>::ShowPassScreenActionBase(GameSessionActionType type,
                                                                  const TSet* set,
                                                                  std::shared_ptr<TSeason> season,
                                                                  bool useTimeout,
                                                                  std::function<void()> callback)
    : GameSessionAction(type)
    , _season(std::move(season))
    , _useTimeout(useTimeout)
    , _callback(std::move(callback)) {
    // A null set is accepted and leaves _set empty; CanShowScreen then refuses and the action
    // completes without a screen.
    if (set != nullptr) {
        _set = *set;
    }
}

template <class TSet, class TSeason>
void ShowPassScreenActionBase<TSet, TSeason>::Execute() {
    // Checked when the action's turn comes, not when it is built, so a screen opened while it
    // waited in the queue counts. A refusal must still complete the action, and the creator's
    // callback runs then too.
    if (!CanShowScreen()) {
        SetCompleted();
        return;
    }
    // CanShowScreen has already ruled out an empty set or season, so both dereferences hold. The
    // callback may run before ShowScreen returns, as the base screen services do, and so before
    // the time is stored.
    ShowScreen(*_set, *_season, CompletionCallback());
    SetLastPassScreenShowTime(TimeManager::UTCNow());
}

template <class TSet, class TSeason>
void ShowPassScreenActionBase<TSet, TSeason>::SetCompleted() {
    // The base completes first, so the creator's callback runs only after that.
    GameSessionAction::SetCompleted();
    // Taken out first: the creator hears of the end once, however often completion is reported.
    if (auto callback = std::exchange(_callback, nullptr)) {
        callback();
    }
}

template <class TSet, class TSeason>
bool ShowPassScreenActionBase<TSet, TSeason>::CanShowScreen() const {
    if (!_set || !_season || IsScreenOpen()) {
        return false;
    }
    // Without the timeout the interval is skipped, but the checks above still apply.
    if (!_useTimeout) {
        return true;
    }
    // With a timeout of 30, exactly 30 minutes since the last opening still refuses, while 30.5
    // allows it.
    return (TimeManager::UTCNow() - LastPassScreenShowTime()).TotalMinutes()
           > PassScreenShowTimeoutMinutes();
}

// The template's members are defined in this source file, so other files can link only against the
// instantiations listed here. A further pass type needs its own line.
template class ShowPassScreenActionBase<GameSettings::BattlePassSet, BattlePassSeason>;
template class ShowPassScreenActionBase<FarmPassSet, FarmPassSeason>;

ShowSeasonPassScreenAction::ShowSeasonPassScreenAction(const GameSettings::BattlePassSet* set,
                                                       std::shared_ptr<BattlePassSeason> season,
                                                       bool useTimeout,
                                                       std::function<void()> callback)
    : ShowPassScreenActionBase(GameSessionActionType::ShowSeasonPassScreen, set, std::move(season),
                               useTimeout, std::move(callback)) {}

// Without a save area the earliest date stands in, so the elapsed time is huge and an ordinary
// timeout does not block the screen.
Runtime::DateTime ShowSeasonPassScreenAction::LastPassScreenShowTime() const {
    const auto save = CurrentSaveArea<PassSeasonsArea>();
    return save ? save->LastBattlePassScreenShowTime() : Runtime::DateTime::MinValue();
}

// Without a save area the time is dropped, and the opening does not delay a later one.
void ShowSeasonPassScreenAction::SetLastPassScreenShowTime(Runtime::DateTime value) {
    if (const auto save = CurrentSaveArea<PassSeasonsArea>()) {
        save->SetLastBattlePassScreenShowTime(value);
    }
}

float ShowSeasonPassScreenAction::PassScreenShowTimeoutMinutes() const {
    return GameSettings::Get().BattlePassScreenShowTimeoutMinutes();
}

bool ShowSeasonPassScreenAction::IsScreenOpen() const {
    return SessionScreenServices::Current().IsSeasonPassScreenOpen();
}

void ShowSeasonPassScreenAction::ShowScreen(const GameSettings::BattlePassSet& set,
                                            BattlePassSeason& season,
                                            std::function<void()> closed) {
    SessionScreenServices::Current().ShowSeasonPassScreen(set, season, std::move(closed));
}

ShowFarmPassScreenAction::ShowFarmPassScreenAction(const FarmPassSet* set,
                                                   std::shared_ptr<FarmPassSeason> season,
                                                   bool useTimeout, std::function<void()> callback,
                                                   std::optional<std::string> itemId)
    : ShowPassScreenActionBase(GameSessionActionType::ShowFarmPassScreen, set, std::move(season),
                               useTimeout, std::move(callback))
    , _itemId(std::move(itemId)) {}

// The farm pass has its own saved time and timeout, so opening the season pass does not hold it
// back.
Runtime::DateTime ShowFarmPassScreenAction::LastPassScreenShowTime() const {
    const auto save = CurrentSaveArea<PassSeasonsArea>();
    return save ? save->LastFarmPassScreenShowTime() : Runtime::DateTime::MinValue();
}

void ShowFarmPassScreenAction::SetLastPassScreenShowTime(Runtime::DateTime value) {
    if (const auto save = CurrentSaveArea<PassSeasonsArea>()) {
        save->SetLastFarmPassScreenShowTime(value);
    }
}

float ShowFarmPassScreenAction::PassScreenShowTimeoutMinutes() const {
    return GameSettings::Get().FarmPassScreenShowTimeoutMinutes();
}

bool ShowFarmPassScreenAction::IsScreenOpen() const {
    return SessionScreenServices::Current().IsFarmPassScreenOpen();
}

void ShowFarmPassScreenAction::ShowScreen(const FarmPassSet& set, FarmPassSeason& season,
                                          std::function<void()> closed) {
    // An empty _itemId is passed on as it is and means that no reward is to be focused.
    SessionScreenServices::Current().ShowFarmPassScreen(set, season, _itemId, std::move(closed));
}

}  // namespace Game
