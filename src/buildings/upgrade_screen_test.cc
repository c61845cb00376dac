/*
 * Checks the popup as a whole: the size and scrolling of its list, its title, the refresh of its
 * elements, the town hall's reward, hiding for another flow, worker names, and its release after
 * closing. The tests set up parameters, show a real screen over test services, and read the result
 * from `views`, which the fixture fills for the screen last shown. Animations and delayed steps
 * move when a test steps frames, so each check comes after as many steps as its effect needs.
 * Three steps of 0.2 s outlast the 0.3 s animation.
 */
#include "buildings/upgrade_screen.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/upgrade_element.h"
#include "buildings/upgrade_test_support.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "save/trade_port_area.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class UpgradeScreenTest : public Testing::UpgradeScreensTest {
protected:
    UpgradeScreenTest() { StartUpgrades(); }

    // Reads the rectangle that OnLoaded resizes, the scroll's own and not its content's.
    float ListHeight() const {
        return views.scroll->SceneObject()
            ->GetComponent<Engine::UI::RectTransform>()
            ->Rect()
            .height;
    }

    // A larger value means further down the list; 0 is the top.
    float Scrolled() const { return views.scroll->Content()->AnchoredPosition().y; }

    bool TabsShown() const { return views.tabController->SceneObject()->ActiveSelf(); }
};

