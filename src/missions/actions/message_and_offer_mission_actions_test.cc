/*
 * Checks the bubble and forced offer steps through recorders that log service calls as text, so
 * the tests compare the order and number of calls. The bubble fixture installs its recorder as the
 * current buildings services before a test and removes it afterwards. The offer test touches no
 * bubbles and runs on the plain missions fixture.
 */
#include "missions/actions/message_and_offer_mission_actions.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/message_bubble_test_support.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"

namespace Game::Testing {
namespace {

using ::testing::ElementsAre;

class MessageMissionActionsTest : public MissionsTest {
protected:
    // The recorder member is initialised before this body runs, so a live object is installed.
    MessageMissionActionsTest() { BuildingsServices::SetCurrent(bubbles); }

    // The current services outlive the fixture, so the recorder is taken out for the next test.
    ~MessageMissionActionsTest() override { BuildingsServices::SetCurrent(nullptr); }

    std::shared_ptr<BubbleRecorder> bubbles = std::make_shared<BubbleRecorder>();
};

// Five steps leave four entries: the first and last hide find no bubble, while the second show
// sends a hide and then a show.
TEST_F(MessageMissionActionsTest, TheHideStepTakesDownTheBubbleItsShowStepPutUpOnce) {
    auto object = Engine::SceneObject::Create("MissionObject");
    auto show = object->AddComponent<ShowMessageMissionAction>();
    show->Set("bridge_message_key", Engine::SceneObject::Create("Bridge"));
    auto hide = object->AddComponent<HideMessageMissionAction>();
    hide->SetShowAction(show);

    hide->Execute();  // nothing shown yet
    show->Execute();
    EXPECT_TRUE(show->HasMessage());
    show->Execute();  // shown again: the earlier bubble goes first
    hide->Execute();
    hide->Execute();
    EXPECT_FALSE(show->HasMessage());
    EXPECT_THAT(bubbles->trace, ElementsAre("show Bridge bridge_message_key", "hide Bridge",
                                            "show Bridge bridge_message_key", "hide Bridge"));
}

TEST_F(MessageMissionActionsTest, WithoutAnAnchorTheBubbleStandsOnTheActionsObject) {
    auto show = Engine::SceneObject::Create("Well")->AddComponent<ShowMessageMissionAction>();
    show->Set("well_key", {});
    show->Execute();
    EXPECT_THAT(bubbles->trace, ElementsAre("show Well well_key"));
}

// Covers a show action never set and one already destroyed.
TEST_F(MessageMissionActionsTest, AHideStepWithoutItsShowStepDoesNothing) {
    auto hide = Engine::SceneObject::Create("M")->AddComponent<HideMessageMissionAction>();
    hide->Execute();
    auto show = Engine::SceneObject::Create("Gone")->AddComponent<ShowMessageMissionAction>();
    // With no anchor the bubble stands on the action's own object, so destroying that object takes
    // action and anchor together.
    show->Set("k", {});
    show->Execute();
    hide->SetShowAction(show);
    Engine::Object::Destroy(show->SceneObject().Get());
    StepFrame(0.1f);
    hide->Execute();
    EXPECT_THAT(bubbles->trace, ElementsAre("show Gone k"));
}

TEST_F(MissionsTest, TheForcedOfferTypeGoesToTheWorldOffers) {
    auto action = Engine::SceneObject::Create("M")->AddComponent<ForceCreateOfferMissionAction>();
    action->SetType(OfferResourceType::Chest);
    action->Execute();
    EXPECT_THAT(services->CallsStartingWith("SetForceCreateOffer"),
                ElementsAre("SetForceCreateOffer Chest"));
}

}  // namespace
}  // namespace Game::Testing
