/*
 * Drives the card list through a TaskCardsHandler, from the click on the HUD's list button to the
 * close. The tests add task records, open the list, press rows and step frames past the fades,
 * then check the rows, the selection, the panel's alpha and the saved focus. The first two use a
 * screen scene built in code by the fixture; the last one reads the shipped scene file.
 */
#include "meta_screens/task_cards/task_card_screen.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hud/ui_progress_bar.h"
#include "meta_screens/task_cards/task_card.h"
#include "meta_screens/task_cards/task_card_screen_button.h"
#include "meta_screens/task_cards/task_cards_component_types.h"
#include "meta_screens/task_cards/task_cards_handler.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/quests_area.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game::Testing {
namespace {

// The HUD's panel with its additional card, and the card list's scene built as shipped: a touch
// blocker, the panel, the content and an inactive row template.
class TaskCardScreenTest : public MissionsTest {
protected:
    TaskCardScreenTest() {
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterTaskCardsComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        AreaOf<QuestsArea>(*save).CompleteSideQuestCardTutorial();
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Loomwork::UI::Testing::AddQuietScreenScene<TaskCardScreen>(
            TaskCardScreen::SceneName, [](TaskCardScreen& screen, Engine::SceneObject& root) {
                const auto blocker = Engine::SceneObject::Create("TouchBlocker", root.Transform());
                blocker->AddComponent<Engine::UI::RectTransform>();
                auto touch = blocker->AddComponent<Loomwork::UI::LoomButton>();
                // Created second under the root, after the blocker: the test of the hidden list
                // finds the panel with GetChild(1).
                const auto panel = Engine::SceneObject::Create("Panel", root.Transform());
                panel->AddComponent<Engine::UI::RectTransform>();
                auto group = panel->AddComponent<Engine::UI::CanvasGroup>();
                const auto content = Engine::SceneObject::Create("Content", panel->Transform());
                auto contentRect = content->AddComponent<Engine::UI::RectTransform>();
                const auto row = Engine::SceneObject::Create("Row", content->Transform());
                // Switched off before its components are added, so that the view doesn't wake
                // before it has its parts and buttons. AddRow activates each clone.
                row->SetActive(false);
                row->AddComponent<Engine::UI::RectTransform>();
                auto button = row->AddComponent<Loomwork::UI::LoomButton>();
                auto view = row->AddComponent<TaskCardScreenButton>();
                TaskCardBase::Parts parts;
                parts.mainButton = button;
                view->SetBaseParts(std::move(parts));
                const auto show = Engine::SceneObject::Create("ShowTarget", row->Transform());
                const auto get = Engine::SceneObject::Create("GetTarget", row->Transform());
                view->SetButtons(show->AddComponent<Loomwork::UI::LoomButton>(),
                                 get->AddComponent<Loomwork::UI::LoomButton>());
                screen.SetListParts(group, touch, view, contentRect);
            });
        const auto root = Engine::SceneObject::Create("TaskCards");
        // The handler's object and the card's both stay inactive while they are put together,
        // since their parts have to be in place before they wake. The card is activated first,
        // then the handler that refers to it.
        root->SetActive(false);
        const auto object = Engine::SceneObject::Create("AdditionalTaskCard");
        object->SetActive(false);
        auto body = object->AddComponent<Engine::UI::RectTransform>();
        auto group = object->AddComponent<Engine::UI::CanvasGroup>();
        auto button = object->AddComponent<Loomwork::UI::LoomButton>();
        additional = object->AddComponent<TaskCard>();
        additional->SetParts(group, nullptr, body, button);
        object->SetActive(true);
        const auto list = Engine::SceneObject::Create("TaskListButton");
        list->AddComponent<Engine::UI::RectTransform>();
        listButton = list->AddComponent<Loomwork::UI::LoomButton>();
        handler = root->AddComponent<TaskCardsHandler>();
        handler->SetParts(nullptr, additional, listButton);
        root->SetActive(true);
        StepFrame(0);
    }

    // The screen manager is shared static state, so it is taken back and doesn't reach the next
    // test.
    ~TaskCardScreenTest() override { Loomwork::UI::UIScreenLayout::SetScreenManager(nullptr); }