TEST_F(UpgradeScreenTest, TheListTakesTheHeightOfItsElementsWithinItsView) {
    struct Case {
        const char* name;
        UpgradeScreenTriggerType screenType;
        float viewHeight;
        UpgradeType main;
        int listed;
        float height;
        bool tabs;
    };

    using Look = UpgradeScreenTriggerType;
    // Cell and spacing come to 110 here, and 40 is added once. Two elements need 260 and fit. Five
    // need 590 and are cut to 300 + 154 = 454, or to the plain 300 on the blacksmith's look. With
    // no list the view keeps its 300. Tabs need both a main upgrade and a list, so the cases
    // lacking one of them expect none.
    const std::vector<Case> cases = {
        {"two on the default look", Look::Default, 300, UpgradeType::Axe, 2, 260, true},
        {"more than the view and its extra", Look::Default, 300, UpgradeType::Axe, 5, 454, true},
        {"the blacksmith's view has no extra", Look::Blacksmith, 300, UpgradeType::Axe, 5, 300,
         true},
        {"no list", Look::Default, 300, UpgradeType::Axe, 0, 300, false},
        {"no main upgrade", Look::Default, 300, UpgradeType::None, 2, 260, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts over for each case, as showing a screen resizes the view.
        StartUpgrades();
        viewHeight = c.viewHeight;
        UpgradeScreen::Parameters parameters;
        parameters.ScreenType = c.screenType;
        parameters.UpgradeType = c.main;
        parameters.AdditionalUpgradeTypes.assign(static_cast<std::size_t>(c.listed),
                                                 UpgradeType::Shovel);
        auto screen = Show(parameters);
        ASSERT_TRUE(screen);
        EXPECT_FLOAT_EQ(ListHeight(), c.height);
        EXPECT_EQ(TabsShown(), c.tabs);
        // The main element counts as one more, except where the main type is None.
        EXPECT_EQ(screen->Elements().size(),
                  static_cast<std::size_t>(c.listed + (c.main == UpgradeType::None ? 0 : 1)));
    }
}

TEST_F(UpgradeScreenTest, TheListTabScrollsOneFrameLaterToTheTutorialUpgrade) {
    struct Case {
        const char* name;
        UpgradeType tutorialType;
        float scrolled;
    };

    // Offsets are 110 per position: the town hall at index 2 gives 220, and the axe at index 7
    // gives 770.
    const std::vector<Case> cases = {
        {"the third element", UpgradeType::TownHall, 220},
        // 770 is past the content (1000) less the list (300 + 154).
        {"clamped to the content", UpgradeType::Axe, 546},
        {"not listed: the first", UpgradeType::Pickaxe, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartUpgrades();
        // The tabs take the type to scroll to from the save when TabIndex selects the list, so it
        // has to be stored before the screen is shown.
        SaveArea<ExperienceArea>(save)->SetTutorialUpgradeType(c.tutorialType);
        // Drops the views of the case before, so what is read below belongs to this case's screen.
        views = {};
        UpgradeScreen::Parameters parameters;
        parameters.UpgradeType = UpgradeType::SawmillCapacity;
        // The town hall and the axe occur once each, which makes their positions unambiguous; the
        // repeated shovels are filler.
        parameters.AdditionalUpgradeTypes = {
            UpgradeType::Shovel, UpgradeType::Shovel, UpgradeType::TownHall, UpgradeType::Shovel,
            UpgradeType::Shovel, UpgradeType::Shovel, UpgradeType::Shovel,   UpgradeType::Axe};
        parameters.TabIndex = 1;
        UpgradeScreen::Show(parameters);
        StepFrame(0.01f);  // loaded: the tab is chosen, the scroll waits a frame
        ASSERT_TRUE(OpenScreen());
        // Shows that the offset is not applied in the frame that selects the tab, when the list
        // has just been filled.
        EXPECT_FLOAT_EQ(Scrolled(), 0);
        StepFrames(2, 0.01f);
        EXPECT_EQ(views.tabController->SelectedTabIndex(), 1);
        EXPECT_FLOAT_EQ(Scrolled(), c.scrolled);
    }
}

TEST_F(UpgradeScreenTest, TheCaptionFollowsTheMainUpgradesLevel) {
    UpgradeScreen::Parameters parameters;
    parameters.UpgradeType = UpgradeType::Axe;
    Show(parameters);
    // The text outlives the closed screen through the reference in `views`, so it can still be
    // read after the closing below.
    const Engine::UI::UIText& title = *views.headers[0]->TitleText();
    EXPECT_EQ(title.Text(), "Axe Lv. 1");
    // Index 1 is shown as level 2. No frame is stepped: the title changes within the call.
    SetLevelIndex(UpgradeType::Axe, 1);
    EXPECT_EQ(title.Text(), "Axe Lv. 2");

    OpenScreen()->Close();
    StepFrames(3, 0.2f);
    SetLevelIndex(UpgradeType::Axe, 2);  // closed: no longer followed
    EXPECT_EQ(title.Text(), "Axe Lv. 2");

    parameters.UpgradeType = UpgradeType::TownHall;
    parameters.ScreenType = UpgradeScreenTriggerType::TownHall;
    Show(parameters);
    // The second header is the town hall's, whose title is put in capitals; the default look's
    // header has to be off.
    EXPECT_EQ(views.headers[1]->TitleText()->Text(), "TOWN HALL LV. 1");
    EXPECT_FALSE(views.headers[0]->SceneObject()->ActiveSelf());
}

// The screen's elements and their rows point back at it; closing must still free it.
TEST_F(UpgradeScreenTest, AClosedScreenIsFreedWithItsElements) {
    UpgradeScreen::Parameters parameters;
    parameters.UpgradeType = UpgradeType::Axe;
    parameters.AdditionalUpgradeTypes = {UpgradeType::Shovel, UpgradeType::Shovel};
    // A weak pointer, so the test itself does not keep the screen alive; the reference returned by
    // Show ends with this statement.
    const std::weak_ptr<UpgradeScreen> screen = Show(parameters).Shared();
    ASSERT_FALSE(screen.expired());
    // The fixture's own references to the parts have to go too, or they could keep alive what the
    // test expects to be freed.
    views = {};
    OpenScreen()->Close();
    StepFrames(3, 0.2f);
    EXPECT_TRUE(screen.expired());
}

TEST_F(UpgradeScreenTest, AnyUpgradeStartedOrAppliedRefreshesEveryElement) {
    UpgradeScreen::Parameters parameters;
    parameters.UpgradeType = UpgradeType::Axe;
    parameters.AdditionalUpgradeTypes = {UpgradeType::TownHall, UpgradeType::Shovel};
    // One id for two listed types: the second listed element falls back to the empty id, as
    // checked below.
    parameters.AdditionalUpgradeIds = {"hall"};
    auto screen = Show(parameters);
    std::vector<UpgradeElement::ButtonsState> states;
    // Reads the states anew each time, in the order of the elements with the main one first.
    auto collect = [&] {
        states.clear();
        for (const auto& element : screen->Elements()) {
            states.push_back(element->State());
        }
    };
    using State = UpgradeElement::ButtonsState;
    collect();
    EXPECT_THAT(states, ElementsAre(State::Ready, State::Ready, State::Ready));
    EXPECT_EQ(screen->Elements()[1]->Id(), "hall");
    EXPECT_EQ(screen->Elements()[2]->Id(), "");

    // The one slot is taken by an upgrade elsewhere: every other element waits.
    EXPECT_FALSE(controller->AddLevel("elsewhere", UpgradeType::Shovel));
    collect();
    EXPECT_THAT(states, ElementsAre(State::Waiting, State::Waiting, State::Waiting));
    // Moving the clock alone applies nothing; the finished upgrade is picked up in the frame that
    // follows.
    services->now = services->now.AddSeconds(600);
    StepFrame(0.01f);  // applied
    collect();
    EXPECT_THAT(states, ElementsAre(State::Ready, State::Ready, State::Ready));
}

TEST_F(UpgradeScreenTest, TheTownHallsRewardGrowsByAStepPerPeriodOfUses) {
    struct Case {
        const char* name;
        int period;
        int uses;
        int value;
    };

    // The amount is 100 plus 10 per full period. 25 uses at a period of 10 are two full periods,
    // so 100 + 2 * 10 = 120. A period of 0 turns the growth off and leaves 100 however many uses
    // there are.
    const std::vector<Case> cases = {
        {"no uses", 10, 0, 100},
        {"two and a half periods", 10, 25, 120},
        {"no progression", 0, 25, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string settings = Testing::kUpgradeSettings;
        const std::string from = "\"_upgradeScreenMoneyProgressionPeriod\": 10";
        // The text has to match the settings exactly: if it is not found, replace throws
        // std::out_of_range and the test fails instead of running with the old period.
        settings.replace(settings.find(from), from.size(),
                         "\"_upgradeScreenMoneyProgressionPeriod\": " + std::to_string(c.period));
        StartUpgrades(settings);
        SaveArea<PurchasesArea>(save)->SetUpgradeScreenMoneyRewardUseCount(c.uses);
        UpgradeScreen::Parameters parameters;
        parameters.UpgradeType = UpgradeType::TownHall;
        parameters.ScreenType = UpgradeScreenTriggerType::TownHall;
        auto screen = Show(parameters);
        EXPECT_EQ(screen->GetRewardButtonValue(), c.value);
        EXPECT_TRUE(views.timerRewardedButtonFrame->ActiveSelf());
    }
    // The same frame has to be hidden on a look other than the town hall's.
    UpgradeScreen::Parameters plain;
    plain.UpgradeType = UpgradeType::Axe;
    OpenScreen()->Close();
    StepFrames(3, 0.2f);
    Show(plain);
    EXPECT_FALSE(views.timerRewardedButtonFrame->ActiveSelf());
}

// The town hall's reward button pays the screen's reward for a ticket, stamps the save and
// waits out the settings' minute.
TEST_F(UpgradeScreenTest, TheTownHallsRewardButtonPaysItsValueForATicketAndThenCountsDown) {
    StartUpgrades();
    // One ticket is enough for the single click below.
    SaveArea<ResourceStorageArea>(save)->SetTickets(1, "test");
    UpgradeScreen::Parameters parameters;
    parameters.UpgradeType = UpgradeType::TownHall;
    parameters.ScreenType = UpgradeScreenTriggerType::TownHall;
    auto screen = Show(parameters);
    const auto reward = views.timerRewardedButtonFrame->GetComponent<TimerRewardedButton>();
    ASSERT_TRUE(reward);
    ASSERT_EQ(reward->State(), TimerRewardedButtonState::RewardButton);
    // Read before the click, because the payment raises the count of uses from which the value is
    // worked out.
    const int value = screen->GetRewardButtonValue();
    const int before =
        SaveArea<ResourceStorageArea>(save)->GetResourceForPlayer(ResourceType::Money);
    const auto pay =
        views.timerRewardedButtonFrame->GetComponentsInChildren<TicketRewardedVideoButtonModule>();
    // Exactly one ticket button is expected under the frame, so the click cannot go to another.
    ASSERT_EQ(pay.size(), 1U);
    EXPECT_EQ(pay.front()->TicketPlacement(), UpgradeScreen::RewardTicketPlacement);
    Testing::ClickTicket(*pay.front());
    EXPECT_EQ(SaveArea<ResourceStorageArea>(save)->GetResourceForPlayer(ResourceType::Money),
              before + value);
    EXPECT_EQ(SaveArea<PurchasesArea>(save)->UpgradeScreenMoneyRewardUseCount(), 1);
    // The stamp is taken from the device's clock, which the test services keep apart from `now`.
    EXPECT_EQ(SaveArea<PurchasesArea>(save)->LastUpgradeScreenMoneyTime(), services->deviceNow);
    EXPECT_EQ(reward->State(), TimerRewardedButtonState::Timer);
    EXPECT_FLOAT_EQ(reward->TimeLeft(), 60);
}

TEST_F(UpgradeScreenTest, AFlowThatLeadsAwayHidesTheContentAndTellsTheCaller) {
    std::vector<std::string> told;
    UpgradeScreen::Parameters parameters;
    parameters.UpgradeType = UpgradeType::Axe;
    parameters.NotEnoughShown = [&](bool shown) {
        told.push_back(shown ? "shown" : "not shown");
    };
    parameters.NotEnoughHid = [&](bool hid) {
        told.push_back(hid ? "hid" : "not hid");
    };
    auto screen = Show(parameters);
    // No Wood has been given, so the first row is unmet and its button leads to the not-enough
    // flow.
    const auto& rows = screen->Elements()[0]->RequirementInfo()->Elements();
    ASSERT_FALSE(rows.empty());
    rows[0]->Button()->OnClick.Raise();  // the not-enough flow for the missing Wood
    // Stands in for the flow reporting that it has opened; the call travels through the row and
    // its element to the screen.
    buildings->notEnoughShown(true);
    StepFrames(3, 0.2f);
    EXPECT_FLOAT_EQ(views.canvasGroup->Alpha(), 0);
    // The blocker is off while the content is hidden, so a tap on the invisible popup cannot close
    // it.
    EXPECT_FALSE(views.touchBlocker->Interactable());
    EXPECT_EQ(OpenScreen(), screen);  // hidden, not closed
    buildings->notEnoughHidden(true);
    StepFrames(3, 0.2f);
    EXPECT_FLOAT_EQ(views.canvasGroup->Alpha(), 1);
    // The blocker and the screen's own flag come back at the end of the opening animation, which
    // the steps above have passed.
    EXPECT_TRUE(views.touchBlocker->Interactable());
    EXPECT_TRUE(screen->Interactable());
    // The caller hears of each stage once, in order, after the screen has dealt with it.
    EXPECT_THAT(told, ElementsAre("shown", "hid"));
}

TEST_F(UpgradeScreenTest, WorkerNamesAreCleanedBeforeTheyAreStored) {
    struct Case {
        const char* name;
        std::string typed;
        std::optional<std::string> stored;
    };

    // An empty optional means the name is refused. The limit counts characters, not bytes: the
    // last case has 25 characters in 27 bytes and keeps 24 of them in 25 bytes, so the two-byte
    // letter at the edge stays whole. The byte 0xff cannot occur in UTF-8, which refuses that
    // whole name.
    const std::vector<Case> cases = {
        {"trimmed", "  Bob \t", "Bob"},
        {"only spaces", "   ", std::nullopt},
        {"empty", "", std::nullopt},
        {"not UTF-8", "Bo\xff", std::nullopt},
        {"cut after 24 characters", std::string(30, 'a'), std::string(24, 'a')},
        {"cut between characters", std::string(23, 'a') + "\xc3\xa9\xc3\xa9",
         std::string(23, 'a') + "\xc3\xa9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WorkerNames::Clean(c.typed), c.stored);
    }

    // Stored before the screen is shown, since the field takes its text from the save when it is
    // initialised.
    SaveArea<TradePortArea>(save)->SetWorkerName("house-1", "Ann");
    UpgradeScreen::Parameters parameters;
    parameters.UpgradeType = UpgradeType::WorkerPower;
    parameters.HouseId = "house-1";
    Show(parameters);
    const auto& field = views.workerName->InputField();
    EXPECT_EQ(field->Text(), "Ann");
    EXPECT_FALSE(views.secondaryCaption->ActiveSelf());

    views.workerName->StartEditing();
    EXPECT_TRUE(field->Interactable());
    field->EndEdit("   ");  // refused: the old name stays
    EXPECT_EQ(SaveArea<TradePortArea>(save)->GetWorkerName("house-1"), "Ann");
    EXPECT_EQ(field->Text(), "Ann");
    // The field is checked for being locked again after a frame has passed, not straight after the
    // edit.
    StepFrame(0.01f);
    EXPECT_FALSE(field->Interactable());

    // Editing has to be started again, as the refused edit ended it as well. This time the trimmed
    // name is stored.
    views.workerName->StartEditing();
    field->EndEdit(" Bob ");
    EXPECT_EQ(SaveArea<TradePortArea>(save)->GetWorkerName("house-1"), "Bob");
    field->EndEdit("Carl");  // editing has ended: not listened to
    EXPECT_EQ(SaveArea<TradePortArea>(save)->GetWorkerName("house-1"), "Bob");
}

}  // namespace
}  // namespace Game
