/*
 * Follows the HUD's two task cards, the task list and its button, and shows a line on the front
 * end when one of them changes. The free functions turn a card or the list into text, with an
 * empty string for nothing to show. TaskCardsWatcher keeps the last text of each kind and compares
 * it with a new one each frame. The same three methods serve both cards, as the remembered string
 * is passed in by reference. WatchTaskCards creates the watcher and registers its per-frame call.
 */
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "meta_screens/task_cards/quest_task_card_resource_indicator.h"
#include "meta_screens/task_cards/resources_requiment_panel.h"
#include "meta_screens/task_cards/task_card.h"
#include "meta_screens/task_cards/task_card_screen.h"
#include "meta_screens/task_cards/task_card_screen_button.h"
#include "meta_screens/task_cards/task_cards_handler.h"
#include "platform/runtime/enum_traits.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// What a card or a row of the task list shows: "Mission Level_Harvest_Wood 6/10", "...
// performed", none when empty.
std::string TaskText(const TaskCardBase& card) {
    const std::shared_ptr<TaskCardData>& data = card.Data();
    if (!data) {
        return {};
    }
    // The values are part of the text, so progress from 6/10 to 7/10 makes a new text and with it
    // a new line.
    std::string text = Runtime::EnumName(data->Type) + " " + data->MissionId + " "
                       + std::to_string(data->CurrentValue) + "/"
                       + std::to_string(data->TargetValue);
    // The watcher searches for this word to tell a collected card from a hidden one, so the
    // wording has to stay the same in both places.
    return card.IsPerformed() ? text + " performed" : text;
}

std::string CardText(const TaskCard& card) {
    const std::string text = TaskText(card);
    // A card without data stays empty even when collapsed; with the suffix added, it would no
    // longer count as hidden.
    return text.empty() || !card.IsCollapsed() ? text : text + ", collapsed";
}

// The open task list's rows in their order, the selected one marked; none while it is closed
// or still empty.
std::string ListText() {
    const Engine::Ref<TaskCardScreen> list =
        Loomwork::UI::UIScreenLayout::FindScreen<TaskCardScreen>();
    if (!list) {
        return {};
    }
    std::string text;
    for (const Engine::Ref<TaskCardScreenButton>& row : list->Rows()) {
        // Rows switched off in the scene are passed over, so they leave no gap in the list.
        if (row && row->SceneObject()->ActiveSelf()) {
            text += (text.empty() ? "" : ", ") + TaskText(*row)
                    + (row->Selected() ? " (selected)" : "");
        }
    }
    return text;
}

// What one HUD card's text reads: the task's description, its completion message once performed.
std::string CardReading(const TaskCard& card) {
    // An uninitialized card reads as empty, and neither of its texts is asked for.
    if (!card.IsInitialized()) {
        return {};
    }
    return card.IsPerformed() ? card.CompletionText() : card.DescriptionText();
}

// What one HUD card's resource row shows: "Wood 7, Stone 3", none while it shows nothing.
std::string CardNeeds(const TaskCard& card) {
    std::string text;
    // A card without a panel gives the same empty text as a panel that shows no indicators.
    if (const Engine::Ref<ResourcesRequimentPanel>& panel = card.ResourcePanel()) {
        for (const QuestTaskCardResourceIndicator* indicator : panel->ShownIndicators()) {
            text += (text.empty() ? "" : ", ") + Runtime::EnumName(indicator->Type()) + " "
                    + std::to_string(indicator->Amount());
        }
    }
    return text;
}

// The HUD's two task cards as they change, a performed card's record leaving as "collected",
// what each card reads and still needs, the task-list button and the list's rows.
class TaskCardsWatcher {
public:
    explicit TaskCardsWatcher(FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        const Engine::Ref<TaskCardsHandler>& cards = TaskCardsHandler::Instance();
        // Without a handler nothing is compared and the last texts are kept, so its absence alone
        // does not report the cards as hidden. The next handler is compared with what was seen
        // before.
        if (!cards) {
            return;
        }
        LookAt("main", cards->MainCard(), _main);
        LookAt("additional", cards->AdditionalCard(), _additional);
        Read("main", cards->MainCard(), _mainReading);
        Read("additional", cards->AdditionalCard(), _additionalReading);
        Needs("main", cards->MainCard(), _mainNeeds);
        Needs("additional", cards->AdditionalCard(), _additionalNeeds);
        if (const std::string list = ListText(); list != _list) {
            _frontEnd.Show("Task list", list.empty() ? "closed." : list + ".");
            _list = list;
        }
        // Told when the button comes or goes. The number of tasks is read at that moment, and a
        // change in the number alone gives no line.
        if (const bool shown = cards->IsTaskListButtonShown(); shown != _listShown) {
            _listShown = shown;
            _frontEnd.Show("Task cards",
                           std::string("the task-list button ") + (shown ? "shows (" : "hides (")
                               + std::to_string(cards->AdditionalTaskCardDataSet().size())
                               + " tasks).");
        }
    }

private:
    void LookAt(const char* which, const Engine::Ref<TaskCard>& card, std::string& last) {
        const std::string text = card ? CardText(*card) : std::string();
        if (text == last) {
            return;
        }
        if (text.empty()) {
            // Decided by the last text, since the card's data is gone by now: after "... 10/10
            // performed" the card was collected, after "... 6/10" it was hidden. The word is
            // searched for anywhere in the text because ", collapsed" may follow it.
            _frontEnd.Show(
                "Task cards",
                std::string(which) + " card: "
                    + (last.find(" performed") != std::string::npos ? "collected." : "hidden."));
        } else {
            _frontEnd.Show("Task cards", std::string(which) + " card: " + text + ".");
        }
        last = text;
    }

    void Read(const char* which, const Engine::Ref<TaskCard>& card, std::string& last) {
        const std::string text = card ? CardReading(*card) : std::string();
        // An empty reading is stored without a line, so the same text is told again when it comes
        // back.
        if (text != last && !text.empty()) {
            _frontEnd.Show("Task cards", std::string(which) + " card reads \"" + text + "\".");
        }
        last = text;
    }

    void Needs(const char* which, const Engine::Ref<TaskCard>& card, std::string& last) {
        const std::string text = card ? CardNeeds(*card) : std::string();
        // Unlike a reading, an empty need is told, also when the card itself has gone. At the
        // start both texts are empty, so no line appears until there has been a need.
        if (text != last) {
            _frontEnd.Show("Task cards",
                           std::string(which) + " card "
                               + (text.empty() ? "needs nothing more." : "needs " + text + "."));
        }
        last = text;
    }

    FrontEnd& _frontEnd;
    // Each card has its own string for each kind of text. If the two shared one, differing cards
    // would look changed on every frame.
    std::string _main;
    std::string _additional;
    std::string _mainReading;
    std::string _additionalReading;
    std::string _mainNeeds;
    std::string _additionalNeeds;
    std::string _list;
    bool _listShown = false;
};

}  // namespace

void WatchTaskCards(FrontEnd& frontEnd) {
    // Shared with the callback, which keeps the remembered texts alive between frames. The front
    // end is held by reference and must outlive the watcher.
    auto watcher = std::make_shared<TaskCardsWatcher>(frontEnd);
    frontEnd.EachFrame([watcher] { watcher->Look(); });
}

}  // namespace Game
