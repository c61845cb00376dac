/*
 * Drives a task-card handler and its two cards through stepped engine frames and checks what they
 * show, report and collect. The base fixture builds the scene and the save; the tests then add
 * TaskCardData records, tap cards through OnButtonPressed and step frames so that tweens and
 * delays can run. Mission records go to the main card, while side missions, regatta missions and
 * quests share the additional one. A second fixture derives from the first and puts the
 * available-quests button beside the panel. Targets and lists are read at once, but the effects of
 * a tap, pulses and delayed rewards need frames stepped first.
 */
#include "meta_screens/task_cards/task_cards_handler.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "meta_screens/task_cards/available_quests_button.h"
#include "meta_screens/task_cards/task_card.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/location_area.h"
#include "save/quests_area.h"
#include "save/save_test_support.h"

namespace Game::Testing {
namespace {

// The panel built as the HUD holds it: two cards (each with its body, marker and button) and the
// task-list button, in a save whose two-card tutorial was shown, with an automatic-completion
// delay of 1 s.
class TaskCardsHandlerTest : public MissionsTest {
protected:
    TaskCardsHandlerTest() {
        Engine::Tweens::Install();
        InstallMissionSettings(R"("_missionAutoCompliteDelay": 1)");
        AreaOf<QuestsArea>(*save).CompleteSideQuestCardTutorial();
        const auto root = Engine::SceneObject::Create("TaskCards");
        // The root stays inactive while the handler is added and given its parts, so nothing it
        // does on activation can run with the cards or the button unset.
        root->SetActive(false);
        main = MakeCard("MainTaskCard");
        additional = MakeCard("AdditionalTaskCard");
        const auto button = Engine::SceneObject::Create("TaskListButton");
        button->AddComponent<Engine::UI::RectTransform>();
        listButton = button->AddComponent<Loomwork::UI::LoomButton>();
        handler = root->AddComponent<TaskCardsHandler>();
        handler->SetParts(main, additional, listButton);
        root->SetActive(true);
        // A frame of zero length gives the new objects one turn without spending any tween or
        // delay time before the test begins.
        StepFrame(0);
    }

    // Builds a card in the same order as the panel: inactive object, components, parts, then
    // active. The marker is an object of its own with its own canvas group, apart from the group
    // of the card's body.
    static Engine::Ref<TaskCard> MakeCard(const std::string& name) {
        const auto object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        auto body = object->AddComponent<Engine::UI::RectTransform>();
        auto group = object->AddComponent<Engine::UI::CanvasGroup>();
        auto button = object->AddComponent<Loomwork::UI::LoomButton>();
        const auto marker = Engine::SceneObject::Create("Notification");
        marker->AddComponent<Engine::UI::RectTransform>();
        auto notification = marker->AddComponent<Engine::UI::CanvasGroup>();
        auto card = object->AddComponent<TaskCard>();
        card->SetParts(group, notification, body, button);
        object->SetActive(true);
        return card;
    }

    // The record gets a type and an id but no actions, timer or state; a test that needs those
    // sets them itself. It is shared, so a test can go on changing a record the handler already
    // holds.
    static std::shared_ptr<TaskCardData> Record(TaskCardType type, const std::string& id) {
        auto record = std::make_shared<TaskCardData>();
        record->Type = type;
        record->MissionId = id;
        return record;
    }

    // The key of a side or regatta mission holds its id, as in "SideMission.a", while that of a
    // quest is just "Quest". Two quests therefore look the same here, and a test that must tell
    // them apart compares MissionId.
    std::string Shown() const {
        const auto data = handler->AdditionalTaskCardData();
        return data ? data->TaskCardKey() : "none";
    }

    // Ids in the handler's own order, which is the order of adding. The expectations compare whole
    // vectors, so a change of order fails them as well as a wrong entry.
    std::vector<std::string> Listed() const {
        std::vector<std::string> keys;
        for (const auto& data : handler->AdditionalTaskCardDataSet()) {
            keys.push_back(data->MissionId);
        }
        return keys;
    }

