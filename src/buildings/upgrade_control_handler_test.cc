/*
 * Drives a sawmill zone through player movement, button presses and screen openings, and checks
 * what the upgrade handler shows at each step. StartHandler builds the settings, the zones and the
 * handler; a test then moves the player with Walk, changes levels in the save or starts upgrades
 * on the controller, steps frames, and reads the handler's button, construction view or bar, or
 * the open screen. Frames matter here: screens open and close over several of them, and a timed
 * upgrade ends only in a frame that follows the clock change.
 */
#include "buildings/upgrade_control_handler.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/upgrade_control_button.h"
#include "buildings/upgrade_element.h"
#include "buildings/upgrade_zone_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/purchases_area.h"
#include "save/save_test_support.h"
#include "world/entity_id.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The sawmill and the shovel are factory upgrades; `extra` goes into the upgrade settings.
std::string FactorySettings(bool newMode, const std::string& extra = {}) {
    // The new members go in right behind the section's opening brace, so the text searched for
    // must match the shared settings exactly, spacing included. The section's former first member
    // follows directly, so a non-empty `extra` must bring its own trailing comma, as
    // `"_disableUpgradeConstructions": true,` does.
    std::string settings = Testing::kUpgradeSettings;
    const std::string section = "\"_upgradeSettings\": {";
    settings.insert(settings.find(section) + section.size(),
                    std::string("\"_newFactoryUpgradeMode\": ") + (newMode ? "true" : "false")
                        + ", \"_upgradeFactoryTypes\": [\"SawmillCapacity\", \"Shovel\"], "
                        + extra);
    return settings;
}

// Refers to one handler at a time: a test that loops over cases calls StartHandler again, and the
// new handler takes the old one's place in `handler`.
class UpgradeControlHandlerTest : public Testing::UpgradeZonesTest {
protected:
    // With `withBar`, the handler gets `bar` as its time bar.
    void StartHandler(const std::string& settings, UpgradeControlHandler::Setup setup,
                      bool withBar = false) {
        StartZones(settings);
        if (withBar) {
            bar = Engine::SceneObject::Create("Bar")->AddComponent<UpgradeTimeProgressBar>();
            setup.upgradeTimeProgressBar = bar;
        }
        // The setup is handed over before the object is activated, so the handler already has its
        // type, owner and bar by then; one frame runs before the test goes on.
        handler = NewZone<UpgradeControlHandler>("Sawmill");
        // An empty owner id adds no EntityId, and the setup keeps whatever dedicatedId the test
        // gave it.
        if (!ownerId.empty()) {
            setup.dedicatedId = handler->SceneObject()->AddComponent<EntityId>();
            setup.dedicatedId->SetId(ownerId);
        }
        handler->SetUp(std::move(setup));
        handler->SceneObject()->SetActive(true);
        StepFrame();
    }

    static UpgradeControlHandler::Setup Sawmill() {
        UpgradeControlHandler::Setup setup;
        setup.upgradeType = UpgradeType::SawmillCapacity;
        return setup;
    }

    // Tests pass this same id to AddLevel to make an upgrade the handler's own. A change has an
    // effect only before StartHandler.
    std::string ownerId = "mill";
    Engine::Ref<UpgradeControlHandler> handler;
    Engine::Ref<UpgradeTimeProgressBar> bar;
};

