#include "meta_screens/task_cards/task_card.h"

#include <utility>

#include "hud/ui_animation_extensions.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"

namespace Game {

namespace {

constexpr float kShowDelay = 0.1f;
constexpr float kHideTime = 0.2f;
constexpr float kAfterStateChange = 0.2f;
constexpr float kMarkerFade = 0.2f;
constexpr float kFocusScale = 1.1f;
constexpr float kFocusHalf = 0.4f;
constexpr float kFocusPause = 0.6f;
constexpr int kFocusPulses = 3;

void Run(const TaskCardData::CardAction& action, std::function<void()> callback) {
    if (action) {
        action(std::move(callback));
    } else if (callback) {
        callback();
    }
}

}  // namespace

void TaskCard::SetParts(Engine::Ref<Engine::UI::CanvasGroup> canvasGroup,
                        Engine::Ref<Engine::UI::CanvasGroup> notification,
                        Engine::Ref<Engine::UI::RectTransform> body,
                        Engine::Ref<Loomwork::UI::LoomButton> mainButton) {
    _canvasGroup = std::move(canvasGroup);
    _notification = std::move(notification);
    _body = std::move(body);
    _mainButton = std::move(mainButton);
}

void TaskCard::Awake() {
    if (_mainButton) {
        _click = _mainButton->OnClick.Subscribe([this] { OnButtonPressed(); });
        _mainButton->SetInteractable(false);
    }
    if (_notification) {
        _notification->SetAlpha(0);
    }
}

void TaskCard::OnDestroy() {
    StopRoutines();
    Engine::Tweens::Kill(this);
    if (_canvasGroup) {
        Engine::Tweens::Kill(_canvasGroup.Get());
    }
    RemoveTaskCardData();
    _click.Reset();
}

void TaskCard::Initialize(const std::shared_ptr<TaskCardData>& data, bool /*show*/) {
    if (!data) {
        return;
    }
    StopRoutines();
    RemoveTaskCardData();
    _data = data;
    _state = data->TaskCardState;
    data->AddTaskCard(*this);
    if (_mainButton) {
        _mainButton->SetInteractable(true);
    }
    UpdateMarker();
    if (_canvasGroup) {
        Engine::Tweens::Kill(_canvasGroup.Get());
        _canvasGroup->SetAlpha(0);
        _canvasGroup->Transform().SetLocalScale(Engine::Vector3::Zero());
    }
    ShowCard(kShowDelay);
    if (_state != TaskCardStateType::None) {
        UpdateState(0, *data);
    }
}

void TaskCard::ShowCard(float delay) {
    VisibilityChanged.Raise(*this, true);
    if (_canvasGroup) {
        UIAnimationExtensions::ShowCanvasGroupBounced(*_canvasGroup, 1.15f, 0.95f, delay, 0.1f);
    }
}

void TaskCard::TryShowTaskCardTutorial(float delay) {
    if (_data) {
        ShowCard(delay);
    }
}

void TaskCard::HideCard(float delay) {
    StopRoutines();
    FocusOff();
    RemoveTaskCardData();
    VisibilityChanged.Raise(*this, false);
    if (_canvasGroup) {
        UIAnimationExtensions::HideCanvasGroup(*_canvasGroup, delay, kHideTime);
    }
}

void TaskCard::RemoveTaskCardData() {
    if (_mainButton) {
        _mainButton->SetInteractable(false);
    }
    if (_data) {
        _data->RemoveTaskCard(*this);
        _data = nullptr;
    }
    _state = TaskCardStateType::None;
    UpdateMarker();
}

void TaskCard::StopRoutines() {
    StopRoutine(_stateChange);
    StopRoutine(_collect);
}

void TaskCard::UpdateValue(int /*value*/) {}

void TaskCard::SetTimeContainer(
    const std::shared_ptr<const Loomwork::Timer::ITimeContainer>& /*container*/) {}

void TaskCard::UpdateState(float delay, TaskCardData& data) {
    if (&data != _data.get()) {
        return;
    }
    _state = data.TaskCardState;
    // A newer change replaces the one still waiting, and the collection it would have started.
    StopRoutines();
    _stateChange = StartRoutine(ChangeState(delay, _data));
}

Engine::Routine TaskCard::ChangeState(float delay, std::shared_ptr<TaskCardData> record) {
    co_yield Engine::WaitForSeconds{delay};
    if (_state == TaskCardStateType::Performed) {
        UpdateMarker();
        if (_canvasGroup) {
            _canvasGroup->SetAlpha(1);
            UIAnimationExtensions::LightBounce(_canvasGroup->Transform(), 1, 1.1f, 0.95f, 0.1f,
                                               0.15f);
        }
    }
    co_yield Engine::WaitForSeconds{kAfterStateChange};
    if (_data == record && _state == TaskCardStateType::Performed && record->IsAutoGetReward) {
        _collect = StartRoutine(CollectLater(std::move(record)));
    }
}

Engine::Routine TaskCard::CollectLater(std::shared_ptr<TaskCardData> record) {
    co_yield Engine::WaitForSeconds{
        GameSettings::Get().MissionSettingsInternal().MissionAutoCompliteDelay()};
    if (_data == record) {
        GetReward();
    }
}

bool TaskCard::IsUpgradeInProgress() const {
    return _data && _data->TimeContainer
           && _data->TimeContainer->GetCurrentTimeSpan() > Runtime::TimeSpan::Zero();
}

bool TaskCard::IsMarkerShown() const {
    return _notification && _notification->Alpha() > 0;
}

void TaskCard::UpdateMarker() {
    if (!_notification) {
        return;
    }
    Engine::Tweens::Kill(_notification.Get());
    const float alpha = _collapsed && IsPerformed() ? 1.0f : 0.0f;
    if (alpha == 0) {
        _notification->SetAlpha(0);
        return;
    }
    Engine::UI::CanvasGroup* marker = _notification.Get();
    Engine::Tweens::To(
        Engine::Ref<Engine::Object>(_notification), [marker] { return marker->Alpha(); },
        [marker](float a) { marker->SetAlpha(a); }, alpha, kMarkerFade)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(marker);
}

void TaskCard::Expand(bool immediately, float delay) {
    _collapsed = false;
    UpdateMarker();
    SetForm(ExpandedWidth, ExpandedX, immediately, delay);
}

void TaskCard::Collapse(bool immediately) {
    _collapsed = true;
    UpdateMarker();
    SetForm(CollapsedWidth, CollapsedX, immediately, 0);
}

void TaskCard::SetForm(float width, float x, bool immediately, float delay) {
    Engine::Tweens::Kill(this, true);
    if (!_body) {
        return;
    }
    Engine::UI::RectTransform* body = _body.Get();
    if (immediately) {
        body->SetSizeDelta({width, body->SizeDelta().y});
        body->SetAnchoredPosition({x, body->AnchoredPosition().y});
        return;
    }
    const Engine::Ref<Engine::Object> owner(_body);
    Engine::Tweens::To(
        owner, [body] { return body->SizeDelta().x; },
        [body](float w) {
            body->SetSizeDelta({w, body->SizeDelta().y});
        },
        width, FormChangeTime)
        .SetEase(Engine::Ease::OutSine)
        .SetDelay(delay)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    Engine::Tweens::To(
        owner, [body] { return body->AnchoredPosition().x; },
        [body](float v) {
            body->SetAnchoredPosition({v, body->AnchoredPosition().y});
        },
        x, FormChangeTime)
        .SetDelay(delay)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void TaskCard::FocusOn() {
    if (_focused || !_canvasGroup) {
        return;
    }
    _focused = true;
    Engine::Transform& transform = _canvasGroup->Transform();
    Engine::Tweens::Kill(_canvasGroup.Get());
    Engine::Sequence pulse = Engine::Tweens::Sequence();
    for (int i = 0; i < kFocusPulses; ++i) {
        pulse.Append(Engine::TransformTweens::Scale(transform, kFocusScale, kFocusHalf)
                         .SetEase(Engine::Ease::OutSine));
        pulse.Append(
            Engine::TransformTweens::Scale(transform, 1, kFocusHalf).SetEase(Engine::Ease::InSine));
        pulse.AppendInterval(kFocusPause);
    }
    pulse.SetTimeMode(Engine::TimeMode::Unscaled).SetId(_canvasGroup.Get()).OnComplete([this] {
        _focused = false;
    });
}

void TaskCard::FocusOff() {
    if (!_focused) {
        return;
    }
    _focused = false;
    if (_canvasGroup) {
        Engine::Tweens::Kill(_canvasGroup.Get());
        _canvasGroup->Transform().SetLocalScale(Engine::Vector3::One());
    }
}

void TaskCard::ShowTarget(std::function<void()> callback) {
    if (!_data) {
        if (callback) {
            callback();
        }
        return;
    }
    Run(IsUpgradeInProgress() && _data->SkipTimeAction ? _data->SkipTimeAction : _data->TipAction,
        std::move(callback));
}

void TaskCard::GetReward(std::function<void()> callback) {
    if (!_data) {
        return;
    }
    // The action may end the task, which takes the record away from this card.
    const std::shared_ptr<TaskCardData> record = _data;
    Run(record->GetRewardAction, std::move(callback));
}

void TaskCard::OnButtonPressed() {
    FocusOff();
    if (!_data) {
        return;
    }
    switch (_state) {
    case TaskCardStateType::None:
        if (_collapsed) {
            NeedToExpand.Raise();
        }
        ShowTarget();
        break;
    case TaskCardStateType::Performed:
        if (_collapsed) {
            NeedToExpand.Raise();
        } else {
            GetReward();
        }
        break;
    case TaskCardStateType::Failed:
        if (const std::shared_ptr<TaskCardData> record = _data; record->FailedAction) {
            record->FailedAction({});
        }
        break;
    }
}

RUNTIME_RECORD_CONVERSIONS(TaskCard)

}  // namespace Game
