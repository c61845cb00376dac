/*
 * Plays a two-part fight on the island. The hero first breaks a dummy within reach using the
 * weapon the save has it wear, then stands against a second dummy that throws grenades on a timer
 * until two have gone off. Events from the attack, the dummy and the thrower update local flags
 * and counters, and the frame loop runs until those reach their goal or the frame limit. The
 * grenade part starts after the first dummy is broken and put away.
 */
#include "app/scripted_fight.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/runner_frame.h"
#include "app/scripted_hero.h"
#include "platform/engine/color.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "platform/runtime/type_info.h"
#include "player/character_weapon.h"
#include "player/damage_zones.h"
#include "player/grenades.h"
#include "player/player_character.h"
#include "player/player_character_attack.h"
#include "player/player_services.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

// 3600 frames, given separately to each of the two parts.
constexpr int kMaxFightFrames = 60 * 60;
// Used both for the thrown projectile and for the template in AddGrenadeFactory; the two must
// agree for the factory to have a match.
constexpr BulletType kGrenade = BulletType::GrenadeBomber;
// The run's hero hits critically now and then, so that the log shows it.
constexpr float kCriticalChance = 0.25f;

}  // namespace

// Throws a grenade at its target every `period` seconds.
class GrenadeThrower final : public Engine::Behaviour {
public:
    // Raised after the projectile is created. Listeners that look for grenades in the scene rely
    // on that order.
    Runtime::Event<> Thrown;

    // The fields are set before the routine starts because its loop tests `_target` at once. A
    // second call would start another routine beside the first.
    void Begin(Engine::Ref<DamageSource> self, Engine::Ref<CharacterHealth> target, float period) {
        _self = std::move(self);
        _target = std::move(target);
        _period = period;
        StartRoutine(ThrowRoutine());
    }

private:
    Engine::Routine ThrowRoutine() {
        // Ends when the target is gone. The wait comes before the throw, so a period of 3 gives
        // throws at about 3, 6 and 9 seconds, not one at the start.
        while (_target) {
            co_yield Engine::WaitForSeconds{_period};
            Runtime::Console::Log("Fight: the grenade dummy throws at the hero.");
            BaseProjectile::Create(ProjectileDescriptor::Create(kGrenade, 1, 0, 5), _self, _target,
                                   Transform().Position(), {}, 5, false);
            Thrown.Raise();
        }
    }

    Engine::Ref<DamageSource> _self;
    Engine::Ref<CharacterHealth> _target;
    float _period = 3;
};

RUNTIME_TYPE_NAME(GrenadeThrower, "Game.GrenadeThrower")

namespace {

// The hero fights with the weapon the save has it wear (the player dressed it on the hero
// screen); none worn, or its model not shown, is no fight.
Engine::Ref<PlayerCharacterAttack> TakeUpWornWeapon(PlayerCharacter& hero) {
    const Engine::Ref<PlayerCharacterAttack>& attack = hero.Attack();
    const auto save = CurrentSaveArea<EquipmentArea>();
    const auto worn = save ? save->GetEquippedItem(EquipmentItemType::Weapon) : nullptr;
    if (!attack || worn == nullptr) {
        Runtime::Console::LogError("The hero wears no weapon for the fight.");
        return {};
    }
    const auto weapons = hero.SceneObject()->GetComponentsInChildren<CharacterWeapon>(true);
    // It is not enough that the save names a weapon: the model must have one with that id on an
    // active object. The search includes inactive weapons, hence the second test.
    if (std::none_of(weapons.begin(), weapons.end(), [&worn](const auto& weapon) {
            return weapon->Id() == worn->Id() && weapon->SceneObject()->ActiveSelf();
        })) {
        Runtime::Console::LogError("The hero's model does not show the worn " + worn->Id() + ".");
        return {};
    }
    // Set once the checks have passed; at 0.25 about one hit in four is critical.
    attack->CriticalChance = kCriticalChance;
    // The run computes no gameplay values: a hero without health would count as dead.
    if (hero.Health()->Value() <= 0) {
        hero.Health()->SetParameters(100);
    }
    Runtime::Console::Log("Fight: the hero takes up " + worn->Id() + ".");
    return attack;
}

// A static grenade whose blast circle of radius 2 reaches the characters with id "Player".
void AddGrenadeFactory(Engine::Scene level) {
    auto templates = Engine::SceneObject::Create("FightTemplates", level);
    // Keeps the template from acting as a live grenade. The blast count in PlayScriptedFight also
    // depends on this, as it waits until no Grenade is found in the scene.
    templates->SetActive(false);
    auto grenade =
        Engine::SceneObject::Create("Grenade", templates->Transform())->AddComponent<Grenade>();
    grenade->SetType(kGrenade);
    auto indicator = Engine::SceneObject::Create("Circle", grenade->Transform());
    auto blast = Engine::SceneObject::Create("Blast", grenade->Transform());
    // A trigger needs a rigidbody to report overlaps reliably; a kinematic one does so without
    // being moved by forces or gravity.
    blast->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
    auto sphere = blast->AddComponent<Engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    sphere->SetRadius(2);
    grenade->SetParts(blast->AddComponent<SimpleCharacterHealthTrigger>(), indicator);
    Engine::SceneObject::Create("FightProjectiles", level)
        ->AddComponent<ProjectilesFactory>()
        ->SetTemplates({grenade});
}

// Builds both the target and the grenade thrower: a box to hit and a health component with the id
// "Enemy". The returned health also serves as the damage source that GrenadeThrower::Begin takes.
Engine::Ref<CharacterHealth> Dummy(Engine::Scene level, const std::string& name,
                                   const Engine::Vector3& position, float health) {
    auto object = Engine::SceneObject::Create(name, level);
    object->Transform().SetPosition(position);
    object->AddComponent<Engine::BoxCollider>()->SetSize({0.6f, 2, 0.6f});
    auto dummy = object->AddComponent<CharacterHealth>();
    dummy->SetId("Enemy");
    dummy->SetShowDamageCounter(true);
    dummy->SetParameters(health);
    return dummy;
}

}  // namespace