TEST_F(UpgradeControlHandlerTest, TheButtonIsOfferedForUnlockedFactoryTypesOrWhenForced) {
    struct Case {
        const char* name;
        bool newMode;
        UpgradeType type;
        bool forceUse;
        bool locked;
        bool available;
    };

    // A type and an unlocked level are needed in any case. Beyond that, either route is enough:
    // being listed while the new mode is on, or forceUse, which works with the mode off too. So
    // Axe, which is not listed, passes with forceUse in both modes, yet fails at level index -1.
    const std::vector<Case> cases = {
        {"no type", true, UpgradeType::None, true, false, false},
        {"a listed factory type", true, UpgradeType::SawmillCapacity, false, false, true},
        {"a listed type still locked", true, UpgradeType::SawmillCapacity, false, true, false},
        {"a listed type outside the new mode", false, UpgradeType::SawmillCapacity, false, false,
         false},
        {"a type not listed", true, UpgradeType::Axe, false, false, false},
        {"a type not listed but forced", true, UpgradeType::Axe, true, false, true},
        {"forced outside the new mode", false, UpgradeType::Axe, true, false, true},
        {"forced but locked", true, UpgradeType::Axe, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradeControlHandler::Setup setup;
        setup.upgradeType = c.type;
        setup.forceUse = c.forceUse;
        StartHandler(FactorySettings(c.newMode), std::move(setup));
        if (c.locked) {
            SetLevelIndex(c.type, -1);  // the global upgrade decides, whatever the owner
        }
        // Availability is asked before the walk and the button after it, which ties the two
        // together: entering the zone gives a button exactly when IsAvailable said so.
        EXPECT_EQ(handler->IsAvailable(), c.available);
        Walk(10);
        EXPECT_EQ(static_cast<bool>(handler->Button()), c.available);
    }
}

TEST_F(UpgradeControlHandlerTest, AnUpgradeUnlockedWhileInsideShowsOnTheNextEntry) {
    StartHandler(FactorySettings(true), Sawmill());
    SetLevelIndex(UpgradeType::SawmillCapacity, -1);
    Walk(10);
    EXPECT_FALSE(handler->Button());
    // Availability is judged on entry, not watched: going from index -1 to 0 brings no button
    // while the player stays inside, only after walking out and in again.
    SetLevelIndex(UpgradeType::SawmillCapacity, 0);
    StepFrames(3);
    EXPECT_FALSE(handler->Button());
    Walk(-10);
    Walk(10);
    EXPECT_TRUE(handler->Button());
}

TEST_F(UpgradeControlHandlerTest, ThePressOpensTheOwnersScreenAndTheButtonComesBackAfterIt) {
    UpgradeControlHandler::Setup setup = Sawmill();
    setup.houseId = "house";
    StartHandler(FactorySettings(true), std::move(setup));
    Walk(10);
    ASSERT_TRUE(handler->Button());
    // The button is gone as soon as the press is processed, before a frame runs. The screen needs
    // time to open: three frames of 0.2 seconds give it 0.6.
    handler->Button()->Processed.Raise();
    EXPECT_FALSE(handler->Button());
    StepFrames(3, 0.2f);
    Engine::Ref<UpgradeScreen> screen = OpenScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->UpgradeType(), UpgradeType::SawmillCapacity);
    ASSERT_FALSE(screen->Elements().empty());
    // The owner of the level is the EntityId's "mill"; setting houseId to "house" does not replace
    // it.
    EXPECT_EQ(screen->Elements().front()->Id(), "mill");
    EXPECT_TRUE(views.workerName->SceneObject()->ActiveSelf());  // the house's name is shown
    EXPECT_THAT(screen->AdditionalUpgradeTypes(), IsEmpty());

    views.closeButton->OnClick.Raise();
    StepFrames(3, 0.2f);
    EXPECT_FALSE(OpenScreen());
    EXPECT_TRUE(handler->Button());  // still inside

    handler->Button()->Processed.Raise();
    StepFrames(3, 0.2f);
    ASSERT_TRUE(OpenScreen());
    Walk(-10);  // leaving closes the screen it opened, and no button comes back
    StepFrames(3, 0.2f);
    EXPECT_FALSE(OpenScreen());
    EXPECT_FALSE(handler->Button());
}

TEST_F(UpgradeControlHandlerTest, LeavingLeavesAScreenThatAnotherOpenerShowed) {
    StartHandler(FactorySettings(true), Sawmill());
    Walk(10);
    UpgradeScreen::Parameters parameters;
    parameters.UpgradeType = UpgradeType::Axe;
    ASSERT_TRUE(Show(parameters));
    // The handler's button was never pressed, so the Axe screen is not its own. A handler that
    // closed whatever screen is open would pass the test above and fail here.
    Walk(-10);
    StepFrames(3, 0.2f);
    EXPECT_TRUE(OpenScreen());
}

TEST_F(UpgradeControlHandlerTest, WorkerUpgradesJoinOnTheirTabOnceTheFirstIsUnlocked) {
    struct Case {
        const char* name;
        bool firstLocked;
        UpgradeType tutorial;
        std::vector<UpgradeType> listed;
        int tab;
    };

    // The tab is an index into the worker types: the tutorial's Axe is second in {Shovel, Axe},
    // hence 1. With Shovel locked the whole list is left out, even the Axe that the tutorial asks
    // for.
    const std::vector<Case> cases = {
        {"first unlocked", false, UpgradeType::None, {UpgradeType::Shovel, UpgradeType::Axe}, 0},
        {"first locked", true, UpgradeType::Axe, {}, 0},
        {"the tutorial asks for a worker upgrade",
         false,
         UpgradeType::Axe,
         {UpgradeType::Shovel, UpgradeType::Axe},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradeControlHandler::Setup setup = Sawmill();
        setup.workerUpgradeTypes = {UpgradeType::Shovel, UpgradeType::Axe};
        StartHandler(FactorySettings(true), std::move(setup));
        if (c.firstLocked) {
            SetLevelIndex(UpgradeType::Shovel, -1);
        }
        SaveArea<ExperienceArea>(save)->SetTutorialUpgradeType(c.tutorial);
        Walk(10);
        ASSERT_TRUE(handler->Button());
        handler->Button()->Processed.Raise();
        StepFrames(3, 0.2f);
        Engine::Ref<UpgradeScreen> screen = OpenScreen();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->AdditionalUpgradeTypes(), c.listed);
        if (!c.listed.empty()) {
            EXPECT_EQ(views.tabController->SelectedTabIndex(), c.tab);
        }
        // Closed and given its 0.6 seconds, so that the next case does not begin with this screen
        // open.
        views.closeButton->OnClick.Raise();
        StepFrames(3, 0.2f);
    }
}

