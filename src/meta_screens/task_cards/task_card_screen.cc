/*
 * Keeps a panel of task rows in step with TaskCardsHandler. OnLoaded builds the rows from the
 * handler's list, and the handler events subscribed in Awake then add, remove and reselect them.
 * Taps come back through each row's subscriptions: they change the active task through the
 * handler, collect a reward in place, or hide the panel with AnimateOut while the row's action
 * runs and bring it back with AnimateIn. The panel's tweens carry the screen as their id, so one
 * Kill stops them together.
 */
#include "meta_screens/task_cards/task_card_screen.h"

#include <algorithm>
#include <utility>

#include "extensions/core/engine_classes_extensions.h"
#include "hud/tutorial_controller.h"
#include "meta_screens/task_cards/task_card_screen_button.h"
#include "meta_screens/task_cards/task_cards_handler.h"
#include "missions/story/task_card_data.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/ease.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/rect_transform_utility.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/quests_area.h"

namespace Game {

namespace {

// A side mission that is performed and collects by itself gets no row: it is gone in a moment.
bool TaskCardScreenCollectsItself(const TaskCardData& data) {
    // All three conditions must hold: a performed regatta mission keeps its row even with
    // IsAutoGetReward set, and so does a side mission that is not performed yet.
    return data.Type == TaskCardType::SideMission
           && data.TaskCardState == TaskCardStateType::Performed && data.IsAutoGetReward;
}

}  // namespace

// One event for the whole program, made on the first call. It outlives each screen, so a listener
// can subscribe while no list is open.
Runtime::Event<TaskCardScreenButton&>& TaskCardScreen::MissionTaskCardClickedOnScreen() {
    static Runtime::Event<TaskCardScreenButton&> clicked;
    return clicked;
}

// Has to come before Awake, which takes the touch blocker's click once; a blocker set later would
// not close the list.
void TaskCardScreen::SetListParts(Engine::Ref<Engine::UI::CanvasGroup> canvasGroup,
                                  Engine::Ref<Loomwork::UI::LoomButton> touchBlocker,
                                  Engine::Ref<TaskCardScreenButton> rowTemplate,
                                  Engine::Ref<Engine::UI::RectTransform> content) {
    _canvasGroup = std::move(canvasGroup);
    _touchBlocker = std::move(touchBlocker);
    _rowTemplate = std::move(rowTemplate);
    _content = std::move(content);
}

// These handlers hold a bare `this`; _subscriptions owns them and OnDestroy clears it. If there is
// no handler at this point, the anchor stays empty and Update leaves the content where the scene
// put it.
void TaskCardScreen::Awake() {
    if (_touchBlocker) {
        _subscriptions.push_back(_touchBlocker->OnClick.Subscribe([this] { Close(); }));
    }
    if (const Engine::Ref<TaskCardsHandler>& handler = TaskCardsHandler::Instance()) {
        _subscriptions.push_back(handler->TaskCardDataAdded.Subscribe(
            [this](const std::shared_ptr<TaskCardData>& data) { AddRow(data); }));
        _subscriptions.push_back(handler->TaskCardDataRemoved.Subscribe(
            [this](const std::shared_ptr<TaskCardData>& data) { RemoveRow(data); }));
        _subscriptions.push_back(handler->TaskCardDataActive.Subscribe(
            [this](const std::shared_ptr<TaskCardData>& data) { Select(data); }));
        _anchor = Engine::Ref<Engine::UI::RectTransform>::From(handler->ScreenAnchor());
    }
}

// Moves the content to the anchor each frame by turning the anchor's screen point into the local
// space of the content's parent. With an unscaled, unrotated parent whose origin is at (500, 300),
// an anchor at (620, 340) gives the local position (120, 40, 0).
void TaskCardScreen::Update() {
    if (!_anchor || !_content) {
        return;
    }
    Engine::Transform* parent = _content->Transform().Parent();
    const auto parentRect = parent != nullptr
                                ? parent->SceneObject()->GetComponent<Engine::UI::RectTransform>()
                                : Engine::Ref<Engine::UI::RectTransform>();
    if (!parentRect) {
        return;
    }
    // Every canvas is a screen overlay: a UI object's world position is its screen point.
    const Engine::Vector3 world = _anchor->Transform().Position();
    // A point that can't be converted gives no value, and the content keeps its last position.
    if (const auto local = Engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *parentRect, {world.x, world.y})) {
        _content->Transform().SetLocalPosition(Engine::Vector3{local->x, local->y, 0});
    }
}

