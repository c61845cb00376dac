/*
 * Takes the hero through a death, a level restart, a healing and a boat trip. The steps build on
 * each other, so the first one that fails is logged and ends the run with false. Waits for an
 * event have a frame limit, while the two stretches at sea last a set time. The restart brings a
 * new location and a new hero, so the hero is looked up again before the second half.
 * ReviveServices reports the kill and the restart along the way.
 */
#include "app/scripted_revive.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "app/runner_frame.h"
#include "app/scripted_hero.h"
#include "buildings/healing_fountain.h"
#include "level/objects/player_boat.h"
#include "level/objects/sand.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "player/damage_zones.h"
#include "player/player_character.h"
#include "player/player_services.h"
#include "production/resource_collector.h"
#include "world/location.h"

namespace Game {

namespace {

// Up to 1800 frames for one wait; the count starts anew with each RunUntil() call.
constexpr int kStepFrames = 60 * 30;

void Log(const std::string& text) {
    Runtime::Console::Log("Revive: " + text);
}

// Returns false in every case, so a step can log and leave in one statement. `text` completes a
// sentence: "never landed" prints as "The scripted revive never landed."
bool Fail(const std::string& text) {
    Runtime::Console::LogError("The scripted revive " + text + ".");
    return false;
}

bool RunUntil(const std::function<bool()>& done) {
    return Engine::FrameLoop::RunUntil(done, kStepFrames, kFrameSeconds);
}

// Runs whole frames, so it can overshoot by part of one: with frames of 0.4 s, one second takes
// three steps, 1.2 s.
void RunFor(float seconds) {
    for (float spent = 0; spent < seconds; spent += kFrameSeconds) {
        Engine::FrameLoop::Step(kFrameSeconds);
    }
}

// A poison trap `offset` east of the hero: it hurts everyone standing in it, and poisons.
void PlacePoisonTrap(const Engine::Vector3& at) {
    // Needs a current Location. The trap becomes its child and so belongs to the level that the
    // restart replaces.
    auto object =
        Engine::SceneObject::Create("PoisonTrap", Location::Instance()->SceneObject()->Transform());
    // Off until the shape, damage and timing are set, so the zone does not act half configured.
    object->SetActive(false);
    object->Transform().SetPosition(at);
    auto sphere = object->AddComponent<Engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(1);
    auto trap = object->AddComponent<DamageZone>();
    trap->SetDamage(40);
    trap->SetTiming(0.5f, 0, true);
    trap->SetDebuf(DebufDescriptor::Create(DamageType::Poison, 3, 10));
    object->SetActive(true);
    trap->Activate(true);
}

}  // namespace

// The boat's stick needs a camera; the camera looks along +z, so stick directions are world ones.
class ReviveServices final : public PlayerServices {
public:
    // Creates the camera only when `_camera` refers to none and otherwise returns the one it has.
    // The caller gets a plain pointer and does not own it.
    const Engine::Transform* GameCameraTransform() override {
        if (!_camera) {
            _camera = Engine::SceneObject::Create("ReviveCamera");
        }
        return &_camera->Transform();
    }

    void TrackPlayerKill(std::string_view attackerId) override {
        Log("the hero is killed (" + std::string(attackerId) + ").");
    }

