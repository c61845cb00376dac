#pragma once

// The panel of the challenge screen's missions tab that details the selected slot's mission: its
// description, progress, medal and laurel rewards, the resources it needs (a row only for more
// than one, unless the mission hides them), its icon and its time left, the countdown coloured
// by the mission's state. With nothing selected it shows its inactive part and "--:--:--". Its
// info button opens the event's info screen.
//
//     panel->Initialize(controller);
//     panel->UpdateView(slot);   // none clears it

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/time_span.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class SceneObject;

namespace UI {
class Graphic;
class Image;
class RectTransform;
class UIText;
}  // namespace UI
}  // namespace Engine

namespace Loomwork::Localization {
class LocalizedRichTextUIModule;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Loomwork::Timer {
class TimerView;
class TweenTimerController;
}  // namespace Loomwork::Timer

namespace Sunmeadow::UI::RichText {
class ResourceCounter;
}

namespace Game {

class GameEventLeaderboardChallengeMissionSlotData;
class GameEventsController;

class GameEventLeaderboardSelectedMissionView final : public Engine::Behaviour {
public:
    using Slot = GameEventLeaderboardChallengeMissionSlotData;

    static constexpr const char* kCompletedKey = "challenge_mission_completed_key";
    static constexpr const char* kTimeoutKey = "challenge_mission_timeout_key";
    static constexpr const char* kNoTimeText = "--:--:--";

    GameEventLeaderboardSelectedMissionView();
    ~GameEventLeaderboardSelectedMissionView() override;

    // Binds the panel to the controller, empty.
    void Initialize(std::weak_ptr<GameEventsController> controller);
    // Shows the slot's mission, or nothing for none.
    void UpdateView(std::shared_ptr<Slot> slot);

    const std::shared_ptr<Slot>& SlotData() const { return _slot; }

    // The texts and icons from the slot's mission as they are now; nothing without one.
    void UpdateInfo();
    void UpdateState(bool selected);
    void RefreshTimerColors();
    // The mission's time left; zero without a slot or mission.
    [[nodiscard]] Runtime::TimeSpan GetTimeLeftZero() const;
    void ShowMissionInfo();

    // What the panel's parts read, for whoever describes it.
    [[nodiscard]] bool IsActiveShown() const;
    std::string DescriptionKey() const;
    std::string ProgressText() const;
    [[nodiscard]] int MedalReward() const;
    [[nodiscard]] int LaurelReward() const;

    const std::string& IconName() const { return _iconName; }

    // The names of the required resources' icons, in row order; empty while the row is hidden.
    const std::vector<std::string>& RequiredResourceIcons() const { return _requiredResourceIcons; }

    std::string TimerText() const;
    [[nodiscard]] bool IsCountdownRunning() const;

    const Engine::Color& TimerColor() const { return _timerColor; }

    template <class Self = GameEventLeaderboardSelectedMissionView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_requiredResourcesTemplate", &Self::_requiredResourcesTemplate),
            Field("_description", &Self::_description),
            Field("_progressText", &Self::_progressText),
            Field("_icon", &Self::_icon),
            Field("_medalRewardIndicator", &Self::_medalRewardIndicator),
            Field("_lavrResourceIndicator", &Self::_lavrResourceIndicator),
            Field("_timerView", &Self::_timerView),
            Field("_timerText", &Self::_timerText),
            Field("_inactiveMissionRoot", &Self::_inactiveMissionRoot),
            Field("_activeMissionRoot", &Self::_activeMissionRoot),
            Field("_missionRequiredResourcesRoot", &Self::_missionRequiredResourcesRoot),
            Field("_missionInfoButton", &Self::_missionInfoButton),
            Field("_timerElements", &Self::_timerElements),
            Field("_timerLeftText", &Self::_timerLeftText),
            Field("_completedTimerColor", &Self::_completedTimerColor),
            Field("_failedTimerColor", &Self::_failedTimerColor),
            Field("_normalTimerColor", &Self::_normalTimerColor),
            Field("_startedTimerColor", &Self::_startedTimerColor),
            Field("_timeLeftTextNormalColor", &Self::_timeLeftTextNormalColor),
            Field("_timeLeftTextFailedColor", &Self::_timeLeftTextFailedColor)};
    }

protected:
    // Back in focus the panel redraws its slot from the mission's time left.
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    void ShowRewards();
    void ShowRequiredResources();
    void StopCountdown();

    Engine::Ref<Engine::UI::Image> _requiredResourcesTemplate;
    Engine::Ref<Loomwork::Localization::LocalizedRichTextUIModule> _description;
    Engine::Ref<Engine::UI::UIText> _progressText;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Sunmeadow::UI::RichText::ResourceCounter> _medalRewardIndicator;
    Engine::Ref<Sunmeadow::UI::RichText::ResourceCounter> _lavrResourceIndicator;
    Engine::Ref<Loomwork::Timer::TimerView> _timerView;
    Engine::Ref<Engine::UI::UIText> _timerText;
    Engine::Ref<Engine::SceneObject> _inactiveMissionRoot;
    Engine::Ref<Engine::SceneObject> _activeMissionRoot;
    Engine::Ref<Engine::UI::RectTransform> _missionRequiredResourcesRoot;
    Engine::Ref<Loomwork::UI::LoomButton> _missionInfoButton;
    std::vector<Engine::Ref<Engine::UI::Graphic>> _timerElements;
    Engine::Ref<Engine::UI::Graphic> _timerLeftText;
    Engine::Color _completedTimerColor = Engine::Color::White();
    Engine::Color _failedTimerColor = Engine::Color::White();
    Engine::Color _normalTimerColor = Engine::Color::White();
    Engine::Color _startedTimerColor{0, 1, 1, 1};
    Engine::Color _timeLeftTextNormalColor = Engine::Color::White();
    Engine::Color _timeLeftTextFailedColor{1, 0, 0, 1};

    // Made on the first Initialize; the timer view follows it.
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
    Engine::Color _timerColor = Engine::Color::White();
    std::string _iconName;
    std::vector<std::string> _requiredResourceIcons;
    std::shared_ptr<Slot> _slot;
    // The manager owns the controller; the panel only looks at it.
    std::weak_ptr<GameEventsController> _controller;
    Runtime::ScopedSubscription _infoTap;
    // Only the first premium purchase redraws the rewards.
    Runtime::ScopedSubscription _premiumPurchased;
};

RUNTIME_TYPE_NAME(GameEventLeaderboardSelectedMissionView,
                  "Game.GameEventLeaderboardSelectedMissionView");

// The conversions of the panel's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GameEventLeaderboardSelectedMissionView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GameEventLeaderboardSelectedMissionView);

}  // namespace Game
