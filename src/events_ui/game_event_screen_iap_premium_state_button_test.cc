/*
 * Drives the button against a real GameEventsController, with the server time fixed and the popups
 * recorded instead of shown. Launch prepares the save, the controller and then the button, in that
 * order. The tests raise taps and record purchases on the controller, then compare which state
 * object is active and which popups were asked for.
 */
#include "events_ui/game_event_screen_iap_premium_state_button.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "events/game_event_screens.h"
#include "events/game_events_controller.h"
#include "game/play/game_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/game_events_data.h"
#include "save/game_save_services.h"
#include "save/live_features_area.h"
#include "save/save_test_support.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace PremiumStateButtonTests {

// The server's day within "fair".
class FairServerTime final : public Testing::RecordingServices {
public:
    // Answers before returning, so no frame has to pass for the time to be known. The date is one
    // day after the start of "fair" on 1 March.
    void TryGetServerTime(std::function<void(std::optional<Runtime::DateTime>)> answer) override {
        answer(Runtime::DateTime(2027, 3, 2, 0, 0, 0, Runtime::DateTimeKind::Utc));
    }
};

// The super-premium popups asked for, as "product type".
class RecordedPopups final : public GameEventScreens {
public:
    // Shows nothing and reports success. Product "fair_premium" with SinglePass is recorded as
    // "fair_premium SinglePass".
    bool ShowSuperPremiumPopup(const std::string& productId,
                               IAPPremiumPassType premiumType) override {
        asked.push_back(productId + " " + Runtime::EnumName(premiumType));
        return true;
    }

    std::vector<std::string> asked;
};

// "fair", running since 1 March, with the premium settings and sections given (either may be
// empty).
std::string Fair(const std::string& premium, const std::string& sections = {}) {
    // The literal stops with the event object still open, and each optional part brings its own
    // leading comma. The closing "}]}}" then ends the event, the event list, the events settings
    // and the root, so a new key of the event must go before it.
    return std::string(
               R"({"_gameEventsSettings": {"_isEventsEnabled": true, "_events": [{"_id": "fair",
        "_eventDateTime": {"_month": 3, "_day": 1}, "_startEventOffsetDateTime": {},
        "_endEventOffsetDateTime": {"_day": 14}, "_startDownloadEventContentOffsetDateTime": {},
        "_refreshInterval": 86400, "_isContentNotRequired": true, "_isEventStoreNotRequired": true,
        "_isEventRewardNotRequired": true, "_screenType": "MiddleSized")")
           + (premium.empty() ? "" : R"(, "_premiumSettings": )" + premium)
           + (sections.empty() ? "" : R"(, "_sectionConfigs": )" + sections) + "}]}}";
}

constexpr const char* kSinglePremium = R"({"_tiers": [{"_premiumIapID": "fair_premium"}]})";

class GameEventScreenIAPPremiumStateButtonTest : public Testing::BuildingsTest {
protected:
    // The recorder is unset as the current screens so that it does not stay in place for the next
    // test. The controller is null when a test ends before Launch has created it.
    ~GameEventScreenIAPPremiumStateButtonTest() override {
        GameEventScreens::SetCurrent(nullptr);
        if (controller) {
            controller->Dispose();
            StepFrame(0);
        }
    }

    // The event's record must be in the save before the controller is created, and the button
    // comes last because its Start looks up the running controller.
    void Launch(const std::string& settings,
                IAPPremiumPassType premiumType = IAPPremiumPassType::SinglePass) {
        Start(settings);
        GameSaveServices::SetCurrent(std::make_shared<FairServerTime>());
        RegisterCurrentSaveQueries();
        GameEventsData& data = AreaOf<LiveFeaturesArea>(*CurrentSave()).GetGameEventsData();
        data.DataVersion = GameEventsController::kDataVersion;
        GameEvent& record = *data.AddGameEvent("fair");
        record.Start();
        // The latest possible date keeps the record's refresh from falling due during a test.
        record.RefreshDateTime = Runtime::DateTime::MaxValue();
        manager = Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        controller = GameEventsController::Create(*manager, nullptr);
        manager->SetGameEventsController(controller);
        GameEventScreens::SetCurrent(popups);
        auto object = Engine::SceneObject::Create("GameEventPremiumState");
        // Kept inactive while it is put together, so that Start cannot run before SetParts has
        // handed over the button and the state objects.
        object->SetActive(false);
        button = object->AddComponent<GameEventScreenIAPPremiumStateButton>();
        tap = object->AddComponent<Loomwork::UI::LoomButton>();
        offer = Part(*object, "PremiumOffer");
        owned = Part(*object, "PremiumOwned");
        button->SetParts(tap, offer, owned, premiumType);
        object->SetActive(true);
        // A frame of zero length lets Start run, so the states are painted and the tap is
        // subscribed when Launch returns.
        StepFrame(0);
    }