bool PlayScriptedFight() {
    const Engine::Scene level = Engine::SceneManager::GetSceneByName("Level");
    const Engine::Ref<PlayerCharacter> hero = Engine::FindAnyObjectByType<PlayerCharacter>();
    if (!level.IsLoaded() || !hero) {
        Runtime::Console::LogError("The scripted fight found no hero on the island.");
        return false;
    }
    const Engine::Ref<PlayerCharacterAttack> attack = TakeUpWornWeapon(*hero);
    if (!attack) {
        return false;
    }
    // The subscription is kept so that it can be removed after the first part; the handler
    // captures nothing, so the early returns may leave it in place.
    const Runtime::EventSubscription swings =
        attack->AttackActionStarted.Add([] { Runtime::Console::Log("Fight: the hero swings."); });

    // The training dummy, in the sword's reach of the standing hero, which attacks what is in
    // its reach.
    const Engine::Vector3 start = hero->Transform().Position();
    auto dummy = Dummy(level, "TrainingDummy", start + hero->Transform().Forward() * 1.2f, 30);
    bool broken = false;
    dummy->Killed.Add([&broken](const CharacterHealth::AttackerRef&, bool) {
        broken = true;
        Runtime::Console::Log("Fight: the training dummy breaks.");
    });
    Runtime::Console::Log("Fight: a training dummy stands at "
                          + GroundPlace(dummy->Transform().Position()) + ", in the hero's reach.");
    // Waiting for the hero here keeps its standing up out of the fight's own frame limit.
    if (!ScriptedHeroReady(*hero)) {
        Runtime::Console::LogError("The hero did not stand up for the fight.");
        return false;
    }
    Engine::FrameLoop::RunUntil([&broken] { return broken; }, kMaxFightFrames, kFrameSeconds);
    // Swings are logged for the training dummy alone; the grenade part runs without these lines.
    attack->AttackActionStarted.Remove(swings);
    if (!broken) {
        Runtime::Console::LogError("The training dummy did not break.");
        return false;
    }
    dummy->SceneObject()->SetActive(false);

    // The grenade dummy: before its second blast the hero tries to roll away.
    AddGrenadeFactory(level);
    // Eight units along the world's x axis from where the hero now stands, far outside the blast
    // radius of 2, so the thrower is not beside its own target.
    auto thrower =
        Dummy(level, "GrenadeDummy", hero->Transform().Position() + Engine::Vector3{8, 0, 0}, 100);
    auto throwing = thrower->SceneObject()->AddComponent<GrenadeThrower>();
    int throws = 0;
    int explosions = 0;
    const Engine::Ref<CharacterHealth> health = hero->Health();
    // Taken again at every throw, so that the loss worked out below belongs to the latest grenade
    // and not to the whole fight.
    float before = health->Value();
    throwing->Thrown.Add([&] {
        ++throws;
        before = health->Value();
        if (throws == 2) {
            Runtime::Console::Log("Fight: the hero tries to roll out of the blast circle.");
            hero->OnPointerSwipe({-1, 0}, 0.1f);
        }
    });
    throwing->Begin(thrower, health, 3);
    const float initial = health->Value();
    Engine::FrameLoop::RunUntil(
        [&] {
            // A blast is inferred, not reported: a throw is still uncounted and no grenade is left
            // in the scene. After the first throw (1 against 0) the grenade's disappearance makes
            // it 1 against 1, and nothing more is counted until the next throw.
            if (throws > explosions && Engine::FindObjectsByType<Grenade>().empty()) {
                ++explosions;
                // From 100 down to 95 the loss is 5 and the blast hit; an unchanged or higher
                // health reads as a miss.
                const float lost = before - health->Value();
                Runtime::Console::Log(lost > 0 ? "Fight: the blast hits the hero."
                                               : "Fight: the blast misses the hero.");
            }
            return explosions >= 2;
        },
        kMaxFightFrames, kFrameSeconds);
    throwing->SetEnabled(false);
    // The casts cut off fractions, so 94.6 prints as 94.
    Runtime::Console::Log("Fight: the hero has " + std::to_string(static_cast<int>(health->Value()))
                          + " of " + std::to_string(static_cast<int>(initial)) + " health.");
    // Two blasts make the part complete, whether they hit the hero or missed; false means the
    // frame limit came first.
    return explosions >= 2;
}

}  // namespace Game