    Engine::Ref<TaskCard> main;
    Engine::Ref<TaskCard> additional;
    Engine::Ref<Loomwork::UI::LoomButton> listButton;
    Engine::Ref<TaskCardsHandler> handler;
};

// Follows one list through adds and removals. With no matching preference the card keeps the task
// it has, and when that task goes it takes the first one left; a task of the preferred type takes
// the card over as soon as it is added.
TEST_F(TaskCardsHandlerTest, TheAdditionalCardShowsTheFirstTaskOrTheSavedPreferredType) {
    std::vector<std::string> events;
    auto added = handler->TaskCardDataAdded.Subscribe(
        [&](const std::shared_ptr<TaskCardData>& d) { events.push_back("+" + d->MissionId); });
    auto removed = handler->TaskCardDataRemoved.Subscribe(
        [&](const std::shared_ptr<TaskCardData>& d) { events.push_back("-" + d->MissionId); });

    // A null record must leave no trace: the event list checked at the end starts with "+a".
    handler->AddTaskCardData(nullptr, true);
    const auto a = Record(TaskCardType::SideMission, "a");
    handler->AddTaskCardData(a, true);
    EXPECT_FALSE(handler->IsTaskListButtonShown());  // one task
    handler->AddTaskCardData(Record(TaskCardType::RegattaMission, "b"), true);
    // The same record a second time gives neither a second entry nor a second "+a".
    handler->AddTaskCardData(a, true);  // once
    EXPECT_EQ(Shown(), "SideMission.a");
    EXPECT_TRUE(handler->IsTaskListButtonShown());

    handler->RemoveTaskCardData(TaskCardType::SideMission, "a");
    EXPECT_EQ(Shown(), "RegattaMission.b");
    EXPECT_FALSE(handler->IsTaskListButtonShown());

    // The saved preference names a type that is not in the list yet, so adding "c" of another type
    // leaves "b" on the card.
    AreaOf<QuestsArea>(*save).SetAdditionalCardTypeInFocus(TaskCardType::Quest);
    handler->AddTaskCardData(Record(TaskCardType::SideMission, "c"), true);
    EXPECT_EQ(Shown(), "RegattaMission.b");
    handler->AddTaskCardData(Record(TaskCardType::Quest, "q1"), true);
    // The second quest takes the card from the first although "q1" stands earlier in the list:
    // among records of the preferred type the latest added is shown.
    handler->AddTaskCardData(Record(TaskCardType::Quest, "q2"), true);
    EXPECT_EQ(Shown(), "Quest");
    EXPECT_EQ(handler->AdditionalTaskCardData()->MissionId, "q2");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"b", "c", "q1", "q2"}));

    // Any quest id removes the first quest; the card shown stays.
    handler->RemoveTaskCardData(TaskCardType::Quest, "other");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"b", "c", "q2"}));
    EXPECT_EQ(handler->AdditionalTaskCardData()->MissionId, "q2");
    // An id that is not found removes nothing for a side mission, unlike for a quest, and raises
    // no event, so "-q1" stays the last one.
    handler->RemoveTaskCardData(TaskCardType::SideMission, "missing");
    EXPECT_EQ(events, (std::vector<std::string>{"+a", "+b", "-a", "+c", "+q1", "+q2", "-q1"}));
}

// Despite its name, one call of RemoveAllTaskCardData takes a single record, so three side
// missions need three calls. The card moves from "s1" to "s2" after the first, and loses its data
// after the third.
TEST_F(TaskCardsHandlerTest, RemoveAllRemovesTheOldestOfTheTypeAndTheLastHidesTheCard) {
    for (const char* id : {"s1", "s2", "s3"}) {
        handler->AddTaskCardData(Record(TaskCardType::SideMission, id), true);
    }
    handler->RemoveAllTaskCardData(TaskCardType::SideMission);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"s2", "s3"}));
    EXPECT_EQ(handler->AdditionalTaskCardData()->MissionId, "s2");
    handler->RemoveAllTaskCardData(TaskCardType::SideMission);
    handler->RemoveAllTaskCardData(TaskCardType::SideMission);
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(additional->IsInitialized());
    EXPECT_FALSE(handler->IsTaskListButtonShown());
}

