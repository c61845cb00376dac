#pragma once

// The selected race mission above the missions grid: its task, points, progress and time, its
// state's text, and the action button under it. A free mission shows its full duration, an
// expired one zero, a running one counts down to its limit on the game clock. It follows the
// shown mission's state and progress and asks the page to update its buttons on each change.
// It draws the mission's icon, else the fallback icon, and wears its state's colour scheme.
// Its hint button, for the player's running mission, points at where the task is done or at how
// to get the resources still missing (nothing once the target is reached), telling before and
// after whether the camera moves.

#include <memory>
#include <string>
#include <tuple>

#include "extensions/core/color_scheme.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/time_span.h"
#include "platform/runtime/type_info.h"
#include "regatta/regatta_mission.h"
#include "settings/sprite_reference.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class CanvasGroup;
class Image;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Loomwork::Timer {
class LegacyTextTimerView;
class TweenTimerController;
}  // namespace Loomwork::Timer

namespace Loomwork::UI {
class LoomButton;
}

namespace Tarn::UI {
class ColorSchemeComponent;
}

namespace Game {
class UIProgressBar;
}

namespace Game::Regatta {

class RegattaMissionsActionButton;
class RegattaMissionsSkipButton;

class RegattaMissionHeader final : public Engine::Behaviour {
public:
    using State = RegattaMission::State;

    // How the header's timer shows a state.
    enum class TimerMode {
        // Stopped, showing the mission's whole duration.
        FullDuration,
        // Stopped where it stood.
        Unchanged,
        // Counting down to the taken time plus the duration on the game clock.
        Countdown,
        // Stopped at zero.
        Zero
    };

    Runtime::Event<> ShouldUpdateButtons;
    // Each with whether the camera focuses.
    Runtime::Event<bool> BeforeHintShow;
    Runtime::Event<bool> AfterHintShow;

    RegattaMissionHeader();
    ~RegattaMissionHeader() override;

    [[nodiscard]] static TimerMode TimerModeOf(State state);
    // The colour scheme the header wears in a state.
    [[nodiscard]] const Tarn::ColorScheme& ColorSchemeOf(State state) const;

    // The shown mission's id; none without one.
    [[nodiscard]] std::optional<std::string> MissionID() const;

    const std::shared_ptr<RegattaMission>& Mission() const { return _selectedMission; }

    // Where the score counter stands in the world: the race screen flies its points from there.
    [[nodiscard]] Engine::Vector3 ScoresRewardCounterPosition() const;

    const Engine::Ref<RegattaMissionsActionButton>& ActionButton() const { return _actionButton; }

    const Engine::Ref<RegattaMissionsSkipButton>& SkipButton() const { return _skipButton; }

    // What the header shows: the task's text and the state's text, empty when hidden.
    [[nodiscard]] std::string DescriptionText() const;
    [[nodiscard]] std::string StatusText() const;

    const Engine::Ref<Tarn::UI::ColorSchemeComponent>& ColorSchemeComponent() const {
        return _colorSchemeComponent;
    }

    // The name of the icon the header draws; empty while it draws none.
    const std::string& TargetIconName() const { return _targetIconName; }

    // The time the timer shows.
    [[nodiscard]] Runtime::TimeSpan TimerTime() const;

    // A fallback icon that is given replaces the one kept; the header draws it for a mission
    // without an icon of its own.
    void SetData(std::shared_ptr<RegattaMission> mission,
                 const SpriteReference* fallbackIcon = nullptr);
    void ShowHint();

