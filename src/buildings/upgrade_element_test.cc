/*
 * Checks one upgrade row against a live controller and save: what it shows in each state, what a
 * purchase takes and sets off, and when a mission highlights it. A test arranges levels, resources
 * or the mission through the fixture, binds a fresh row under a new view object, then reads its
 * child objects by name or looks for entries in the shared trace. The two table tests call
 * StartUpgrades again for every case, because a started upgrade or an old trace entry would carry
 * over into the next one.
 */
#include "buildings/upgrade_element.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/upgrade_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/ui_text.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/save_test_support.h"
#include "save/trade_port_area.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class UpgradeElementTest : public Testing::UpgradeScreensTest {
protected:
    UpgradeElementTest() { StartUpgrades(); }

    // Puts the row under an object named "View", which is why the pointer's trace entry reads "Buy
    // under View". The two empty arguments are the callbacks through which UpgradeListScreen
    // learns that the not-enough notice was shown or hid; no test here listens to them. Without
    // requirements, the row's Buy opens the full screen instead of paying.
    Engine::Ref<UpgradeElement> Bind(UpgradeType type, bool withRequirements = true) {
        auto view = Engine::SceneObject::Create("View");
        auto element = NewElement(view->Transform(), withRequirements);
        element->Initialize("", type, {}, {}, view);
        return element;
    }

    static bool Shown(const Engine::Ref<Engine::SceneObject>& object) {
        return object->ActiveSelf();
    }

    // Takes components only: for a Ref to a SceneObject both overloads match equally well, and C++
    // then prefers the non-template one above.
    template <class T>
    static bool Shown(const Engine::Ref<T>& component) {
        return component->SceneObject()->ActiveSelf();
    }

    // Joins the names of the active buttons with spaces, in the fixed order of the list. Comparing
    // the whole string therefore also catches a button too many: "Buy" and "Skip" together give
    // "Buy Skip", which no case expects. With none active the result is empty.
    static std::string Buttons(const UpgradeElement& element) {
        const Engine::Transform& root = *element.Transform().Find("Buttons");
        std::string shown;
        for (const char* name : {"Buy", "Disabled", "Skip", "Slot"}) {
            if (root.Find(name)->SceneObject()->ActiveSelf()) {
                shown += shown.empty() ? name : std::string(" ") + name;
            }
        }
        return shown;
    }

    // The child must exist and carry a UIText itself; neither step of the lookup is checked.
    static std::string TextOf(const UpgradeElement& element, const char* name) {
        return element.Transform()
            .Find(name)
            ->SceneObject()
            ->GetComponent<Engine::UI::UIText>()
            ->Text();
    }
};

