#pragma once

// For the tests of the world offers: the world objects' fixture (a save in memory, a resource
// factory made in code, recording services) with the offers' component types, the tool boost
// and animal-form controllers, an offer factory with Tool, AnimalForm, Chest and
// HomeProductChest templates, offer services that record what was asked and hold the open
// screens' answers, and scripted creation draws.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "offers/animal_form_offer_controllers.h"
#include "platform/engine/scene_object.h"
#include "player/player_boost_controller.h"
#include "settings/random_source_test_support.h"
#include "world/objects/world_objects_test_support.h"
#include "world/offers/chest_offer_actions.h"
#include "world/offers/offer_pickup_services.h"
#include "world/offers/offer_resource.h"
#include "world/offers/offer_screen_controller.h"
#include "world/offers/world_offers_component_types.h"

namespace Game::Testing {

// Boosts of 300 s (a cooldown of 120 s, offers waiting 60 s) with a tool drop chance of 10;
// forms of 90 s (cooldown 30 s, offers waiting 60 s) with a chance of 50 and one free form;
// coin chests of 100 with a multiplier of 3.
inline constexpr const char* kOfferSettings = R"({
  "_offerSettings": {"_toolBoostEnabled": true, "_offersAfterMission": "", "_offerTime": 60,
    "_boostTime": 300, "_boostCooldownTime": 120,
    "_offerDropChances": [{"_offerType": "Tool", "_chance": 10}],
    "_chestResourceSets": [{"_step": 0, "_xFactor": 3, "_set": {"_type": "Money", "_count": 100}}]},
  "_playerAnimalFormSettings": {"_enabled": true, "_time": 90, "_offerTime": 60,
    "_cooldownTime": 30, "_chance": 50, "_freeOfferCount": 1}})";

class RecordingOfferPickupServices final : public OfferPickupServices {
public:
    // "tool NewPickaxe 5", "form Bear 1 free", "hide form", "spawn", "opened",
    // "home product sofa", "drop Bear", "popup Bear", "popup Bear static", "accepted Bear",
    // "chest mission_chest"
    std::vector<std::string> log;
    // The answer of the open screen; empty when none waits.
    std::function<void(bool)> answer;
    bool screensOpen = true;

    bool ShowToolOfferScreen(UpgradeType type, int minutes,
                             std::function<void(bool)> closed) override {
        log.push_back("tool " + Runtime::EnumName(type) + " " + std::to_string(minutes));
        return Hold(std::move(closed));
    }

    bool ShowAnimalFormOfferScreen(PlayerAnimalFormType type, int minutes, bool free,
                                   std::function<void(bool)> closed) override {
        log.push_back("form " + Runtime::EnumName(type) + " " + std::to_string(minutes)
                      + (free ? " free" : ""));
        return Hold(std::move(closed));
    }

    void HideAnimalFormOfferScreen() override { log.emplace_back("hide form"); }

    void PlayChestSpawn() override { log.emplace_back("spawn"); }

    void PlayChestOpened() override { log.emplace_back("opened"); }

    void CreateHomeProductDrop(const std::string& id, const Engine::Vector3&) override {
        log.push_back("home product " + id);
    }

    void TrackAnimalFormOfferDrop(PlayerAnimalFormType type) override {
        log.push_back("drop " + Runtime::EnumName(type));
    }

    void TrackAnimalFormOfferPopup(PlayerAnimalFormType type, bool staticOffer) override {
        log.push_back("popup " + Runtime::EnumName(type) + (staticOffer ? " static" : ""));
    }

    void TrackAnimalFormOfferAccepted(PlayerAnimalFormType type, bool staticOffer) override {
        log.push_back("accepted " + Runtime::EnumName(type) + (staticOffer ? " static" : ""));
    }

    void TrackOpenChest(const std::string& placement) override {
        log.push_back("chest " + placement);
    }

    // The open screen answers.
    void Answer(bool taken) {
        auto closed = std::exchange(answer, nullptr);
        ASSERT_TRUE(closed);
        closed(taken);
    }

private:
    bool Hold(std::function<void(bool)> closed) {
        if (screensOpen) {
            answer = std::move(closed);
        }
        return screensOpen;
    }
};

class WorldOffersTest : public WorldObjectsTest {
protected:
    WorldOffersTest() {
        RegisterWorldOffersComponentTypes();
        ApplySettings(kOfferSettings);
        offerServices = std::make_shared<RecordingOfferPickupServices>();
        OfferPickupServices::SetCurrent(offerServices);
        auto controllers = Engine::SceneObject::Create("OfferControllers");
        boosts = controllers->AddComponent<PlayerBoostController>();
        activeBoosts = controllers->AddComponent<PlayerActiveBoostController>();
        forms = controllers->AddComponent<PlayerAnimalFormOfferController>();
        activeForms = controllers->AddComponent<PlayerActiveAnimalFormOfferController>();
        AddOfferTemplates();
    }

    ~WorldOffersTest() override { OfferPickupServices::SetCurrent(nullptr); }

    // The creation draws of `type` hand out `draws` in order.
    static ScriptedRandom& ScriptDraws(OfferResourceType type, std::deque<int> draws) {
        auto random = std::make_unique<ScriptedRandom>(std::deque<double>{}, std::move(draws));
        ScriptedRandom& held = *random;
        OfferResource::SetRandom(type, std::move(random));
        return held;
    }

    // Collects `offer` with a new collector and lets it fly in; the collector then goes, so
    // that what the offer drops stays on the ground.
    void Collect(const Engine::Ref<OfferResource>& offer) {
        ASSERT_TRUE(offer);
        const Engine::Ref<ResourceCollector> collector = NewCollector("Player", "PlayerStorage");
        offer->Collect(*collector);
        for (int frame = 0; frame < 10 && offer->SceneObject()->ActiveSelf(); ++frame) {
            StepFrame(0.05f);
        }
        collector->SceneObject()->SetActive(false);
    }

public:
    Engine::Ref<ToolOfferResourceAction> toolTemplate;
    Engine::Ref<ChestOfferResourceAction> chestTemplate;
    std::shared_ptr<RecordingOfferPickupServices> offerServices;
    Engine::Ref<PlayerBoostController> boosts;
    Engine::Ref<PlayerActiveBoostController> activeBoosts;
    Engine::Ref<PlayerAnimalFormOfferController> forms;
    Engine::Ref<PlayerActiveAnimalFormOfferController> activeForms;

private:
    template <class TAction>
    Engine::Ref<TAction> AddOfferTemplate(Engine::Transform& parent, OfferResourceType type,
                                          std::vector<Engine::Ref<OfferResource>>& templates) {
        auto object = Engine::SceneObject::Create(Runtime::EnumName(type) + "Offer", parent);
        auto action = object->AddComponent<TAction>();
        auto offer = object->AddComponent<OfferResource>();
        offer->SetType(type);
        offer->SetAction(action, 30);
        templates.push_back(offer);
        return action;
    }

    void AddOfferTemplates() {
        auto object = Engine::SceneObject::Create("OfferFactory");
        auto templates = Engine::SceneObject::Create("Templates", object->Transform());
        templates->SetActive(false);
        std::vector<Engine::Ref<OfferResource>> list;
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
        object->AddComponent<OfferResourceFactory>()->SetTemplates(std::move(list));
    }
};

}  // namespace Game::Testing
