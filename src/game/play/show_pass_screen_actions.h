#pragma once

// Island actions that open a pass screen (the season pass's or the farm pass's) for a running
// season when their turn comes, and complete when it closes. Openings that come by themselves
// (`useTimeout`) respect the settings' minimum interval since the last opening; taps do not. The
// time of every opening is kept in the save, so a tap also delays the next automatic one.
//
// The action keeps its own copy of the pass settings and shares the save's season, so it stays
// valid however long it waits in the queue.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/play/game_session_action.h"
#include "platform/runtime/date_time.h"
#include "save/pass_seasons.h"
#include "settings/game_settings_fwd.h"
#include "settings/pass_settings.h"

namespace Game {

template <class TSet, class TSeason>
class ShowPassScreenActionBase : public GameSessionAction {
public:
    // Opens the screen unless CanShowScreen says no (then it completes at once), and records the
    // opening's time on the game clock.
    void Execute() final;

    // Marks the action completed and calls the creator's callback, once.
    void SetCompleted() final;

    // False without a set or a season and while a screen of this pass is open; with the timeout,
    // true only when strictly more minutes than the settings' timeout have passed since the last
    // opening.
    bool CanShowScreen() const;

protected:
    ShowPassScreenActionBase(GameSessionActionType type, const TSet* set,
                             std::shared_ptr<TSeason> season, bool useTimeout,
                             std::function<void()> callback);

    virtual Runtime::DateTime LastPassScreenShowTime() const = 0;
    virtual void SetLastPassScreenShowTime(Runtime::DateTime value) = 0;
    virtual float PassScreenShowTimeoutMinutes() const = 0;
    virtual bool IsScreenOpen() const = 0;
    // Opens the screen; `closed` runs when it closes, whatever its result.
    virtual void ShowScreen(const TSet& set, TSeason& season, std::function<void()> closed) = 0;

private:
    std::optional<TSet> _set;
    std::shared_ptr<TSeason> _season;
    bool _useTimeout;
    std::function<void()> _callback;
};

class ShowSeasonPassScreenAction final
    : public ShowPassScreenActionBase<SettingsRecords::BattlePassSet, BattlePassSeason> {
public:
    ShowSeasonPassScreenAction(const SettingsRecords::BattlePassSet* set,
                               std::shared_ptr<BattlePassSeason> season, bool useTimeout,
                               std::function<void()> callback);

private:
    Runtime::DateTime LastPassScreenShowTime() const override;
    void SetLastPassScreenShowTime(Runtime::DateTime value) override;
    float PassScreenShowTimeoutMinutes() const override;
    bool IsScreenOpen() const override;
    void ShowScreen(const SettingsRecords::BattlePassSet& set, BattlePassSeason& season,
                    std::function<void()> closed) override;
};

class ShowFarmPassScreenAction final
    : public ShowPassScreenActionBase<FarmPassSet, FarmPassSeason> {
public:
    // `itemId`: the reward the screen scrolls to, if any.
    ShowFarmPassScreenAction(const FarmPassSet* set, std::shared_ptr<FarmPassSeason> season,
                             bool useTimeout, std::function<void()> callback,
                             std::optional<std::string> itemId);

private:
    Runtime::DateTime LastPassScreenShowTime() const override;
    void SetLastPassScreenShowTime(Runtime::DateTime value) override;
    float PassScreenShowTimeoutMinutes() const override;
    bool IsScreenOpen() const override;
    void ShowScreen(const FarmPassSet& set, FarmPassSeason& season,
                    std::function<void()> closed) override;

    std::optional<std::string> _itemId;
};

}  // namespace Game
