#pragma once

// The leaderboard page of the main event screen: the event's board (the podium, the place change
// since about a day ago and the rows around the player, `LeaderboardTabPage`) under the event's
// countdown. The board is fetched when the page first shows and again, forced and centred on the
// player, every time it shows after; without a leaderboards manager nothing is fetched and the
// board stays as it is.

#include <memory>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Timer {
class LegacyTextTimerView;
class TweenTimerController;
}  // namespace Loomwork::Timer

namespace Game {

class LeaderboardTabPage;

class GameEventLeaderboardPage final : public Engine::Behaviour {
public:
    GameEventLeaderboardPage();
    ~GameEventLeaderboardPage() override;

    bool IsInitialized() const { return _isInitialized; }

    const Engine::Ref<LeaderboardTabPage>& Board() const { return _board; }

    const Engine::Ref<Loomwork::Timer::LegacyTextTimerView>& TimerView() const {
        return _timerView;
    }

    template <class Self = GameEventLeaderboardPage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_board", &Self::_board), Field("_timerView", &Self::_timerView)};
    }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void TryInitializePage();
    void RefreshBoard();

    Engine::Ref<LeaderboardTabPage> _board;
    Engine::Ref<Loomwork::Timer::LegacyTextTimerView> _timerView;
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
    bool _isInitialized = false;
};

RUNTIME_TYPE_NAME(GameEventLeaderboardPage, "Game.GameEventLeaderboardPage");

// The conversions of the page's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventLeaderboardPage);

}  // namespace Game
