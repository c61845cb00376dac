#pragma once

// What every task card view shares, the HUD's cards and the card list's rows: it shows one task
// record (icon, localized description with the target value as {0}, progress, completion
// message, upgrade badge, the countdown to the task's end) in the look of the task's type and
// state, and runs the record's action for a tap in each state. The colours come from the
// built-in colour sets (TaskCardSettings) by the record's colour set type.

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "missions/story/task_card_data.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "save/task_card_type.h"

namespace Engine {
struct Color;
class SceneObject;
}  // namespace Engine

namespace Engine::UI {
class Graphic;
class Image;
class RectTransform;
class UIText;
}  // namespace Engine::UI

namespace Loomwork::Localization {
class LocalizedTextModule;
}

namespace Loomwork::UI {
class LoomButton;
}

namespace Game {

class TaskCardSettings;
struct TaskCardColorset;
class UIFlareFx;
class UIProgressBar;

// The objects a view switches on in one state.
struct TaskCardVisualInfo {
    TaskCardStateType StateType = TaskCardStateType::None;
    std::vector<Engine::Ref<Engine::SceneObject>> Objects;

    template <class Self = TaskCardVisualInfo>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("StateType", &Self::StateType), Field("Objects", &Self::Objects)};
    }
};

// The looks of one task type, used instead of the default looks when it has any.
struct TaskCardVisualByMissionType {
    TaskCardType Type = TaskCardType::None;
    std::vector<TaskCardVisualInfo> Infos;

    template <class Self = TaskCardVisualByMissionType>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("TaskCardType", &Self::Type), Field("Infos", &Self::Infos)};
    }
};

class TaskCardBase : public Engine::Behaviour, public TaskCardListener {
public:
    TaskCardBase();
    ~TaskCardBase() override;

    // Takes `data` (dropping the record it held), follows its changes and draws it. `show` is
    // the views' own.
    virtual void Initialize(const std::shared_ptr<TaskCardData>& data, bool show);

    // The record's listeners.
    void UpdateValue(int value) override;
    void SetTimeContainer(
        const std::shared_ptr<const Loomwork::Timer::ITimeContainer>& container) override;
    void UpdateState(float delay, TaskCardData& data) override;

    void SetState(TaskCardStateType state);

    // The record's timer skip while its upgrade timer runs, else its tip, with `callback`; the
    // callback alone when there is no such action or no record.
    void ShowTarget(std::function<void()> callback = {});
    // The record's reward with `callback` (the callback alone without the action); nothing at
    // all without a record.
    void GetReward(std::function<void()> callback = {});
    void FailedLogic();

    // The main button's press, by the view's state: the tip, the reward, the failure.
    void OnButtonPressed();

    // Stops following the record and forgets it; the main button stops taking taps.
    void RemoveTaskCardData();

    void RestartMissionTimer();
    void StopTimer();

    // The localized description `key` with `target` as {0}.
    static void SetDescription(Loomwork::Localization::LocalizedTextModule& text,
                               const std::string& key, int target);
    // Character mode lays a character's portrait out in the icon's frame.
    static void SetIconNPCMode(Engine::UI::Image& icon, bool npcMode);
    static void SetImageColor(const Engine::Color& color,
                              const std::vector<Engine::Ref<Engine::UI::Graphic>>& graphics);

    // The set of `type` in the view's colour sets (the built-in ones unless the scene gives
    // others), or none.
    [[nodiscard]] const TaskCardColorset* GetColorSet(TaskCardColorSetType type);

    [[nodiscard]] bool IsInitialized() const { return _data != nullptr; }

    [[nodiscard]] bool IsPerformed() const { return _state == TaskCardStateType::Performed; }

    [[nodiscard]] TaskCardStateType State() const { return _state; }

    // The record shown, or none.
    [[nodiscard]] const std::shared_ptr<TaskCardData>& Data() const { return _data; }

    [[nodiscard]] bool IsUpgradeInProgress() const;

    [[nodiscard]] Engine::UI::RectTransform* RewardViewButtonTransform() const;

    // What the player reads: the description, the completion message, the countdown (empty
    // while it is off).
    [[nodiscard]] std::string DescriptionText() const;
    [[nodiscard]] std::string CompletionText() const;
    [[nodiscard]] std::string CountdownText() const;

