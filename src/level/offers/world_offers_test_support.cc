/*
 * Lets offer tests run without real screens, sounds or tracking: the recording services turn each
 * request into a log line and hold a shown screen's callback until the test calls Answer(). The
 * fixture registers the component types and applies the settings first, then installs these
 * services globally and adds the controllers and an offer factory with inactive templates. After
 * that a test can fix the creation draws with ScriptDraws() and drive one pickup through its
 * flight with Collect().
 */
#include "level/offers/world_offers_test_support.h"

#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "level/offers/chest_offer_actions.h"
#include "level/offers/offer_resource.h"
#include "level/offers/offer_screen_controller.h"
#include "level/offers/world_offers_component_types.h"
#include "offers/animal_form_offer_controllers.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "player/player_boost_controller.h"
#include "production/resource_collector.h"
#include "settings/random_source_test_support.h"

namespace Game::Testing {

RecordingOfferPickupServices::RecordingOfferPickupServices() = default;

RecordingOfferPickupServices::~RecordingOfferPickupServices() = default;

// The request is logged before Hold() decides, so a refused screen still leaves its line in the
// log, while `closed` is dropped uncalled.
bool RecordingOfferPickupServices::ShowToolOfferScreen(UpgradeType type, int minutes,
                                                       std::function<void(bool)> closed) {
    log.push_back("tool " + Runtime::EnumName(type) + " " + std::to_string(minutes));
    return Hold(std::move(closed));
}

bool RecordingOfferPickupServices::ShowAnimalFormOfferScreen(PlayerAnimalFormType type, int minutes,
                                                             bool free,
                                                             std::function<void(bool)> closed) {
    // The suffix appears only for a free offer, so an expected "form Bear 1" does not match a free
    // one.
    log.push_back("form " + Runtime::EnumName(type) + " " + std::to_string(minutes)
                  + (free ? " free" : ""));
    return Hold(std::move(closed));
}

void RecordingOfferPickupServices::HideAnimalFormOfferScreen() {
    log.emplace_back("hide form");
}

void RecordingOfferPickupServices::PlayChestSpawn() {
    log.emplace_back("spawn");
}

void RecordingOfferPickupServices::PlayChestOpened() {
    log.emplace_back("opened");
}

// The position is not logged: a test sees which product dropped, not where.
void RecordingOfferPickupServices::CreateHomeProductDrop(const std::string& id,
                                                         const Engine::Vector3&) {
    log.push_back("home product " + id);
}

void RecordingOfferPickupServices::TrackAnimalFormOfferDrop(PlayerAnimalFormType type) {
    log.push_back("drop " + Runtime::EnumName(type));
}

void RecordingOfferPickupServices::TrackAnimalFormOfferPopup(PlayerAnimalFormType type,
                                                             bool staticOffer) {
    log.push_back("popup " + Runtime::EnumName(type) + (staticOffer ? " static" : ""));
}

void RecordingOfferPickupServices::TrackAnimalFormOfferAccepted(PlayerAnimalFormType type,
                                                                bool staticOffer) {
    log.push_back("accepted " + Runtime::EnumName(type) + (staticOffer ? " static" : ""));
}

void RecordingOfferPickupServices::TrackOpenChest(const std::string& placement) {
    log.push_back("chest " + placement);
}

void RecordingOfferPickupServices::Answer(bool taken) {
    // Emptied before the call, so that a callback which opens another screen can store its own
    // answer here, and a second Answer() without a new screen fails instead of repeating the
    // first.
    auto closed = std::exchange(answer, nullptr);
    // A failed ASSERT_TRUE returns from this method, so an empty function is never called.
    ASSERT_TRUE(closed);
    closed(taken);
}

// Returns screensOpen as the result of the Show call. While it is true, `closed` replaces an
// answer that still waits; while it is false, an earlier waiting answer stays untouched.
bool RecordingOfferPickupServices::Hold(std::function<void(bool)> closed) {
    if (screensOpen) {
        answer = std::move(closed);
    }
    return screensOpen;
}

WorldOffersTest::WorldOffersTest() {
    RegisterWorldOffersComponentTypes();
    ApplySettings(kOfferSettings);
    offerServices = std::make_shared<RecordingOfferPickupServices>();
    // Installed before the controllers and templates are added, so that a request made while they
    // wake would already reach the recorder.
    OfferPickupServices::SetCurrent(offerServices);
    auto controllers = Engine::SceneObject::Create("OfferControllers");
    boosts = controllers->AddComponent<PlayerBoostController>();
    activeBoosts = controllers->AddComponent<PlayerActiveBoostController>();
    forms = controllers->AddComponent<PlayerAnimalFormOfferController>();
    activeForms = controllers->AddComponent<PlayerActiveAnimalFormOfferController>();
    AddOfferTemplates();
}

WorldOffersTest::~WorldOffersTest() {
    // The current services are global: cleared here, they do not carry this test's recorder into
    // the next one.
    OfferPickupServices::SetCurrent(nullptr);
}

// OfferResource takes ownership of the scripted source, so the returned reference is good only
// while that source stays installed for `type`.
ScriptedRandom& WorldOffersTest::ScriptDraws(OfferResourceType type, std::deque<int> draws) {
    auto random = std::make_unique<ScriptedRandom>(std::deque<double>{}, std::move(draws));
    // Taken before the move, because `random` is null afterwards.
    ScriptedRandom& held = *random;
    OfferResource::SetRandom(type, std::move(random));
    return held;
}

void WorldOffersTest::Collect(const Engine::Ref<OfferResource>& offer) {
    ASSERT_TRUE(offer);
    const Engine::Ref<ResourceCollector> collector = NewCollector("Player", "PlayerStorage");
    offer->Collect(*collector);
    // Steps at most 10 frames of 0.05 s, half a second in all, and stops early once the offer's
    // object is inactive. The loop itself does not check that the flight ended.
    for (int frame = 0; frame < 10 && offer->SceneObject()->ActiveSelf(); ++frame) {
        StepFrame(0.05f);
    }
    collector->SceneObject()->SetActive(false);
}

template <class TAction>
Engine::Ref<TAction>
WorldOffersTest::AddOfferTemplate(Engine::Transform& parent, OfferResourceType type,
                                  std::vector<Engine::Ref<OfferResource>>& templates) {
    // The object's name comes from the type, such as "ToolOffer" for Tool.
    auto object = Engine::SceneObject::Create(Runtime::EnumName(type) + "Offer", parent);
    auto action = object->AddComponent<TAction>();
    auto offer = object->AddComponent<OfferResource>();
    offer->SetType(type);
    offer->SetAction(action, 30);
    templates.push_back(offer);
    return action;
}

void WorldOffersTest::AddOfferTemplates() {
    auto object = Engine::SceneObject::Create("OfferFactory");
    auto templates = Engine::SceneObject::Create("Templates", object->Transform());
    // Switched off before the templates are added beneath it, so that their components do not wake
    // as if they lay in the level.
    templates->SetActive(false);
    std::vector<Engine::Ref<OfferResource>> list;
    // Kept in a member, as the chest template is, so that a test can still reach it after the list
    // has moved into the factory.
    toolTemplate = AddOfferTemplate<ToolOfferResourceAction>(templates->Transform(),
                                                             OfferResourceType::Tool, list);
    toolTemplate->Initialize(UpgradeType::Axe);
    AddOfferTemplate<AnimalFormOfferResourceAction>(templates->Transform(),
                                                    OfferResourceType::AnimalForm, list)
        ->Initialize(PlayerAnimalFormType::Bear);
    chestTemplate = AddOfferTemplate<ChestOfferResourceAction>(templates->Transform(),
                                                               OfferResourceType::Chest, list);
    AddOfferTemplate<HomeProductOfferResourceAction>(templates->Transform(),
                                                     OfferResourceType::HomeProductChest, list);
    // Comes last, when all four templates are in the list; `list` must not be read after the move.
    object->AddComponent<OfferResourceFactory>()->SetTemplates(std::move(list));
}

}  // namespace Game::Testing
