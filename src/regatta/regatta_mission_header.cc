/*
 * Draws the selected race mission at the top of a page. SetData chooses the mission, subscribes to
 * its events and fills in what its state does not change: description, icon and scores. ShowState
 * then sets what the state decides, such as colours, status line, progress bar and timer. Later a
 * state change runs SetData again while a progress change only moves the bar, and both raise
 * ShouldUpdateButtons. Awake creates the timer, so a SetData before it shows no time; OnDestroy
 * drops the subscriptions and the timer.
 */
#include "regatta/regatta_mission_header.h"

#include <utility>

#include "clans/clan_user.h"
#include "clans/clans_manager.h"
#include "extensions/core/color_scheme_component.h"
#include "extensions/core/engine_classes_extensions.h"
#include "game/clock/time_manager.h"
#include "hud/ui_progress_bar.h"
#include "missions/guidance/not_enough.h"
#include "missions/passes/mission_focus_handler.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "regatta/regatta_mission_buttons.h"
#include "regatta/regatta_mission_view.h"
#include "ui/widgets/localization/localization_service.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/localization/text_utils.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/text_timer_view.h"
#include "ui/widgets/tween_timer_controller.h"

namespace Game::Regatta {

namespace {

using Tarn::Extensions::EngineClassesExtensions;

constexpr float kExpiredRewardsAlpha = 0.4f;
constexpr const char* kHintPlacement = "regatta_hint";

}  // namespace

// Searches the clanmates the clan manager holds for the owner's id. The id itself is returned when
// there is no manager or list, no match, or a match without a username, so the result is empty
// only if the id or the found name is.
std::string ClanmateOwnerName(const RegattaMission& mission) {
    const std::string ownerId =
        mission.Record() ? mission.Record()->UserId.value_or(std::string()) : std::string();
    const Engine::Ref<Clans::ClansManager> clans = Clans::ClansManager::Instance();
    if (const Clans::ClansManager::Users* users = clans ? clans->Clanmates() : nullptr) {
        for (const std::shared_ptr<Clans::ClanUser>& user : *users) {
            if (user && user->UserData() && user->UserData()->Id == ownerId) {
                if (std::optional<std::string> name =
                        Clans::ClanUser::TryGetUsername(user->UserData().get())) {
                    return *std::move(name);
                }
            }
        }
    }
    return ownerId;
}

RegattaMissionHeader::RegattaMissionHeader() = default;

RegattaMissionHeader::~RegattaMissionHeader() = default;

// Chooses what the clock shows. Free slots show the whole limit standing still, held missions run
// towards their limit, and a completed one goes on running. Cooldown leaves the last time in
// place; Expired, or a number outside the enumeration, gives zero.
RegattaMissionHeader::TimerMode RegattaMissionHeader::TimerModeOf(State state) {
    switch (state) {
    case State::Empty:
    case State::Unavailable:
    case State::Available:
        return TimerMode::FullDuration;
    case State::Cooldown:
        return TimerMode::Unchanged;
    case State::InProgressByMe:
    case State::Completed:
    case State::TakenByClanmate:
        return TimerMode::Countdown;
    case State::Expired:
        break;
    }
    return TimerMode::Zero;
}

// A clanmate's mission shares the active colours with the player's own; free slots and cooldown
// take the base scheme.
const Tarn::ColorScheme& RegattaMissionHeader::ColorSchemeOf(State state) const {
    switch (state) {
    case State::InProgressByMe:
    case State::TakenByClanmate:
        return _activeColorScheme;
    case State::Completed:
        return _completedColorScheme;
    case State::Expired:
        return _expiredColorScheme;
    case State::Empty:
    case State::Unavailable:
    case State::Available:
    case State::Cooldown:
        break;
    }
    return _baseColorScheme;
}

// None means either that no mission is selected or that its record has no id.
std::optional<std::string> RegattaMissionHeader::MissionID() const {
    return _selectedMission && _selectedMission->Record() ? _selectedMission->Record()->Id
                                                          : std::nullopt;
}

// Without a scores root the header's own position stands in.
Engine::Vector3 RegattaMissionHeader::ScoresRewardCounterPosition() const {
    const Engine::SceneObject* root = _scoresViewRoot ? _scoresViewRoot.Get() : SceneObject().Get();
    return root->Transform().Position();
}

std::string RegattaMissionHeader::DescriptionText() const {
    return _descriptionLabel ? _descriptionLabel->Text() : std::string();
}

// A hidden label still holds a key or text from ShowState, so its text counts only while its
// object is active.
std::string RegattaMissionHeader::StatusText() const {
    return _missionStatusLabel && _missionStatusLabel->SceneObject()->ActiveSelf()
               ? _missionStatusLabel->Text()
               : std::string();
}

// The last time the timer reported, not one worked out from the mission, so it stays as it was
// while no update comes.
Runtime::TimeSpan RegattaMissionHeader::TimerTime() const {
    return _shownTime;
}

void RegattaMissionHeader::Awake() {
    if (_missionHintButton) {
        _hintClicked = _missionHintButton->OnClick.Subscribe(this, &RegattaMissionHeader::ShowHint);
    }
    // The timer is made once and kept for every mission shown. Its handler captures this, which is
    // why OnDestroy must drop the subscription.
    if (!_timer) {
        _timer = std::make_shared<Loomwork::Timer::TweenTimerController>();
        _timerUpdated = _timer->Updated().Subscribe(
            [this](Runtime::TimeSpan timeLeft, float) { _shownTime = timeLeft; });
        if (_timerView) {
            _timerView->Attach(_timer);
        }
    }
}

void RegattaMissionHeader::OnDestroy() {
    // Subscriptions go before the timer is disposed, so nothing raised during disposal can reach
    // this object.
    _hintClicked.Reset();
    _timerUpdated.Reset();
    _stateChanged.Reset();
    _progressChanged.Reset();
    if (_timer) {
        _timer->Dispose();
    }
    Behaviour::OnDestroy();
}

void RegattaMissionHeader::SetData(std::shared_ptr<RegattaMission> mission,
                                   const SpriteReference* fallbackIcon) {
    // The previous mission's events are cut off first, on the empty path too, so it can no longer
    // redraw the header.
    _stateChanged.Reset();
    _progressChanged.Reset();
    if (!mission || mission->IsEmpty()) {
        // With the selection cleared, ShowHint returns at once and a late state event matches no
        // mission.
        _selectedMission.reset();
        _targetIconName.clear();
        if (_timer) {
            _timer->Stop();
        }
        EngineClassesExtensions::SetActiveIfPresent(_selectedStateRoot, false);
        EngineClassesExtensions::SetActiveIfPresent(_noMissionStateRoot, true);
        return;
    }
    // Subscribing must come before the pointer is moved into _selectedMission below, since mission
    // is null after the move.
    _stateChanged = mission->StateChanged.Subscribe(this, &RegattaMissionHeader::OnStateChanged);
    _progressChanged =
        mission->ProgressChanged.Subscribe(this, &RegattaMissionHeader::OnProgressChanged);
    EngineClassesExtensions::SetActiveIfPresent(_noMissionStateRoot, false);
    EngineClassesExtensions::SetActiveIfPresent(_selectedStateRoot, true);
    _selectedMission = std::move(mission);
    // Null keeps the earlier fallback, which lets OnStateChanged call SetData with the mission
    // alone.
    if (fallbackIcon != nullptr) {
        _fallbackIcon = *fallbackIcon;
    }
    const RegattaMissionRecord& record = *_selectedMission->Record();
    if (_descriptionLabel) {
        // The target is handed to the localized text as its argument, for example 50 for a task of
        // 50, or 0 without a task. With no key the mission's raw name is shown.
        const std::string key = _selectedMission->DescriptionKey();
        _descriptionLabel->SetText(
            key.empty()
                ? record.Name.value_or(std::string())
                : Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
                    key, record.Task ? record.Task->Target : 0));
    }
    if (_targetIcon) {
        // Icon() may be null, and the name kept for later reads is that of the icon really drawn.
        const SpriteReference* own = _selectedMission->Icon();
        const SpriteReference& icon = own != nullptr ? *own : _fallbackIcon;
        _targetIconName = icon.Name();
        _targetIcon->SetSprite(Engine::Ref<Engine::Sprite>(icon.Asset()));
    }
    if (record.Reward) {
        if (_scoresLabel) {
            _scoresLabel->SetText(std::to_string(record.Reward->Scores));
        }
        EngineClassesExtensions::SetActiveIfPresent(_scoresViewRoot, true);
    }
    ShowState(_selectedMission->GetMissionState());
}

