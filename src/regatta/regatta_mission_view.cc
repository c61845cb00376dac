/*
 * Binds a grid cell to one mission and keeps its widgets in step with it. SetData releases the
 * previous mission, subscribes to the new one and draws it through SetState; later redraws come
 * from the mission's own events. LookOf turns a state into a set of flags, which SetState applies
 * to the widgets. Both buttons raise the same Clicked event, and their subscriptions last from
 * Awake to OnDestroy, across changes of mission.
 */
#include "regatta/regatta_mission_view.h"

#include <utility>

#include "extensions/core/color_scheme_component.h"
#include "extensions/core/engine_classes_extensions.h"
#include "hud/ui_progress_bar.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/text_timer_view.h"

namespace Game::Regatta {

namespace {

using Tarn::Extensions::EngineClassesExtensions;

}  // namespace

// A missing record or task counts as a target of 0, both for the cell's progress bar and for the
// page's price calculation.
int MissionTarget(const RegattaMission& mission) {
    const std::shared_ptr<RegattaMissionRecord>& record = mission.Record();
    return record && record->Task ? record->Task->Target : 0;
}

RegattaMissionView::RegattaMissionView() = default;

RegattaMissionView::~RegattaMissionView() = default;

// Starts from the defaults (bar shown, taps allowed, the rest off), and each case names just what
// differs. Cooldown, for instance, turns on the timer, shade and rewards and blocks taps, but
// keeps the bar, which then stands at 0.
RegattaMissionCellLook RegattaMissionView::LookOf(State state) {
    RegattaMissionCellLook look;
    switch (state) {
    case State::Empty:
        look.ProgressBar = false;
        look.Interactable = false;
        break;
    case State::Unavailable:
        look.Unavailable = look.Shade = look.Rewards = true;
        look.Interactable = false;
        break;
    case State::Available:
        look.Rewards = true;
        break;
    case State::Cooldown:
        look.Timer = look.Shade = look.Rewards = true;
        look.Interactable = false;
        break;
    case State::InProgressByMe:
        look.MyTimer = look.ShowsProgress = true;
        break;
    case State::Completed:
        look.Completed = look.Shade = look.Rewards = look.ShowsProgress = true;
        break;
    // Taps stay allowed here: the page answers them with the bubble that names the clanmate.
    case State::TakenByClanmate:
        look.Taken = look.Shade = look.Rewards = true;
        look.ProgressBar = false;
        break;
    case State::Expired:
        look.Expired = look.Shade = look.Rewards = look.ShowsProgress = true;
        break;
    }
    return look;
}

const Tarn::ColorScheme& RegattaMissionView::ColorSchemeOf(State state) const {
    switch (state) {
    case State::Unavailable:
        return _unavailableColorScheme;
    case State::InProgressByMe:
        return _takenByMeColorScheme;
    case State::Completed:
        return _completedColorScheme;
    case State::TakenByClanmate:
        return _clanmateColorScheme;
    case State::Expired:
        return _expiredColorScheme;
    case State::Empty:
    case State::Available:
    case State::Cooldown:
        break;
    }
    return _baseColorScheme;
}

// Reads the button's live flag, which SetState writes, so a cell without a button is never
// interactable.
bool RegattaMissionView::IsInteractable() const {
    return _mission && !_mission->IsEmpty() && _button && _button->Interactable();
}

void RegattaMissionView::Awake() {
    const auto report = [this] {
        Clicked.Raise(*this);
    };
    if (_button) {
        _clicked = _button->OnClick.Subscribe(report);
    }
    if (_skipButton) {
        _skipClicked = _skipButton->OnClick.Subscribe(report);
    }
}

void RegattaMissionView::OnDestroy() {
    Detach();
    _clicked.Reset();
    _skipClicked.Reset();
    Behaviour::OnDestroy();
}

// _mission itself stays set; SetData replaces it afterwards. Both timer views are released
// whatever the state, as the cell does not record which one it attached.
void RegattaMissionView::Detach() {
    _selectionChanged.Reset();
    _stateChanged.Reset();
    _progressChanged.Reset();
    if (!_mission) {
        return;
    }
    if (_cooldownTimerView) {
        _mission->DetachTimerView(*_cooldownTimerView);
    }
    if (_myTaskTimerView) {
        _mission->DetachTimerView(*_myTaskTimerView);
    }
}

void RegattaMissionView::SetData(std::shared_ptr<RegattaMission> mission,
                                 const SpriteReference* fallbackIcon) {
    // Must come before the move below, since Detach has to reach the old mission to release its
    // timer views.
    Detach();
    _mission = std::move(mission);
    if (fallbackIcon != nullptr) {
        _fallbackIcon = *fallbackIcon;
    }
    if (!_mission) {
        SetState(State::Empty);
        return;
    }
    // A selection change touches the frame alone and needs no redraw of the cell.
    _selectionChanged = _mission->SelectionChanged.Subscribe([this](bool selected) {
        EngineClassesExtensions::SetActiveIfPresent(_selectionFrame, selected);
    });
    _stateChanged = _mission->StateChanged.Subscribe(this, &RegattaMissionView::OnStateChanged);
    _progressChanged =
        _mission->ProgressChanged.Subscribe(this, &RegattaMissionView::OnProgressChanged);
    SetState(_mission->GetMissionState());
}

void RegattaMissionView::OnStateChanged(RegattaMission& mission, State state) {
    if (&mission == _mission.get()) {
        SetState(state);
    }
}

// The event's value is unused: the bar takes ShownProgress, and in states that do not show
// progress it stays at the 0 SetState gave it.
void RegattaMissionView::OnProgressChanged(int /*value*/) {
    if (_progressBar && _mission && LookOf(_mission->GetMissionState()).ShowsProgress) {
        _progressBar->UpdateValue(_mission->ShownProgress(), true);
    }
}

void RegattaMissionView::SetState(State state) {
    // Emptiness is judged by the mission, not by the state passed in. The button is switched off
    // before the early return, while the other widgets keep their old content under the hidden
    // root.
    const bool empty = !_mission || _mission->IsEmpty();
    EngineClassesExtensions::SetActiveIfPresent(_root, !empty);
    if (_button) {
        _button->SetInteractable(!empty && LookOf(state).Interactable);
    }
    if (empty) {
        return;
    }
    const RegattaMissionCellLook look = LookOf(state);
    const Tarn::ColorScheme& scheme = ColorSchemeOf(state);
    if (_colorSchemeComponent) {
        _colorSchemeComponent->SetColorScheme(scheme);
    }
    DrawTargetIcon(scheme);
    // Read directly because the mission may have been selected before this cell subscribed to it.
    EngineClassesExtensions::SetActiveIfPresent(_selectionFrame, _mission->IsSelected());
    EngineClassesExtensions::SetActiveIfPresent(_takenState, look.Taken);
    EngineClassesExtensions::SetActiveIfPresent(_timerState, look.Timer);
    EngineClassesExtensions::SetActiveIfPresent(_completedState, look.Completed);
    EngineClassesExtensions::SetActiveIfPresent(_expiredState, look.Expired);
    EngineClassesExtensions::SetActiveIfPresent(_shade, look.Shade);
    EngineClassesExtensions::SetActiveIfPresent(_rewardsRoot, look.Rewards);
    if (_unavailableText) {
        _unavailableText->SceneObject()->SetActive(look.Unavailable);
        if (look.Unavailable) {
            _unavailableText->SetKey(_mission->HasUnknownTarget() ? _unknownKey : _unavailableKey,
                                     true);
        }
    }
    if (_myTaskTimerView) {
        _myTaskTimerView->SceneObject()->SetActive(look.MyTimer);
    }
    if (_progressBar) {
        _progressBar->SceneObject()->SetActive(look.ProgressBar);
        // A new state sets both ends of the bar: with a target of 50 and 20 done, a mission in
        // progress reads 20 of 50, an available one 0 of 50.
        if (look.ProgressBar) {
            _progressBar->Initialize(look.ShowsProgress ? _mission->ShownProgress() : 0,
                                     MissionTarget(*_mission));
        }
    }
    if (look.Timer && _cooldownTimerView) {
        _mission->AttachTimerView(*_cooldownTimerView);
    }
    if (look.MyTimer && _myTaskTimerView) {
        _mission->AttachTimerView(*_myTaskTimerView);
    }
    if (_scoresCounter) {
        const std::shared_ptr<RegattaMissionRecord>& record = _mission->Record();
        _scoresCounter->SetText(
            std::to_string(record && record->Reward ? record->Reward->Scores : 0));
    }
}

// Without an image nothing changes, the stored name included. White leaves the mission's own icon
// in its own colours, and the name comes from the same reference as the sprite so that the two
// agree.
void RegattaMissionView::DrawTargetIcon(const Tarn::ColorScheme& scheme) {
    if (!_targetIcon) {
        return;
    }
    const SpriteReference* own = _mission->Icon();
    const SpriteReference& icon = own != nullptr ? *own : _fallbackIcon;
    _targetIconName = icon.Name();
    _targetIcon->SetSprite(Engine::Ref<Engine::Sprite>(icon.Asset()));
    _targetIcon->SetColor(own != nullptr ? Engine::Color::White() : scheme[2]);
}

RUNTIME_RECORD_CONVERSIONS(RegattaMissionView)
ENGINE_COMPONENT_TYPE(RegattaMissionView)

}  // namespace Game::Regatta