// Covers the row with one card, with two, after a swap and with one again. A lone card is expanded
// and needs no collapsed area; with two, one is collapsed to a tab, at first the additional one.
TEST_F(TaskCardsHandlerTest, TwoCardsShareTheRowByTheSavedFocusAndATapSwapsThem) {
    handler->AddTaskCardData(Record(TaskCardType::Mission, "m"), true);
    EXPECT_EQ(handler->CollapsedAreaTarget(), 0);
    handler->AddTaskCardData(Record(TaskCardType::SideMission, "s"), true);
    EXPECT_EQ(handler->CollapsedAreaTarget(), TaskCardsHandler::CollapsedAreaSize);
    EXPECT_FALSE(main->IsCollapsed());
    EXPECT_TRUE(additional->IsCollapsed());
    // The raw pointer is used for the rest of the test, after the tap too; the fixture's card
    // keeps the same body throughout.
    auto* body = additional->SceneObject()->GetComponent<Engine::UI::RectTransform>().Get();
    // No frame is stepped between the second add and these reads, so the collapsed width and
    // position must be in place at once. The swap after the tap is read only after four frames of
    // 0.25 s, one second in all.
    EXPECT_EQ(body->SizeDelta().x, TaskCard::CollapsedWidth);
    EXPECT_EQ(body->AnchoredPosition().x, TaskCard::CollapsedX);

    additional->OnButtonPressed();  // the tab
    StepFrames(4, 0.25f);
    EXPECT_TRUE(main->IsCollapsed());
    EXPECT_FALSE(additional->IsCollapsed());
    EXPECT_EQ(body->SizeDelta().x, TaskCard::ExpandedWidth);
    EXPECT_EQ(body->AnchoredPosition().x, TaskCard::ExpandedX);

    handler->RemoveTaskCardData(TaskCardType::SideMission, "s");
    // The target falls to 0 at once with the removal, while the main card's expansion is read a
    // second later.
    EXPECT_EQ(handler->CollapsedAreaTarget(), 0);
    StepFrames(4, 0.25f);
    EXPECT_FALSE(main->IsCollapsed());  // alone again, expanded
}

// The HUD's available-quests button beside the panel, a quest giver whose first quest is in
// "Level", hinted in all places or only there, and a layout run with the main card shown and then
// hidden again (the panel lays the button out whenever a card shows or hides).
class AvailableQuestsButtonTest : public TaskCardsHandlerTest {
protected:
    // Must run before LayOutAlone or any use of button and place, which are null until then. The
    // flag is written into the JSON as a bare true or false, and the only quest giver's only
    // sequence holds the one quest, q_wood.
    void Install(bool hintsEverywhere) {
        InstallSettings(R"({"_questSettings": {"_questsEnabled": true,
            "_questHintInAllLocations": )"
                        + std::string(hintsEverywhere ? "true" : "false") + R"(,
            "_quests": [{"_id": "q_wood", "_type": "CollectResources", "_location": "Level"}],
            "_questSequences": [{"_id": "npc", "_ownerType": "Adult", "_quests": ["q_wood"]}]}})");
        button = Engine::SceneObject::Create("AvailableQuestsButton");
        place = button->AddComponent<Engine::UI::RectTransform>().Get();
        place->SetAnchoredPosition({50, 0});
        handler->SetAvailableQuestsButton(button->AddComponent<AvailableQuestsButton>());
    }

    // Leaves the panel without cards but with a fresh layout behind it. The mission is shown for 1
    // s and removed, then 2 s pass, so that the button is read after the movements have ended. A
    // change in the save is followed by this call before the button is checked.
    void LayOutAlone() {
        handler->AddTaskCardData(mission, true);
        StepFrames(4, 0.25f);
        handler->RemoveTaskCardData(TaskCardType::Mission, "m");
        StepFrames(8, 0.25f);
    }

    // One record serves repeated adds. It has to be removed before it is added again, since the
    // handler ignores a record it already holds.
    const std::shared_ptr<TaskCardData> mission = Record(TaskCardType::Mission, "m");
    const std::shared_ptr<QuestsArea> quests = SaveArea<QuestsArea>(save);
    Engine::Ref<Engine::SceneObject> button;
    Engine::UI::RectTransform* place = nullptr;
};