    static Engine::Ref<Engine::SceneObject> Part(Engine::SceneObject& parent,
                                                 const std::string& name) {
        auto part = Engine::SceneObject::Create(name);
        part->Transform().SetParent(&parent.Transform());
        return part;
    }

    // The test keeps its own share of the recorder, so it can read the list after handing it to
    // GameEventScreens.
    std::shared_ptr<RecordedPopups> popups = std::make_shared<RecordedPopups>();
    Engine::Ref<GameManager> manager;
    std::shared_ptr<GameEventsController> controller;
    Engine::Ref<GameEventScreenIAPPremiumStateButton> button;
    Engine::Ref<Loomwork::UI::LoomButton> tap;
    Engine::Ref<Engine::SceneObject> offer;
    Engine::Ref<Engine::SceneObject> owned;
};

// Until the tier is bought the button offers it and a tap asks for its popup with the event's
// premium product; the purchase it hears turns it to the owned state, after which a tap asks
// nothing.
TEST_F(GameEventScreenIAPPremiumStateButtonTest, OffersTheTierUntilItIsBought) {
    Launch(Fair(kSinglePremium));
    EXPECT_TRUE(offer->ActiveSelf());
    EXPECT_FALSE(owned->ActiveSelf());
    tap->OnClick.Raise();
    EXPECT_EQ(popups->asked, std::vector<std::string>{"fair_premium SinglePass"});

    // No frame is stepped between the purchase and the checks, so the repaint has to happen within
    // this call.
    controller->SetActiveEventPremiumTypePurchased(IAPPremiumPassType::SinglePass);
    EXPECT_FALSE(offer->ActiveSelf());
    EXPECT_TRUE(owned->ActiveSelf());
    tap->OnClick.Raise();
    // Called directly as well because the tap's handler drops the result. The count of one below
    // is the popup from the first tap.
    EXPECT_FALSE(button->ShowSuperPremiumPopup());
    EXPECT_EQ(popups->asked.size(), 1U);
}

// An event without premium settings has no product to offer: a tap asks for no popup.
TEST_F(GameEventScreenIAPPremiumStateButtonTest, AnEventWithoutPremiumOffersNothing) {
    // The empty text leaves the "_premiumSettings" key out altogether rather than writing an empty
    // object.
    Launch(Fair({}));
    EXPECT_FALSE(button->ShowSuperPremiumPopup());
    tap->OnClick.Raise();
    EXPECT_TRUE(popups->asked.empty());
}

// A tier's button of the triple pass, the other tier, and the popup its tap asks for.
struct TriplePassCase {
    // The tier the button is built with; its purchase comes second and must turn the button to
    // owned.
    IAPPremiumPassType tier;
    IAPPremiumPassType other;
    const char* asked;
};

// Adds the parameter to the existing fixture, so the cases share its Launch and its teardown.
class TriplePassButtonTest : public GameEventScreenIAPPremiumStateButtonTest,
                             public ::testing::WithParamInterface<TriplePassCase> {};

// In the triple pass each tier's button offers its own tier's product and turns owned with that
// tier alone.
TEST_P(TriplePassButtonTest, OffersItsOwnTiersProduct) {
    // Both products sit in the same tier entry, so a button that looked up the wrong tier would
    // ask for the other product and fail the comparison.
    Launch(Fair(R"({"_tiers": [{"_megaPremiumIapID": "fair_mega",
                                "_superPremiumIapID": "fair_super"}]})",
                R"([{"sectionType": "MegaPass"}])"),
           GetParam().tier);
    tap->OnClick.Raise();
    EXPECT_EQ(popups->asked, std::vector<std::string>{GetParam().asked});
    // The button listens to the purchases of both tiers, so buying the other one first checks that
    // a repaint asks only about its own tier.
    controller->SetActiveEventPremiumTypePurchased(GetParam().other);
    EXPECT_TRUE(offer->ActiveSelf());
    controller->SetActiveEventPremiumTypePurchased(GetParam().tier);
    EXPECT_TRUE(owned->ActiveSelf());
    EXPECT_FALSE(button->ShowSuperPremiumPopup());
}

// The two cases mirror each other. In the first, the tap asks for "fair_mega MegaPass", buying
// SuperPass leaves the offer up, and buying MegaPass shows the owned state.
INSTANTIATE_TEST_SUITE_P(
    Tiers, TriplePassButtonTest,
    ::testing::Values(TriplePassCase{IAPPremiumPassType::MegaPass, IAPPremiumPassType::SuperPass,
                                     "fair_mega MegaPass"},
                      TriplePassCase{IAPPremiumPassType::SuperPass, IAPPremiumPassType::MegaPass,
                                     "fair_super SuperPass"}));

}  // namespace PremiumStateButtonTests
}  // namespace Game
