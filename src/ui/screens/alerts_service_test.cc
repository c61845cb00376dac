/*
 * Checks the alerts service against a controller and an alert template that the fixture builds by
 * hand, with time moved on by explicit frame steps. A test shows alerts through the extension
 * calls and then compares the service's list of active alerts, the back-button chain inherited
 * from the screens fixture, and the scene objects under the alert. Closing takes an alert off the
 * list and the chain at once, but its object is destroyed only some frames later, so the two are
 * checked separately.
 */
#include "ui/screens/alerts_service.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/missing_exceptions.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/ui_text.h"
#include "ui/screens/alert.h"
#include "ui/screens/alerts_controller.h"
#include "ui/screens/back_button_controller.h"
#include "ui/screens/back_button_test_support.h"
#include "ui/screens/screens_test_support.h"
#include "ui/screens/user_input_service.h"

namespace Loomwork {
namespace {

using Extensions = AlertsServiceExtensions;

// gtest builds a new fixture for each test, so no alert or chain entry is shared between tests
// through these members. The controller is never handed to the service here; the service has to
// find it by itself.
class AlertsServiceTest : public UI::Testing::ScreensTest {
protected:
    // The controller with its template, as the built-in prefab holds them.
    void SetUp() override {
        auto controllerObject = Element("Alerts");
        // The object is inactive before any component is added, so the controller receives its
        // canvas and template while still inactive.
        controllerObject->SetActive(false);
        auto controller = controllerObject->AddComponent<AlertsController>();
        auto canvas = controllerObject->AddComponent<Engine::UI::Canvas>();
        // Starts disabled, so that a test which finds the canvas enabled knows that showing an
        // alert did it.
        canvas->SetEnabled(false);
        controller->SetCanvas(canvas);

        // The template sits under the controller and is inactive itself. The child names matter:
        // the tests look parts up by paths such as "Content/Indicator".
        auto alertObject = Element("Alert", controllerObject.Get());
        alertObject->SetActive(false);
        auto alert = alertObject->AddComponent<CommonAlert>();
        auto shade = Add<Engine::UI::Image>("Shade", alertObject.Get());
        // The alpha of 0.6 is read back by the loading indicator test, and a hint has to bring it
        // down to 0.
        shade->SetColor({0, 0, 0, 0.6f});
        auto content = Element("Content", alertObject.Get());
        // The resting height of 50 is where the fade-in has to end.
        content->Transform().SetLocalPosition({0, 50, 0});
        auto text = Add<Engine::UI::UIText>("Text", content.Get());
        auto localized = text->SceneObject()->AddComponent<Localization::LocalizedTextModule>();
        auto indicator = Element("Indicator", content.Get());
        alert->SetParts({
            .content = content->GetComponent<Engine::UI::RectTransform>(),
            .contentCanvasGroup = content->AddComponent<Engine::UI::CanvasGroup>(),
            .shade = shade,
            .textView = text,
            .localizedText = localized,
            .loadingIndicator = indicator,
        });
        controller->SetAlertTemplate(alert);
        _canvas = canvas;
    }

    // The alert's object and parts, found by name under the controller.
    static Engine::Ref<Engine::SceneObject> Part(const std::shared_ptr<IAlert>& alert,
                                                 const std::string& path) {
        // The cast from the interface must succeed, since its result is used without a check; it
        // holds for alerts made from the template above.
        auto object = std::dynamic_pointer_cast<Alert>(alert)->SceneObject();
        Engine::Transform* found = object->Transform().Find(path);
        // A path that leads nowhere gives an empty reference instead of failing here.
        return found ? found->SceneObject() : Engine::Ref<Engine::SceneObject>();
    }

    // The test's shared pointer keeps the alert readable after the engine has destroyed it, which
    // is what makes this question possible.
    static bool Gone(const std::shared_ptr<IAlert>& alert) {
        return std::dynamic_pointer_cast<Alert>(alert)->IsDestroyed();
    }