    // The other fields keep their defaults; a test sets the state and the actions it needs before
    // adding the record.
    static std::shared_ptr<TaskCardData> Record(TaskCardType type, const std::string& id) {
        auto record = std::make_shared<TaskCardData>();
        record->Type = type;
        record->MissionId = id;
        return record;
    }

    // Opens the list the way a player does. The three frames add up to 0.3 s, as long as one fade,
    // so a test that needs the panel fully shown steps further. The result is empty if no list
    // opened, hence the ASSERT_TRUE in the tests.
    Engine::Ref<TaskCardScreen> Open() {
        listButton->OnClick.Raise();
        StepFrames(3, 0.1f);
        return Loomwork::UI::UIScreenLayout::FindScreen<TaskCardScreen>();
    }

    // The rows' tasks, the selected one marked with "*".
    static std::vector<std::string> Rows(const TaskCardScreen& screen) {
        std::vector<std::string> rows;
        for (const auto& row : screen.Rows()) {
            rows.push_back(row->Data()->MissionId + (row->Selected() ? "*" : ""));
        }
        return rows;
    }

    Engine::Ref<TaskCard> additional;
    Engine::Ref<Loomwork::UI::LoomButton> listButton;
    Engine::Ref<TaskCardsHandler> handler;
};

TEST_F(TaskCardScreenTest, RowsFollowTheListAndATapOnAnotherRowPutsItsTaskOnTheCard) {
    // Performed, a side mission and collecting by itself: the one combination that is listed
    // without a row.
    const auto collecting = Record(TaskCardType::SideMission, "auto");
    collecting->TaskCardState = TaskCardStateType::Performed;
    collecting->IsAutoGetReward = true;
    handler->AddTaskCardData(Record(TaskCardType::SideMission, "a"), true);
    handler->AddTaskCardData(collecting, true);
    handler->AddTaskCardData(Record(TaskCardType::RegattaMission, "b"), true);

    const auto screen = Open();
    ASSERT_TRUE(screen);
    // Three tasks are listed but only two have rows. "a" was added first and is on the HUD card,
    // so it carries the mark.
    EXPECT_EQ(Rows(*screen), (std::vector<std::string>{"a*", "b"}));
    handler->AddTaskCardData(Record(TaskCardType::Quest, "q"), true);
    // The row arrives through the handler's added event, without reopening the list, and the
    // selection stays on "a".
    EXPECT_EQ(Rows(*screen), (std::vector<std::string>{"a*", "b", "q"}));
    handler->RemoveTaskCardData(TaskCardType::SideMission, "a");
    // The card takes the first listed task, the one collecting by itself, which has no row.
    EXPECT_EQ(Rows(*screen), (std::vector<std::string>{"b", "q"}));

    // Row 1 is now "q", which isn't selected, so the press moves the card and the saved focus type
    // to it.
    screen->Rows()[1]->OnButtonPressed();
    EXPECT_EQ(Rows(*screen), (std::vector<std::string>{"b", "q*"}));
    EXPECT_EQ(handler->AdditionalTaskCardData()->MissionId, "q");
    EXPECT_EQ(AreaOf<QuestsArea>(*save).AdditionalCardTypeInFocus(), TaskCardType::Quest);
    EXPECT_TRUE(screen->Rows()[1]->IsShowTargetButtonShown());
    EXPECT_FALSE(screen->Rows()[0]->IsShowTargetButtonShown());
    // Only a tap on the selected row hides the panel; this one changed the selection and left the
    // list open.
    EXPECT_EQ(screen->State(), Loomwork::UI::ScreenState::Active);
    EXPECT_EQ(screen->GetTaskCardTransform(TaskCardType::Quest),
              screen->Rows()[1]->SceneObject()->GetComponent<Engine::UI::RectTransform>().Get());
}

TEST_F(TaskCardScreenTest, TheSelectedRowHidesTheListUntilItsTipReportsAndRewardsTellOfLeftovers) {
    std::function<void()> tipDone;
    const auto tip = Record(TaskCardType::SideMission, "tip");
    // Keeps the callback instead of calling it, so the test decides when the tip is over.
    tip->TipAction = [&](std::function<void()> done) {
        tipDone = std::move(done);
    };
    const auto kept = Record(TaskCardType::RegattaMission, "kept");
    kept->TaskCardState = TaskCardStateType::Performed;
    int rewards = 0;
    // Counts the call but leaves the task listed and performed, which is the case
    // MissionTaskCardClickedOnScreen reports.
    kept->GetRewardAction = [&](std::function<void()>) {
        ++rewards;
    };
    handler->AddTaskCardData(tip, true);
    handler->AddTaskCardData(kept, true);
    const auto screen = Open();
    ASSERT_TRUE(screen);
    const auto panel = screen->SceneObject()->Transform().GetChild(1).SceneObject();
    const auto group = panel->GetComponent<Engine::UI::CanvasGroup>();
    // Five frames of 0.1 s make 0.5 s, more than the 0.3 s fade. The later waits rest on the same
    // sum.
    StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);