// Needs a selected mission, as the pointer is used untested. It sets every state-dependent part on
// each call, because the same widgets serve one mission after another.
void RegattaMissionHeader::ShowState(State state) {
    const RegattaMission& mission = *_selectedMission;
    if (_colorSchemeComponent) {
        _colorSchemeComponent->SetColorScheme(ColorSchemeOf(state));
    }
    std::string statusKey;
    std::string statusText;
    switch (state) {
    case State::Unavailable:
        // An unavailable mission whose target is unknown gets its own text instead of the general
        // one.
        statusKey = mission.HasUnknownTarget() ? _unknownKey : _unavailableKey;
        break;
    case State::TakenByClanmate:
        // The clanmate's name is the player's own: its markup shows as text.
        statusText = Loomwork::Localization::LocalizationService::Instance().GetLocalizedString(
            _takenByClanmateKey,
            Loomwork::Localization::TextUtils::EscapeMarkup(ClanmateOwnerName(mission)));
        break;
    case State::Expired:
        statusKey = _expiredKey;
        break;
    default:
        break;
    }
    if (_missionStatusLabel) {
        // States that set neither a key nor a text hide the label.
        const bool shown = !statusKey.empty() || !statusText.empty();
        _missionStatusLabel->SceneObject()->SetActive(shown);
        if (!statusText.empty()) {
            _missionStatusLabel->SetCustomText(statusText, true);
        } else {
            // Text left by a clanmate's mission has to go before a key is set, or the old name
            // could stay on show.
            _missionStatusLabel->RemoveCustomText();
            _missionStatusLabel->SetKey(shown ? statusKey : std::string("unknown_state"), true);
        }
    }
    const TimerMode mode = TimerModeOf(state);
    if (_progressBar) {
        // A free slot has not been started, so its bar is put at 0 whatever progress the mission
        // reports.
        _progressBar->Initialize(mode == TimerMode::FullDuration ? 0 : mission.ShownProgress(),
                                 MissionTarget(mission));
    }
    if (_timer) {
        switch (mode) {
        case TimerMode::FullDuration:
            _timer->Stop(true);
            // Shows the full limit without running: a Duration of 3600 stands at one hour.
            _timer->Simulate(Runtime::TimeSpan::FromSeconds(mission.Record()->Duration));
            break;
        case TimerMode::Unchanged:
            _timer->Stop(true);
            break;
        case TimerMode::Countdown:
            // The end is fixed here, while the time left is worked out from the game clock at each
            // call. Taken at 12:00 with a Duration of 3600, the mission gives 40 minutes at 12:20.
            // A changed taken time shows only after ShowState runs again.
            _timer->Start([end = mission.ExpirationTime()] { return end - TimeManager::UTCNow(); });
            break;
        case TimerMode::Zero:
            _timer->Stop(true);
            _timer->Simulate(Runtime::TimeSpan());
            break;
        }
    }
    if (_missionHintButton) {
        _missionHintButton->SceneObject()->SetActive(state == State::InProgressByMe);
    }
    EngineClassesExtensions::SetActiveIfPresent(_completedStateRoot, state == State::Completed);
    EngineClassesExtensions::SetActiveIfPresent(_expiredStateRoot, state == State::Expired);
    if (_rewardsCanvasGroup) {
        // Full alpha is set again for the other states, otherwise rewards dimmed by an expired
        // mission would stay dim for the next one.
        _rewardsCanvasGroup->SetAlpha(state == State::Expired ? kExpiredRewardsAlpha : 1.0f);
    }
}