TEST_F(UpgradeElementTest, TheButtonsFollowOneTableOfStates) {
    struct Case {
        const char* name;
        UpgradeType type;
        int levelIndex;
        // Starts the Shovel of "house-1", another owner, so that the only slot is taken while the
        // row's own upgrade stays idle.
        bool otherUpgradeRuns;
        // Starts the row's own upgrade before the row is bound.
        bool running;
        UpgradeElement::ButtonsState state;
        std::string buttons;
    };

    using State = UpgradeElement::ButtonsState;
    // Level indices count from 0 and Axe ends at index 2, hence its Finished case. The last two
    // cases differ only in the other owner's upgrade: the same Axe at index 0 is Ready with "Buy"
    // while the slot is free, and Waiting with "Slot" once house-1's Shovel holds it.
    const std::vector<Case> cases = {
        {"no descriptor", UpgradeType::Sickle, 0, false, false, State::NotInitialized, ""},
        {"maximum level", UpgradeType::Axe, 2, false, false, State::Finished, "Disabled"},
        {"running", UpgradeType::Shovel, 0, false, true, State::Upgrading, "Skip"},
        {"free slot", UpgradeType::Axe, 0, false, false, State::Ready, "Buy"},
        {"no free slot", UpgradeType::Axe, 0, true, false, State::Waiting, "Slot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Frees the slot that the case before may have filled; otherwise "free slot", which
        // follows "running", would find it taken.
        StartUpgrades();
        SetLevelIndex(c.type, c.levelIndex);
        if (c.otherUpgradeRuns) {
            // False does not mean refused here: the upgrade has started but its level is not
            // reached yet, as the Upgrading and Waiting states below confirm.
            EXPECT_FALSE(controller->AddLevel("house-1", UpgradeType::Shovel));
        }
        if (c.running) {
            EXPECT_FALSE(controller->AddLevel("", c.type));
        }
        auto element = Bind(c.type);
        EXPECT_EQ(element->State(), c.state);
        EXPECT_EQ(Buttons(*element), c.buttons);
        // The badge of a running upgrade and its bar; the requirements in every other state.
        EXPECT_EQ(Shown(element->Transform().Find("ExtendedBadge")->SceneObject()), c.running);
        EXPECT_EQ(Shown(element->Transform().Find("Progress")->SceneObject()), c.running);
        EXPECT_EQ(Shown(element->RequirementInfo()), !c.running);
    }
}

// A waiting row's slot button asks for the slot purchase screen only while a slot can still be
// added; once none can, its click opens nothing.
TEST_F(UpgradeElementTest, TheSlotButtonOpensThePurchaseOnlyWhileASlotCanBeAdded) {
    StartUpgrades();
    EXPECT_FALSE(controller->AddLevel("house-1", UpgradeType::Shovel));
    auto element = Bind(UpgradeType::Axe);
    ASSERT_EQ(element->State(), UpgradeElement::ButtonsState::Waiting);
    const auto slot = element->Transform()
                          .Find("Buttons/Slot")
                          ->SceneObject()
                          ->GetComponent<Engine::UI::Button>();
    // Raises the click event itself, so the handler runs whatever the button looks like at that
    // moment.
    slot->OnClick.Raise();
    EXPECT_EQ(std::count(trace->begin(), trace->end(), "slot screen"), 1);
    // With 5 additional slots none can be added any more. The row is not bound again, so the
    // handler has to ask at the time of the click; a second request would make the count 2.
    controller->SetAdditionalUpgradeSlotCount(5);
    slot->OnClick.Raise();
    EXPECT_EQ(std::count(trace->begin(), trace->end(), "slot screen"), 1);
}

// The texts show the level index plus one: index 0 reads "1" with "2" as the next level, and index
// 2 reads "3".
TEST_F(UpgradeElementTest, TheTextsShowTheLevelsAndTheValuesOrTheMaximum) {
    auto element = Bind(UpgradeType::Axe);
    EXPECT_EQ(TextOf(*element, "Level"), "1");
    EXPECT_EQ(TextOf(*element, "NextLevel"), "2");
    EXPECT_EQ(TextOf(*element, "Name"), "Axe");
    EXPECT_EQ(TextOf(*element, "Description"),
              "Power <color=#f84a58>1</color> to <color=#07ba25>1.5</color>");

    // The level changes after the binding, so the row must follow the change by itself. At the
    // maximum there is no next level to pay for, and the requirement list is empty.
    SetLevelIndex(UpgradeType::Axe, 2);
    EXPECT_EQ(TextOf(*element, "Level"), "3");
    EXPECT_EQ(TextOf(*element, "Description"), "<b><color=#F84F5C>MAX</color></b>");
    EXPECT_EQ(Buttons(*element), "Disabled");
    EXPECT_TRUE(element->RequirementInfo()->Elements().empty());
}

// Follows the resources through two purchases. Level 2 costs 10 Wood and 5 Stone, leaving 25 and 0
// of the 35 and 5 given; level 3 costs 20 Wood and leaves 5.
TEST_F(UpgradeElementTest, APurchasePaysAppliesTheLevelAndTakesNoSecondClickDuringTheAdvert) {
    Give(ResourceType::Wood, 35);
    Give(ResourceType::Stone, 5);
    auto element = Bind(UpgradeType::Axe);
    EXPECT_THAT(*trace, Not(Contains("upgrade completed feedback")));  // nothing on binding
    // Keeps each advert's completion callback in pendingInterstitials instead of running it, which
    // leaves the purchase half finished for the checks below.
    buildings->holdInterstitials = true;

    element->Buy();
    EXPECT_EQ(Held(ResourceType::Wood), 25);
    EXPECT_EQ(Held(ResourceType::Stone), 0);
    EXPECT_EQ(LevelIndex(UpgradeType::Axe), 1);  // applied before the advert
    // ElementsAre compares the whole trace in order, so an extra, missing or swapped entry fails
    // as well.
    EXPECT_THAT(*trace, ElementsAre("money spend feedback", "flying counter +2 lv",
                                    "upgrade completed feedback", "skill_upgrade Axe 2",
                                    "interstitial ad_interstitial_upgrade_item"));
    // Level 3's 20 Wood are there; still, no second purchase while the advert runs.
    EXPECT_FALSE(element->Transform()
                     .Find("Buttons")
                     ->Find("Buy")
                     ->SceneObject()
                     ->GetComponent<Engine::UI::Button>()
                     ->Interactable());
    // Calling Buy directly bypasses the disabled button, so the row itself must refuse while the
    // advert is pending.
    element->Buy();
    EXPECT_EQ(LevelIndex(UpgradeType::Axe), 1);
    EXPECT_EQ(Held(ResourceType::Wood), 25);

    // Runs the held callback, which ends the advert; only then does the next Buy go through.
    buildings->pendingInterstitials.front()();
    element->Buy();
    EXPECT_EQ(LevelIndex(UpgradeType::Axe), 2);
    EXPECT_EQ(Held(ResourceType::Wood), 5);
}

// 20 Wood would cover the 10 that level 2 needs. The Wood must still stay untouched, as a purchase
// takes either the full price or nothing.
TEST_F(UpgradeElementTest, UnmetRequirementsPayNothingAndShowTheAlert) {
    Give(ResourceType::Wood, 20);  // the Stone is missing
    auto element = Bind(UpgradeType::Axe);
    element->Buy();
    EXPECT_EQ(Held(ResourceType::Wood), 20);
    EXPECT_EQ(LevelIndex(UpgradeType::Axe), 0);
    EXPECT_THAT(services->calls,
                Contains("ShowAlert upgrade_conditions_are_not_valid_key 0.800000"));
    EXPECT_THAT(*trace, Not(Contains("interstitial ad_interstitial_upgrade_item")));
}

TEST_F(UpgradeElementTest, AnElementWithoutRequirementsOpensTheFullScreenInsteadOfBuying) {
    Give(ResourceType::Wood, 25);
    auto element = Bind(UpgradeType::Axe, false);
    element->Buy();
    // The screen needs a few frames to load and open after Buy has asked for it.
    StepFrames(3, 0.2f);
    ASSERT_TRUE(OpenScreen());
    EXPECT_EQ(OpenScreen()->UpgradeType(), UpgradeType::Axe);
    EXPECT_EQ(Held(ResourceType::Wood), 25);
}

// A row is highlighted for an unperformed upgrade condition that matches its type and owner, or
// for the saved tutorial type while a mission with another condition is current. Only the first
// kind also brings the pointer.
TEST_F(UpgradeElementTest, TheCurrentMissionsUpgradeIsHighlightedWithThePointerTheFirstTime) {
    struct Case {
        const char* name;
        MissionUpgradeCondition mission;
        UpgradeType tutorialType;
        bool active;
        bool pointer;
    };

    using Kind = MissionUpgradeCondition::Kind;
    // The conditions list their kind, whether they are performed, the upgrade type and the owner's
    // id. "no mission" shows that the saved tutorial type alone does not highlight the row.
    const std::vector<Case> cases = {
        {"no mission", {}, UpgradeType::Axe, false, false},
        {"another condition, the tutorial type",
         {Kind::Other, false, UpgradeType::None, ""},
         UpgradeType::Axe,
         true,
         false},
        {"another condition, another type",
         {Kind::Other, false, UpgradeType::None, ""},
         UpgradeType::Shovel,
         false,
         false},
        {"the upgrade's condition",
         {Kind::DedicatedUpgrade, false, UpgradeType::Axe, ""},
         UpgradeType::None,
         true,
         true},
        {"performed",
         {Kind::DedicatedUpgrade, true, UpgradeType::Axe, ""},
         UpgradeType::None,
         false,
         false},
        {"another owner",
         {Kind::DedicatedUpgrade, false, UpgradeType::Axe, "house-1"},
         UpgradeType::None,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartUpgrades();
        buildings->mission = c.mission;
        // Written before Bind, so that the row finds the mission and the tutorial type when it is
        // bound.
        SaveArea<ExperienceArea>(save)->SetTutorialUpgradeType(c.tutorialType);
        auto element = Bind(UpgradeType::Axe);
        EXPECT_EQ(element->IsTutorialActive(), c.active);
        // The "performed" case follows one that expects a pointer and must count 0, so each case
        // needs the fresh trace of its StartUpgrades.
        EXPECT_EQ(
            std::count(trace->begin(), trace->end(), "click pointer Buy under View -40 0.100000"),
            c.pointer ? 1 : 0);
    }

    // Buying the highlighted upgrade completes the pointer tutorial for good.
    StartUpgrades();
    // Exactly the price of level 2, so that the purchase goes through.
    Give(ResourceType::Wood, 10);
    Give(ResourceType::Stone, 5);
    buildings->mission = {Kind::DedicatedUpgrade, false, UpgradeType::Axe, ""};
    auto element = Bind(UpgradeType::Axe);
    element->Buy();
    EXPECT_TRUE(SaveArea<TradePortArea>(save)->IsUpgradeTutorialShowed());
}

}  // namespace
}  // namespace Game
