/*
 * Binds one task record to the card's widgets and turns taps into the record's actions. Initialize
 * detaches the old record, copies the new one's state, type and colour set, registers the card
 * with it and fills the widgets; later changes come back through UpdateValue, SetTimeContainer and
 * UpdateState. UpdateTaskView is the single place where the state chooses the visible objects, and
 * the button handler branches on that same state. A countdown routine runs beside this and ends by
 * itself once the record is gone or its time is up.
 */
#include "meta_screens/task_cards/task_card_base.h"

#include <algorithm>
#include <utility>

#include "extensions/core/time_span_extensions.h"
#include "game/clock/time_manager.h"
#include "hud/tutorial_controller.h"
#include "hud/ui_flare_fx.h"
#include "hud/ui_progress_bar.h"
#include "meta_screens/task_cards/task_card_settings.h"
#include "platform/engine/color.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/exception.h"
#include "platform/runtime/format.h"
#include "settings/game_settings.h"
#include "settings/quest_settings.h"
#include "settings/sprite_reference.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {

namespace {

// The description's pattern with the task's target value as {0}; a translation that is no
// pattern of one value shows as it is.
std::string FormatTaskCardDescription(const std::string& key, const Runtime::CulturePtr& culture,
                                      const std::string& pattern, int value) {
    try {
        // A pattern such as "Collect {0}" with the value 5 becomes "Collect 5"; without a culture
        // the formatter's overload that takes none is used.
        return culture ? Runtime::Format(*culture, pattern, value)
                       : Runtime::Format(pattern, value);
    } catch (const Runtime::FormatException&) {
        Runtime::Console::LogWarning("The task card text of '" + key
                                     + "' is not a format of its target: " + pattern);
        return pattern;
    }
}

// Tasks other than quests share one key; a quest uses its owner's own key and falls back to the
// general one when the owner has no descriptor. The static strings outlive the call, which the
// returned reference needs.
const std::string& TaskCardCompletionKey(const TaskCardData& data) {
    static const std::string missionKey = "mission_completed_key";
    static const std::string questKey = "quest_reward_message_key";
    if (data.Type != TaskCardType::Quest) {
        return missionKey;
    }
    const GameSettings::NPCQuestDescriptor* owner =
        GameSettings::Get().GetQuestQuestNPCDescriptor(data.Owner);
    return owner != nullptr ? owner->QuestRewardMessageKey() : questKey;
}

}  // namespace

TaskCardBase::TaskCardBase() = default;
TaskCardBase::~TaskCardBase() = default;

// Replaces every part at once, so a field left empty in `parts` clears the widget set before.
// Empty parts are allowed: the code that uses them checks first.
void TaskCardBase::SetBaseParts(Parts parts) {
    _taskView = std::move(parts.taskView);
    _mainButton = std::move(parts.mainButton);
    _rewardView = std::move(parts.rewardView);
    _flare = std::move(parts.flare);
    _icon = std::move(parts.icon);
    _upgradeBadge = std::move(parts.upgradeBadge);
    _background = std::move(parts.background);
    _description = std::move(parts.description);
    _progressBar = std::move(parts.progressBar);
    _completionMessage = std::move(parts.completionMessage);
    _progressFill = std::move(parts.progressFill);
    _iconBackgrounds = std::move(parts.iconBackgrounds);
    _countdown = std::move(parts.countdown);
    _settings = std::move(parts.settings);
    _visuals = std::move(parts.visuals);
    _visualsByType = std::move(parts.visualsByType);
}

// The click subscription is made in Awake, so a button set after that gets no handler from here.
void TaskCardBase::SetMainButton(Engine::Ref<Loomwork::UI::LoomButton> button) {
    _mainButton = std::move(button);
}

void TaskCardBase::Awake() {
    if (_mainButton) {
        _click = _mainButton->OnClick.Subscribe([this] { OnButtonPressed(); });
        // The button stays off until Initialize takes a record, as a tap would have nothing to act
        // on.
        _mainButton->SetInteractable(false);
    }
}

void TaskCardBase::OnDestroy() {
    StopTimer();
    // Unregisters the card from its record, so the record no longer refers to a destroyed card.
    RemoveTaskCardData();
    _click.Reset();
}

