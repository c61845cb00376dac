#pragma once

// One card of the challenge screen's missions tab: the slot's mission with its icon, progress and
// its reward in medal and laurel points, the layer of its state (active or locked; failed,
// completed), the selection frame, the replace button on the selected card whose mission is not
// started, and one countdown on the game clock for the running mission's time left or the locked
// slot's time to its unlock, which its skip-time button offers to shorten on the skip-time screen
// (a partial skip offers the premium once its popup is due). It follows its slot: a new mission
// or a lock change draws it again.
// Its animations: the idle pulse of its info part (the tab asks for it) and the pulse of a
// completed card (scale 1.04 over 1 s, back and forth, independent of the time scale).

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/time_span.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;

namespace UI {
class Image;
class UIText;
}  // namespace UI
}  // namespace Engine

namespace Loomwork::UI {
class LoomButton;
}

namespace Loomwork::Timer {
class TimerView;
class TweenTimerController;
}  // namespace Loomwork::Timer

namespace Game {

class GameEventActiveChallengeMission;
class GameEventLeaderboardChallengeMissionSlotData;
class GameEventsController;

class GameEventLeaderboardMissionView final : public Engine::Behaviour {
public:
    using Slot = GameEventLeaderboardChallengeMissionSlotData;
    using Mission = GameEventActiveChallengeMission;

    static constexpr float kPulseScale = 1.04f;
    static constexpr float kPulseSeconds = 1;

    GameEventLeaderboardMissionView();
    ~GameEventLeaderboardMissionView() override;

    // Binds the card to its slot; `onSelected` runs on a tap of its select button.
    void Initialize(std::shared_ptr<Slot> slot,
                    std::function<void(GameEventLeaderboardMissionView&)> onSelected,
                    std::weak_ptr<GameEventsController> controller);
    // The selection frame and a bounce.
    void SetSelected();
    // The state layers and texts from the slot and its mission as they are now.
    void UpdateState();

    const std::shared_ptr<Slot>& SlotData() const { return _slot; }

    // The slot's mission; none without one.
    std::shared_ptr<Mission> CurrentMission() const;

    bool IsSelected() const;
    bool IsReplaceShown() const;

    // Raised by a tap of the card's button: every card stops idling.
    Runtime::Event<> Tapped;

    void PlayIdle();
    void StopIdleAnimation();
    [[nodiscard]] bool IsIdlePlaying() const;
    // Only a card whose select button stands in its shown active layer pulses.
    [[nodiscard]] bool CanPlayIdleAnimation() const;
    void PlayCompleteAnimation();
    void StopCompleteAnimation();
    [[nodiscard]] bool IsCompletePlaying() const;
    // The card shrinks away and grows back, `onMiddle` run while it is gone, then pauses: the
    // open challenge screen takes no input for those 0.9 s. Without that screen nothing happens
    // and `onMiddle` does not run.
    void PlayReplaceEffect(std::function<void()> onMiddle);
    void StopReplaceAnimation();
    [[nodiscard]] bool IsReplacePlaying() const;

    // What the card's parts read, for whoever describes it.
    std::string ProgressText() const;
    std::string MedalText() const;
    std::string LaurelText() const;

    // The name of the mission's icon; empty without one.
    const std::string& IconName() const { return _iconName; }

    [[nodiscard]] bool IsLockedShown() const;
    [[nodiscard]] bool IsFailedShown() const;
    [[nodiscard]] bool IsCompletedShown() const;
    // The running mission's countdown; the locked slot's countdown to its unlock.
    [[nodiscard]] bool IsMissionTimerShown() const;
    [[nodiscard]] bool IsUnlockTimerShown() const;
    // The time left of the shown countdown, at its last tick.
    [[nodiscard]] Runtime::TimeSpan CountdownLeft() const;

    template <class Self = GameEventLeaderboardMissionView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_missionTargetIcon", &Self::_missionTargetIcon),
                          Field("_selectButton", &Self::_selectButton),
                          Field("_replaceButton", &Self::_replaceButton),
                          Field("_skipTimeButton", &Self::_skipTimeButton),
                          Field("_selectionFrame", &Self::_selectionFrame),
                          Field("_infoRoot", &Self::_infoRoot),
                          Field("_progressText", &Self::_progressText),
                          Field("_medalText", &Self::_medalText),
                          Field("_lavrText", &Self::_lavrText),
                          Field("_lockedState", &Self::_lockedState),
                          Field("_activeState", &Self::_activeState),
                          Field("_failedState", &Self::_failedState),
                          Field("_completedState", &Self::_completedState),
                          Field("_timerView", &Self::_timerView),
                          Field("_lockedSlotTimerView", &Self::_lockedSlotTimerView)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void Refresh();
    void OnSlotSelected(Slot& slot);
    void OnPremiumPurchased();
    void OnReplace();
    void OnSkipTime();
    void TryShowPremiumScreen();
    void UpdateChangeButtonVisibility(bool isMine);
    void KillTweens();

    Engine::Ref<Engine::UI::Image> _missionTargetIcon;
    std::string _iconName;
    Engine::Ref<Loomwork::UI::LoomButton> _selectButton;
    Engine::Ref<Loomwork::UI::LoomButton> _replaceButton;
    Engine::Ref<Loomwork::UI::LoomButton> _skipTimeButton;
    Engine::Ref<Engine::SceneObject> _selectionFrame;
    Engine::Ref<Engine::SceneObject> _infoRoot;
    Engine::Ref<Engine::UI::UIText> _progressText;
    Engine::Ref<Engine::UI::UIText> _medalText;
    Engine::Ref<Engine::UI::UIText> _lavrText;
    Engine::Ref<Engine::SceneObject> _lockedState;
    Engine::Ref<Engine::SceneObject> _activeState;
    Engine::Ref<Engine::SceneObject> _failedState;
    Engine::Ref<Engine::SceneObject> _completedState;
    Engine::Ref<Loomwork::Timer::TimerView> _timerView;
    Engine::Ref<Loomwork::Timer::TimerView> _lockedSlotTimerView;
    // Both views follow it; made when the card wakes.
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;

    std::shared_ptr<Slot> _slot;
    std::function<void(GameEventLeaderboardMissionView&)> _onSelected;
    // The manager owns the controller; the card only looks at it.
    std::weak_ptr<GameEventsController> _controller;
    Engine::TweenId _idleTweenId;
    Engine::TweenId _completeTweenId;
    Engine::TweenId _replaceTweenId;
    bool _premiumHandled = false;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    std::vector<Runtime::ScopedSubscription> _taps;
};

RUNTIME_TYPE_NAME(GameEventLeaderboardMissionView, "Game.GameEventLeaderboardMissionView");

// The conversions of the card's fields compile once, in game_event_leaderboard_mission_view.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventLeaderboardMissionView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventLeaderboardMissionView);

}  // namespace Game