    void RestartLevel(bool raidTransition) override {
        Log("the level restarts.");
        // The base class carries out the restart. Without this call the line would be printed, but
        // the run would wait in vain for a new level.
        PlayerServices::RestartLevel(raidTransition);
    }

private:
    Engine::Ref<Engine::SceneObject> _camera;
};

void InstallScriptedRevive() {
    PlayerServices::SetCurrent(std::make_shared<ReviveServices>());
}

bool PlayScriptedRevive() {
    Engine::Ref<PlayerCharacter> hero = ScriptedHero();
    if (!hero || !ScriptedHeroReady(*hero)) {
        return Fail("found no standing hero on the island");
    }
    // Kept so that the wait after the death can tell the restarted level from this one.
    const Engine::Ref<Location> level = Location::Instance();
    // The trap lies 6 units along +x, the direction the hero is then sent in. For a hero at x = 10
    // its centre is at 16 and, with radius 1, its near edge at 15.
    const Engine::Vector3 trap = hero->Transform().Position() + Engine::Vector3(6, 0, 0);
    PlacePoisonTrap(trap);
    bool killed = false;
    // Subscribed before the hero sets off, so the event cannot be missed. IsDead() shows the start
    // of the death, and this event its end; the run waits for both in turn.
    hero->Killed.Add([&killed] { killed = true; });
    Log("the hero walks into a poison trap at " + GroundPlace(trap) + ".");
    hero->Go({1, 0, 0}, 6);
    if (!RunUntil([&hero] { return hero->IsDead(); })) {
        return Fail("saw no death in the trap");
    }
    Log("the hero dies; no revive is allowed here.");
    if (!RunUntil([&killed] { return killed; })) {
        return Fail("saw no end of the death");
    }
    // In the middle of a restart there may be no location, still the old one, or a new one without
    // its hero, so all three conditions must hold together.
    if (!RunUntil([&level] {
            return Location::Instance() && Location::Instance() != level && ScriptedHero();
        })) {
        return Fail("saw no restarted level");
    }
    // From here on everything works on the new hero; the first one went with its level.
    hero = ScriptedHero();
    Log("the hero stands at " + GroundPlace(hero->Transform().Position())
        + " in the restarted level.");
    if (!ScriptedHeroReady(*hero)) {
        return Fail("saw the new hero never stand");
    }

    const auto fountain = Engine::FindAnyObjectByType<HealingFountain>();
    if (!fountain) {
        return Fail("found no healing fountain");
    }
    // Leaves the fountain something to heal: an initial 100 becomes 30.
    hero->Health()->SetValue(hero->Health()->InitialValue() * 0.3f);
    Log("the hero, at " + std::to_string(static_cast<int>(hero->Health()->Value()))
        + " health, walks to the fountain at " + GroundPlace(fountain->Transform().Position())
        + ".");
    if (!WalkScriptedHero(*hero, fountain->Transform().Position())) {
        return Fail("never reached the fountain");
    }
    // Arriving is not enough: the hero has to stay until the fountain has charged and been used.
    // The health printed below is read after that.
    if (!RunUntil([&fountain] { return fountain->Used(); })) {
        return Fail("saw the fountain never heal");
    }
    char healed[96];
    std::snprintf(healed, sizeof healed,
                  "the fountain's %.1f s charge heals the hero to %d health.",
                  static_cast<double>(HealingFountain::DelayTime()),
                  static_cast<int>(hero->Health()->Value()));
    Log(healed);

    const auto spawnPoint = Engine::FindAnyObjectByType<PlayerBoatSpawnPoint>();
    const auto beach = Engine::FindAnyObjectByType<Sand>();
    // Without a spawn point this is an empty Ref, so the single check below covers a missing spawn
    // point and a missing boat alike.
    const Engine::Ref<PlayerBoat> boat =
        spawnPoint ? spawnPoint->PlayerBoat() : Engine::Ref<PlayerBoat>();
    const auto collector = hero->SceneObject()->GetComponent<ResourceCollector>();
    if (!boat || !beach || !collector) {
        return Fail("found no boat, beach or collector on the shore");
    }
    if (!WalkScriptedHero(*hero, beach->Transform().Position())) {
        return Fail("never reached the shore");
    }
    bool boarded = false;
    // The handler writes to a local variable, so it is removed right after Enter(). No frames run
    // in between, which means boarding has to be reported during that call.
    const Runtime::EventSubscription aboard =
        boat->PlayerGotOnBoat.Add([&boarded] { boarded = true; });
    boat->Enter(*collector);
    boat->PlayerGotOnBoat.Remove(aboard);
    if (!boarded) {
        return Fail("could not board the boat");
    }
    Log("the hero boards the boat at " + GroundPlace(boat->Transform().Position()) + ".");
    // The direction holds until the next one is given: 2 s to the east, then 3 s back towards the
    // beach.
    boat->OnDirectionUpdated({1, 0});
    RunFor(2);
    Log("the boat sails east, at " + GroundPlace(boat->Transform().Position()) + ".");
    boat->OnDirectionUpdated({-1, 0});
    // The exit is requested while the boat is still under way; the landing is waited for only
    // after the stick is released below.
    boat->Exit(*beach);
    RunFor(3);
    Log("the boat sails back, at " + GroundPlace(boat->Transform().Position()) + ".");
    boat->OnDirectionUpdated({0, 0});
    // The hero's own object being active again is the sign that the hero has left the boat.
    if (!RunUntil([&hero] { return hero->SceneObject()->ActiveSelf(); })) {
        return Fail("never landed");
    }
    Log("the hero lands on the beach at " + GroundPlace(hero->Transform().Position()) + ".");
    return true;
}

}  // namespace Game