void TaskCardScreen::OnLoaded(const Loomwork::UI::UntypedScreenValue& parameters) {
    if (const Engine::Ref<TaskCardsHandler>& handler = TaskCardsHandler::Instance()) {
        // A copy: a row's drawing may change the handler's list.
        const std::vector<std::shared_ptr<TaskCardData>> listed =
            handler->AdditionalTaskCardDataSet();
        for (const std::shared_ptr<TaskCardData>& data : listed) {
            // This filter works at opening only. A listed side mission that comes to this state
            // later is collected by OnViewChanged.
            if (!TaskCardScreenCollectsItself(*data)) {
                AddRow(data);
            }
        }
        // Follows the rows because AddRow leaves each new row unselected. If the card's task has
        // no row, no row is selected.
        Select(handler->AdditionalTaskCardData());
    }
    AnimateIn({});
    UIScreen::OnLoaded(parameters);
}

void TaskCardScreen::Close(const Loomwork::UI::UntypedScreenValue& result) {
    // BeginClosing lets one call through, so a second Close during the fade returns here and its
    // result is dropped.
    if (State() != Loomwork::UI::ScreenState::Active || !BeginClosing()) {
        return;
    }
    ClosingStarted();
    AnimateOut([self = Engine::Ref<TaskCardScreen>::From(this), result] {
        if (self) {
            // The qualified name calls the base close directly. A virtual call would come back to
            // the override above, whose guard would turn it away and leave the screen open.
            self->UIScreen::Close(result);
        }
    });
}

void TaskCardScreen::OnDestroy() {
    // Stops the tweens first, so that none goes on with a screen being taken apart. Clearing the
    // rows also ends their subscriptions, which hold a bare `this`.
    Engine::Tweens::Kill(this);
    _subscriptions.clear();
    _rows.clear();
    UIScreen::OnDestroy();
}

std::vector<Engine::Ref<TaskCardScreenButton>> TaskCardScreen::Rows() const {
    std::vector<Engine::Ref<TaskCardScreenButton>> rows;
    for (const Row& row : _rows) {
        rows.push_back(row.view);
    }
    return rows;
}

Engine::UI::RectTransform* TaskCardScreen::GetTaskCardTransform(TaskCardType type) const {
    for (const Row& row : _rows) {
        // A row can be without a record once its task is gone, so Data() is tested before its type
        // is read.
        if (row.view && row.view->Data() && row.view->Data()->Type == type) {
            return row.view->SceneObject()->GetComponent<Engine::UI::RectTransform>().Get();
        }
    }
    return nullptr;
}

