#include "app/scripted_boats_fishing.h"

#include <functional>
#include <map>
#include <string>

#include "app/runner_frame.h"
#include "app/scripted_hero.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/prefab.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "player/player_character.h"
#include "production/resource_collector.h"
#include "world/location.h"
#include "world/objects/boat_triggers.h"
#include "world/objects/fishing_place.h"
#include "world/objects/player_boat.h"
#include "world/objects/resource.h"
#include "world/objects/sand.h"
#include "world/objects/world_control_buttons.h"

namespace Game {

namespace {

constexpr int kMaxFrames = 60 * 5;
constexpr const char* kPrefab = "BoatLanding";

void Log(const std::string& text) {
    Runtime::Console::Log("Boat and fishing: " + text);
}

bool Fail(const std::string& text) {
    Runtime::Console::LogError("The scripted boat trip " + text + ".");
    return false;
}

bool RunUntil(const std::function<bool()>& done) {
    return Engine::FrameLoop::RunUntil(done, kMaxFrames, kFrameSeconds);
}

// "3 Fish1, 10 Fish2, 2 Fish3"
std::string SchoolText(const std::vector<SchoolFish>& school) {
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

// The HUD's boarding button: the level's canvas has no template of it yet.
void AddBoardingButtonFactory(Engine::Scene level) {
    if (GetOnBoatButtonFactory::Instance()) {
        return;
    }
    auto factory = Engine::SceneObject::Create("GetOnBoatButtons", level);
    auto templates = Engine::SceneObject::Create("Templates", factory->Transform());
    templates->SetActive(false);
    auto object = Engine::SceneObject::Create("GetOnBoatButton", templates->Transform());
    object->AddComponent<Engine::UI::RectTransform>();
    auto button = object->AddComponent<GetOnBoatButton>();
    button->SetParts(object->AddComponent<Engine::UI::CanvasGroup>(),
                     object->AddComponent<Engine::UI::Button>());
    factory->AddComponent<GetOnBoatButtonFactory>()->SetTemplate(button);
}

// The boat's zones: the landing trigger that travels with it and the body its fisher is found
// by in fishing places.
Engine::Ref<BoatExitTrigger> FitBoat(PlayerBoat& boat, BaseFishingTarget& fisher) {
    if (auto found = boat.SceneObject()->GetComponentsInChildren<BoatExitTrigger>(true);
        !found.empty()) {
        return found.front();
    }
    auto landing = Engine::SceneObject::Create("LandingTrigger", boat.Transform());
    landing->SetActive(false);
    landing->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    auto sphere = landing->AddComponent<Engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(1.5f);
    auto exit = landing->AddComponent<BoatExitTrigger>();
    exit->SetBoat(Engine::Ref<PlayerBoat>::From(&boat));
    landing->SetActive(true);
    Engine::SceneObject& fisherObject = *fisher.SceneObject();
    fisherObject.AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    auto body = fisherObject.AddComponent<Engine::SphereCollider>();
    body->SetIsTrigger(true);
    body->SetRadius(1);
    return exit;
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
    const Engine::Ref<PlayerBoat> boat = spawnPoint ? spawnPoint->PlayerBoat() : nullptr;
    const auto fishers = boat
                             ? boat->SceneObject()->GetComponentsInChildren<BaseFishingTarget>(true)
                             : std::vector<Engine::Ref<BaseFishingTarget>>();
    if (!location || !collector || !boat || fishers.empty()
        || !Engine::FindAnyObjectByType<Sand>()) {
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
    const Engine::Ref<BoatEnterTrigger> landing = landings.front();
    const Engine::Ref<FishingPlace> fishing = places.front();
    AddBoardingButtonFactory(level);
    landing->SetParts(boat, FitBoat(*boat, *fishers.front()));

    const Engine::Vector3 stood = collector->Transform().Position();
    const Engine::Vector3 onLanding = landing->Transform().Position();
    if (hero) {
        hero->Warp(onLanding);
    } else {
        collector->Transform().SetPosition(onLanding);
    }
    if (!RunUntil([&landing] { return static_cast<bool>(landing->Button()); })) {
        return Fail("saw no boarding button on the landing");
    }
    Log("the hero walks onto the landing at " + GroundPlace(onLanding)
        + "; the boarding button shows.");
    landing->Button()->ClickButton()->OnClick.Raise();
    if (!boat->Active()) {
        return Fail("could not board the boat");
    }
    Log("the hero taps it and boards the boat at " + GroundPlace(boat->Transform().Position())
        + ".");

    boat->Initialize(fishing->Transform().Position());
    if (!RunUntil([&fishing] { return fishing->FishSchool().size() >= 15; })) {
        return Fail("saw no school at the fishing place");
    }
    // One frame more: the school is whole, and a catch is no longer made up for.
    Engine::FrameLoop::Step(kFrameSeconds);
    Log("the boat sails to the fishing place at " + GroundPlace(fishing->Transform().Position())
        + "; its school swims up: " + SchoolText(fishing->FishSchool()) + ".");
    const SchoolFish caught = fishing->FishSchool().front();
    caught.fish->Pickup()->Collect(*collector);
    Log("the hero catches a " + Runtime::EnumName(caught.kind) + "; "
        + std::to_string(fishing->FishSchool().size()) + " fish are left.");

    // Back to the beach: the stick was used and let go, and the boat touches the sand.
    boat->OnDirectionUpdated({0, 0});
    boat->Initialize(onLanding);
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
