/*
 * Animates the HUD's task card on top of the base card, which holds the record and its state. A
 * state change arrives in StateChangedInternal, waits in the ChangeState routine, then refreshes
 * the view and may start CollectLater, which takes the reward by itself. Expanding and collapsing
 * set one flag that the marker, the colours and the button handlers read. Tweens are grouped by
 * id: the card itself for its width and position, the canvas group for the focus pulse, the
 * notification for the marker's fade, so each group can be killed alone.
 */
#include "meta_screens/task_cards/task_card.h"

#include <utility>

#include "game/play/game_manager.h"
#include "game/play/game_session.h"
#include "hud/tutorial_controller.h"
#include "hud/tutorial_overlays.h"
#include "hud/ui_animation_extensions.h"
#include "hud/ui_flare_fx.h"
#include "hud/ui_progress_bar.h"
#include "meta_screens/task_cards/resources_requiment_panel.h"
#include "meta_screens/task_cards/task_card_settings.h"
#include "platform/engine/color.h"
#include "platform/engine/component_types.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/data_value.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "settings/game_settings.h"
#include "settings/mission_settings.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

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
constexpr float kRepeatedTutorialDelay = 5;
const Engine::Vector3 kPointerOffset{0, -40, 0};

}  // namespace

void TaskCard::SetParts(Engine::Ref<Engine::UI::CanvasGroup> canvasGroup,
                        Engine::Ref<Engine::UI::CanvasGroup> notification,
                        Engine::Ref<Engine::UI::RectTransform> body,
                        Engine::Ref<Loomwork::UI::LoomButton> mainButton) {
    _canvasGroup = std::move(canvasGroup);
    _notification = std::move(notification);
    _body = std::move(body);
    SetMainButton(std::move(mainButton));
}

void TaskCard::Awake() {
    TaskCardBase::Awake();
    if (_notification) {
        _notification->SetAlpha(0);
    }
}

// Routines and tweens go before the base drops the record. The focus pulse writes to this card
// when it completes, so it must not outlive the card; it runs under the canvas group's id, the
// form tweens under the card's own.
void TaskCard::OnDestroy() {
    StopRoutines();
    HideCardTutorial();
    Engine::Tweens::Kill(this);
    if (_canvasGroup) {
        Engine::Tweens::Kill(_canvasGroup.Get());
    }
    TaskCardBase::OnDestroy();
}

void TaskCard::Initialize(const std::shared_ptr<TaskCardData>& data, bool show) {
    if (!data) {
        return;
    }
    // This has to come before the base call: the base may start a state change for the new record,
    // and stopping the routines afterwards would cancel it.
    StopRoutines();
    TaskCardBase::Initialize(data, show);
    // Reads the state the base has just taken from the record, so a collapsed card that receives a
    // performed task shows its marker.
    UpdateMarker();
    if (_canvasGroup) {
        Engine::Tweens::Kill(_canvasGroup.Get());
        // Invisible and scaled to zero is where the pop-in started by ShowCard begins.
        _canvasGroup->SetAlpha(0);
        _canvasGroup->Transform().SetLocalScale(Engine::Vector3::Zero());
    }
    TryCreateRequiments(data->MissionId, data->PurchaseMissionCondition);
    ShowCard(kShowDelay);
}

void TaskCard::SetResourcePanel(Engine::Ref<ResourcesRequimentPanel> panel) {
    _resourcePanel = std::move(panel);
}

void TaskCard::TryCreateRequiments(const std::string& missionId,
                                   const MissionCondition* condition) {
    if (!_resourcePanel) {
        return;
    }
    // Released even when the settings hide the indicator, so the panel never keeps the resources
    // of the previous task.
    _resourcePanel->ReleasePanelData();
    if (GameSettings::Get().MissionSettingsInternal().IsRequiredResourceIndicatorVisible()) {
        _resourcePanel->Initialize(missionId, condition);
    }
}

void TaskCard::ShowCard(float delay) {
    // Raised before the animation and even without a canvas group, so listeners learn of the start
    // of the show, not its end.
    VisibilityChanged.Raise(*this, true);
    if (_canvasGroup) {
        Engine::Sequence show =
            UIAnimationExtensions::ShowCanvasGroupBounced(*_canvasGroup, 1.15f, 0.95f, delay, 0.1f);
        if (_resourcePanel) {
            // Appended to the sequence, so the counters appear after the card's own bounce.
            show.Append(_resourcePanel->ShowCounters());
        }
    }
}

void TaskCard::TryShowTaskCardTutorial(float delay) {
    if (IsInitialized()) {
        ShowCard(delay);
        ShowCardTutorial();
    }
}