// Clones the template under the content, fills the clone and then listens to it. Anything the row
// raises during Initialize goes unheard here, because the subscriptions come afterwards.
void TaskCardScreen::AddRow(const std::shared_ptr<TaskCardData>& data) {
    if (!data || !_rowTemplate || !_content) {
        return;
    }
    Engine::Ref<TaskCardScreenButton> view = Tarn::Extensions::EngineClassesExtensions::Instantiate(
        *_rowTemplate, &_content->Transform());
    view->SceneObject()->SetName("TaskCardRow_" + data->MissionId);
    // A clone takes over the template's inactive state, so it is switched on explicitly.
    view->SceneObject()->SetActive(true);
    view->Initialize(data, false);
    // The reference points into the vector: no row may be added or removed until the last
    // subscription is stored.
    Row& row = _rows.emplace_back(Row{view, {}});
    row.subscriptions.push_back(
        view->TipButtonClicked.Subscribe([this](TaskCardScreenButton& tapped) { OnTip(tapped); }));
    row.subscriptions.push_back(view->RewardButtonClicked.Subscribe(
        [this](TaskCardScreenButton& tapped) { OnReward(tapped); }));
    row.subscriptions.push_back(view->FailedButtonClicked.Subscribe(
        [](TaskCardScreenButton& tapped) { tapped.FailedLogic(); }));
    row.subscriptions.push_back(view->OnViewChanged.Subscribe(
        [this](TaskCardScreenButton& changed) { OnViewChanged(changed); }));
    view->SetSelected(false);
}

// Finds the row by the record's identity, not by its mission id: another record with an equal id
// does not match.
void TaskCardScreen::RemoveRow(const std::shared_ptr<TaskCardData>& data) {
    const auto found = std::ranges::find_if(
        _rows, [&data](const Row& row) { return row.view && row.view->Data() == data; });
    if (found == _rows.end()) {
        return;
    }
    // Copied out because erase invalidates `found`. Erasing first also ends the row's
    // subscriptions, so nothing the view raises while it is emptied reaches this screen.
    const Engine::Ref<TaskCardScreenButton> view = found->view;
    _rows.erase(found);
    view->StopTimer();
    view->RemoveTaskCardData();
    Engine::Object::Destroy(view->SceneObject().Get());
}

void TaskCardScreen::Select(const std::shared_ptr<TaskCardData>& data) {
    for (const Row& row : _rows) {
        if (row.view) {
            // The test of `data` matters: with no active task, a row that has lost its record
            // would otherwise compare equal to null and be selected.
            row.view->SetSelected(data && row.view->Data() == data);
        }
    }
}

// The first tap on a row makes its task the active one; a tap on the row once selected shows the
// target. The copied pointer keeps the record alive while the handler changes its list.
void TaskCardScreen::OnTip(TaskCardScreenButton& row) {
    const std::shared_ptr<TaskCardData> data = row.Data();
    if (!data) {
        return;
    }
    const auto quests = CurrentSaveArea<QuestsArea>();
    if (quests) {
        quests->SetIsAdditionalCardInFocus(true);
    }
    if (row.Selected()) {
        ShowCameraTarget(row, [](TaskCardScreenButton& shown, std::function<void()> done) {
            shown.ShowTarget(std::move(done));
        });
        return;
    }
    if (quests) {
        quests->SetAdditionalCardTypeInFocus(data->Type);
    }
    if (const Engine::Ref<TaskCardsHandler>& handler = TaskCardsHandler::Instance()) {
        // The row isn't marked here. The handler's TaskCardDataActive event leads to Select, which
        // updates all rows.
        handler->SetActiveAdditionalTask(data, true);
    }
}

void TaskCardScreen::OnReward(TaskCardScreenButton& row) {
    const std::shared_ptr<TaskCardData> data = row.Data();
    if (!data) {
        return;
    }
    // A quest's reward runs with the panel hidden, which comes back when the reward reports its
    // end. Other types collect with the list still in view.
    if (data->Type == TaskCardType::Quest) {
        ShowCameraTarget(row, [](TaskCardScreenButton& shown, std::function<void()> done) {
            shown.GetReward(std::move(done));
        });
        return;
    }
    // Taken before the call, since collecting can remove the row and destroy its object; from then
    // on `view` is tested instead of using `row`.
    const auto view = Engine::Ref<TaskCardScreenButton>::From(&row);
    row.GetReward();
    // A collected task leaves the list, and its row drops the record.
    if (view && view->IsPerformed()) {
        MissionTaskCardClickedOnScreen().Raise(*view);
    }
}

