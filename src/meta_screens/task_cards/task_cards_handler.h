#pragma once

// The HUD's task-card panel: the main card shows the island's story mission, the additional card
// one of the other tasks (quests, side missions, clan-race missions), which wait in the order
// they came in. A new task takes the additional card when it is empty or when the task's type is
// the one the save prefers ("_additionalCardTypeInFocus"); the task-list button shows from two
// waiting tasks and opens the list of them (TaskCardScreen). With both cards shown one is expanded
// and the other a collapsed tab, by the save's focus flag; a tap on the tab swaps them. The first
// time both show, the two-card tutorial opens once ("_isSideQuestCardTutorialCompleted").
//
// Records are the producers'; the handler shows them. Changes of the list happen before the
// events that tell of them, and a listener may add or remove records while it is told.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "host/framework/singleton.h"
#include "missions/story/task_card_data.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "save/task_card_type.h"
#include "ui/widgets/loom_button.h"

namespace Engine::UI {
class CanvasGroup;
class LayoutElement;
class RectTransform;
}  // namespace Engine::UI

namespace Game {

class AvailableQuestsButton;
class TaskCard;

class TaskCardsHandler final : public Loomwork::Singleton<TaskCardsHandler> {
public:
    static constexpr float HideDelay = 0.15f;
    static constexpr float AreaTime = 0.2f;
    static constexpr float CollapsedAreaSize = 1000;
    // The available-quests button's place beside no card and beside one.
    static constexpr float AvailableQuestsAloneX = 0;
    static constexpr float AvailableQuestsBesideCardX = -318;

    // A Mission goes to the main card; any other record is listed once (a null one is ignored).
    void AddTaskCardData(const std::shared_ptr<TaskCardData>& data, bool start);
    // A Mission hides the main card; any other type removes the first listed record of the key
    // (TaskCardData::GetTaskCardKey), so every quest matches any quest id.
    void RemoveTaskCardData(TaskCardType type, const std::string& id);
    // Removes the first listed record of the type (or hides the main card for Mission).
    void RemoveAllTaskCardData(TaskCardType type);
    void SetActiveAdditionalTask(const std::shared_ptr<TaskCardData>& data, bool start);

    void SetCardsVisible(bool visible);
    void Show();
    void Hide();
    void FocusOnAdditionalTaskCard();
    // Queues the camera tour over the waiting quest givers.
    void ShowAvailableQuests(bool shouldShowOnExit);
    // The cards' reward hints after `delay`, `shift` apart; the delay after both.
    [[nodiscard]] float TryShowTaskCardTutorials(float delay, float shift);

    [[nodiscard]] const std::vector<std::shared_ptr<TaskCardData>>&
    AdditionalTaskCardDataSet() const {
        return _additional;
    }

    // The record on the additional card, or none.
    [[nodiscard]] std::shared_ptr<TaskCardData> AdditionalTaskCardData() const;

    [[nodiscard]] const Engine::Ref<TaskCard>& MainCard() const { return _taskCard; }

    [[nodiscard]] const Engine::Ref<TaskCard>& AdditionalCard() const {
        return _additionalTaskCard;
    }

    [[nodiscard]] bool IsTaskListButtonShown() const;

    [[nodiscard]] float CollapsedAreaTarget() const { return _areaTarget; }

    [[nodiscard]] const Engine::Ref<AvailableQuestsButton>& AvailableQuests() const {
        return _availableQuestsButton;
    }

    void SetAvailableQuestsButton(Engine::Ref<AvailableQuestsButton> button);

    [[nodiscard]] Engine::UI::RectTransform* ScreenAnchor() const { return _screenAnchor.Get(); }

    // The cards' rectangles, which hint arrows point at; none without the card.
    [[nodiscard]] Engine::UI::RectTransform* TaskCardTransform() const;
    [[nodiscard]] Engine::UI::RectTransform* AdditionalTaskCardTransform() const;

    Runtime::Event<const std::shared_ptr<TaskCardData>&> TaskCardDataAdded;
    Runtime::Event<const std::shared_ptr<TaskCardData>&> TaskCardDataRemoved;
    Runtime::Event<const std::shared_ptr<TaskCardData>&> TaskCardDataActive;

    // The scene's references, for a panel built in code (before it wakes).
    void SetParts(Engine::Ref<TaskCard> mainCard, Engine::Ref<TaskCard> additionalCard,
                  Engine::Ref<Loomwork::UI::LoomButton> taskListButton);

    template <class Self = TaskCardsHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvasGroup", &Self::_canvasGroup),
                          Field("_taskCard", &Self::_taskCard),
                          Field("_additionalTaskCard", &Self::_additionalTaskCard),
                          Field("_collapsedArea", &Self::_collapsedArea),
                          Field("_taskListButton", &Self::_taskListButton),
                          Field("_taskListArrow", &Self::_taskListArrow),
                          Field("_screenAnchor", &Self::_screenAnchor),
                          Field("_availableQuestsButton", &Self::_availableQuestsButton)};
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RemoveAdditionalTaskCardData(const std::shared_ptr<TaskCardData>& data);
    void OnVisibilityChanged(TaskCard& card, bool visible);
    void OnNeedToExpand();
    void TweenCollapsedArea(float size);
    void UpdateTaskListButton();
    // Opens the card list; the arrow points down while it is open.
    void OnTaskListButtonClicked();
    // Shown beside fewer than two cards while quest givers wait for the player.
    void PlaceAvailableQuestsButton();
    // No current quest, and a quest giver waits here (anywhere, with the hints of all places).
    [[nodiscard]] static bool HasAvailableQuests();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<TaskCard> _taskCard;
    Engine::Ref<TaskCard> _additionalTaskCard;
    Engine::Ref<Engine::UI::LayoutElement> _collapsedArea;
    Engine::Ref<Loomwork::UI::LoomButton> _taskListButton;
    Engine::Ref<Engine::UI::RectTransform> _taskListArrow;
    Engine::Ref<Engine::UI::RectTransform> _screenAnchor;
    Engine::Ref<AvailableQuestsButton> _availableQuestsButton;

    std::vector<Engine::Ref<TaskCard>> _visible;
    std::vector<std::shared_ptr<TaskCardData>> _additional;
    float _areaTarget = 0;
    std::vector<Runtime::ScopedSubscription> _subscriptions;
};

RUNTIME_TYPE_NAME(TaskCardsHandler, "TaskCardsHandler")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TaskCardsHandler);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TaskCardsHandler);

}  // namespace Game