void TaskCardBase::Initialize(const std::shared_ptr<TaskCardData>& data, bool /*show*/) {
    if (!data) {
        return;
    }
    // The old record must let go of this card before the new one takes it; otherwise both would go
    // on reporting their changes here.
    RemoveTaskCardData();
    if (_mainButton) {
        _mainButton->SetInteractable(true);
    }
    _state = TaskCardStateType::None;
    // Runs while the type is still the previous task's: only the visuals of the current type are
    // touched, so those of the old type have to return to their neutral look before the type
    // changes below.
    UpdateTaskView();

    // The record and its copied fields are in place before the card registers, so a call from the
    // record into UpdateState passes the check for the held record.
    _data = data;
    _state = data->TaskCardState;
    _cardType = data->Type;
    _colorSetType = data->ColorSet;
    data->AddTaskCard(*this);

    UpdateUpgradeBadge();
    if (_taskView) {
        _taskView->SetActive(true);
    }
    if (_flare) {
        _flare->StopFx();
    }
    if (_progressBar) {
        _progressBar->Initialize(data->CurrentValue, data->TargetValue);
    }
    if (_description) {
        SetDescription(*_description, data->DescriptionKey, data->DescriptionTargetValue);
    }
    if (_icon) {
        // The task's icon is set before the view is updated, because a performed quest replaces it
        // there with its owner's portrait.
        _icon->SetSprite(data->TargetIcon);
        SetIconNPCMode(*_icon, false);
    }
    if (_completionMessage) {
        _completionMessage->SetKey(TaskCardCompletionKey(*data), true);
    }
    // Started only now because the countdown reads its expiration time from the record set above.
    RestartMissionTimer();
    UpdateTaskView();
    if (_state != TaskCardStateType::None) {
        // A task that arrives performed or failed goes through the same path as a later change,
        // with no delay, so derived cards react to it as well.
        UpdateState(0, *data);
    }
}

// Can be called without a record, and then only turns the button off and resets the state. The
// visible objects keep their last look until the next view update.
void TaskCardBase::RemoveTaskCardData() {
    if (_mainButton) {
        _mainButton->SetInteractable(false);
    }
    if (_data) {
        _data->RemoveTaskCard(*this);
        _data = nullptr;
    }
    _state = TaskCardStateType::None;
}

void TaskCardBase::UpdateValue(int value) {
    if (_progressBar) {
        _progressBar->UpdateValue(value, true);
    }
}

void TaskCardBase::SetTimeContainer(
    const std::shared_ptr<const Loomwork::Timer::ITimeContainer>& /*container*/) {
    // The badge is worked out from the record's own container, not from the argument, so the
    // record must already hold the new one.
    UpdateUpgradeBadge();
}

void TaskCardBase::UpdateState(float delay, TaskCardData& data) {
    // A notification from a record this card no longer holds is ignored.
    if (&data != _data.get()) {
        return;
    }
    _state = data.TaskCardState;
    StateChangedInternal(delay);
}

// Changes only the card's state; the record keeps its own, and its next update overwrites this
// one.
void TaskCardBase::SetState(TaskCardStateType state) {
    _state = state;
    StateChangedInternal(0.2f);
}

void TaskCardBase::StateChangedInternal(float /*delay*/) {
    UpdateTaskView();
}

void TaskCardBase::UpdateTaskView() {
    const auto byType =
        std::ranges::find(_visualsByType, _cardType, &TaskCardVisualByMissionType::Type);
    // The list for the card's type wins if it has entries; a missing or empty one falls back to
    // the common visuals.
    const std::vector<TaskCardVisualInfo>& infos =
        byType != _visualsByType.end() && !byType->Infos.empty() ? byType->Infos : _visuals;
    // Everything is hidden before the state's own objects are shown, because one object may be
    // listed under several states. An object under both None and Performed would end up hidden if
    // the two steps were mixed.
    for (const TaskCardVisualInfo& info : infos) {
        for (const Engine::Ref<Engine::SceneObject>& object : info.Objects) {
            if (object) {
                object->SetActive(false);
            }
        }
    }
    if (const auto shown = std::ranges::find(infos, _state, &TaskCardVisualInfo::StateType);
        shown != infos.end()) {
        for (const Engine::Ref<Engine::SceneObject>& object : shown->Objects) {
            if (object) {
                object->SetActive(true);
            }
        }
    }
    // Virtual, so a derived card repaints with each view update; it runs even without a record.
    UpdateTaskColorSet(_state);
    if (!_data) {
        return;
    }
    if (_state == TaskCardStateType::Performed && _data->Type == TaskCardType::Quest) {
        if (_upgradeBadge) {
            _upgradeBadge->SceneObject()->SetActive(false);
        }
        if (_icon) {
            const GameSettings& settings = GameSettings::Get();
            const GameSettings::NPCQuestDescriptor* owner =
                settings.GetQuestQuestNPCDescriptor(_data->Owner);
            // Without a descriptor or a sprite for the owner the icon is emptied, so the task's
            // former icon does not stay on a finished quest.
            const SpriteReference* sprite =
                owner != nullptr ? settings.GetNPCTaskSprite(owner->NpcType()) : nullptr;
            _icon->SetSprite(sprite != nullptr ? Engine::Ref<Engine::Sprite>(sprite->Asset())
                                               : nullptr);
            SetIconNPCMode(*_icon, true);
        }
    }
    if (_data->Type == TaskCardType::SideMission) {
        OnCardViewChanged();
    }
}