    template <class Self = RegattaMissionHeader>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_selectedStateRoot", &Self::_selectedStateRoot),
                          Field("_descriptionLabel", &Self::_descriptionLabel),
                          Field("_targetIcon", &Self::_targetIcon),
                          Field("_progressBar", &Self::_progressBar),
                          Field("_missionHintButton", &Self::_missionHintButton),
                          Field("_timerView", &Self::_timerView),
                          Field("_rewardsCanvasGroup", &Self::_rewardsCanvasGroup),
                          Field("_scoresViewRoot", &Self::_scoresViewRoot),
                          Field("_scoresLabel", &Self::_scoresLabel),
                          Field("_completedStateRoot", &Self::_completedStateRoot),
                          Field("_expiredStateRoot", &Self::_expiredStateRoot),
                          Field("_missionStatusLabel", &Self::_missionStatusLabel),
                          Field("_expiredKey", &Self::_expiredKey),
                          Field("_unavailableKey", &Self::_unavailableKey),
                          Field("_unknownKey", &Self::_unknownKey),
                          Field("_takenByClanmateKey", &Self::_takenByClanmateKey),
                          Field("_noMissionStateRoot", &Self::_noMissionStateRoot),
                          Field("_actionButton", &Self::_actionButton),
                          Field("_skipButton", &Self::_skipButton),
                          Field("_colorSchemeComponent", &Self::_colorSchemeComponent),
                          Field("_baseColorScheme", &Self::_baseColorScheme),
                          Field("_activeColorScheme", &Self::_activeColorScheme),
                          Field("_completedColorScheme", &Self::_completedColorScheme),
                          Field("_expiredColorScheme", &Self::_expiredColorScheme)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowState(State state);
    void OnStateChanged(RegattaMission& mission, State state);
    void OnProgressChanged(int value);

    Engine::Ref<Engine::SceneObject> _selectedStateRoot;
    Engine::Ref<Engine::UI::UIText> _descriptionLabel;
    Engine::Ref<Engine::UI::Image> _targetIcon;
    Engine::Ref<UIProgressBar> _progressBar;
    Engine::Ref<Loomwork::UI::LoomButton> _missionHintButton;
    Engine::Ref<Loomwork::Timer::LegacyTextTimerView> _timerView;
    Engine::Ref<Engine::UI::CanvasGroup> _rewardsCanvasGroup;
    Engine::Ref<Engine::SceneObject> _scoresViewRoot;
    Engine::Ref<Engine::UI::UIText> _scoresLabel;
    Engine::Ref<Engine::SceneObject> _completedStateRoot;
    Engine::Ref<Engine::SceneObject> _expiredStateRoot;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _missionStatusLabel;
    std::string _expiredKey;
    std::string _unavailableKey;
    std::string _unknownKey;
    std::string _takenByClanmateKey;
    Engine::Ref<Engine::SceneObject> _noMissionStateRoot;
    Engine::Ref<RegattaMissionsActionButton> _actionButton;
    Engine::Ref<RegattaMissionsSkipButton> _skipButton;
    Engine::Ref<Tarn::UI::ColorSchemeComponent> _colorSchemeComponent;
    Tarn::ColorScheme _baseColorScheme;
    Tarn::ColorScheme _activeColorScheme;
    Tarn::ColorScheme _completedColorScheme;
    Tarn::ColorScheme _expiredColorScheme;

    std::shared_ptr<RegattaMission> _selectedMission;
    std::shared_ptr<Loomwork::Timer::TweenTimerController> _timer;
    SpriteReference _fallbackIcon;
    std::string _targetIconName;
    Runtime::ScopedSubscription _timerUpdated;
    Runtime::ScopedSubscription _hintClicked;
    // What the timer shows: its last tick, or the time it previews while stopped.
    Runtime::TimeSpan _shownTime;
    Runtime::ScopedSubscription _stateChanged;
    Runtime::ScopedSubscription _progressChanged;
};

RUNTIME_TYPE_NAME(RegattaMissionHeader, "Game.Regatta.RegattaMissionHeader");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaMissionHeader);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RegattaMissionHeader);

// The display name of the clanmate who holds the mission (its owner's id while the clan does not
// know the name), as plain text.
[[nodiscard]] std::string ClanmateOwnerName(const RegattaMission& mission);

}  // namespace Game::Regatta