// Both the level's name and the save must fit. The limit is inclusive: with a maximum of 3, level
// 3 still shows the tutorial and level 4 does not.
bool TaskCard::CanShowCardTutorial() {
    const std::shared_ptr<GameSaveData> save = CurrentSave();
    return GameManager::CurrentLevelName() == "Level" && save
           && SaveArea<CoreSaveArea>(save)->LevelNumber()
                  <= GameSettings::Get().MissionSettingsInternal().MaxTaskCardTutorialLevel();
}

void TaskCard::ShowCardTutorial() {
    // Stopping the earlier routine keeps at most one tutorial waiting per card, however often a
    // state change or the HUD's entrance asks for it.
    StopRoutine(_tutorial);
    _tutorial = StartRoutine(CardTutorial());
}

Engine::Routine TaskCard::CardTutorial() {
    if (!IsPerformed()
        || GameSettings::Get().MissionSettingsInternal().IsAllMissionsAutoCompliteEnabled()
        || !CanShowCardTutorial()) {
        co_return;
    }
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    // The flag lives in the game manager, not in the card, so a tutorial shown by one card also
    // delays that of another.
    if (manager && manager->IsGetRewardTutorialWasShown) {
        co_yield Engine::WaitForSeconds{kRepeatedTutorialDelay};
    }
    const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance();
    Engine::UI::RectTransform* rewardView = RewardViewButtonTransform();
    // Checked again because the reward may have been collected, or the record dropped, during the
    // 5 s wait.
    if (!IsPerformed() || !tutorials || rewardView == nullptr) {
        co_return;
    }
    if (const Engine::Ref<GameManager>& now = GameManager::Instance()) {
        now->IsGetRewardTutorialWasShown = true;
    }
    tutorials->HideAll();
    // The pointer is requested with this card as its key, the same key HideCardTutorial uses to
    // hide it.
    if (const Engine::Ref<ClickTutorial> pointer = tutorials->GetClick(this)) {
        ClickTutorialExtensions::ShowBindedToUiObject(*pointer, rewardView->SceneObject(),
                                                      kPointerOffset);
    }
}

void TaskCard::HideCardTutorial() {
    StopRoutine(_tutorial);
    if (const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance()) {
        tutorials->HideClick(this);
    }
}

void TaskCard::HideCard(float delay) {
    StopRoutines();
    HideCardTutorial();
    // Ends the pulse and restores the scale before the fade starts, since both work on the canvas
    // group.
    FocusOff();
    if (_resourcePanel) {
        _resourcePanel->ReleasePanelData();
    }
    // Dropping the record resets the state, so the marker update that follows turns the marker
    // off.
    RemoveTaskCardData();
    UpdateMarker();
    VisibilityChanged.Raise(*this, false);
    if (_canvasGroup) {
        UIAnimationExtensions::HideCanvasGroup(*_canvasGroup, delay, kHideTime);
    }
}

// The tutorial routine isn't stopped here: a state change leaves a waiting one in place until
// ShowCardTutorial replaces it. HideCardTutorial is what ends it.
void TaskCard::StopRoutines() {
    StopRoutine(_stateChange);
    StopRoutine(_collect);
}

void TaskCard::StateChangedInternal(float delay) {
    // A newer change replaces the one still waiting, and the collection it would have started.
    StopRoutines();
    // The routine gets the record held now, so that after its waits it can tell whether the card
    // still holds the same one.
    _stateChange = StartRoutine(ChangeState(delay, Data()));
}

Engine::Routine TaskCard::ChangeState(float delay, std::shared_ptr<TaskCardData> record) {
    co_yield Engine::WaitForSeconds{delay};
    const auto& missions = GameSettings::Get().MissionSettingsInternal();
    if (!IsPerformed()) {
        UpdateTaskView();
    } else if (!missions.IsAllMissionsAutoCompliteEnabled() || !missions.HideMissionRewardView()) {
        UpdateTaskView();
        UpdateMarker();
        if (_canvasGroup) {
            _canvasGroup->SetAlpha(1);
            UIAnimationExtensions::LightBounce(_canvasGroup->Transform(), 1, 1.1f, 0.95f, 0.1f,
                                               0.15f);
        }
        if (const Engine::Ref<GameSession>& session = GameSession::Instance();
            session && session->IsRunning()) {
            ShowCardTutorial();
        }
    }
    co_yield Engine::WaitForSeconds{kAfterStateChange};
    // Compares the record itself, not its contents, so a record swapped during the waits is not
    // collected in place of the old one. With a delay of 0 the collection routine starts after 0.2
    // s and then adds the settings' own delay.
    if (Data() == record && IsPerformed() && record->IsAutoGetReward) {
        _collect = StartRoutine(CollectLater(std::move(record)));
    }
}