    std::shared_ptr<CommonAlertsService> _service = std::make_shared<CommonAlertsService>();
    Engine::Ref<Engine::UI::Canvas> _canvas;
};

// Two alerts share a tag and one has none. The first close by tag takes "One", which leaves "Two"
// at the front of the list, and the second takes "Two".
TEST_F(AlertsServiceTest, TagsCloseTheOldestMatchAndNoTagMatchesAnUntaggedAlert) {
    auto first = Extensions::ShowMessageWithTag(*_service, "One", "saving", 0);
    auto second = Extensions::ShowMessageWithTag(*_service, "Two", "saving", 0);
    auto untagged = Extensions::ShowMessage(*_service, "Three", 0);
    EXPECT_TRUE(_canvas->Enabled());
    EXPECT_EQ(_service->ActiveAlerts().size(), 3u);
    EXPECT_EQ(_chain->Count(), 3);

    _service->CloseAlert(std::optional<std::string>("saving"));
    EXPECT_EQ(_service->ActiveAlerts().size(), 2u);
    EXPECT_EQ(_service->ActiveAlerts()[0], second);
    _service->CloseAlert(std::optional<std::string>("saving"));
    // No alert carries the tag any more, so this third call must leave the untagged one alone; the
    // empty optional on the next line is what closes that one.
    _service->CloseAlert(std::optional<std::string>("saving"));
    _service->CloseAlert(std::optional<std::string>());
    // A null alert is accepted and changes nothing.
    _service->CloseAlert(std::shared_ptr<IAlert>());
    EXPECT_TRUE(_service->ActiveAlerts().empty());
    EXPECT_EQ(_chain->Count(), 0);

    // The objects outlive the close by a fade-out: still there after 0.3 s, gone after 0.4 s and
    // one more frame.
    StepFrame(0.3f);
    EXPECT_FALSE(Gone(first));
    StepFrame(0.1f);
    StepFrame();
    EXPECT_TRUE(Gone(first));
    EXPECT_TRUE(Gone(second));
    EXPECT_TRUE(Gone(untagged));
}

TEST_F(AlertsServiceTest, AMessageClosesItselfAfterItsFadeInAndDurationAndATapThenDoesNothing) {
    auto alert = Extensions::ShowMessage(*_service, "Saved", "", 0.8f);
    auto content = Part(alert, "Content");
    // The content starts 200 below its resting place, 50 - 200 = -150, and fully transparent; one
    // step of 0.5 s is enough to complete both movements.
    EXPECT_FLOAT_EQ(content->Transform().LocalPosition().y, -150);
    EXPECT_FLOAT_EQ(content->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 0);
    StepFrame(0.5f);
    EXPECT_FLOAT_EQ(content->Transform().LocalPosition().y, 50);
    EXPECT_FLOAT_EQ(content->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 1);
    // That makes 1.0 s since the alert was shown. A duration of 0.8 s counted from the start would
    // have run out by now, so the alert still being active shows that the fade-in comes on top. At
    // 1.2 s it has closed.
    StepFrame(0.5f);
    EXPECT_EQ(_service->ActiveAlerts().size(), 1u);
    StepFrame(0.2f);
    EXPECT_TRUE(_service->ActiveAlerts().empty());
    // The object still exists while it fades out, so a tap can reach it; it must not disturb the
    // close that is already running.
    std::dynamic_pointer_cast<Alert>(alert)->OnPointerClick({});
    StepFrame(0.4f);
    StepFrame();
    EXPECT_TRUE(Gone(alert));
}

TEST_F(AlertsServiceTest, ALoadingIndicatorIgnoresTapsSwallowsTheBackButtonAndStaysUntilClosed) {
    std::vector<std::string> log;
    // An older handler stands behind the alert, so a press that slips past the alert would show up
    // in the log.
    auto older = std::make_shared<Testing::RecordingHandler>("older", log);
    _chain->Add(older);
    auto alert = Extensions::ShowLoadingIndicatorWithTag(*_service, "Loading", "loading");
    EXPECT_TRUE(Part(alert, "Content/Indicator")->ActiveSelf());
    std::dynamic_pointer_cast<Alert>(alert)->OnPointerClick({});
    // Two presses, because the second one has to be stopped as well, not just the first.
    _chain->PropagateBackButtonPressed();
    _chain->PropagateBackButtonPressed();
    StepFrames(20);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(_service->ActiveAlerts().size(), 1u);
    EXPECT_FLOAT_EQ(Part(alert, "Shade")->GetComponent<Engine::UI::Image>()->Color().a, 0.6f);

    // Once the alert is closed it no longer stands in the chain, and the very next press gets to
    // the older handler without a frame step in between.
    alert->Close();
    _chain->PropagateBackButtonPressed();
    EXPECT_EQ(log, std::vector<std::string>{"older"});
}

TEST_F(AlertsServiceTest, AMessageTakesTheBackPressThatClosesIt) {
    std::vector<std::string> log;
    auto older = std::make_shared<Testing::RecordingHandler>("older", log);
    _chain->Add(older);
    // Unlike the loading indicator, a message answers the press by closing. That press ends there,
    // so one press never both closes the message and acts on the screen behind it; the next one
    // reaches the older handler.
    auto alert = Extensions::ShowMessage(*_service, "Saved", 0);
    _chain->PropagateBackButtonPressed();
    EXPECT_TRUE(_service->ActiveAlerts().empty());
    EXPECT_TRUE(log.empty());
    _chain->PropagateBackButtonPressed();
    EXPECT_EQ(log, std::vector<std::string>{"older"});
}

TEST_F(AlertsServiceTest, AHintHasNoShadeAndAnAlertWithoutTextShowsOnlyItsPanel) {
    auto hint = Extensions::ShowHint(*_service, "Tap the gate", 0);
    auto shade = Part(hint, "Shade")->GetComponent<Engine::UI::Image>();
    StepFrames(4);
    // The template's shade has alpha 0.6, so 0 here means that the hint overrides it. It is
    // checked again after the close, as the fade-out must not bring the shade up either.
    EXPECT_FLOAT_EQ(shade->Color().a, 0);
    EXPECT_TRUE(Part(hint, "Content/Text")->ActiveSelf());
    EXPECT_FALSE(Part(hint, "Content/Indicator")->ActiveSelf());
    hint->Close();
    StepFrames(4);
    EXPECT_FLOAT_EQ(shade->Color().a, 0);

    // Without a text the text object is switched off rather than left showing the template's
    // content.
    auto empty = Extensions::ShowLoadingIndicator(*_service);
    EXPECT_FALSE(Part(empty, "Content/Text")->ActiveSelf());
    StepFrames(4);
    EXPECT_FALSE(Gone(empty));
}

TEST_F(AlertsServiceTest, EachAlertIsAnnouncedOnceAsItShowsWithItsText) {
    std::vector<std::string> shown;
    // The event is shared by all alerts, so the subscription is scoped: it ends with the test,
    // before the captured list goes away. Reading the text inside the callback proves that it is
    // set before the event is raised.
    const Runtime::ScopedSubscription subscription = Alert::Shown().Subscribe([&](Alert& alert) {
        shown.push_back(alert.SceneObject()
                            ->Transform()
                            .Find("Content/Text")
                            ->SceneObject()
                            ->GetComponent<Engine::UI::UIText>()
                            ->Text());
    });
    auto saved = Extensions::ShowMessage(*_service, "Saved", 0);
    auto hint = Extensions::ShowHint(*_service, "Tap the gate", 0);
    saved->Close();
    StepFrames(4);
    // Exactly two entries: neither closing an alert nor the frames that follow announce anything
    // again.
    EXPECT_EQ(shown, (std::vector<std::string>{"Saved", "Tap the gate"}));
}

TEST_F(AlertsServiceTest, ClosingDuringTheFadeInStopsItAndTheTimedClose) {
    auto alert = Extensions::ShowMessage(*_service, "Saved", 0.5f);
    StepFrame(0.1f);
    // Closed 0.1 s in, with the fade-in still running. If that went on beside the fade-out, the
    // two would both drive the alpha; 0.1 s later it must still be below 1.
    alert->Close();
    StepFrame(0.1f);
    auto content = Part(alert, "Content");
    EXPECT_LT(content->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 1);
    // 0.4 s after the close and one more frame the object is gone, the same time as for an alert
    // closed at rest.
    StepFrame(0.3f);
    StepFrame();
    EXPECT_TRUE(Gone(alert));
}

TEST_F(AlertsServiceTest, WithoutAControllerOrItsPrefabNothingIsShown) {
    // A data folder of its own, so that the shipped assets' prefab is not found.
    const Engine::ScopedTestFolders folders;
    // Removes the controller that SetUp built, and the frame step after it lets the destruction
    // take effect before the service starts to look.
    for (const auto& root : Engine::SceneManager::GetActiveScene().GetRootSceneObjects()) {
        Engine::Object::Destroy(root.Get());
    }
    StepFrame();
    // A new service, so that no controller found earlier can be in use.
    auto service = std::make_shared<CommonAlertsService>();
    try {
        (void)Extensions::ShowMessage(*service, "Saved", 1);
        // Reached only when the call above returns without throwing.
        ADD_FAILURE() << "no controller";
    } catch (const Engine::MissingReferenceException& error) {
        EXPECT_EQ(error.Message(), "Failed to get or create alerts controller.");
    }
}

}  // namespace
}  // namespace Loomwork
