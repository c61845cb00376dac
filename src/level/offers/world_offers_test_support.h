#pragma once

// For the tests of the world offers: the world objects' fixture (a save in memory, a resource
// factory made in code, recording services) with the offers' component types, the tool boost
// and animal-form controllers, an offer factory with Tool, AnimalForm, Chest and
// HomeProductChest templates, offer services that record what was asked and hold the open
// screens' answers, and scripted creation draws.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "level/objects/world_objects_test_support.h"
#include "level/offers/offer_pickup_services.h"
#include "platform/engine/ref.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Game {
class ChestOfferResourceAction;
class OfferResource;
class PlayerActiveAnimalFormOfferController;
class PlayerActiveBoostController;
class PlayerAnimalFormOfferController;
class PlayerBoostController;
class ToolOfferResourceAction;
enum class OfferResourceType : std::int32_t;
}  // namespace Game

namespace Game::Testing {

class ScriptedRandom;

// Boosts of 300 s (a cooldown of 120 s, offers waiting 60 s) with a tool drop chance of 10;
// forms of 90 s (cooldown 30 s, offers waiting 60 s) with a chance of 50 and one free form;
// coin chests of 100 with a multiplier of 3.
inline constexpr const char* kOfferSettings = R"({
  "_offerSettings": {"_toolBoostEnabled": true, "_offersAfterMission": "", "_offerTime": 60,
    "_boostTime": 300, "_boostCooldownTime": 120,
    "_offerDropChances": [{"_offerType": "Tool", "_chance": 10}],
    "_chestResourceSets": [{"_step": 0, "_xFactor": 3, "_set": {"_type": "Money", "_count": 100}}]},
  "_playerAnimalFormSettings": {"_enabled": true, "_time": 90, "_offerTime": 60,
    "_cooldownTime": 30, "_chance": 50, "_freeOfferCount": 1, "_offersAfterMission": ""}})";

class RecordingOfferPickupServices final : public OfferPickupServices {
public:
    RecordingOfferPickupServices();
    ~RecordingOfferPickupServices() override;

    // "tool NewPickaxe 5", "form Bear 1 free", "hide form", "spawn", "opened",
    // "home product sofa", "drop Bear", "popup Bear", "popup Bear static", "accepted Bear",
    // "chest mission_chest"
    std::vector<std::string> log;
    // The answer of the open screen; empty when none waits.
    std::function<void(bool)> answer;
    bool screensOpen = true;

    bool ShowToolOfferScreen(UpgradeType type, int minutes,
                             std::function<void(bool)> closed) override;
    bool ShowAnimalFormOfferScreen(PlayerAnimalFormType type, int minutes, bool free,
                                   std::function<void(bool)> closed) override;
    void HideAnimalFormOfferScreen() override;
    void PlayChestSpawn() override;
    void PlayChestOpened() override;
    void CreateHomeProductDrop(const std::string& id, const Engine::Vector3&) override;
    void TrackAnimalFormOfferDrop(PlayerAnimalFormType type) override;
    void TrackAnimalFormOfferPopup(PlayerAnimalFormType type, bool staticOffer) override;
    void TrackAnimalFormOfferAccepted(PlayerAnimalFormType type, bool staticOffer) override;
    void TrackOpenChest(const std::string& placement) override;

    // The open screen answers.
    void Answer(bool taken);

private:
    bool Hold(std::function<void(bool)> closed);
};

class WorldOffersTest : public WorldObjectsTest {
protected:
    WorldOffersTest();
    ~WorldOffersTest() override;

    // The creation draws of `type` hand out `draws` in order.
    static ScriptedRandom& ScriptDraws(OfferResourceType type, std::deque<int> draws);

    // Collects `offer` with a new collector and lets it fly in; the collector then goes, so
    // that what the offer drops stays on the ground.
    void Collect(const Engine::Ref<OfferResource>& offer);

public:
    Engine::Ref<ToolOfferResourceAction> toolTemplate;
    Engine::Ref<ChestOfferResourceAction> chestTemplate;
    std::shared_ptr<RecordingOfferPickupServices> offerServices;
    Engine::Ref<PlayerBoostController> boosts;
    Engine::Ref<PlayerActiveBoostController> activeBoosts;
    Engine::Ref<PlayerAnimalFormOfferController> forms;
    Engine::Ref<PlayerActiveAnimalFormOfferController> activeForms;

private:
    // Defined beside its only caller, AddOfferTemplates.
    template <class TAction>
    Engine::Ref<TAction> AddOfferTemplate(Engine::Transform& parent, OfferResourceType type,
                                          std::vector<Engine::Ref<OfferResource>>& templates);

    void AddOfferTemplates();
};

}  // namespace Game::Testing