void RegattaMissionHeader::ShowHint() {
    if (!_selectedMission) {
        return;
    }
    // The hint may outlast the header, so both callbacks hold a reference and test it before
    // raising an event.
    const auto self = Engine::Ref<RegattaMissionHeader>::From(this);
    const auto before = [self](bool isCameraFocus) {
        if (self) {
            self->BeforeHintShow.Raise(isCameraFocus);
        }
    };
    const auto after = [self](bool isCameraFocus) {
        if (self) {
            self->AfterHintShow.Raise(isCameraFocus);
        }
    };
    const RegattaMission& mission = *_selectedMission;
    const std::vector<ResourceType>& resources = mission.Resources();
    // A task without resources, such as a kill task, is explained through its type and target
    // enemy; -1 stands for no enemy.
    if (resources.empty()) {
        MissionFocusHandler::TryShowHint(
            &resources, mission.Type(),
            mission.GetTargetEnemy().value_or(static_cast<AIEnemyType>(-1)), before, after, false);
        return;
    }
    // Only the remainder is asked for: a target of 50 with 20 shown leaves 30. At 0 there is
    // nothing to hint at.
    const int missing = MissionTarget(mission) - mission.ShownProgress();
    if (missing <= 0) {
        return;
    }
    // The hint covers the first resource alone, even when the task accepts several.
    NotEnough::Something(resources.front(), missing, before, after, kHintPlacement, true);
}

void RegattaMissionHeader::OnStateChanged(RegattaMission& mission, State /*state*/) {
    // Ignores an event from a mission that is no longer the selected one.
    if (&mission != _selectedMission.get()) {
        return;
    }
    // A full redraw, which asks the mission for its state again instead of using the event's. The
    // buttons are told afterwards, so listeners find the header up to date.
    SetData(_selectedMission);
    ShouldUpdateButtons.Raise();
}

void RegattaMissionHeader::OnProgressChanged(int /*value*/) {
    if (_progressBar && _selectedMission) {
        // The event's value is passed over for ShownProgress, which stops at the target: with a
        // target of 50 and a count of 53 the bar gets 50.
        _progressBar->UpdateValue(_selectedMission->ShownProgress(), true);
    }
    ShouldUpdateButtons.Raise();
}

RUNTIME_RECORD_CONVERSIONS(RegattaMissionHeader)
ENGINE_COMPONENT_TYPE(RegattaMissionHeader)

}  // namespace Game::Regatta
