#pragma once

// The hero: the one character the player steers. Everything it is made of sits on its template as
// components that this class wires together (the navigation agent it walks with, its body and
// capsule, health and regeneration, animator). It binds the derived gameplay values to its health
// while enabled, turns the stick into a move vector relative to the game camera, moves and turns
// on each physics step, chooses its speed, rolls (immune to every blow while rolling) and walks
// scripted distances. A level change of either XP total makes it cheer (`Happy`) under its
// level-up effect.
//
// Movement in each physics step: the move vector times the agent's speed (times the liquid
// multiplier) moves the agent along the surface; on foot the hero faces the move at once, in the
// water it turns by at most the agent's angular speed. The animator's "Direct" is the share of
// full speed.
//
// Death and lying down (player_character_death.cc): a kill lies the hero down and, 1.5 s later,
// either revives it (the revive screen's offer taken) or raises Killed and, 2 s after that,
// restarts the level. A fake death is the same lying-down state without dying (knock-downs,
// scripted falls, stuns, movement locks). While a real death is handled only the revive stands the
// hero up again; FakeRevive, FakeDeathAndAlive and the knock-down's rise leave a dead hero lying.

#include <cstdint>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "content/factories/typed_factory.h"
#include "platform/engine/input/input_action.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/physics/capsule_collider.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/enum_traits.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/character_animator.h"
#include "player/character_health.h"
#include "player/character_pet_spawn_point_id.h"
#include "player/pet_rider.h"
#include "settings/healing_and_animal_settings.h"
#include "settings/player_character_settings.h"
#include "world/camera_target.h"
#include "world/joystick.h"
#include "world/player_character_type.h"
#include "world/trigger_target.h"

namespace Loomwork {
class Vfx;
}  // namespace Loomwork

