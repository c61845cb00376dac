#pragma once

// The main screen of a challenge event: its missions tab (the slots' cards, `game_event_
// leaderboard_mission_tab.h`) with the start, cancel and complete buttons below it, each shown
// by the selected slot's state (a fresh mission: start; a running one: cancel; a completed one:
// complete; a failed one: cancel), the golden ticket's button in their place while no unlocked
// slot is selected or another tab shows; its board tab; a premium button that offers the event's
// premium tier until it is owned, its club tab of the event's store products, and a close
// button.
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

namespace Sunmeadow::Nakama {
struct NakamaOperationStatus;
}

namespace Loomwork {
class IBackButtonPressedEventArgs;

namespace UI {
class LoomButton;
}
}  // namespace Loomwork

namespace Game {

class GameEventLeaderboardChallengeMissionSlotData;
class GameEventLeaderboardClubTabPage;
class GameEventLeaderboardMissionTab;
class GameEventsController;
class LeaderboardTabPage;
class PlayButtonMessage;
class ScreenErrorNotification;

class GameEventLeaderboardScreen final
    : public Loomwork::UI::UIScreen<GameEventLeaderboardScreen, GameEventScreenParameters> {
public:
    enum class Tab {
        Missions = 0,
        Leaderboards = 1,
        Club = 2
    };

    static constexpr float kInfoScreenDelaySeconds = 1.3f;

    GameEventLeaderboardScreen();
    ~GameEventLeaderboardScreen() override;

    bool IsOpenedByGame() const { return _screenParameters.isOpenedByGame; }

    void SelectTab(Tab tab);

    // None before the first selection.
    std::optional<Tab> SelectedTab() const { return _selectedTab; }

    const Engine::Ref<LeaderboardTabPage>& LeaderboardPage() const { return _leaderboardPage; }

    const Engine::Ref<GameEventLeaderboardMissionTab>& MissionsPage() const {
        return _missionsPage;
    }

    const Engine::Ref<GameEventLeaderboardClubTabPage>& ClubPage() const { return _clubPage; }

    const Engine::Ref<Loomwork::UI::LoomButton>& LbMissionStartButton() const {
        return _lbMissionStartButton;
    }

    const Engine::Ref<Loomwork::UI::LoomButton>& LbMissionCancelButton() const {
        return _lbMissionCancelButton;
    }

    const Engine::Ref<Loomwork::UI::LoomButton>& LbMissionCompleteButton() const {
        return _lbMissionCompleteButton;
    }

    // The slot whose buttons show; none clears the selection.
    void InitializeDefaultButtonState(
        std::shared_ptr<GameEventLeaderboardChallengeMissionSlotData> slot);
    void ManageButtonsByMissionState(const GameEventLeaderboardChallengeMissionSlotData* slot);

    // The hint beside the start button that a mission already runs, unless the scene turns it
    // off.
    void ShowPlayBubbleNotifier();

    const Engine::Ref<PlayButtonMessage>& PlayHint() const { return _playButtonMessage; }

    // A board's failure on the banner: an aborted call shows its message as a text key ("lb_
    // expired_key" for a board that is gone), any other only in development builds.
    void ShowLeaderboardError(const Sunmeadow::Nakama::NakamaOperationStatus& status);

    const Engine::Ref<ScreenErrorNotification>& ErrorNotification() const {
        return _errorNotification;
    }

    const std::shared_ptr<GameEventLeaderboardChallengeMissionSlotData>& LastSlotSelected() const {
        return _lastSlotSelected;
    }

    // Closes from outside; `onClosed` runs once it has closed.
    void ForceClose(std::function<void()> onClosed);
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    template <class Self = GameEventLeaderboardScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_closeButton", &Self::_closeButton),
                          Field("_errorNotification", &Self::_errorNotification),
                          Field("_lbMissionStartButton", &Self::_lbMissionStartButton),
                          Field("_lbMissionCancelButton", &Self::_lbMissionCancelButton),
                          Field("_lbMissionCompleteButton", &Self::_lbMissionCompleteButton),
                          Field("_missionButtonsRoot", &Self::_missionButtonsRoot),
                          Field("_playButtonMessage", &Self::_playButtonMessage),
                          Field("_disablePlayButtonMessage", &Self::_disablePlayButtonMessage),
                          Field("_goldenTicketButton", &Self::_goldenTicketButton),
                          Field("_premiumButton", &Self::_premiumButton),
                          Field("_missionsTab", &Self::_missionsTab),
                          Field("_leaderboardsTab", &Self::_leaderboardsTab),
                          Field("_clubTab", &Self::_clubTab),
                          Field("_missionsPage", &Self::_missionsPage),
                          Field("_leaderboardPage", &Self::_leaderboardPage),
                          Field("_clubPage", &Self::_clubPage)};
    }

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLoaded(const GameEventScreenParameters& parameters) override;
    void Close(const Loomwork::UI::UntypedScreenValue& result) override;
    void OnDestroy() override;

private:
    void UpdatePremiumButton();
    void SetMissionButtonsRootVisibility(bool isVisible);
    void SubscribeMissionEvents();
    void InternalClose();

    Engine::Ref<Loomwork::UI::LoomButton> _closeButton;
    Engine::Ref<ScreenErrorNotification> _errorNotification;
    Engine::Ref<Loomwork::UI::LoomButton> _lbMissionStartButton;
    Engine::Ref<Loomwork::UI::LoomButton> _lbMissionCancelButton;
    Engine::Ref<Loomwork::UI::LoomButton> _lbMissionCompleteButton;
    Engine::Ref<Engine::SceneObject> _missionButtonsRoot;
    Engine::Ref<PlayButtonMessage> _playButtonMessage;
    bool _disablePlayButtonMessage = false;
    Engine::Ref<Engine::SceneObject> _goldenTicketButton;
    Engine::Ref<Loomwork::UI::LoomButton> _premiumButton;
    Engine::Ref<Loomwork::UI::LoomButton> _missionsTab;
    Engine::Ref<Loomwork::UI::LoomButton> _leaderboardsTab;
    Engine::Ref<Loomwork::UI::LoomButton> _clubTab;
    Engine::Ref<GameEventLeaderboardMissionTab> _missionsPage;
    Engine::Ref<LeaderboardTabPage> _leaderboardPage;
    Engine::Ref<GameEventLeaderboardClubTabPage> _clubPage;
    std::optional<Tab> _selectedTab;

    GameEventScreenParameters _screenParameters;
    // The manager owns the controller; the screen only looks at it.
    std::weak_ptr<GameEventsController> _gameEventsController;
    bool _isClosed = false;
    std::shared_ptr<GameEventLeaderboardChallengeMissionSlotData> _lastSlotSelected;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    // Only while the missions tab is selected.
    std::vector<Runtime::ScopedSubscription> _missionSubscriptions;
    std::vector<Runtime::ScopedSubscription> _taps;
    Runtime::ScopedSubscription _errors;
};

RUNTIME_TYPE_NAME(GameEventLeaderboardScreen, "Game.GameEventLeaderboardScreen");

// The conversions of the screen's fields compile once, in game_event_leaderboard_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventLeaderboardScreen);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventLeaderboardScreen);

}  // namespace Game
