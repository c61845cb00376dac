/*
 * Runs the panel by passing task records to two cards and reacting to what the cards report back.
 * Records enter and leave through the add and remove calls, which change `_additional`, raise the
 * list events and choose the record for the additional card. The cards answer through
 * `VisibilityChanged` and `NeedToExpand`, subscribed in `Awake`, and those handlers decide which
 * card is expanded, how large the collapsed area is and where the available-quests button sits.
 * `_visible` holds cards on show while `_additional` holds records, so their sizes can differ.
 */
#include "meta_screens/task_cards/task_cards_handler.h"

#include <algorithm>
#include <utility>

#include "hud/ui_animation_extensions.h"
#include "meta_screens/task_cards/available_quests_button.h"
#include "meta_screens/task_cards/quest_card_tutorial_screen.h"
#include "meta_screens/task_cards/task_card.h"
#include "meta_screens/task_cards/task_card_screen.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/layout_element.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "publisher/analytics/analytics_helper.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/quests_area.h"
#include "settings/game_settings.h"
#include "settings/quest_settings.h"

namespace Game {

namespace {

// The expanded card's place among the panel's children, above the collapsed-card area.
constexpr int kExpandedSiblingIndex = 3;

}  // namespace

// Must run before `Awake`, which subscribes once to the cards and button it finds; parts set later
// would be shown but not listened to.
void TaskCardsHandler::SetParts(Engine::Ref<TaskCard> mainCard,
                                Engine::Ref<TaskCard> additionalCard,
                                Engine::Ref<Loomwork::UI::LoomButton> taskListButton) {
    _taskCard = std::move(mainCard);
    _additionalTaskCard = std::move(additionalCard);
    _taskListButton = std::move(taskListButton);
}

void TaskCardsHandler::Awake() {
    for (const Engine::Ref<TaskCard>& card : {_taskCard, _additionalTaskCard}) {
        if (!card) {
            continue;
        }
        // The callbacks capture a bare `this`, so their subscriptions are kept in `_subscriptions`
        // and end with the handler.
        _subscriptions.push_back(card->VisibilityChanged.Subscribe(
            [this](TaskCard& view, bool visible) { OnVisibilityChanged(view, visible); }));
        _subscriptions.push_back(card->NeedToExpand.Subscribe([this] { OnNeedToExpand(); }));
    }
    if (_taskListButton) {
        _subscriptions.push_back(
            _taskListButton->OnClick.Subscribe([this] { OnTaskListButtonClicked(); }));
    }
}

void TaskCardsHandler::OnTaskListButtonClicked() {
    if (_taskListArrow) {
        _taskListArrow->Transform().SetLocalScale(Engine::Vector3::One());
    }
    // The callback can run long after this click, so it holds a `Ref` instead of `this` and checks
    // both the handler and the arrow again before it flips the arrow vertically with a y scale of
    // -1.
    TaskCardScreen::Show(TaskCardScreen::SceneName,
                         [self = Engine::Ref<TaskCardsHandler>::From(this)](
                             const Loomwork::UI::UntypedScreenValue&) {
                             if (self && self->_taskListArrow) {
                                 self->_taskListArrow->Transform().SetLocalScale({1, -1, 1});
                             }
                         });
}

void TaskCardsHandler::Start() {
    // Sets both buttons from the current state without waiting for a first change; with an empty
    // list the task-list button starts hidden.
    UpdateTaskListButton();
    PlaceAvailableQuestsButton();
}

void TaskCardsHandler::OnDisable() {
    // Stops the collapsed-area tween, which carries this handler as its id. The available-quests
    // button's tween has the button's rectangle as its id and is not matched here.
    Engine::Tweens::Kill(this);
}

void TaskCardsHandler::OnDestroy() {
    _subscriptions.clear();
    Singleton::OnDestroy();
}

void TaskCardsHandler::AddTaskCardData(const std::shared_ptr<TaskCardData>& data, bool start) {
    if (!data) {
        Runtime::Console::LogWarning("A task card without a record is not shown.");
        return;
    }
    // Missions go straight to the main card: they never enter `_additional`, raise none of the
    // list events and do not count towards the task-list button.
    if (data->Type == TaskCardType::Mission) {
        if (_taskCard) {
            _taskCard->Initialize(data, start);
        }
    } else if (std::find(_additional.begin(), _additional.end(), data) == _additional.end()) {
        // The check for duplicates compares pointers, not keys, so adding the same record again
        // does nothing, while two separate records with equal keys are both listed.
        _additional.push_back(data);
        TaskCardDataAdded.Raise(data);
        const auto quests = CurrentSaveArea<QuestsArea>();
        // Only the type is compared. If a side mission is on the card and the save prefers quests,
        // an arriving quest takes the card and the side mission stays listed behind it.
        const bool preferred = quests && quests->AdditionalCardTypeInFocus() == data->Type;
        if (_additionalTaskCard && (!_additionalTaskCard->IsInitialized() || preferred)) {
            SetActiveAdditionalTask(data, start);
        }
    }
    UpdateTaskListButton();
}

// Changes only what the card shows and leaves the list alone. The event is raised even when there
// is no additional card.
void TaskCardsHandler::SetActiveAdditionalTask(const std::shared_ptr<TaskCardData>& data,
                                               bool start) {
    if (_additionalTaskCard) {
        _additionalTaskCard->Initialize(data, start);
    }
    TaskCardDataActive.Raise(data);
}

void TaskCardsHandler::RemoveTaskCardData(TaskCardType type, const std::string& id) {
    if (type == TaskCardType::Mission) {
        if (_taskCard) {
            _taskCard->HideCard(HideDelay);
        }
    } else {
        // Records are matched by key, not by raw id, because the key decides which records count
        // as the same task.
        const std::string key = TaskCardData::GetTaskCardKey(type, id);
        const auto found = std::find_if(
            _additional.begin(), _additional.end(),
            [&](const std::shared_ptr<TaskCardData>& data) { return data->TaskCardKey() == key; });
        if (found != _additional.end()) {
            RemoveAdditionalTaskCardData(*found);
        }
    }
    UpdateTaskListButton();
}

void TaskCardsHandler::RemoveAllTaskCardData(TaskCardType type) {
    if (type == TaskCardType::Mission) {
        if (_taskCard) {
            _taskCard->HideCard(HideDelay);
        }
    } else {
        const auto found = std::find_if(
            _additional.begin(), _additional.end(),
            [type](const std::shared_ptr<TaskCardData>& data) { return data->Type == type; });
        if (found != _additional.end()) {
            RemoveAdditionalTaskCardData(*found);
        }
    }
    UpdateTaskListButton();
}

void TaskCardsHandler::RemoveAdditionalTaskCardData(const std::shared_ptr<TaskCardData>& data) {
    const auto found = std::find(_additional.begin(), _additional.end(), data);
    if (found == _additional.end()) {
        return;
    }
    // Held here: the list's entry goes before anyone hears of it.
    const std::shared_ptr<TaskCardData> removed = *found;
    // The callers pass a reference into this very list, so after the erase `data` may name the
    // next record or none. From here on only `removed` is used.
    _additional.erase(found);
    TaskCardDataRemoved.Raise(removed);
    // Read after the event, so a listener that has already put another record on the card is
    // respected. A removed record that was merely waiting leaves the card as it is.
    if (!_additionalTaskCard || _additionalTaskCard->Data() != removed) {
        return;
    }
    if (_additional.empty()) {
        _additionalTaskCard->HideCard(HideDelay);
    } else {
        // The oldest waiting record takes over. With A, B and C listed and A on the card, removing
        // A leaves B and C, and B is shown.
        SetActiveAdditionalTask(_additional.front(), false);
    }
}

std::shared_ptr<TaskCardData> TaskCardsHandler::AdditionalTaskCardData() const {
    return _additionalTaskCard ? _additionalTaskCard->Data() : nullptr;
}

Engine::UI::RectTransform* TaskCardsHandler::TaskCardTransform() const {
    return _taskCard ? _taskCard->SceneObject()->GetComponent<Engine::UI::RectTransform>().Get()
                     : nullptr;
}

Engine::UI::RectTransform* TaskCardsHandler::AdditionalTaskCardTransform() const {
    return _additionalTaskCard
               ? _additionalTaskCard->SceneObject()->GetComponent<Engine::UI::RectTransform>().Get()
               : nullptr;
}

bool TaskCardsHandler::IsTaskListButtonShown() const {
    return _taskListButton && _taskListButton->SceneObject()->ActiveSelf();
}

void TaskCardsHandler::UpdateTaskListButton() {
    if (_taskListButton) {
        // One record is already visible on the additional card, so the list is offered only from
        // the second one.
        _taskListButton->SceneObject()->SetActive(_additional.size() > 1);
    }
}

void TaskCardsHandler::OnVisibilityChanged(TaskCard& card, bool visible) {
    // Stops a running area tween first, since the one started below would otherwise compete with
    // it for the same size.
    Engine::Tweens::Kill(this);
    // The card is taken out before it may be added again, so repeated reports never list it twice.
    // Dead references go too, which lets the loop below dereference every entry.
    std::erase_if(_visible, [&card](const Engine::Ref<TaskCard>& shown) {
        return !shown || shown.Get() == &card;
    });
    if (visible) {
        _visible.push_back(Engine::Ref<TaskCard>::From(&card));
    }
    const auto quests = CurrentSaveArea<QuestsArea>();
    const bool additionalInFocus = quests && quests->IsAdditionalCardInFocus();
    // Both cards are on show: the saved focus decides which one is expanded. Without a quests area
    // the focus counts as the main card's.
    if (_visible.size() == 2 && _taskCard && _additionalTaskCard) {
        if (additionalInFocus) {
            _additionalTaskCard->Expand(true);
            _taskCard->Collapse(true);
        } else {
            _additionalTaskCard->Collapse(true);
            _taskCard->Expand(true);
        }
        if (quests && !quests->IsSideQuestCardTutorialCompleted()) {
            // Marked as completed before the screen opens, so a further visibility report finds
            // the flag set and does not open it again.
            quests->CompleteSideQuestCardTutorial();
            QuestCardTutorialScreen::Show(QuestCardTutorialScreen::SceneName);
        }
        TweenCollapsedArea(CollapsedAreaSize);
    } else {
        // With fewer than two cards no tab is needed, so the area shrinks to zero and whichever
        // card remains is expanded, whatever the saved focus says.
        TweenCollapsedArea(0);
        for (const Engine::Ref<TaskCard>& shown : _visible) {
            if (shown->IsCollapsed()) {
                shown->Expand(false, AreaTime);
            } else {
                shown->Expand(true);
            }
        }
    }
    // Comes after `_visible` is updated, because the button's visibility and place both depend on
    // how many cards are listed there.
    PlaceAvailableQuestsButton();
    AnalyticsHelper::TrackActiveTaskWindow(additionalInFocus, false);
}

void TaskCardsHandler::SetAvailableQuestsButton(Engine::Ref<AvailableQuestsButton> button) {
    _availableQuestsButton = std::move(button);
}

void TaskCardsHandler::ShowAvailableQuests(bool shouldShowOnExit) {
    AvailableQuestsButton::ShowAvailableQuests(shouldShowOnExit);
}

bool TaskCardsHandler::HasAvailableQuests() {
    const Engine::Ref<GameSettings> settings = GameSettings::Instance();
    const auto quests = CurrentSaveArea<QuestsArea>();
    if (!settings || !quests || !settings->QuestsEnabled() || quests->HasCurrentQuest()) {
        return false;
    }
    const auto& owners = quests->GetOwnersBySequence();
    // With hints for all places, one waiting owner is enough and neither its quest nor the
    // player's location is looked at.
    if (settings->QuestHintInAllLocations() && !owners.empty()) {
        return true;
    }
    const auto location = CurrentSaveArea<LocationArea>();
    if (!location) {
        return false;
    }
    // Otherwise at least one owner must have a quest that can be fetched and that lies in the
    // current location; an empty owner list gives false.
    return std::any_of(owners.begin(), owners.end(), [&](const auto& entry) {
        QuestsArea::QuestMissionDescriptor quest;
        return quests->GetQuest(entry.second, quest)
               && quest.Location() == location->CurrentLocation();
    });
}

void TaskCardsHandler::PlaceAvailableQuestsButton() {
    if (!_availableQuestsButton) {
        return;
    }
    const bool shown = _visible.size() < 2 && HasAvailableQuests();
    _availableQuestsButton->SetActive(shown);
    const auto rect =
        _availableQuestsButton->SceneObject()->GetComponent<Engine::UI::RectTransform>();
    // A hidden button is not moved. It keeps its last place and slides from there when it is next
    // shown.
    if (!rect || !shown) {
        return;
    }
    Engine::UI::RectTransform* place = rect.Get();
    const float x = _visible.empty() ? AvailableQuestsAloneX : AvailableQuestsBesideCardX;
    // Ends an earlier slide of this button, so that two tweens do not pull its x towards different
    // targets.
    Engine::Tweens::Kill(place);
    Engine::Tweens::To(
        Engine::Ref<Engine::Object>(rect), [place] { return place->AnchoredPosition().x; },
        [place](float value) {
            // Only x is animated; y is read afresh at each step, so a change made to it meanwhile
            // is kept.
            place->SetAnchoredPosition({value, place->AnchoredPosition().y});
        },
        x, AreaTime)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(place);
}

void TaskCardsHandler::OnNeedToExpand() {
    if (!_taskCard || !_additionalTaskCard) {
        return;
    }
    // Read once before either card changes, so the same answer picks the card to expand, its place
    // among the siblings and the focus to save. If the main card was collapsed it expands and the
    // saved focus becomes false; otherwise the additional card expands and it becomes true.
    const bool mainCollapsed = _taskCard->IsCollapsed();
    TaskCard& expanded = mainCollapsed ? *_taskCard : *_additionalTaskCard;
    if (mainCollapsed) {
        _taskCard->Expand(false, HideDelay);
        _additionalTaskCard->Collapse(false);
    } else {
        _taskCard->Collapse(false);
        _additionalTaskCard->Expand(false, HideDelay);
    }
    expanded.Transform().SetSiblingIndex(kExpandedSiblingIndex);
    if (const auto quests = CurrentSaveArea<QuestsArea>()) {
        quests->SetIsAdditionalCardInFocus(!mainCollapsed);
        AnalyticsHelper::TrackActiveTaskWindow(quests->IsAdditionalCardInFocus(), true);
    }
}

void TaskCardsHandler::TweenCollapsedArea(float size) {
    // Stored before the check for the area, so `CollapsedAreaTarget` reports the wanted size even
    // without an area and while the tween is still running.
    _areaTarget = size;
    if (!_collapsedArea) {
        return;
    }
    Engine::UI::LayoutElement* area = _collapsedArea.Get();
    Engine::Tweens::To(
        Engine::Ref<Engine::Object>(_collapsedArea), [area] { return area->FlexibleWidth(); },
        [area](float value) {
            // One value drives both directions; the tween starts from the current width, and the
            // height follows it.
            area->SetFlexibleWidth(value);
            area->SetFlexibleHeight(value);
        },
        size, AreaTime)
        .SetTimeMode(Engine::TimeMode::Unscaled)
        .SetId(this);
}

void TaskCardsHandler::SetCardsVisible(bool visible) {
    // The panel, not the handler's own object: the handler stays reachable to show it again.
    if (_canvasGroup) {
        _canvasGroup->SceneObject()->SetActive(visible);
    }
}

void TaskCardsHandler::Show() {
    if (_canvasGroup) {
        UIAnimationExtensions::ShowCanvasGroup(*_canvasGroup);
    }
}

void TaskCardsHandler::Hide() {
    if (_canvasGroup) {
        UIAnimationExtensions::HideCanvasGroup(*_canvasGroup);
    }
}

void TaskCardsHandler::FocusOnAdditionalTaskCard() {
    if (_additionalTaskCard) {
        _additionalTaskCard->FocusOn();
    }
}

float TaskCardsHandler::TryShowTaskCardTutorials(float delay, float shift) {
    for (const Engine::Ref<TaskCard>& card : {_taskCard, _additionalTaskCard}) {
        if (card) {
            card->TryShowTaskCardTutorial(delay);
        }
        // The delay grows even for a missing card, so the timing does not depend on which cards
        // exist. With a delay of 1 and a shift of 0.5, the cards get 1 and 1.5, and 2 is returned
        // for whatever comes next.
        delay += shift;
    }
    return delay;
}

RUNTIME_RECORD_CONVERSIONS(TaskCardsHandler)
ENGINE_COMPONENT_TYPE(TaskCardsHandler)

}  // namespace Game