Engine::Routine TaskCard::CollectLater(std::shared_ptr<TaskCardData> record) {
    co_yield Engine::WaitForSeconds{
        GameSettings::Get().MissionSettingsInternal().MissionAutoCompliteDelay()};
    // The record may have left the card during the wait; its reward is then not requested from
    // here.
    if (Data() == record) {
        GetReward();
    }
}

bool TaskCard::IsMarkerShown() const {
    return _notification && _notification->Alpha() > 0;
}

void TaskCard::UpdateMarker() {
    if (!_notification) {
        return;
    }
    // Without this a fade still running would go on writing its alpha over the value set below.
    Engine::Tweens::Kill(_notification.Get());
    // Turning on fades in, turning off is immediate, so the marker does not linger on a card that
    // expands.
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
    // The flag is set first because the marker and the colours below both read it.
    _collapsed = false;
    UpdateMarker();
    UpdateTaskColorSet(State());
    SetForm(ExpandedWidth, ExpandedX, immediately, delay);
}

void TaskCard::Collapse(bool immediately) {
    _collapsed = true;
    UpdateMarker();
    UpdateTaskColorSet(State());
    SetForm(CollapsedWidth, CollapsedX, immediately, 0);
}

void TaskCard::SetForm(float width, float x, bool immediately, float delay) {
    // Ends the previous change of form, so that two tweens never drive the same width or position
    // when the card is collapsed while still expanding.
    Engine::Tweens::Kill(this, true);
    if (!_body) {
        return;
    }
    Engine::UI::RectTransform* body = _body.Get();
    if (immediately) {
        // Only the horizontal values change; the height and the vertical position stay as they
        // are. An immediate collapse from the expanded form takes the width from 466 to 164 and x
        // from 233 to -85.
        body->SetSizeDelta({width, body->SizeDelta().y});
        body->SetAnchoredPosition({x, body->AnchoredPosition().y});
        return;
    }
    const Engine::Ref<Engine::Object> owner(_body);
    // Width and position are two tweens with the same duration, delay and id, so they start
    // together and are killed together. Unscaled time lets them run while game time is stopped.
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
    // One pulse takes 0.4 s up, 0.4 s down and 0.6 s of pause, 1.4 s in all, so three of them last
    // 4.2 s. The flag stays set through the last pause.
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
    // Cleared by hand because the killed sequence isn't relied on to report completion. The scale
    // is reset too, as a kill can leave it anywhere between 1 and 1.1.
    _focused = false;
    if (_canvasGroup) {
        Engine::Tweens::Kill(_canvasGroup.Get());
        _canvasGroup->Transform().SetLocalScale(Engine::Vector3::One());
    }
}

void TaskCard::OnTipButtonClicked() {
    FocusOff();
    // A tip tap on the collapsed card asks for expansion and still runs the target's action,
    // unlike the reward tap.
    if (_collapsed) {
        NeedToExpand.Raise();
    }
    ShowTarget();
}

void TaskCard::OnRewardButtonClicked() {
    FocusOff();
    // On the collapsed card the tap only asks for expansion; the reward takes another tap once the
    // card is expanded.
    if (_collapsed) {
        NeedToExpand.Raise();
    } else {
        GetReward();
    }
}

void TaskCard::OnFailedButtonClicked() {
    FocusOff();
    FailedLogic();
}

void TaskCard::UpdateTaskColorSet(TaskCardStateType state) {
    // The base paints the background with the expanded colours, so the call has to come first: the
    // code below then overwrites it with the colour for the card's form and adds the side image.
    TaskCardBase::UpdateTaskColorSet(state);
    const TaskCardColorset* colors = GetColorSet(ColorSetType());
    if (colors == nullptr) {
        return;
    }
    const bool expanded = !_collapsed;
    Engine::Color back = expanded ? colors->BackgroundColor : colors->CollapsedBackgroundColor;
    Engine::Color side =
        expanded ? colors->SideBackgroundColor : colors->CollapsedSideBackgroundColor;
    if (state == TaskCardStateType::Performed) {
        back = expanded ? colors->RewardBackgroundColor : colors->CollapsedRewardBackgroundColor;
        side = expanded ? colors->RewardSideBackgroundColor
                        : colors->CollapsedRewardSideBackgroundColor;
    } else if (state == TaskCardStateType::Failed) {
        back = expanded ? colors->FailedBackgroundColor : colors->CollapsedFailedBackgroundColor;
        side = expanded ? colors->FailedSideBackgroundColor
                        : colors->CollapsedFailedSideBackgroundColor;
    }
    if (Background()) {
        Background()->SetColor(back);
    }
    if (_sideImage) {
        _sideImage->SetColor(side);
    }
}

RUNTIME_RECORD_CONVERSIONS(TaskCard)
ENGINE_COMPONENT_TYPE(TaskCard)

}  // namespace Game
