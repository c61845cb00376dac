#include "app/scripted_pets.h"

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/runner_frame.h"
#include "app/scripted_hero.h"
#include "level/offers/offer_pickup_services.h"
#include "level/offers/offer_resource.h"
#include "level/pets/character_pet_controller.h"
#include "level/pets/character_pet_offers.h"
#include "level/pets/character_pet_spawn_point.h"
#include "level/pets/pet_services.h"
#include "level/pets/pet_stall.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "player/character_tool.h"
#include "player/player_boost_controller.h"
#include "player/player_character.h"
#include "production/resource_collector.h"

namespace Game {

namespace {

constexpr int kMaxFrames = 60 * 10;
constexpr const char* kPrefab = "Pets";
// The offer the pet screen's stand-in takes lasts this long, so the run sees it end.
constexpr float kTestOfferSeconds = 3;

std::string SpeedText(float speed) {
    // Adds a half and cuts off the fraction, which rounds speeds of zero and above: 5.5 gives 6
    // and 3.4 gives 3.
    return std::to_string(static_cast<int>(speed + 0.5f));
}

// The pet screen opens for the pet it is asked for; the step answers it.
class ScriptedPetServices final : public PetServices {
public:
    void ShowPetVipScreen(CharacterPetSpawnPointId pet) override {
        // The first request is kept, so later ones cannot change the pet while the step is
        // answering.
        if (!asked) {
            asked = pet;
        }
    }

    // Only remembered: RideThePet reports it after the walk back and does not fail without it.
    void ClosePetScreens() override { closed = true; }

    std::optional<CharacterPetSpawnPointId> asked;
    bool closed = false;
};

// The tool offer screen is answered by the step.
class ScriptedOfferServices final : public OfferPickupServices {
public:
    bool ShowToolOfferScreen(UpgradeType type, int minutes,
                             std::function<void(bool)> closed) override {
        Runtime::Console::Log("Pets: the tool offer screen offers a golden "
                              + Runtime::EnumName(type) + " for " + std::to_string(minutes)
                              + " minutes; the player takes it.");
        // Stored and not called here, so the game's call returns first and the answer comes later
        // from TakeToolOffer. A filled `answer` is also that step's sign that the screen was asked
        // for.
        answer = std::move(closed);
        return true;
    }

