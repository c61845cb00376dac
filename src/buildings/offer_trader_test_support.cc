/*
 * Replaces the store and the live event with objects whose answers a test sets through plain
 * fields, and builds the scene the offer tests walk through. StartTraders registers both objects
 * before it creates the button factories and the collector, and the destructor unregisters them.
 * Walk then moves the collector, and the zones react during the frames it steps.
 */
#include "buildings/offer_trader_test_support.h"

#include <utility>

#include "buildings/offer_buttons.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/rigidbody.h"
#include "production/resource_collector.h"
#include "save/free_paid_session_data.h"
#include "save/save_test_support.h"

namespace Game::Testing {

RecordingOfferTraderServices::RecordingOfferTraderServices(
    std::shared_ptr<std::vector<std::string>> trace)
    : _trace(std::move(trace)) {}

RecordingOfferTraderServices::~RecordingOfferTraderServices() = default;

bool RecordingOfferTraderServices::PurchasesEnabled() {
    return purchasesEnabled;
}

std::optional<IAPStoreBundleSettings>
RecordingOfferTraderServices::GetBundleSettings(IAPStoreBundleType type) {
    // A type the test has not filled in gives nullopt, the same answer as the base services.
    auto found = bundles.find(type);
    return found == bundles.end() ? std::nullopt : std::optional(found->second);
}

std::optional<IAPResourceOfferSettings>
RecordingOfferTraderServices::GetOfferResourcesSettings(const std::string& offerId) {
    auto found = offers.find(offerId);
    return found == offers.end() ? std::nullopt : std::optional(found->second);
}

void RecordingOfferTraderServices::TrackIAPOfferEvent(const std::string& name,
                                                      const std::string& eventType,
                                                      const IAPOfferEventData& data) {
    // One line per event in call order. An empty field keeps its label, as in "iapId=
    // location=shop".
    _trace->push_back(name + " " + eventType + " offerId=" + data.offerId + " iapId=" + data.iapId
                      + " location=" + data.location + " source=" + data.source);
}

std::optional<FreePaidWidgetStyle>
RecordingOfferTraderServices::GetFreePaidWidgetStyle(const FreePaidSessionData& session) {
    // Looked up by offer id alone, so two sessions of the same offer get the same look.
    auto found = freePaidStyles.find(session.OfferId());
    return found == freePaidStyles.end() ? std::nullopt : std::optional(found->second);
}

TestEvents::TestEvents() = default;

TestEvents::~TestEvents() = default;

std::optional<OrderStallEvent> TestEvents::ActiveEvent() {
    // An empty id means that no event runs; otherwise only the id is filled in and the rest keeps
    // its defaults.
    if (eventId.empty()) {
        return std::nullopt;
    }
    OrderStallEvent event;
    event.id = eventId;
    return event;
}

bool TestEvents::IsStoreScreenActive() {
    return storeScreenActive;
}

OfferTradersTest::OfferTradersTest() = default;

OfferTradersTest::~OfferTradersTest() {
    // The registrations outlive the fixture, so without this the next test would still reach this
    // one's store and events.
    OfferTraderServices::SetCurrent(nullptr);
    OrderStallServices::SetCurrent(nullptr);
}

void OfferTradersTest::StartTraders(const std::string& settings) {
    StartScreens(settings);
    Engine::Physics::RegisterComponentTypes();
    store = std::make_shared<RecordingOfferTraderServices>(trace);
    OfferTraderServices::SetCurrent(store);
    events = std::make_shared<TestEvents>();
    OrderStallServices::SetCurrent(events);
    templates = Engine::SceneObject::Create("Templates");
    // Inactive, so that objects placed under it stay inactive in the scene and only serve to be
    // copied.
    templates->SetActive(false);
    AddButtonFactory<SpecialOfferButton, SpecialOfferButtonFactory>("SpecialOfferButton");
    AddButtonFactory<ShopOfferButton, ShopOfferButtonFactory>("ShopOfferButton");
    AddButtonFactory<ResourceSpecialOfferButton, ResourceSpecialOfferButtonFactory>(
        "ResourceSpecialOfferButton");
    collector = CreateZoneWalker();
}

void OfferTradersTest::Walk(float x) {
    // Jumps straight to `x` without crossing the space between, then steps three frames of 0.02 s
    // for the zones to notice.
    collector->Transform().SetPosition({x, 0, 0});
    StepFrames(3, 0.02f);
}

void OfferTradersTest::MoveDeviceClock(double seconds) {
    // Moves only the clock and steps no frame; a negative value turns it back.
    services->deviceNow = services->deviceNow.AddSeconds(seconds);
}

}  // namespace Game::Testing
