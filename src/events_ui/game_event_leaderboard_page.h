#pragma once

// The leaderboard page of the main event screen: the event's board (the podium, the place change
// since about a day ago and the rows around the player, `LeaderboardTabPage`) under the event's
// countdown, in the running event's looks (its decoration, header picture, tiled patterns and
// header gradients, applied once as the page binds). The board is fetched when the page first shows
// and again, forced and centred on the player, every time it shows after; without a leaderboards
// manager nothing is fetched and the board stays as it is.

#include <memory>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::Timer {
class LegacyTextTimerView;
class TweenTimerController;
}  // namespace Loomwork::Timer

namespace Engine {
class SceneObject;
}  // namespace Engine

namespace Engine::UI {
class Graphic;
class Image;
}  // namespace Engine::UI

namespace Game {

class GameEventViewContent;
class LeaderboardTabPage;

class GameEventLeaderboardPage final : public Engine::Behaviour {
public:
    GameEventLeaderboardPage();
    ~GameEventLeaderboardPage() override;

    bool IsInitialized() const { return _isInitialized; }

    // Dresses the page in the event's looks: their decoration under `_decorRoot`, and by their
    // page configuration the header picture and the patterns, each shown exactly when the looks
    // bring its sprite, the patterns tiled at the configuration's multiplier, and the header
    // gradients. Looks without a page configuration leave the scene's pictures as they stand.
    // The page calls it as it binds, with the running event's looks.
    void ApplyEventStyle(const GameEventViewContent& looks);

    const Engine::Ref<LeaderboardTabPage>& Board() const { return _board; }

    const Engine::Ref<Loomwork::Timer::LegacyTextTimerView>& TimerView() const {
        return _timerView;
    }

    const Engine::Ref<Engine::SceneObject>& DecorRoot() const { return _decorRoot; }

    const Engine::Ref<Engine::UI::Image>& HeaderImage() const { return _leaderBoardHeaderImage; }

    const Engine::Ref<Engine::UI::Image>& TopPattern() const { return _topPattern; }

    const Engine::Ref<Engine::UI::Image>& BottomPattern() const { return _bottomPattern; }

    const std::vector<Engine::Ref<Engine::UI::Graphic>>& HeaderGradients() const {
        return _headerGradients;
    }

    // The pixels-per-unit multiplier the patterns' tiles are drawn at: the looks' own, within
    // 0.01..100 (one that is not a number takes the least), 1 without looks.
    float PatternMultiplier() const { return _patternMultiplier; }

    template <class Self = GameEventLeaderboardPage>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_board", &Self::_board),
                          Field("_timerView", &Self::_timerView),
                          Field("_decorRoot", &Self::_decorRoot),
                          Field("_leaderBoardHeaderImage", &Self::_leaderBoardHeaderImage),
                          Field("_topPattern", &Self::_topPattern),
                          Field("_bottomPattern", &Self::_bottomPattern),
                          Field("_headerGradients", &Self::_headerGradients)};
    }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void TryInitializePage();
    void RefreshBoard();

    Engine::Ref<LeaderboardTabPage> _board;
    Engine::Ref<Loomwork::Timer::LegacyTextTimerView> _timerView;
    Engine::Ref<Engine::SceneObject> _decorRoot;
    Engine::Ref<Engine::UI::Image> _leaderBoardHeaderImage;
    Engine::Ref<Engine::UI::Image> _topPattern;
    Engine::Ref<Engine::UI::Image> _bottomPattern;
    std::vector<Engine::Ref<Engine::UI::Graphic>> _headerGradients;
    float _patternMultiplier = 1;
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
    bool _isInitialized = false;
};

RUNTIME_TYPE_NAME(GameEventLeaderboardPage, "Game.GameEventLeaderboardPage");

// The conversions of the page's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventLeaderboardPage);

}  // namespace Game
