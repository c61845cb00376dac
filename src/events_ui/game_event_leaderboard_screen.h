#pragma once

// The main screen of a challenge event: one row per challenge slot with its start, skip and
// take-reward buttons, each shown while the slot's state allows it (start: an unlocked slot whose
// mission is fresh while no other mission runs; skip: an unlocked slot's mission not yet done;
// take reward: a done mission), a premium button that offers the event's premium tier until it is
// owned, and a close button. It follows the challenge's changes while open.
//
//     GameEventLeaderboardScreen::Show("GameEventLeaderboardScreen", parameters, closed);

#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "events/game_event_screens.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/ui_screen.h"

namespace Engine {
class SceneObject;
}

namespace Loomwork {
class IBackButtonPressedEventArgs;

namespace UI {
class LoomButton;
}
}  // namespace Loomwork

namespace Game {

class GameEventsController;
class LeaderboardTabPage;

class GameEventLeaderboardScreen final
    : public Loomwork::UI::UIScreen<GameEventLeaderboardScreen, GameEventScreenParameters> {
public:
    enum class Tab {
        Missions = 0,
        Leaderboards = 1
    };

    GameEventLeaderboardScreen();
    ~GameEventLeaderboardScreen() override;

    bool IsOpenedByGame() const { return _screenParameters.isOpenedByGame; }

    void SelectTab(Tab tab);

    // None before the first selection.
    std::optional<Tab> SelectedTab() const { return _selectedTab; }

    const Engine::Ref<LeaderboardTabPage>& LeaderboardPage() const { return _leaderboardPage; }

    // Closes from outside; `onClosed` runs once it has closed.
    void ForceClose(std::function<void()> onClosed);
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = GameEventLeaderboardScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_closeButton", &Self::_closeButton),
                          Field("_startButtons", &Self::_startButtons),
                          Field("_skipButtons", &Self::_skipButtons),
                          Field("_rewardButtons", &Self::_rewardButtons),
                          Field("_premiumButton", &Self::_premiumButton),
                          Field("_missionsTab", &Self::_missionsTab),
                          Field("_leaderboardsTab", &Self::_leaderboardsTab),
                          Field("_missionsPage", &Self::_missionsPage),
                          Field("_leaderboardPage", &Self::_leaderboardPage)};
    }

protected:
    void Start() override;
    void OnLoaded(const GameEventScreenParameters& parameters) override;
    void Close(const Loomwork::UI::UntypedScreenValue& result) override;
    void OnDestroy() override;

private:
    void UpdateButtons();
    void OnSlotButton(std::size_t index, int action);
    void InternalClose();

    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    // One entry per slot, in slot order.
    std::vector<Engine::Ref<Loomwork::UI::LoomButton>> _startButtons;
    std::vector<Engine::Ref<Loomwork::UI::LoomButton>> _skipButtons;
    std::vector<Engine::Ref<Loomwork::UI::LoomButton>> _rewardButtons;
    Engine::Ref<Loomwork::UI::LoomButton> _premiumButton;
    Engine::Ref<Loomwork::UI::LoomButton> _missionsTab;
    Engine::Ref<Loomwork::UI::LoomButton> _leaderboardsTab;
    Engine::Ref<Engine::SceneObject> _missionsPage;
    Engine::Ref<LeaderboardTabPage> _leaderboardPage;
    std::optional<Tab> _selectedTab;

    GameEventScreenParameters _screenParameters;
    // The manager owns the controller; the screen only looks at it.
    std::weak_ptr<GameEventsController> _gameEventsController;
    bool _isClosed = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    std::vector<Runtime::ScopedSubscription> _taps;
};

RUNTIME_TYPE_NAME(GameEventLeaderboardScreen, "Game.GameEventLeaderboardScreen");

// The conversions of the screen's fields compile once, in game_event_leaderboard_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventLeaderboardScreen);

}  // namespace Game