// Changes one condition at a time: no owner for the sequence, an owner here, the player elsewhere,
// one card, two cards, a running quest. Hints are limited to the quest's own location, so
// travelling to "Hub" is enough to hide the button.
TEST_F(AvailableQuestsButtonTest, WaitsForAGiverHereAndMakesRoomForTheCards) {
    Install(false);
    LayOutAlone();
    EXPECT_FALSE(button->ActiveSelf()) << "no giver has a sequence";
    // The sequence counts only once it has an owner in the save; the settings alone do not bring
    // the button up.
    quests->SetSequenceOwner("npc", "Level_NPC");
    LayOutAlone();
    EXPECT_TRUE(button->ActiveSelf()) << "the giver's quest is here";
    EXPECT_EQ(place->AnchoredPosition().x, TaskCardsHandler::AvailableQuestsAloneX);
    SaveArea<LocationArea>(save)->SetCurrentLocation("Hub", TravelType::ForceTravel);
    LayOutAlone();
    EXPECT_FALSE(button->ActiveSelf()) << "the giver's quest is elsewhere";
    // Back in the quest's location, so that the checks with cards which follow depend on the
    // number of cards and not on the place.
    SaveArea<LocationArea>(save)->SetCurrentLocation("Level", TravelType::ForceTravel);

    handler->AddTaskCardData(mission, true);
    StepFrames(4, 0.25f);
    EXPECT_TRUE(button->ActiveSelf());
    // With one card the button stays but moves to the x beside it; a second card leaves no room
    // and hides it, and removing that card brings it back.
    EXPECT_EQ(place->AnchoredPosition().x, TaskCardsHandler::AvailableQuestsBesideCardX);
    handler->AddTaskCardData(Record(TaskCardType::SideMission, "s"), true);
    StepFrames(4, 0.25f);
    EXPECT_FALSE(button->ActiveSelf()) << "two cards";
    handler->RemoveTaskCardData(TaskCardType::SideMission, "s");
    StepFrames(8, 0.25f);
    EXPECT_TRUE(button->ActiveSelf());

    quests->SetQuestStarted("q_wood", false);
    LayOutAlone();
    EXPECT_FALSE(button->ActiveSelf()) << "a quest runs";
}

// The same owner and the same trip to "Hub" that hide the button in the test before this one; only
// the settings flag differs.
TEST_F(AvailableQuestsButtonTest, HintedInAllPlacesAGiverElsewhereShowsIt) {
    Install(true);
    quests->SetSequenceOwner("npc", "Level_NPC");
    SaveArea<LocationArea>(save)->SetCurrentLocation("Hub", TravelType::ForceTravel);
    LayOutAlone();
    EXPECT_TRUE(button->ActiveSelf());
}

// Two adds and one tap must give exactly three events. The second value is "0" for the changes
// that adding causes and "1" for the swap by tap, while the first stays "level" throughout.
TEST_F(TaskCardsHandlerTest, CardChangesReportTheFocusAsTheSaveReadsItAndWhetherThePlayerSwapped) {
    // Tracking starts before the first card is added, because that add is already expected to be
    // reported.
    QuillKitInternal::Testing::StartQuillKit();
    const auto reported = [] {
        std::vector<std::string> events;
        for (const auto& event : QuillKitInternal::Testing::TrackedEvents("active_task_window")) {
            events.push_back(event.extra1 + " " + event.extra2);
        }
        return events;
    };
    handler->AddTaskCardData(Record(TaskCardType::Mission, "m"), true);
    handler->AddTaskCardData(Record(TaskCardType::SideMission, "s"), true);
    additional->OnButtonPressed();  // the tab
    StepFrames(4, 0.25f);
    // Without a current quest the save keeps the focus on the mission's card ("level").
    EXPECT_EQ(reported(), (std::vector<std::string>{"level 0", "level 0", "level 1"}));
}

// A second focus while the card pulses does not start the pulse again: the card is back at its
// size when the first pulse's first beat ends.
TEST_F(TaskCardsHandlerTest, ASecondFocusDuringThePulseRunsNoSecondPulse) {
    handler->AddTaskCardData(Record(TaskCardType::Mission, "m"), true);
    // Two seconds let the pulse that comes with the card's appearance run out. The scale is then
    // asserted to be 1, since the later comparisons mean nothing from another start.
    StepFrames(8, 0.25f);
    const Engine::Transform& transform = main->SceneObject()->Transform();
    ASSERT_FLOAT_EQ(transform.LocalScale().x, 1);
    main->FocusOn();
    StepFrames(4, 0.1f);  // the top of the first beat
    EXPECT_GT(transform.LocalScale().x, 1.05f);
    // The second focus comes 0.4 s into the pulse, at the top of its first beat. Another 0.4 s
    // later the card must be back near 1; a pulse begun again here would be at its top instead,
    // above 1.05.
    main->FocusOn();
    StepFrames(4, 0.1f);
    EXPECT_NEAR(transform.LocalScale().x, 1, 0.01f);
}

