#pragma once

// One cell of the race's missions grid: it draws a mission as its state shows it (free, cooling
// down, running, completed, a clanmate's, expired or not open yet) and follows the mission's
// selection, state and progress. A tap reports the cell; the missions page decides what it means.
// An empty mission (a filler that closes a row) is an empty cell that cannot be tapped.

#include <memory>
#include <string>
#include <tuple>

#include "extensions/core/color_scheme.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "regatta/regatta_mission.h"
#include "settings/sprite_reference.h"

namespace Engine {
class SceneObject;
}

namespace Engine::UI {
class Image;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Loomwork::Timer {
class LegacyTextTimerView;
}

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

// The parts of a cell a mission's state shows; the rest are hidden.
struct RegattaMissionCellLook {
    bool Taken = false;
    bool Timer = false;
    bool Completed = false;
    bool Expired = false;
    bool Unavailable = false;
    bool Shade = false;
    bool Rewards = false;
    bool MyTimer = false;
    bool ProgressBar = true;
    // Counted progress (the player's or a clanmate's); otherwise the bar stands at 0.
    bool ShowsProgress = false;
    bool Interactable = true;
};

class RegattaMissionView final : public Engine::Behaviour {
public:
    using State = RegattaMission::State;

    Runtime::Event<RegattaMissionView&> Clicked;

    RegattaMissionView();
    ~RegattaMissionView() override;

    [[nodiscard]] static RegattaMissionCellLook LookOf(State state);
    // The colour scheme the cell wears in a state (an empty cell keeps the base one).
    [[nodiscard]] const Tarn::ColorScheme& ColorSchemeOf(State state) const;

    const std::shared_ptr<RegattaMission>& Mission() const { return _mission; }

    // The cell takes taps: a non-empty mission in a state that allows it.
    [[nodiscard]] bool IsInteractable() const;

    const Engine::Ref<Engine::UI::Image>& TargetIcon() const { return _targetIcon; }

    // The name of the icon the cell draws; empty while it draws none.
    const std::string& TargetIconName() const { return _targetIconName; }

    // A fallback icon that is given replaces the one kept; the cell draws it for a mission
    // without an icon of its own.
    void SetData(std::shared_ptr<RegattaMission> mission,
                 const SpriteReference* fallbackIcon = nullptr);
    void SetState(State state);

    template <class Self = RegattaMissionView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_root", &Self::_root),
                          Field("_button", &Self::_button),
                          Field("_shade", &Self::_shade),
                          Field("_selectionFrame", &Self::_selectionFrame),
                          Field("_targetIcon", &Self::_targetIcon),
                          Field("_progressBar", &Self::_progressBar),
                          Field("_scoresCounter", &Self::_scoresCounter),
                          Field("_rewardsRoot", &Self::_rewardsRoot),
                          Field("_timerState", &Self::_timerState),
                          Field("_cooldownTimerView", &Self::_cooldownTimerView),
                          Field("_skipButton", &Self::_skipButton),
                          Field("_takenState", &Self::_takenState),
                          Field("_myTaskTimerView", &Self::_myTaskTimerView),
                          Field("_completedState", &Self::_completedState),
                          Field("_expiredState", &Self::_expiredState),
                          Field("_unavailableText", &Self::_unavailableText),
                          Field("_unavailableKey", &Self::_unavailableKey),
                          Field("_unknownKey", &Self::_unknownKey),
                          Field("_colorSchemeComponent", &Self::_colorSchemeComponent),
                          Field("_baseColorScheme", &Self::_baseColorScheme),
                          Field("_takenByMeColorScheme", &Self::_takenByMeColorScheme),
                          Field("_completedColorScheme", &Self::_completedColorScheme),
                          Field("_expiredColorScheme", &Self::_expiredColorScheme),
                          Field("_clanmateColorScheme", &Self::_clanmateColorScheme),
                          Field("_unavailableColorScheme", &Self::_unavailableColorScheme)};
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Detach();
    void OnStateChanged(RegattaMission& mission, State state);
    void OnProgressChanged(int value);
    // The mission's icon untinted, else the fallback in colour 2 of the cell's scheme.
    void DrawTargetIcon(const Tarn::ColorScheme& scheme);

    Engine::Ref<Engine::SceneObject> _root;
    Engine::Ref<Loomwork::UI::LoomButton> _button;
    Engine::Ref<Engine::SceneObject> _shade;
    Engine::Ref<Engine::SceneObject> _selectionFrame;
    Engine::Ref<Engine::UI::Image> _targetIcon;
    Engine::Ref<UIProgressBar> _progressBar;
    Engine::Ref<Engine::UI::UIText> _scoresCounter;
    Engine::Ref<Engine::SceneObject> _rewardsRoot;
    Engine::Ref<Engine::SceneObject> _timerState;
    Engine::Ref<Loomwork::Timer::LegacyTextTimerView> _cooldownTimerView;
    // Taps while cooling down, when the cell's own button takes none.
    Engine::Ref<Loomwork::UI::LoomButton> _skipButton;
    Engine::Ref<Engine::SceneObject> _takenState;
    Engine::Ref<Loomwork::Timer::LegacyTextTimerView> _myTaskTimerView;
    Engine::Ref<Engine::SceneObject> _completedState;
    Engine::Ref<Engine::SceneObject> _expiredState;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _unavailableText;
    std::string _unavailableKey;
    std::string _unknownKey;
    Engine::Ref<Tarn::UI::ColorSchemeComponent> _colorSchemeComponent;
    Tarn::ColorScheme _baseColorScheme;
    Tarn::ColorScheme _takenByMeColorScheme;
    Tarn::ColorScheme _completedColorScheme;
    Tarn::ColorScheme _expiredColorScheme;
    Tarn::ColorScheme _clanmateColorScheme;
    Tarn::ColorScheme _unavailableColorScheme;

    std::shared_ptr<RegattaMission> _mission;
    SpriteReference _fallbackIcon;
    std::string _targetIconName;
    Runtime::ScopedSubscription _clicked;
    Runtime::ScopedSubscription _skipClicked;
    Runtime::ScopedSubscription _selectionChanged;
    Runtime::ScopedSubscription _stateChanged;
    Runtime::ScopedSubscription _progressChanged;
};

RUNTIME_TYPE_NAME(RegattaMissionView, "Game.Regatta.RegattaMissionView");
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RegattaMissionView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RegattaMissionView);

// The mission's task target, 0 without a task.
[[nodiscard]] int MissionTarget(const RegattaMission& mission);

}  // namespace Game::Regatta