    // "tip" was added first and is therefore selected, so the press fades the list out before it
    // runs the tip.
    screen->Rows()[0]->OnButtonPressed();
    StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0);
    // The tip has run, as its callback is there, and the panel stays at zero alpha until that
    // callback is called.
    ASSERT_TRUE(tipDone);
    tipDone();
    StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
    // Input comes back only when the fade-in completes, so this also shows that the animation ran
    // to its end.
    EXPECT_TRUE(group->Interactable());

    std::vector<std::string> clicked;
    // The event is static and outlives the test, while the handler refers to a local vector.
    // `told` is declared after `clicked`, so the subscription ends before the vector does.
    auto told = TaskCardScreen::MissionTaskCardClickedOnScreen().Subscribe(
        [&](TaskCardScreenButton& row) { clicked.push_back(row.Data()->MissionId); });
    // "kept" is performed and not a quest: its reward is collected with the panel in view, so no
    // frames are needed before the checks.
    screen->Rows()[1]->OnButtonPressed();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(clicked, (std::vector<std::string>{"kept"}));

    screen->Close();
    screen->Close();  // once per opening
    StepFrames(5, 0.1f);
    EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<TaskCardScreen>());
}

// The shipped list opens from the HUD's button with a row per task, and its touch blocker closes
// it, turning the button's arrow back.
TEST_F(TaskCardScreenTest, TheShippedListShowsTheTasksAndItsBlockerClosesIt) {
    // The shipped scene holds component types that the fixture's scene does without, and reading
    // the file needs them registered.
    Engine::ComponentTypes::Register<UIProgressBar>();
    Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
    Engine::SceneManager::AddSceneToApplication(
        TaskCardScreen::SceneName, [](Engine::Scene loaded) {
            for (const auto& root :
                 Engine::SceneFile::Read(
                     (SourceTree::Assets() / "scenes/TaskCardScreen.json").string())
                     ->Instantiate(loaded, nullptr)) {
                for (const auto& screen :
                     root->GetComponentsInChildren<Loomwork::UI::UIScreenBase>(true)) {
                    // Replaces only the base screen's parts; the list's own references, such as
                    // the row template and the content, still come from the file.
                    screen->SetParts(Loomwork::UI::QuietScreenParts());
                }
            }
        });
    handler->AddTaskCardData(Record(TaskCardType::SideMission, "a"), true);
    handler->AddTaskCardData(Record(TaskCardType::RegattaMission, "b"), true);
    const auto screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Rows(*screen), (std::vector<std::string>{"a*", "b"}));
    // AddRow builds the name from the mission id, here "b".
    EXPECT_EQ(screen->Rows()[1]->SceneObject()->Name(), "TaskCardRow_b");
    for (const auto& button :
         screen->SceneObject()->GetComponentsInChildren<Loomwork::UI::LoomButton>(true)) {
        // The blocker is found by its name in the scene file. If it were renamed there, nothing
        // would be clicked and the last check would fail.
        if (button->SceneObject()->Name() == "TaskCardScreenTouchBlocker") {
            button->OnClick.Raise();
        }
    }
    // 0.6 s covers the 0.3 s fade-out, after which the base close takes the screen away.
    StepFrames(6, 0.1f);
    EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<TaskCardScreen>());
}

}  // namespace
}  // namespace Game::Testing