namespace Game {

class BaseValueContainer;
class PlayerCharacterAttack;
class TriggerBound;

enum class PlayerWalkingState : std::int32_t {
    Default = 0,  // on foot
    Fisher = 1,   // swimming at the surface
    Diver = 2,    // under water
};
RUNTIME_TYPE_NAME(PlayerWalkingState, "Game.PlayerWalkingState");
RUNTIME_ENUM_MEMBERS_ELSEWHERE(PlayerWalkingState);

class PlayerCharacter : public TypedFactoryProduct<PlayerCharacterType>,
                        public ITriggerTarget,
                        public ICameraTarget {
public:
    // Raised with the hero's health whenever that component raises Attacked: for blows that land
    // and for blows an immune kind or a god mode refused, never for dodged ones.
    static Runtime::Event<CharacterHealth&>& Attacked();

    Runtime::Event<PlayerWalkingState> WalkingStateChanged;
    // The hero died and the level is about to be restarted.
    Runtime::Event<> Killed;
    // The hero was revived where it died or at the nearest respawn point.
    Runtime::Event<> Revived;

    Runtime::Event<ITriggerTarget&>& Disabled() override { return _disabled; }

    // A hero of the type from the scene's hero factory, initialised; none without one.
    static Engine::Ref<PlayerCharacter> Create(PlayerCharacterType type);

    // Resets the hero's state for a new level (no roll, no immunity, no move, a kinematic body)
    // and places it: lying at the arrival point for its first rise, at a named point travel asked
    // for, or at the level's saved position (the spawn point's when it is fixed or none is saved).
    void Initialize();

    // What the game camera follows: distance and angles of the level's camera for the walking
    // state (24 and (45, 0) without a level), and the position plus the camera offset.
    float Distance() const override;
    Engine::Vector2 Angle() const override;
    Engine::Vector3 Position() const override;

    PlayerWalkingState WalkingState() const { return _walkingState; }

    void SetWalkingState(PlayerWalkingState state);

    bool SpecialBossZoneState() const { return _specialBossZoneState; }

    void SetSpecialBossZoneState(bool value) { _specialBossZoneState = value; }

    // The stick's tilt, 0 to 1.
    float SpeedFactor() const { return _speedFactor; }

    float AgentSpeed() const { return _agent ? _agent->Speed() : 0.0f; }

    const Engine::Ref<Engine::NavMeshAgent>& Agent() const { return _agent; }

    const Engine::Ref<CharacterAnimator>& Animator() const { return _animator; }

    const Engine::Ref<CharacterHealth>& Health() const { return _characterHealth; }

    // A ring on the ground around the hero that zones switch on at their own radius; off again
    // whenever the hero is initialised.
    const Engine::Ref<TriggerBound>& CustomTriggerBound() const { return _customTriggerBound; }

    void SetCustomTriggerBound(Engine::Ref<TriggerBound> bound) {
        _customTriggerBound = std::move(bound);
    }

    // Full health again and no health bar: a cleared enemy zone ends the fight.
    void RestoreHealthAndHideHealthBar();

    // The hero lies in its arrival pose until the first stick push starts its rise.
    bool NeedRiseUp() const { return _needRiseUp; }

    void SetNeedRiseUp(bool value) { _needRiseUp = value; }

    // The collector's bag holds the bag value plus every extra bag space the save holds; applied
    // while the hero is enabled and the gameplay values exist, again when the location says the
    // bonuses changed (PlayerBag::Updated), the bought capacity changes or a backpack offer
    // starts or ends.
    void UpdatePlayerBagValue();

    // The liquid collector's share of the speed (1 outside liquids).
    void SetLiquidSpeedMultiplier(float value) { _liquidSpeedMultiplier = value; }

    // The attack may fire: standing, not rolling, frozen, blocked or held.
    bool CanAttack() const { return _canAttack; }

    // Held, the attack may not fire (a change of the hero's shape plays).
    void HoldAttack(bool held);

    bool IsRolling() const { return _rollAction; }

    void DoAction(CharacterAction action);

    void Warp(const Engine::Vector3& position);

    void SetColliderRadius(float radius);
    void ResetColliderRadius();

    // A form's boosts of the gameplay values: health becomes v × mul + add of the value the
    // gameplay values announce, and so does the attack power; none gives the values back. Applied
    // at once and again at every announcement.
    void SetHealthValueBoost(std::optional<PlayerAnimalFormBoost> boost);
    void SetAttackPowerValueBoost(std::optional<PlayerAnimalFormBoost> boost);

    // Asked first by UpdateMovementSpeed, told whether a pet is ridden: a speed replaces the
    // pet's or the descriptor's; none keeps the rule below. One provider at a time.
    using SpeedProvider = std::function<std::optional<float>(bool riding)>;

    void SetSpeedProvider(SpeedProvider provider) { _speedProvider = std::move(provider); }

    // The stick's events, heard while the hero is enabled. The first movement starts the
    // island's play (after a rise, once the hero stands). The gamepad's submit rolls along the
    // gamepad's stick as a flick held no time.
    void OnStickMoved();
    void OnDirectionUpdated(const Engine::Vector2& direction);
    void OnPointerDown(bool pressed);
    void OnPointerSwipe(const Engine::Vector2& direction, float time);

    // Agent speed and walk rate for the level: the speed provider's, else the ridden pet's speed
    // (unless `ignorePet`, for a zone where pets may not be ridden), else the descriptor's speed
    // on an island, in a cave or in an arena.
    void UpdateMovementSpeed(bool ignorePet);

    // The rider component on this hero registers itself (null when it goes).
    void SetPetRider(IPetRider* rider) { _petRider = rider; }

    // The pet ridden; None without a rider or when walking.
    CharacterPetSpawnPointId GetCurrentPet() const {
        return _petRider != nullptr ? _petRider->PetType() : CharacterPetSpawnPointId::None();
    }

    bool IsOnPet() const { return GetCurrentPet().type != CharacterPetType::None; }

    // A poof at the hero, then the rider rides `id` (None dismounts).
    void SelectPet(CharacterPetSpawnPointId id);

    void ShowPetModel(bool value);

    // Called by the rider when the pet changed: the dust trail is hidden for the kinds listed.
    void OnPetChanged(CharacterPetType type);

    void SetPetIgnoreDust(std::vector<CharacterPetType> types) {
        _petIgnoreDust = std::move(types);
    }

    // Walks `distance` along `direction` (as given) without the stick; a new walk replaces the
    // running one, and an agent speed of 0 ends it at once.
    void Go(const Engine::Vector3& direction, float distance);

    void DoRoll();

    // The game camera turns (x, 0, y) into a world vector, of length 1 when `normalized`; zero
    // without a game camera.
    static Engine::Vector3 TransformDirection(const Engine::Vector2& direction, bool normalized);

    void SetParts(Engine::Ref<Engine::NavMeshAgent> agent, Engine::Ref<Engine::Rigidbody> rigidbody,
                  Engine::Ref<Engine::CapsuleCollider> characterCollider,
                  Engine::Ref<CharacterAnimator> animator, Engine::Ref<CharacterHealth> health,
                  Engine::Ref<CharacterHealthRestore> healthRestore);

    // The attack the hero's state, values and roll drive (none on heroes that do not fight).
    void SetAttack(Engine::Ref<PlayerCharacterAttack> attack) { _attack = std::move(attack); }

    const Engine::Ref<PlayerCharacterAttack>& Attack() const { return _attack; }

    void SetEffects(Engine::Ref<Engine::SceneObject> walkVfx,
                    Engine::Ref<Engine::SceneObject> swimVfx,
                    Engine::Ref<Engine::SceneObject> fishingTrigger);

    // Played with the `Happy` action when a level changes; may be absent.
    void SetLevelUpVfx(Engine::Ref<Loomwork::Vfx> vfx) { _levelUpVfx = std::move(vfx); }

    // The attack zone's object and the ice shown while frozen; either may be absent.
    void SetDeathParts(Engine::Ref<Engine::SceneObject> attackTrigger,
                       Engine::Ref<Engine::SceneObject> frozenVfx);

    // A real death is being handled (from the kill until the revive or the restart).
    bool IsDead() const { return _dead; }

    bool IsFakeDeath() const { return _fakeDeath; }

    bool IsMovementBlocked() const { return _isMovementBlocked; }

    bool IsFrozen() const { return _frozen; }

    // Lies down playing `action`: the agent stays on only with `holdAgent`, the collider and the
    // health component only with `holdHealth` (a switched-off health component drops its bar and
    // leaves every zone, so enemies stop targeting the hero); no move, attack or collecting.
    // With `feedbackLoop` the death feedback repeats every 0.25 s until the hero stands. Nothing
    // while already lying.
    void FakeDeath(bool holdHealth, bool holdAgent, bool feedbackLoop, CharacterAction action);
    // Stands up from a fake death with everything switched back on. Nothing while standing or
    // while a real death is handled.
    void FakeRevive();
    // Lies down for 1 s (health kept), then rises for 2 s. Nothing for a dead hero.
    void FakeDeathAndAlive();
    // Locks the hero in place without the lying-down look, or lets it go; a dead hero only loses
    // the lock.
    void BlockMovement(bool isBlock);
    // Switches the hero off for a sinking boat: agent, collider, health and attack, for good.
    void BoatDeath();
    // Freezes (animator stopped, no walking or attack, the ice effect and a flash every frame)
    // or thaws.
    void Freze(bool value);

    template <class Self = PlayerCharacter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<TypedFactoryProduct<PlayerCharacterType>, Self>(),
            std::tuple{Field("_agent", &Self::_agent), Field("_rigidbody", &Self::_rigidbody),
                       Field("_characterCollider", &Self::_characterCollider),
                       Field("_animator", &Self::_animator),
                       Field("_characterHealth", &Self::_characterHealth),
                       Field("_characterHealthRestore", &Self::_characterHealthRestore),
                       Field("_attack", &Self::_attack),
                       Field("_characterColliderRadius", &Self::_characterColliderRadius),
                       Field("_characterColliderHeight", &Self::_characterColliderHeight),
                       Field("_walkVfx", &Self::_walkVfx), Field("_swimVfx", &Self::_swimVfx),
                       Field("_fishingTrigger", &Self::_fishingTrigger),
                       Field("_cameraOffset", &Self::_cameraOffset),
                       Field("_levelUpVfx", &Self::_levelUpVfx),
                       Field("_attackTrigger", &Self::_attackTrigger),
                       Field("_frozenVfx", &Self::_frozenVfx),
                       Field("_petIgnoreDust", &Self::_petIgnoreDust),
                       Field("_customTriggerBound", &Self::_customTriggerBound)});
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void OnHealthAttacked(const CharacterHealth::AttackerRef& attacker, DamageSourceType type,
                          bool blocked);
    void OnHealthValue(float value);
    void InitializeHealth();
    void ApplyAttackPower();
    void UnsubscribeValues();
    void SubscribeBag();
    void SubscribeExperience();
    void OnXPUpdated(int before, int after);
    void BindInput();
    void UnbindInput();
    void OnGamepadSubmit();
    bool CanRoll(const Engine::Vector2& direction, float time) const;
    void EndRoll();
    Engine::Routine RollRoutine();
    Engine::Routine GoRoutine(float distance);
    Engine::Routine RiseUpRoutine();
    void PlaceForLevel();
    // The dust trail shows on foot, standing, unless the ridden pet hides it.
    void UpdateWalkVfx(bool standing);
    void SubscribeHealth();
    void OnKilled(const CharacterHealth::AttackerRef& attacker, bool respawnAtNearestPoint);
    void OnDebufStarted(const CharacterHealth::AttackerRef& source, DamageType type);
    void OnDebufCompleted(DamageType type);
    void SetStandingParts(bool enabled, bool holdHealth, bool holdAgent);
    void StopDeathRoutines();
    Engine::Routine DeathRoutine(CharacterHealth::AttackerRef attacker, bool respawnAtNearestPoint);
    void Revive(bool respawnAtNearestPoint);
    Engine::Routine DieRoutine(CharacterHealth::AttackerRef attacker);
    Engine::Routine FakeAliveRoutine(CharacterAction action, float time, bool endsDeath);
    Engine::Routine FakeDeathAndAliveRoutine();
    Engine::Routine KnockBackRoutine(Engine::Vector3 source, DamageType type);
    Engine::Routine DeathFeedbackRoutine();
    Engine::Routine FreezeRoutine();

    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    Engine::Ref<Engine::CapsuleCollider> _characterCollider;
    Engine::Ref<CharacterAnimator> _animator;
    Engine::Ref<CharacterHealth> _characterHealth;
    Engine::Ref<CharacterHealthRestore> _characterHealthRestore;
    Engine::Ref<PlayerCharacterAttack> _attack;
    Engine::Ref<TriggerBound> _customTriggerBound;
    float _characterColliderRadius = 0.5f;
    float _characterColliderHeight = 2;
    Engine::Ref<Engine::SceneObject> _walkVfx;
    Engine::Ref<Engine::SceneObject> _swimVfx;
    Engine::Ref<Engine::SceneObject> _fishingTrigger;
    Engine::Vector3 _cameraOffset{0, 2, 0};
    Engine::Ref<Loomwork::Vfx> _levelUpVfx;
    Engine::Ref<Engine::SceneObject> _attackTrigger;
    Engine::Ref<Engine::SceneObject> _frozenVfx;
    std::vector<CharacterPetType> _petIgnoreDust;