// A tap on a collapsed card and a tap on an expanded one do different things: the first only
// expands the card and hides the marker, the second collects the reward.
TEST_F(TaskCardsHandlerTest, APerformedCollapsedCardShowsItsMarkerUntilItExpands) {
    handler->AddTaskCardData(Record(TaskCardType::Mission, "m"), true);
    const auto side = Record(TaskCardType::SideMission, "s");
    handler->AddTaskCardData(side, true);
    side->SetState(0, TaskCardStateType::Performed);
    StepFrames(4, 0.25f);
    EXPECT_TRUE(additional->IsMarkerShown());
    int collected = 0;
    // The action counts and does not call the function it is handed, so the record is never told
    // that the collecting has finished.
    side->GetRewardAction = [&](std::function<void()>) {
        ++collected;
    };
    additional->OnButtonPressed();  // expands only
    StepFrames(4, 0.25f);
    EXPECT_EQ(collected, 0);
    EXPECT_FALSE(additional->IsMarkerShown());
    additional->OnButtonPressed();
    EXPECT_EQ(collected, 1);
}

// Collected after the delay, 0.2 s and the settings' 1 s, once; a card that took another record
// meanwhile collects nothing for the first.
TEST_F(TaskCardsHandlerTest, AnAutomaticRewardIsCollectedOnceWhileTheCardHoldsItsRecord) {
    int first = 0;
    int second = 0;
    const auto record = Record(TaskCardType::Mission, "m1");
    record->IsAutoGetReward = true;
    record->GetRewardAction = [&](std::function<void()>) {
        ++first;
    };
    handler->AddTaskCardData(record, true);
    // Due at 0.4 + 0.2 + 1 = 1.6 s. Thirty frames of 0.05 s reach 1.5 s, before it, and six more
    // reach 1.8 s, past it; the 5 s that follow must not collect again.
    record->SetState(0.4f, TaskCardStateType::Performed);
    StepFrames(30, 0.05f);  // 1.5 s: not yet
    EXPECT_EQ(first, 0);
    StepFrames(6, 0.05f);
    EXPECT_EQ(first, 1);
    StepFrames(10, 0.5f);
    EXPECT_EQ(first, 1);

    const auto late = Record(TaskCardType::Mission, "m2");
    late->IsAutoGetReward = true;
    // The second record raises the same counter as the first, so a count that stays at 1 shows
    // that "m2" was not collected.
    late->GetRewardAction = [&](std::function<void()>) {
        ++first;
    };
    handler->AddTaskCardData(late, true);
    late->SetState(0, TaskCardStateType::Performed);
    // "m2" would be due at 0.2 + 1 = 1.2 s, and "m3" takes the card after 0.5 s. "m3" is neither
    // performed nor automatic, so its own counter must stay at 0 too.
    StepFrame(0.5f);
    const auto next = Record(TaskCardType::Mission, "m3");
    next->GetRewardAction = [&](std::function<void()>) {
        ++second;
    };
    handler->AddTaskCardData(next, true);
    StepFrames(10, 0.5f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

// The tip while the task's timer runs is the timer's skip; otherwise the tip itself.
TEST_F(TaskCardsHandlerTest, ATapInProgressSkipsARunningTimerElseShowsTheWay) {
    // A timer whose remaining time the test sets directly; it starts with half of its full time
    // left and does not run down by itself.
    struct Timer final : Loomwork::Timer::ITimeContainer {
        Runtime::TimeSpan GetCurrentTimeSpan() const override { return left; }

        Runtime::TimeSpan GetStartingTimeSpan() const override { return Runtime::TimeSpan(600); }

        Runtime::TimeSpan left = Runtime::TimeSpan(300);
    };

    std::vector<std::string> taps;
    const auto record = Record(TaskCardType::Mission, "m");
    record->TipAction = [&](std::function<void()>) {
        taps.push_back("tip");
    };
    record->SkipTimeAction = [&](std::function<void()>) {
        taps.push_back("skip");
    };
    handler->AddTaskCardData(record, true);
    main->OnButtonPressed();
    auto timer = std::make_shared<Timer>();
    record->SetTimeContainer(timer);
    main->OnButtonPressed();
    // The record keeps its timer, now with nothing left. The tap goes back to the tip, so the
    // choice rests on the time remaining and not on whether a timer is present.
    timer->left = Runtime::TimeSpan::Zero();
    main->OnButtonPressed();
    EXPECT_EQ(taps, (std::vector<std::string>{"tip", "skip", "tip"}));
}

}  // namespace
}  // namespace Game::Testing