TEST_F(UpgradeControlHandlerTest, ARunningUpgradeShowsItsBarAndOneConstructionView) {
    UpgradeControlHandler::Setup setup;
    setup.upgradeType = UpgradeType::Shovel;
    setup.upgradeViewType = BuildingUpgradeViewType::Factory1;
    setup.upgradeViewLocalPosition = {1, 2, 3};
    setup.upgradeViewForwardOffset = {0, 0, 4};
    StartHandler(FactorySettings(true), setup, true);
    EXPECT_FALSE(handler->View());

    EXPECT_FALSE(controller->AddLevel("other", UpgradeType::Shovel));  // another owner
    EXPECT_FALSE(handler->View());
    EXPECT_FALSE(bar->IsActive());

    // False means that a timer was started, not that the purchase failed. The started event
    // carries the owner id, and this time it matches the handler's.
    EXPECT_FALSE(controller->AddLevel("mill", UpgradeType::Shovel));
    ASSERT_TRUE(handler->View());
    EXPECT_TRUE(bar->IsActive());
    // The view comes from a pool and could carry the placement of an earlier use, so scale and
    // rotation are checked along with the position. The forward offset goes to the view's Forward
    // part, not to the view itself.
    const Engine::Transform& placed = handler->View()->Transform();
    EXPECT_EQ(placed.Parent(), &handler->Transform());
    EXPECT_EQ(placed.LocalPosition(), (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(placed.LocalScale(), Engine::Vector3::One());
    EXPECT_EQ(placed.LocalRotation(), Engine::Quaternion::Identity());
    EXPECT_EQ(handler->View()->Forward()->Transform().LocalPosition(), (Engine::Vector3{0, 0, 4}));

    // Enabled again while the upgrade runs: the same view, not a second one.
    Engine::Ref<BuildingUpgradeView> view = handler->View();
    handler->SceneObject()->SetActive(false);
    handler->SceneObject()->SetActive(true);
    EXPECT_EQ(handler->View(), view);

    // Moving the clock completes nothing by itself: the controller compares timers in its Update,
    // so frames must follow. `view` was kept from before, since the handler has let go of its own
    // reference by then.
    services->now = services->now.AddSeconds(601);
    StepFrames(2);
    EXPECT_FALSE(handler->View());
    EXPECT_FALSE(view->SceneObject()->ActiveSelf());  // back in its pool
}

// The handler's hold on the save's started event does not go through the controller: with the
// controller gone first, disabling the handler still takes its handler out.
TEST_F(UpgradeControlHandlerTest, DisabledAfterTheControllerWentItLeavesTheSavesEvent) {
    StartHandler(FactorySettings(true), Sawmill());
    // Counted while the handler is enabled, so its own subscription is included and must be the
    // one missing at the end.
    const std::size_t held = SaveArea<PurchasesArea>(save)->UpgradeStarted.Count();
    Engine::Object::Destroy(controller->SceneObject().Get());
    StepFrame();
    ASSERT_FALSE(UpgradeController::Instance());

    handler->SceneObject()->SetActive(false);
    EXPECT_EQ(SaveArea<PurchasesArea>(save)->UpgradeStarted.Count(), held - 1);
}

TEST_F(UpgradeControlHandlerTest, NoViewWhenConstructionsAreOffAndAnErrorWithoutABar) {
    UpgradeControlHandler::Setup setup;
    setup.upgradeType = UpgradeType::Shovel;
    setup.upgradeViewType = BuildingUpgradeViewType::Factory1;
    setup.hasButton = false;
    StartHandler(FactorySettings(true, "\"_disableUpgradeConstructions\": true,"), setup);
    // Capturing starts after the handler is set up, so the message has to come from the start of
    // the upgrade.
    Runtime::ConsoleCapture console;
    EXPECT_FALSE(controller->AddLevel("mill", UpgradeType::Shovel));
    EXPECT_FALSE(handler->View());
    EXPECT_THAT(console.Messages(),
                Contains("UpgradeControlHandler for Shovel mill has no time progress bar."));
    Walk(10);
    EXPECT_FALSE(handler->Button());  // no button at all
}

}  // namespace
}  // namespace Game
