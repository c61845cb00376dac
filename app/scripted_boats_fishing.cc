/*
 * Plays one boat trip against live game objects and logs how it goes. The landing template is
 * instantiated at run time and its landing trigger is wired to the boat already in the level;
 * after that the code raises the boarding click, places the boat and triggers the catch directly,
 * with no simulated stick. Frames run between these actions until an awaited effect shows. The
 * steps build on one another: boarding needs the button that the landing raises, and the way back
 * needs the hero aboard. The first step that does not happen logs an error and ends the trip with
 * false.
 */
#include "app/scripted_boats_fishing.h"

#include <functional>
#include <map>
#include <string>

#include "app/runner_frame.h"
#include "app/scripted_hero.h"
#include "level/objects/boat_triggers.h"
#include "level/objects/fishing_place.h"
#include "level/objects/player_boat.h"
#include "level/objects/resource.h"
#include "level/objects/sand.h"
#include "level/objects/world_control_buttons.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "player/player_character.h"
#include "production/resource_collector.h"
#include "world/location.h"

namespace Game {

namespace {

// The limit holds for one wait, not for the trip: each of the three waits below may take up to 300
// frames.
constexpr int kMaxFrames = 60 * 5;
constexpr const char* kPrefab = "BoatLanding";

void Log(const std::string& text) {
    Runtime::Console::Log("Boat and fishing: " + text);
}

// The text completes the sentence begun here, so callers pass a predicate such as "never landed"
// without a full stop. Returning false lets them log and leave in one statement.
bool Fail(const std::string& text) {
    Runtime::Console::LogError("The scripted boat trip " + text + ".");
    return false;
}

bool RunUntil(const std::function<bool()>& done) {
    return Engine::FrameLoop::RunUntil(done, kMaxFrames, kFrameSeconds);
}

// "3 Fish1, 10 Fish2, 2 Fish3"
std::string SchoolText(const std::vector<SchoolFish>& school) {
    // The ordered map prints the kinds in enum order, whatever order the fish stand in, so equal
    // schools give equal text.
    std::map<FishResourceType, int> counts;
    for (const SchoolFish& fish : school) {
        ++counts[fish.kind];
    }
    std::string text;
    for (const auto& [kind, count] : counts) {
        text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + Runtime::EnumName(kind);
    }
    return text;
}

}  // namespace

bool PlayScriptedBoatsFishing() {
    const Engine::Scene level = Engine::SceneManager::GetSceneByName("Level");
    if (!level.IsLoaded()) {
        return false;
    }
    const Engine::Ref<Location>& location = Location::Instance();
    const Engine::Ref<ResourceCollector> collector = ScriptedHeroCollector();
    const auto spawnPoint = Engine::FindAnyObjectByType<PlayerBoatSpawnPoint>();
    // Without a spawn point the boat stays null, and the single check below covers both cases.
    const Engine::Ref<PlayerBoat> boat = spawnPoint ? spawnPoint->PlayerBoat() : nullptr;
    if (!location || !collector || !boat || !Engine::FindAnyObjectByType<Sand>()) {
        return Fail("found no hero, boat or beach");
    }
    const Engine::Ref<PlayerCharacter> hero = location->PlayerCharacter().As<PlayerCharacter>();
    auto place = Engine::SceneObject::Create("Shore", level);
    const Engine::Ref<Engine::SceneObject> root =
        Engine::Prefab::Load(kPrefab)->Instantiate(&place->Transform());
    const auto landings = root->GetComponentsInChildren<BoatEnterTrigger>();
    const auto places = root->GetComponentsInChildren<FishingPlace>();
    if (landings.empty() || places.empty()) {
        return Fail("found no landing or fishing place in its template");
    }
    const auto exits = boat->SceneObject()->GetComponentsInChildren<BoatExitTrigger>(true);
    if (exits.empty()) {
        return Fail("found no landing trigger on the boat");
    }
    const Engine::Ref<BoatEnterTrigger> landing = landings.front();
    const Engine::Ref<FishingPlace> fishing = places.front();
    // The landing is placed beside the island's boat, so it is told which boat it boards.
    landing->SetParts(boat, exits.front());

    // Read before the hero is moved, because the last step warps the hero back to this spot.
    const Engine::Vector3 stood = collector->Transform().Position();
    const Engine::Vector3 onLanding = landing->Transform().Position();
    // A location whose player is not a PlayerCharacter leaves hero null; the collector's transform
    // is then moved directly.
    if (hero) {
        hero->Warp(onLanding);
    } else {
        collector->Transform().SetPosition(onLanding);
    }
    // The landing has no button until it notices the hero on it, which takes frames; the click
    // below needs that button.
    if (!RunUntil([&landing] { return static_cast<bool>(landing->Button()); })) {
        return Fail("saw no boarding button on the landing");
    }
    Log("the hero walks onto the landing at " + GroundPlace(onLanding)
        + "; the boarding button shows.");
    // Raises the button's click handlers directly. No frame runs before the check, so boarding has
    // to take effect within this call.
    landing->Button()->ClickButton()->OnClick.Raise();
    if (!boat->Active()) {
        return Fail("could not board the boat");
    }
    Log("the hero taps it and boards the boat at " + GroundPlace(boat->Transform().Position())
        + ".");

    boat->Initialize(fishing->Transform().Position());
    // Fifteen fish make the school whole, as in 3 + 10 + 2 for the example at SchoolText.
    if (!RunUntil([&fishing] { return fishing->FishSchool().size() >= 15; })) {
        return Fail("saw no school at the fishing place");
    }
    // One frame more: the school is whole, and a catch is no longer made up for.
    Engine::FrameLoop::Step(kFrameSeconds);
    Log("the boat sails to the fishing place at " + GroundPlace(fishing->Transform().Position())
        + "; its school swims up: " + SchoolText(fishing->FishSchool()) + ".");
    // Taken out of the school by the catch: the fish and its kind are read first.
    const Engine::Ref<FishResource> caught = fishing->FishSchool().front().fish;
    const FishResourceType kind = fishing->FishSchool().front().kind;
    caught->Pickup()->Collect(*collector);
    Log("the hero catches a " + Runtime::EnumName(kind) + "; "
        + std::to_string(fishing->FishSchool().size()) + " fish are left.");

    // Back to the beach: the stick was used and let go, and the boat touches the sand.
    boat->OnDirectionUpdated({0, 0});
    boat->Initialize(onLanding);
    // The hero's object becoming active again is the sign of landing. This works only while
    // boarding leaves it inactive; otherwise the wait would end at once.
    if (!RunUntil([&collector] { return collector->SceneObject()->ActiveSelf(); })) {
        return Fail("never landed");
    }
    Log("the boat sails back, the " + std::to_string(fishing->FishSchoolSet().size())
        + " fish left wait at their place, and the hero lands on the beach at "
        + GroundPlace(collector->Transform().Position()) + ".");
    if (hero) {
        hero->Warp(stood);
    }
    return true;
}

}  // namespace Game