    PlayerCharacterDescriptor _descriptor;
    IPetRider* _petRider = nullptr;
    bool _dustHidden = false;
    // As the gameplay values announce them, before the boosts.
    float _healthValue = 0;
    float _attackPowerValue = 0;
    std::optional<PlayerAnimalFormBoost> _healthBoost;
    std::optional<PlayerAnimalFormBoost> _attackPowerBoost;
    SpeedProvider _speedProvider;
    Engine::Vector3 _moveDirection;
    float _speedFactor = 0;
    Engine::Vector3 _rollDirection;
    bool _roll = false;
    bool _rollAction = false;
    // The immunity the hero had when its roll began; given back when the roll ends or stops.
    std::optional<DamageSourceType> _immunityBeforeRoll;
    bool _allowWalking = false;
    PlayerWalkingState _walkingState = PlayerWalkingState::Default;
    bool _specialBossZoneState = false;
    bool _dead = false;
    bool _fakeDeath = false;
    bool _isMovementBlocked = false;
    bool _frozen = false;
    bool _canAttack = false;
    bool _attackHeld = false;
    bool _needRiseUp = false;
    // The next stick movement starts the island's play; with the breaker it also ends the rise.
    bool _runLevelOnMove = false;
    bool _riseUpBreaker = false;
    float _liquidSpeedMultiplier = 1;
    bool _initialized = false;
    bool _followStick = true;
    Engine::RoutineHandle _rollRoutine;
    Engine::RoutineHandle _goRoutine;
    Engine::RoutineHandle _deathRoutine;
    Engine::RoutineHandle _fakeAliveRoutine;
    Engine::RoutineHandle _knockBackRoutine;
    Engine::RoutineHandle _deathFeedbackRoutine;
    Engine::RoutineHandle _freezeRoutine;
    std::vector<Runtime::ScopedSubscription> _valueSubscriptions;
    // The bag's and the experience's subscriptions (to owners that may be gone by then).
    std::vector<Runtime::ScopedSubscription> _saveSubscriptions;
    std::vector<Runtime::ScopedSubscription> _healthSubscriptions;
    Engine::Ref<Joystick> _joystick;
    Runtime::ScopedSubscription _stickMoved;
    Runtime::ScopedSubscription _stickDirection;
    Runtime::ScopedSubscription _stickPointerDown;
    Runtime::ScopedSubscription _stickSwipe;
    // The input map's submit and stick actions, when the game manager has its input set.
    std::shared_ptr<Engine::Input::InputAction> _submit;
    std::shared_ptr<Engine::Input::InputAction> _gamepadStick;
    Runtime::ScopedSubscription _submitPerformed;
    Runtime::Event<ITriggerTarget&> _disabled;
};

RUNTIME_TYPE_NAME(PlayerCharacter, "Game.PlayerCharacter");

class PlayerCharacterFactory final
    : public TypedFactory<PlayerCharacterFactory, PlayerCharacter, PlayerCharacterType> {};

RUNTIME_TYPE_NAME(PlayerCharacterFactory, "Game.PlayerCharacterFactory");

// The conversions of these components' fields compile once, in player_character.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerCharacter);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerCharacterFactory);

}  // namespace Game
