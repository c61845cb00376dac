/*
 * Plays one round of sheep farming in the loaded level: it puts the farm in, raises the saved
 * sheep count if there is room, has the hero catch a sheep with wool, carries it to the shed and
 * waits for wool and a sheep to come out. The hero is moved by warping, and progress is read by
 * polling the scene and the save between frames. Each stage needs the one before it, so the first
 * that fails ends the run with false. The catcher and threat put on the hero are taken off again
 * on the way out.
 */
#include "app/scripted_animals.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/runner_frame.h"
#include "app/scripted_hero.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "player/character_tool.h"
#include "player/player_character.h"
#include "production/animals/animal_catching.h"
#include "production/animals/farm_animal.h"
#include "production/animals/farms.h"
#include "production/resource_collector.h"
#include "production/resource_processing_factory.h"
#include "save/game_save_data.h"
#include "settings/farm_settings.h"
#include "settings/game_settings.h"
#include "world/location.h"

namespace Game {

namespace {

// The budget of a single wait, not of the whole run: each call of RunFramesUntil may use up to 720
// frames of its own.
constexpr int kMaxFrames = 60 * 12;
constexpr const char* kPrefab = "SheepFarm";
constexpr const char* kShearedStorage = "Level_SheepShearingOutput";

// The live sheep of the level, in the order they were made.
std::vector<Engine::Ref<AIFarmAnimal>> LiveSheep() {
    // Built afresh from the roots of the level on each call, so a list kept from earlier can be
    // compared with a new one to see which sheep were added.
    std::vector<Engine::Ref<AIFarmAnimal>> live;
    const Engine::Scene level = Engine::SceneManager::GetSceneByName("Level");
    for (const auto& root : level.GetRootSceneObjects()) {
        for (const auto& animal : root->GetComponentsInChildren<AIFarmAnimal>(false)) {
            if (animal->Type() == AIAnimalType::Sheep) {
                live.push_back(animal);
            }
        }
    }
    return live;
}

Engine::Ref<AIFarmAnimal> ReadySheep() {
    for (const Engine::Ref<AIFarmAnimal>& sheep : LiveSheep()) {
        // A sheep may have no target, so that is tested before asking whether it can be collected.
        if (sheep->Target() && sheep->Target()->IsReadyToCollect()) {
            return sheep;
        }
    }
    return {};
}

// The hero's animal catcher and threat, for this step.
Engine::Ref<PlayerAnimalCatcher> HeroCatcher(PlayerCharacter& hero, ResourceCollector& collector) {
    auto zone = Engine::SceneObject::Create("AnimalCatcher", hero.Transform());
    // The zone stays inactive until the collider, catcher and holding view have their parts, so
    // none of them is active in the scene half wired.
    zone->SetActive(false);
    auto sphere = zone->AddComponent<Engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(0.8f);
    auto catcher = zone->AddComponent<PlayerAnimalCatcher>();
    auto holding = zone->AddComponent<HoldingViewHandler>();
    holding->SetParts(hero.Animator(), catcher,
                      Engine::SceneObject::Create("SheepRoot", hero.Transform()));
    catcher->SetParts(Engine::Ref<ResourceCollector>::From(&collector), hero.Animator(),
                      hero.Attack(), hero.SceneObject()->GetComponent<CharacterToolController>(),
                      Engine::Ref<PlayerCharacter>::From(&hero));
    catcher->SetViews(holding, {});
    // The threat sits on the hero itself, not on the zone, so destroying the zone does not remove
    // it and Restore has to destroy it separately.
    hero.SceneObject()->AddComponent<PlayerCharacterAnimalThreat>()->SetCatcher(catcher);
    zone->SetActive(true);
    return catcher;
}

// Asks the condition once more after the loop, which tells success from running out of frames. A
// condition with side effects must therefore bear an extra call.
bool RunFramesUntil(const std::function<bool()>& done) {
    Engine::FrameLoop::RunUntil(done, kMaxFrames, kFrameSeconds);
    return done();
}

}  // namespace

// Returns true only when wool was made and a sheep came out. A level that is not loaded gives
// false without a log line; the later failures log their reason.
bool PlayScriptedAnimals() {
    const Engine::Scene level = Engine::SceneManager::GetSceneByName("Level");
    if (!level.IsLoaded()) {
        return false;
    }
    const std::shared_ptr<GameSaveData> save = GameSaveData::Instance();
    const Engine::Ref<Location>& location = Location::Instance();
    // Ends up null both when there is no location and when its character is not a PlayerCharacter;
    // the check below catches either case.
    auto hero = location ? Engine::Ref<PlayerCharacter>(std::dynamic_pointer_cast<PlayerCharacter>(
                    location->PlayerCharacter().Shared()))
                         : Engine::Ref<PlayerCharacter>();
    const Engine::Ref<ResourceCollector> collector = ScriptedHeroCollector();
    if (!save || !hero || !collector) {
        Runtime::Console::LogError("The sheep farm found no save or no hero.");
        return false;
    }
    // The farm is placed under an object of the level because LiveSheep searches only that scene's
    // roots.
    auto place = Engine::SceneObject::Create("SheepFarm", level);
    const Engine::Ref<Engine::SceneObject> root =
        Engine::Prefab::Load(kPrefab)->Instantiate(&place->Transform());
    const Engine::Ref<Farm> farm = root->GetComponent<Farm>();
    if (!farm) {
        Runtime::Console::LogError("The island's sheep farm is missing.");
        return false;
    }
    const std::string farmId = farm->FarmId();
    const int bought = save->GetAnimalCount(farmId);
    Runtime::Console::Log("Animals: the sheep farm '" + farmId + "' spawns its "
                          + std::to_string(bought) + " bought sheep ("
                          + std::to_string(LiveSheep().size()) + " out).");
    // At the maximum nothing is bought and the run goes on with the sheep already there. With a
    // maximum of 3, a count of 2 becomes 3, while a count of 3 stays.
    if (bought < GameSettings::Get().GetMaxAnimalCount(farmId)) {
        save->SetAnimalCount(farmId, bought + 1);
        Runtime::Console::Log("Animals: the run buys a sheep; " + std::to_string(LiveSheep().size())
                              + " sheep are out.");
    }
    Engine::Ref<AIFarmAnimal> sheep;
    // The condition also stores its find, so on success the variable holds the sheep that was
    // ready at the last check.
    if (!RunFramesUntil([&sheep] { return static_cast<bool>(sheep = ReadySheep()); })) {
        Runtime::Console::LogError("No sheep of the farm grew its wool within its frames.");
        return false;
    }

    // Read before the hero is first moved, as it serves both as the spot out of reach between
    // tries and as the place Restore returns to.
    const Engine::Vector3 heroStart = hero->Transform().Position();
    const Engine::Ref<PlayerAnimalCatcher> catcher = HeroCatcher(*hero, *collector);

    // The later steps find the hero where it stood, without the catcher.
    struct Restore {
        Engine::Ref<PlayerCharacter> hero;
        Engine::Ref<PlayerAnimalCatcher> catcher;
        Engine::Vector3 at;

        // Runs on every return from here on, failures included, so no later exit needs its own
        // cleanup.
        ~Restore() {
            Engine::Object::Destroy(catcher->SceneObject().Get());
            Engine::Object::Destroy(
                hero->SceneObject()->GetComponent<PlayerCharacterAnimalThreat>().Get());
            hero->Warp(at);
        }
    } restore{hero, catcher, heroStart};

    // The condition is never true, so this simply runs two frames with the new catcher in place
    // before the hero moves.
    Engine::FrameLoop::RunUntil([] { return false; }, 2, kFrameSeconds);
    // The hero follows the sheep until it has it. The catcher tries an animal as it comes into
    // reach and takes one at a time, so a sheep still growing beside the ready one can hold the
    // catcher, and the ready one stays refused until it comes into reach again: after half a
    // second without a catch the hero steps out of reach for a frame and comes back.
    constexpr int kFramesPerTry = 30;
    int frames = 0;
    if (!RunFramesUntil([&] {
            // Tested before any warp, so the hero is not moved again once the sheep is held.
            if (catcher->IsCharacterHoldingAnimalOfType(ResourceType::Sheep)) {
                return true;
            }
            // Checks 1 to 30 put the hero on the sheep; check 31 resets the counter and sends it
            // back to the start, and the next check begins a new try.
            if (++frames > kFramesPerTry) {
                frames = 0;
                hero->Warp(heroStart);
            } else if (sheep->SceneObject()->ActiveInHierarchy()) {
                hero->Warp(sheep->Transform().Position());
            }
            return false;
        })) {
        Runtime::Console::LogError("The hero caught no sheep.");
        return false;
    }
    Runtime::Console::Log("Animals: the hero catches a sheep and carries it to the shearing shed.");

    const std::vector<Engine::Ref<ResourceProcessingFactory>> sheds =
        root->GetComponentsInChildren<ResourceProcessingFactory>();
    if (sheds.empty()) {
        Runtime::Console::LogError("The sheep farm has no shearing shed.");
        return false;
    }
    const Engine::Ref<ResourceProcessingFactory>& shed = sheds.front();
    // Wool and sheep are noted before the hero goes to the shed, so the wait measures only what
    // changes afterwards. With 4 wool and 2 sheep noted, it ends once there are at least 5 wool
    // and 3 sheep together.
    const int wool = save->GetResource(kShearedStorage, ResourceType::Wool);
    const std::vector<Engine::Ref<AIFarmAnimal>> before = LiveSheep();
    hero->Warp(shed->Transform().Position());
    if (!RunFramesUntil([&] {
            return save->GetResource(kShearedStorage, ResourceType::Wool) > wool
                   && LiveSheep().size() > before.size();
        })) {
        Runtime::Console::LogError("The shearing shed made no wool or put no sheep out.");
        return false;
    }
    Runtime::Console::Log("Animals: the shearing shed's output holds "
                          + std::to_string(save->GetResource(kShearedStorage, ResourceType::Wool))
                          + " Wool.");
    Engine::Vector3 at;
    for (const Engine::Ref<AIFarmAnimal>& each : LiveSheep()) {
        // The wait ended with more sheep than before, so at least one is not in the old list. If
        // several are new, the last one's position is reported.
        if (std::find(before.begin(), before.end(), each) == before.end()) {
            at = each->Transform().Position();
        }
    }
    Runtime::Console::Log("Animals: a sheep walks out of the shed again at ("
                          + std::to_string(std::lround(at.x)) + ", "
                          + std::to_string(std::lround(at.z)) + ").");
    return true;
}

}  // namespace Game