// Collects without a tap: when a side mission with IsAutoGetReward becomes performed while the
// list is open, its redraw leads here and on to OnReward.
void TaskCardScreen::OnViewChanged(TaskCardScreenButton& row) {
    if (row.Data() && row.IsPerformed() && TaskCardScreenCollectsItself(*row.Data())) {
        OnReward(row);
    }
}

// Fades the panel out, runs the action, and hands it a callback that fades the panel in again. The
// panel stays hidden until the action calls back.
void TaskCardScreen::ShowCameraTarget(TaskCardScreenButton& row, CameraTargetAction action) {
    AnimateOut([self = Engine::Ref<TaskCardScreen>::From(this),
                view = Engine::Ref<TaskCardScreenButton>::From(&row), action = std::move(action)] {
        if (!self) {
            return;
        }
        const auto shownAgain = [self] {
            // The callback may come much later. A list that has gone or begun to close by then
            // must not fade in again.
            if (self && !self->IsClosing()) {
                self->AnimateIn({});
            }
        };
        if (view) {
            action(*view, shownAgain);
        } else {
            // The row went away during the fade, so no action will call back; without this the
            // list would stay open but invisible.
            shownAgain();
        }
    });
}

// Switches the blocker and the panel together, so that during a fade-out neither a closing tap nor
// a row tap gets through.
void TaskCardScreen::SetPanelInteractable(bool value) {
    if (_touchBlocker) {
        _touchBlocker->SetInteractable(value);
    }
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(value);
    }
}

void TaskCardScreen::AnimateIn(std::function<void()> then) {
    if (!_canvasGroup) {
        // With nothing to animate, the follow-up runs at once, inside this call.
        SetPanelInteractable(true);
        if (then) {
            then();
        }
        return;
    }
    Engine::UI::CanvasGroup* group = _canvasGroup.Get();
    Engine::Transform& panel = group->Transform();
    group->SetAlpha(0);
    panel.SetLocalScale(Engine::Vector3::Zero());
    Engine::Tweens::To(
        Engine::Ref<Engine::Object>(_canvasGroup), [group] { return group->Alpha(); },
        [group](float alpha) { group->SetAlpha(alpha); }, 1.0f, AnimationTime)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    // Both tweens last AnimationTime, but only this one carries the completion, so input returns
    // and `then` runs once. OutBack overshoots full size before settling, and unscaled time keeps
    // the panel moving while game time is stopped.
    Engine::TransformTweens::Scale(panel, Engine::Vector3::One(), AnimationTime)
        .SetEase(Engine::Ease::OutBack)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([self = Engine::Ref<TaskCardScreen>::From(this), then = std::move(then)] {
            if (!self) {
                return;
            }
            self->SetPanelInteractable(true);
            if (then) {
                then();
            }
        });
}

void TaskCardScreen::AnimateOut(std::function<void()> then) {
    if (const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance()) {
        tutorials->HideAll();
    }
    // A fade-in still running would otherwise work against this fade and turn input back on when
    // it completed.
    Engine::Tweens::Kill(this);
    SetPanelInteractable(false);
    if (!_canvasGroup) {
        if (then) {
            then();
        }
        return;
    }
    Engine::UI::CanvasGroup* group = _canvasGroup.Get();
    Engine::Tweens::To(
        Engine::Ref<Engine::Object>(_canvasGroup), [group] { return group->Alpha(); },
        [group](float alpha) { group->SetAlpha(alpha); }, 0.0f, AnimationTime)
        .SetEase(Engine::Ease::OutExpo)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
    Engine::TransformTweens::Scale(group->Transform(), Engine::Vector3::Zero(), AnimationTime)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this)
        .OnComplete([self = Engine::Ref<TaskCardScreen>::From(this), then = std::move(then)] {
            if (self && then) {
                then();
            }
        });
}

RUNTIME_RECORD_CONVERSIONS(TaskCardScreen)
ENGINE_COMPONENT_TYPE(TaskCardScreen)

}  // namespace Game