    struct Parts {
        Engine::Ref<Engine::SceneObject> taskView;
        Engine::Ref<Loomwork::UI::LoomButton> mainButton;
        Engine::Ref<Engine::UI::RectTransform> rewardView;
        Engine::Ref<UIFlareFx> flare;
        Engine::Ref<Engine::UI::Image> icon;
        Engine::Ref<Engine::UI::Image> upgradeBadge;
        Engine::Ref<Engine::UI::Graphic> background;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> description;
        Engine::Ref<UIProgressBar> progressBar;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> completionMessage;
        Engine::Ref<Engine::UI::Graphic> progressFill;
        std::vector<Engine::Ref<Engine::UI::Graphic>> iconBackgrounds;
        Engine::Ref<Engine::UI::UIText> countdown;
        Engine::Ref<TaskCardSettings> settings;
        std::vector<TaskCardVisualInfo> visuals;
        std::vector<TaskCardVisualByMissionType> visualsByType;
    };

    // The scene's references, for a view built in code (before it wakes).
    void SetBaseParts(Parts parts);

    template <class Self = TaskCardBase>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_taskView", &Self::_taskView),
                          Field("_mainButton", &Self::_mainButton),
                          Field("_rewardView", &Self::_rewardView),
                          Field("_flare", &Self::_flare),
                          Field("_icon", &Self::_icon),
                          Field("_upgradeBadge", &Self::_upgradeBadge),
                          Field("_background", &Self::_background),
                          Field("_description", &Self::_description),
                          Field("_progressBar", &Self::_progressBar),
                          Field("_completionMessage", &Self::_completionMessage),
                          Field("_progressFill", &Self::_progressFill),
                          Field("_iconBackgrounds", &Self::_iconBackgrounds),
                          Field("_countdown", &Self::_countdown),
                          Field("_settings", &Self::_settings),
                          Field("_visuals", &Self::_visuals),
                          Field("_visualsByType", &Self::_visualsByType)};
    }

protected:
    virtual void OnTipButtonClicked() {}

    virtual void OnRewardButtonClicked() {}

    virtual void OnFailedButtonClicked() {}

    virtual void OnCardViewChanged() {}

    void Awake() override;
    void OnDestroy() override;

    virtual void UpdateTaskColorSet(TaskCardStateType state);
    // Redraws at once; the HUD card waits and animates.
    virtual void StateChangedInternal(float delay);

    void UpdateTaskView();

    [[nodiscard]] const Engine::Ref<Engine::UI::Graphic>& Background() const { return _background; }

    [[nodiscard]] const Engine::Ref<Loomwork::UI::LoomButton>& MainButton() const {
        return _mainButton;
    }

    [[nodiscard]] TaskCardColorSetType ColorSetType() const { return _colorSetType; }

    [[nodiscard]] const std::vector<Engine::Ref<Engine::UI::Graphic>>& IconBackgrounds() const {
        return _iconBackgrounds;
    }

    void SetMainButton(Engine::Ref<Loomwork::UI::LoomButton> button);

private:
    Engine::Routine Countdown();
    void UpdateUpgradeBadge();

    Engine::Ref<Engine::SceneObject> _taskView;
    Engine::Ref<Loomwork::UI::LoomButton> _mainButton;
    Engine::Ref<Engine::UI::RectTransform> _rewardView;
    Engine::Ref<UIFlareFx> _flare;
    Engine::Ref<Engine::UI::Image> _icon;
    Engine::Ref<Engine::UI::Image> _upgradeBadge;
    Engine::Ref<Engine::UI::Graphic> _background;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _description;
    Engine::Ref<UIProgressBar> _progressBar;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _completionMessage;
    Engine::Ref<Engine::UI::Graphic> _progressFill;
    std::vector<Engine::Ref<Engine::UI::Graphic>> _iconBackgrounds;
    Engine::Ref<Engine::UI::UIText> _countdown;
    Engine::Ref<TaskCardSettings> _settings;
    std::vector<TaskCardVisualInfo> _visuals;
    std::vector<TaskCardVisualByMissionType> _visualsByType;

    std::shared_ptr<TaskCardData> _data;
    TaskCardStateType _state = TaskCardStateType::None;
    TaskCardType _cardType = TaskCardType::None;
    TaskCardColorSetType _colorSetType = TaskCardColorSetType::Mission;
    Engine::RoutineHandle _countdownRoutine;
    Runtime::ScopedSubscription _click;
};

RUNTIME_TYPE_NAME(TaskCardVisualInfo, "Game.TaskCardVisualInfo")
RUNTIME_TYPE_NAME(TaskCardVisualByMissionType, "Game.TaskCardVisualByMissionType")

// The conversions of the view's records compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TaskCardVisualInfo);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TaskCardVisualByMissionType);

}  // namespace Game