    std::function<void(bool)> answer;
};

// The same objects that are installed as the current services, kept here so that the steps can
// read what was recorded.
std::shared_ptr<ScriptedPetServices> g_pets;
std::shared_ptr<ScriptedOfferServices> g_offers;

// The first `T` at or below `root`, active or not.
template <class T>
Engine::Ref<T> Find(Engine::SceneObject& root) {
    const auto found = root.GetComponentsInChildren<T>(true);
    return found.empty() ? Engine::Ref<T>() : found.front();
}

bool RunUntil(const std::function<bool()>& done) {
    return Engine::FrameLoop::RunUntil(done, kMaxFrames, kFrameSeconds);
}

// The hero's rider, with the root its pet stands on.
Engine::Ref<CharacterPetController> AddRider(PlayerCharacter& hero) {
    // A rider the hero already has is reused as it is, so a second call adds neither another
    // controller nor another "PetRoot".
    if (auto rider = hero.SceneObject()->GetComponent<CharacterPetController>()) {
        return rider;
    }
    // Created under the hero's transform, so whatever stands on it moves with the hero.
    auto root = Engine::SceneObject::Create("PetRoot", hero.Transform());
    auto rider = hero.SceneObject()->AddComponent<CharacterPetController>();
    rider->SetParts(hero.Animator(), hero.SceneObject()->GetComponent<CharacterAudioEmitter>(),
                    Engine::Ref<PlayerCharacter>::From(&hero), root);
    return rider;
}

bool RideThePet(PlayerCharacter& hero, Engine::SceneObject& pets) {
    const Engine::Ref<CharacterPetOfferController>& offers =
        CharacterPetOfferController::Instance();
    const Engine::Ref<CharacterPetSpawnPoint> point = Find<CharacterPetSpawnPoint>(pets);
    // The order of the tests matters: the wait reads the point on each check, so it may run only
    // once the point is known to exist.
    if (!offers || !point || !RunUntil([&point] { return static_cast<bool>(point->Pet()); })) {
        Runtime::Console::LogError("The pets' spawn point put up no pet.");
        return false;
    }
    // The place and the speed on foot are taken before the ride; the first is where the hero walks
    // back to, the second is printed beside the riding speed.
    const Engine::Vector3 start = hero.Transform().Position();
    const float walking = hero.AgentSpeed();
    // The target is one unit to the side of the point, not the point itself. Arriving is not
    // enough: the pet screen must also have been asked for.
    if (!WalkScriptedHero(hero, point->Transform().Position() + Engine::Vector3{1, 0, 0})
        || !RunUntil([] { return g_pets->asked.has_value(); })) {
        Runtime::Console::LogError("The pet screen did not open.");
        return false;
    }
    // The id comes from the game's own request and not from the spawn point, so the ride follows
    // the pet the screen was opened for.
    const CharacterPetSpawnPointId pet = *g_pets->asked;
    const std::string key = CharacterPetSpawnPointId::Serialize(pet);
    Runtime::Console::Log("Pets: the hero walks up to " + key
                          + "; the pet screen opens and the player takes it.");
    // The offer is created before the pet, under the same key by which its cooldown is read
    // further down.
    offers->Create(key, true, kTestOfferSeconds);
    offers->CreatePet(pet);
    if (!RunUntil([&hero, pet] { return hero.GetCurrentPet() == pet; })) {
        Runtime::Console::LogError("The hero did not ride " + key + ".");
        return false;
    }
    Runtime::Console::Log("Pets: the hero rides " + key + " at " + SpeedText(hero.AgentSpeed())
                          + " m/s (on foot " + SpeedText(walking) + ").");
    // Waits for both the hero to be off the pet and the point to have its pet again, because the
    // log line below reads the pet at the point.
    if (!RunUntil([&] { return !hero.IsOnPet() && point->Pet(); })) {
        Runtime::Console::LogError("The offer of " + key + " did not end.");
        return false;
    }
    Runtime::Console::Log("Pets: the offer ends; the hero walks at " + SpeedText(hero.AgentSpeed())
                          + " m/s and " + key + (point->Pet()->IsSleeping() ? " sleeps" : " stands")
                          + " at its point for "
                          + std::to_string(std::lround(offers->GetActiveCooldown(key))) + " s.");
    if (!WalkScriptedHero(hero, start)) {
        Runtime::Console::LogError("The hero did not walk back from the pet.");
        return false;
    }
    if (g_pets->closed) {
        Runtime::Console::Log("Pets: the hero walks away; the pet screens close.");
    }
    offers->RemoveAllOffers();
    return true;
}

// The hero's axe with a wooden look that a boost turns gold.
Engine::Ref<CharacterTool> GoldenAxe(PlayerCharacter& hero) {
    // Inactive objects are searched as well, and the axe is picked by its object's name.
    for (const auto& tool : hero.SceneObject()->GetComponentsInChildren<CharacterTool>(true)) {
        if (tool->SceneObject()->Name() == "Axe") {
            auto renderer = tool->SceneObject()->GetComponent<Engine::MeshRenderer>();
            // Only an axe without a renderer gets the wooden look and its gold set-up; one that
            // has a renderer keeps what it has, so calling this again does not set it up twice.
            if (!renderer) {
                renderer = tool->SceneObject()->AddComponent<Engine::MeshRenderer>();
                auto wood = Engine::Material::Create("Wood");
                renderer->SetSharedMaterials({wood});
                tool->SetGold(true, UpgradeType::Axe, renderer, 0, wood, {});
            }
            // Enabled again, it follows the run's boosts.
            tool->SetEnabled(false);
            tool->SetEnabled(true);
            return tool;
        }
    }
    // No object named "Axe" gives an empty reference, which TakeToolOffer reports.
    return {};
}

// The level's boost controller runs the boost; the island's player services hand it to the
// hero's tools.
bool TakeToolOffer(PlayerCharacter& hero) {
    const Engine::Ref<PlayerBoostController> boosts = PlayerBoostController::Instance();
    const Engine::Ref<CharacterTool> axe = GoldenAxe(hero);
    const Engine::Ref<ResourceCollector> collector =
        hero.SceneObject()->GetComponent<ResourceCollector>();
    // Checked before the offer is dropped, so a hero who cannot take it leaves no offer lying in
    // the level.
    if (!boosts || !axe || !collector) {
        Runtime::Console::LogError("The run has no tool boosts, axe or collector.");
        return false;
    }
    const Engine::Ref<OfferResource> offer = OfferResource::CreateUpgradeOffer(
        OfferResourceType::Tool, UpgradeType::Axe,
        hero.Transform().Position() + hero.Transform().Forward(), "");
    if (!offer) {
        Runtime::Console::LogError("No tool offer was dropped.");
        return false;
    }
    // Collected by force, so the step does not depend on the hero walking over the offer; what it
    // waits for is the screen that follows.
    collector->ForceCollectResource(*offer, true);
    if (!RunUntil([] { return static_cast<bool>(g_offers->answer); })) {
        Runtime::Console::LogError("The tool offer screen did not open.");
        return false;
    }
    std::exchange(g_offers->answer, nullptr)(true);
    // Reads the renderer when it is called, so the log names the material worn after the boost was
    // accepted. No materials, or an empty first slot, gives an empty name.
    const auto material = [&axe] {
        const auto& materials =
            axe->SceneObject()->GetComponent<Engine::MeshRenderer>()->SharedMaterials();
        return materials.empty() || !materials[0] ? std::string() : materials[0]->Name();
    };
    Runtime::Console::Log("Pets: the axe turns " + material() + " for "
                          + std::to_string(static_cast<int>(boosts->GetOfferTime(UpgradeType::Axe)))
                          + " s.");
    // Comes after the log line, which still needs the boost's remaining time.
    boosts->RemoveAllOffers();
    return true;
}

// The pet stall's list with the card states its screen would show.
void LogPetStallOrder() {
    std::string text;
    for (const PetStall::PetState& pet : PetStall::GetPetOrder()) {
        text += (text.empty() ? "" : ", ") + Runtime::EnumName(pet.Type);
        // The default state is left out, so only cards that differ from it carry a state in
        // brackets.
        if (pet.State != PetCardState::Default) {
            text += " (" + Runtime::EnumName(pet.State) + ")";
        }
    }
    Runtime::Console::Log("Pets: the pet stall lists " + text + ".");
}

}  // namespace

void InstallScriptedPets() {
    g_pets = std::make_shared<ScriptedPetServices>();
    PetServices::SetCurrent(g_pets);
    g_offers = std::make_shared<ScriptedOfferServices>();
    OfferPickupServices::SetCurrent(g_offers);
}

bool PlayScriptedPets() {
    const Engine::Ref<PlayerCharacter> hero = ScriptedHero();
    const Engine::Scene level = Engine::SceneManager::GetSceneByName("Level");
    if (!hero || !level.IsLoaded() || !ScriptedHeroReady(*hero)) {
        Runtime::Console::LogError("The pets' step has no hero.");
        return false;
    }
    AddRider(*hero);
    // Beside the hero, wherever the earlier steps left it.
    auto place = Engine::SceneObject::Create("Pets", level);
    // Five units to the hero's side, so there is some ground to walk before the pet is reached.
    place->Transform().SetPosition(hero->Transform().Position() + Engine::Vector3{-5, 0, 0});
    const Engine::Ref<Engine::SceneObject> pets =
        Engine::Prefab::Load(kPrefab)->Instantiate(&place->Transform());
    const bool rode = RideThePet(*hero, *pets);
    // Short-circuits: after a failed ride the tool offer is not tried, and the step returns false.
    const bool boosted = rode && TakeToolOffer(*hero);
    // The pets were instantiated under this object, so destroying it removes them too, after a
    // failed ride as well.
    Engine::Object::Destroy(place.Get());
    LogPetStallOrder();
    return rode && boosted;
}

}  // namespace Game