const TaskCardColorset* TaskCardBase::GetColorSet(TaskCardColorSetType type) {
    // Settings that were not assigned are loaded at first use and then kept. If none can be loaded
    // the result is null, and the callers leave the colours as they are.
    if (!_settings) {
        _settings = Engine::Resources::Load<TaskCardSettings>(TaskCardSettings::AssetPath);
    }
    return _settings ? _settings->GetColorSet(type) : nullptr;
}

void TaskCardBase::UpdateTaskColorSet(TaskCardStateType state) {
    const TaskCardColorset* colors = GetColorSet(_colorSetType);
    if (colors == nullptr) {
        return;
    }
    if (_progressFill) {
        _progressFill->SetColor(colors->ProgressBarColor);
    }
    const auto paint = [this](const Engine::Color& icon, const Engine::Color& background) {
        SetImageColor(icon, _iconBackgrounds);
        if (_background) {
            _background->SetColor(background);
        }
    };
    switch (state) {
    case TaskCardStateType::Failed:
        paint(colors->FailedIconBackgroudColor, colors->FailedBackgroundColor);
        break;
    case TaskCardStateType::Performed:
        paint(colors->RewardIconBackgroundColor, colors->RewardBackgroundColor);
        break;
    case TaskCardStateType::None:
        paint(colors->IconBackgroudColor, colors->BackgroundColor);
        break;
    }
}

void TaskCardBase::OnButtonPressed() {
    switch (_state) {
    case TaskCardStateType::None:
        OnTipButtonClicked();
        break;
    case TaskCardStateType::Performed:
        OnRewardButtonClicked();
        break;
    case TaskCardStateType::Failed:
        OnFailedButtonClicked();
        break;
    }
}

void TaskCardBase::ShowTarget(std::function<void()> callback) {
    if (_data) {
        // The action may end the task, which takes the record away from this view.
        const std::shared_ptr<TaskCardData> record = _data;
        // The skip action is chosen only while the upgrade timer runs and only if it is set;
        // otherwise the tip action is used. The reference points into the record, which the local
        // pointer keeps alive during the call.
        const TaskCardData::CardAction& action = IsUpgradeInProgress() && record->SkipTimeAction
                                                     ? record->SkipTimeAction
                                                     : record->TipAction;
        if (action) {
            action(std::move(callback));
            return;
        }
    }
    // Reached when there is no record or no action to pass the callback to, so the caller still
    // gets its answer.
    if (callback) {
        callback();
    }
}

// Without a record it returns at once and the callback does not run, which differs from
// ShowTarget.
void TaskCardBase::GetReward(std::function<void()> callback) {
    if (!_data) {
        return;
    }
    if (const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance()) {
        tutorials->HideAll();
    }
    // The local pointer keeps the record and its action alive if collecting the reward removes the
    // record from the card.
    const std::shared_ptr<TaskCardData> record = _data;
    if (record->GetRewardAction) {
        record->GetRewardAction(std::move(callback));
    } else if (callback) {
        callback();
    }
}

void TaskCardBase::FailedLogic() {
    if (const std::shared_ptr<TaskCardData> record = _data; record && record->FailedAction) {
        record->FailedAction({});
    }
}

bool TaskCardBase::IsUpgradeInProgress() const {
    // A container whose time has reached zero counts as finished, so the badge may show again and
    // a tap runs the tip instead of the skip.
    return _data && _data->TimeContainer
           && _data->TimeContainer->GetCurrentTimeSpan() > Runtime::TimeSpan::Zero();
}

void TaskCardBase::UpdateUpgradeBadge() {
    if (_upgradeBadge) {
        // The badge marks an upgrade task whose timer is not running; without a record it is off.
        _upgradeBadge->SceneObject()->SetActive(_data && _data->IsUpgradeMission
                                                && !IsUpgradeInProgress());
    }
}

Engine::UI::RectTransform* TaskCardBase::RewardViewButtonTransform() const {
    return _rewardView.Get();
}

void TaskCardBase::SetDescription(Loomwork::Localization::LocalizedTextModule& text,
                                  const std::string& key, int target) {
    // The formatter is set before the key so that it is in place when the key's text is built. It
    // captures key and target by value because it is kept by the text and used after this call.
    text.SetFormatter(Loomwork::Localization::MakeTextFormatter(
        [key, target](const Runtime::CulturePtr& culture, const std::string& pattern) {
            return FormatTaskCardDescription(key, culture, pattern, target);
        }));
    text.SetKey(key, true);
}

void TaskCardBase::SetIconNPCMode(Engine::UI::Image& icon, bool npcMode) {
    const auto transform = icon.SceneObject()->GetComponent<Engine::UI::RectTransform>();
    if (!transform) {
        return;
    }
    // Offsets count from the icon's anchors. The normal icon sits 12 inside them on each side; a
    // portrait sits 7 inside at the left and right, and reaches 9 above the upper and 2 below the
    // lower anchor.
    if (npcMode) {
        transform->SetOffsetMax({-7, 9});
        transform->SetOffsetMin({7, -2});
    } else {
        transform->SetOffsetMax({-12, -12});
        transform->SetOffsetMin({12, 12});
    }
}

void TaskCardBase::SetImageColor(const Engine::Color& color,
                                 const std::vector<Engine::Ref<Engine::UI::Graphic>>& graphics) {
    for (const Engine::Ref<Engine::UI::Graphic>& graphic : graphics) {
        if (graphic) {
            graphic->SetColor(color);
        }
    }
}

void TaskCardBase::RestartMissionTimer() {
    StopTimer();
    // The countdown routine uses the text without checking it, so it must not be started without
    // one.
    if (_countdown) {
        _countdownRoutine = StartRoutine(Countdown());
    }
}

void TaskCardBase::StopTimer() {
    StopRoutine(_countdownRoutine);
}

Engine::Routine TaskCardBase::Countdown() {
    Engine::SceneObject* text = _countdown->SceneObject().Get();
    text->SetActive(true);
    while (true) {
        const Runtime::TimeSpan left =
            _data ? _data->ExpirationTime - TimeManager::UTCNow() : Runtime::TimeSpan::Zero();
        // The time is shown first and judged after the next frame, so the value that reached zero
        // is still displayed for a frame.
        _countdown->SetText(Tarn::Extensions::TimeSpanExtensions::ToHHMMSS(left));
        co_yield Engine::WaitForFrames{1};
        // The record may have been dropped during that frame. This check is also how the countdown
        // ends after RemoveTaskCardData, which does not stop it.
        if (!_data) {
            text->SetActive(false);
            co_return;
        }
        if (left <= Runtime::TimeSpan::Zero()) {
            // Once expired, the text stays visible only for a record that waits to be removed.
            text->SetActive(_data->ShouldWaitUntilRemoved);
            co_return;
        }
    }
}

std::string TaskCardBase::DescriptionText() const {
    return _description ? _description->Text() : std::string();
}

std::string TaskCardBase::CompletionText() const {
    return _completionMessage ? _completionMessage->Text() : std::string();
}

std::string TaskCardBase::CountdownText() const {
    // A hidden countdown reads as empty, even though its text still holds the last value.
    return _countdown && _countdown->SceneObject()->ActiveSelf() ? _countdown->Text()
                                                                 : std::string();
}

RUNTIME_RECORD_CONVERSIONS(TaskCardVisualInfo)
RUNTIME_RECORD_CONVERSIONS(TaskCardVisualByMissionType)

}  // namespace Game
