/*
 * Drives the hero from input to movement, animation and stats. Stick events only store a
 * direction, and FixedUpdate turns it into agent movement and decides in the same tick whether the
 * attack may run. Gameplay values and save events arrive through subscriptions made in OnEnable
 * and dropped in OnDisable, and are passed on to the health, attack, tool and bag parts.
 * Initialize resets the state and places the hero. The roll, the scripted walk and the rise-up are
 * routines that take control by changing state which the tick or the stick handler reads.
 */
#include "player/player_character.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

#include "extensions/components/vfx.h"
#include "extensions/core/numeric_extensions.h"
#include "game/play/game_manager.h"
#include "offers/backpack_offer_controllers.h"
#include "platform/engine/component_types.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/process_resets.h"
#include "player/player_bag.h"
#include "player/player_character_attack.h"
#include "player/player_character_spawn_point.h"
#include "player/player_component_types.h"
#include "player/player_services.h"
#include "save/current_save.h"
#include "save/experience_area.h"
#include "save/home_area.h"
#include "save/location_area.h"
#include "save/pets_and_backpacks_area.h"
#include "save/store_area.h"
#include "settings/game_settings.h"
#include "world/gameplay_data.h"
#include "world/location.h"

namespace Game {

namespace {

// One event serves the whole process rather than one hero, so a listener keeps hearing attacks
// when the hero is replaced. The argument tells whose health was hit.
Runtime::Event<CharacterHealth&>& AttackedEvent() {
    static Runtime::Event<CharacterHealth&> attacked;
    return attacked;
}

RUNTIME_PROCESS_RESET(Game, [] { AttackedEvent().Clear(); });

// Seconds between the RiseUp action and the RiseUpBreak that RiseUpRoutine sends.
constexpr float kRiseUpTime = 3;

int WalkingAnimationMultiplierId() {
    static const int id = Engine::Animator::StringToHash("WalkingAnimationMultiplier");
    return id;
}

int PigMountIndexId() {
    static const int id = Engine::Animator::StringToHash("PigMountIndex");
    return id;
}

Location* CurrentLocation() {
    return Location::Instance().Get();
}

}  // namespace

Runtime::Event<CharacterHealth&>& PlayerCharacter::Attacked() {
    return AttackedEvent();
}

// The result is empty both without a factory and when the factory makes nothing. Initialize runs
// on whichever hero comes back, which is how a reused one gets reset too.
Engine::Ref<PlayerCharacter> PlayerCharacter::Create(PlayerCharacterType type) {
    PlayerCharacterFactory* factory = PlayerCharacterFactory::Instance().Get();
    if (factory == nullptr) {
        return {};
    }
    Engine::Ref<PlayerCharacter> hero = factory->Create(type);
    if (hero) {
        hero->Initialize();
    }
    return hero;
}

void PlayerCharacter::SetParts(Engine::Ref<Engine::NavMeshAgent> agent,
                               Engine::Ref<Engine::Rigidbody> rigidbody,
                               Engine::Ref<Engine::CapsuleCollider> characterCollider,
                               Engine::Ref<CharacterAnimator> animator,
                               Engine::Ref<CharacterHealth> health,
                               Engine::Ref<CharacterHealthRestore> healthRestore) {
    _agent = std::move(agent);
    _rigidbody = std::move(rigidbody);
    _characterCollider = std::move(characterCollider);
    _animator = std::move(animator);
    _characterHealth = std::move(health);
    _characterHealthRestore = std::move(healthRestore);
}

void PlayerCharacter::SetEffects(Engine::Ref<Engine::SceneObject> walkVfx,
                                 Engine::Ref<Engine::SceneObject> swimVfx,
                                 Engine::Ref<Engine::SceneObject> fishingTrigger) {
    _walkVfx = std::move(walkVfx);
    _swimVfx = std::move(swimVfx);
    _fishingTrigger = std::move(fishingTrigger);
}

void PlayerCharacter::Awake() {
    SubscribeHealth();
    // OnEnable reads the walking switch and the speeds from this descriptor, so it has to be
    // fetched by then.
    _descriptor = GameSettings::Get().GetPlayerCharacterDescriptor();
    if (_attack) {
        _attack->CriticalValue = _descriptor.CriticalValue();
    }
    // Stores the default backpack when none is worn yet and announces the backpack.
    if (const auto save = CurrentSaveArea<PetsAndBackpacksArea>()) {
        save->SetActivePlayerBackpack(std::string(save->GetActivePlayerBackpack()));
    }
    // Runs after the backpack is stored, so the limit is worked out from the save as that step
    // leaves it.
    UpdatePlayerBagValue();
}

void PlayerCharacter::OnHealthAttacked(const CharacterHealth::AttackerRef&, DamageSourceType,
                                       bool) {
    _characterHealth->ShowHealthBar();
    AttackedEvent().Raise(*_characterHealth);
}

void PlayerCharacter::OnEnable() {
    // While this is false, InitializeHealth does not write the former health back, so a value that
    // arrives during enabling sets the hero up afresh. It turns true as the last step, and from
    // then on a changed health stat keeps the current amount.
    _initialized = false;
    BindInput();
    _moveDirection = {};
    _speedFactor = 0;
    GameplayData* values = GameplayData::Instance().Get();
    if (values != nullptr && _characterHealth) {
        // The handlers capture this, so their subscriptions are collected in the list that
        // UnsubscribeValues clears on disable.
        auto bind = [this](BaseValueContainer& container, std::function<void(float)> handler) {
            _valueSubscriptions.push_back(container.SubscribeOnChanged(std::move(handler)));
        };
        bind(values->Health(), [this](float value) { OnHealthValue(value); });
        bind(values->HealthRestore(), [this](float value) {
            if (_characterHealthRestore) {
                _characterHealthRestore->SetValue(value);
            }
        });
        if (_attack) {
            bind(values->AttackPower(), [this](float value) {
                // The plain value is remembered so that a boost set or removed later is applied to
                // it and not to a number that was already boosted.
                _attackPowerValue = value;
                ApplyAttackPower();
            });
            bind(values->AttackCriticalChance(),
                 [this](float value) { _attack->CriticalChance = value; });
        }
        bind(values->DodgeChance(),
             [this](float value) { _characterHealth->SetDodgeChance(value); });
        bind(values->VampirismChance(),
             [this](float value) { _characterHealth->SetVampirismChance(value); });
        // Ties each gameplay value to the tool it powers. A further tool needs a row here for its
        // value to reach SetToolPower.
        const std::pair<BaseValueContainer*, UpgradeType> tools[] = {
            {&values->Axe(), UpgradeType::Axe},
            {&values->Pickaxe(), UpgradeType::Pickaxe},
            {&values->NewAxe(), UpgradeType::NewAxe},
            {&values->NewPickaxe(), UpgradeType::NewPickaxe},
            {&values->Sickle(), UpgradeType::Sickle},
            {&values->Shovel(), UpgradeType::Shovel},
            {&values->FishingRod(), UpgradeType::FishingRod},
            {&values->HuntTool(), UpgradeType::HuntTool},
            {&values->SeedTool(), UpgradeType::SeedTool},
            {&values->XmasAxe(), UpgradeType::XmasAxe},
            {&values->XmasPickaxe(), UpgradeType::XmasPickaxe},
            {&values->DrillTool(), UpgradeType::DrillTool},
            {&values->PipeWrenchTool(), UpgradeType::PipeWrenchTool},
        };
        for (const auto& [container, tool] : tools) {
            bind(*container, [this, tool](float value) {
                // The power is the value without its fraction: 2.9 gives 2 and 0.9 gives 0, which
                // for the seed tool is then raised to 1.
                int power = Tarn::Extensions::NumericExtensions::TruncateToInt(value);
                // Seeds are sown by hand: the hero always has that tool.
                if (tool == UpgradeType::SeedTool) {
                    power = std::max(power, 1);
                }
                PlayerServices::Current().SetToolPower(*this, tool, power);
            });
        }
        // The value passed in is ignored, because the limit also counts the save's bonuses and the
        // whole sum has to be made again.
        bind(values->PlayerBag(), [this](float) { UpdatePlayerBagValue(); });
    }
    SubscribeBag();
    _allowWalking = _descriptor.AllowWalking();
    const Location* location = CurrentLocation();
    if (location != nullptr && location->IntroScene()) {
        // In an intro scene a fixed 1000 stands in for the table's health. This comes after the
        // bindings, so it overrides a value they have already delivered, while a later change of
        // the table still gets through.
        _healthValue = 1000;
        InitializeHealth();
        if (_characterHealthRestore) {
            _characterHealthRestore->SetValue(1);
        }
    }
    SubscribeExperience();
    // The pet rider sets it again as it is enabled and whenever the pet changes.
    UpdateMovementSpeed(false);
    _initialized = true;
}

void PlayerCharacter::OnDisable() {
    UnsubscribeValues();
    UnbindInput();
    if (_goRoutine.IsRunning()) {
        _goRoutine = {};
    }
    // Does what the end of GoRoutine would do. Without it, a walk cut off by disabling would leave
    // the stick ignored once the hero is enabled again. EndRoll likewise gives back the immunity
    // held by an unfinished roll.
    _followStick = true;
    EndRoll();
    _disabled.Raise(*this);
    Engine::Tweens::KillTarget(this);
}

void PlayerCharacter::UnsubscribeValues() {
    // The table may be gone already; its containers went with it.
    _valueSubscriptions.clear();
    _saveSubscriptions.clear();
}

// Besides the table's own bag value, the limit follows the shared bag event, the store's extended
// capacity and the start and end of a backpack offer. The save area and the offer controller are
// looked up only here, so one that appears later is not followed until the hero is enabled again.
void PlayerCharacter::SubscribeBag() {
    auto apply = [this] {
        UpdatePlayerBagValue();
    };
    _saveSubscriptions.push_back(PlayerBag::Updated().Subscribe(apply));
    if (const std::shared_ptr<StoreArea> save = CurrentSaveArea<StoreArea>()) {
        _saveSubscriptions.push_back(save->ExtendedBagCapacityChanged.Subscribe(apply));
    }
    // The hero wears the backpack of a running offer, and its last owned one again after.
    if (const Engine::Ref<CharacterBackpackOfferController> offers =
            CharacterBackpackOfferController::Instance()) {
        _saveSubscriptions.push_back(
            offers->OfferCreated.Subscribe([this](const BackpackOfferId& id, float) {
                if (const auto save = CurrentSaveArea<PetsAndBackpacksArea>()) {
                    save->SetActivePlayerBackpack(id.ID);
                }
                // Comes after the save has changed, so the limit is computed with the offered
                // backpack already active.
                UpdatePlayerBagValue();
            }));
        _saveSubscriptions.push_back(offers->OfferExpired.Subscribe([this](const BackpackOfferId&) {
            if (const auto save = CurrentSaveArea<PetsAndBackpacksArea>()) {
                save->SetActivePlayerBackpack(std::string(save->LastOwnedBackpack()));
            }
            UpdatePlayerBagValue();
        }));
    }
}

void PlayerCharacter::SubscribeExperience() {
    const std::shared_ptr<ExperienceArea> save = CurrentSaveArea<ExperienceArea>();
    if (!save) {
        return;
    }
    // One handler fits both events. Of their arguments only before and after matter, and
    // OnXPUpdated drops an event where they are equal: 4 to 5 plays the happy action, 4 to 4 does
    // nothing.
    auto handler = [this](int, int before, int after, const std::optional<Engine::Vector2>&) {
        OnXPUpdated(before, after);
    };
    _saveSubscriptions.push_back(save->XPUpdated.Subscribe(handler));
    _saveSubscriptions.push_back(save->PlayerXPUpdated.Subscribe(handler));
}

void PlayerCharacter::OnXPUpdated(int before, int after) {
    if (before == after) {
        return;
    }
    DoAction(CharacterAction::Happy);
    if (_levelUpVfx) {
        _levelUpVfx->Play();
    }
}

void PlayerCharacter::UpdatePlayerBagValue() {
    // Without the gameplay values there is no bag value to add the bonuses to.
    if (GameplayData::Instance()) {
        PlayerServices::Current().SetBagLimit(*this, PlayerBag::Limit());
    }
}

void PlayerCharacter::BindInput() {
    _joystick = Joystick::Instance();
    if (_joystick) {
        _stickMoved = _joystick->Moved.Subscribe([this] { OnStickMoved(); });
        _stickDirection = _joystick->DirectionUpdated.Subscribe(
            [this](Engine::Vector2 direction) { OnDirectionUpdated(direction); });
        _stickPointerDown =
            _joystick->PointerDown.Subscribe([this](bool pressed) { OnPointerDown(pressed); });
        _stickSwipe = _joystick->PointerSwipe.Subscribe(
            [this](Engine::Vector2 direction, float time) { OnPointerSwipe(direction, time); });
    }
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    if (manager && manager->InputActions()) {
        // OnGamepadSubmit reads the stick action without a check, so both actions are fetched
        // before the subscription is made, and UnbindInput drops the subscription before it clears
        // them.
        _submit = manager->InputActions()->UI().Submit();
        _gamepadStick = manager->InputActions()->Player().Joystick();
        _submitPerformed = _submit->Performed.Subscribe(
            [this](Engine::Input::InputAction&) { OnGamepadSubmit(); });
    }
}

void PlayerCharacter::UnbindInput() {
    _stickMoved.Reset();
    _stickDirection.Reset();
    _stickPointerDown.Reset();
    _stickSwipe.Reset();
    _joystick = {};
    _submitPerformed.Reset();
    _submit = nullptr;
    _gamepadStick = nullptr;
}

void PlayerCharacter::OnGamepadSubmit() {
    // A gamepad submit is treated as a swipe that took no time, in the direction the stick is
    // held. CanRoll still compares the stick's magnitude with the swipe size, and below 0.001 the
    // stick counts as centred and gives no direction at all.
    const Engine::Vector2 stick = _gamepadStick->ReadVector2();
    if (stick.Magnitude() >= 0.001f) {
        OnPointerSwipe(stick, 0);
    }
}

void PlayerCharacter::OnHealthValue(float value) {
    _healthValue = value;
    InitializeHealth();
}

namespace {

// v × mul + add, kept finite: a hostile boost never makes a NaN or infinite stat.
float Boosted(float value, const std::optional<PlayerAnimalFormBoost>& boost) {
    if (!boost) {
        return value;
    }
    // With a value of 100, a multiplier of 1.5 and an addition of 20 the result is 170. A result
    // that is not finite is not clamped but replaced by the unboosted value.
    const float boosted = value * boost->ValueToMul() + boost->ValueToAdd();
    return std::isfinite(boosted) ? boosted : value;
}

}  // namespace

// An empty boost removes the former one. Since _healthValue is kept unboosted, the stat then
// returns exactly to its base, however many boosts came and went.
void PlayerCharacter::SetHealthValueBoost(std::optional<PlayerAnimalFormBoost> boost) {
    _healthBoost = boost;
    if (_characterHealth) {
        InitializeHealth();
    }
}

void PlayerCharacter::SetAttackPowerValueBoost(std::optional<PlayerAnimalFormBoost> boost) {
    _attackPowerBoost = boost;
    ApplyAttackPower();
}

void PlayerCharacter::ApplyAttackPower() {
    if (_attack) {
        _attack->SetHeroDamage(Boosted(_attackPowerValue, _attackPowerBoost));
    }
}

void PlayerCharacter::InitializeHealth() {
    // The current amount is read before the parameters change and written back afterwards: a hero
    // at 60 whose health stat becomes 150 gets 60 again. During OnEnable the writing back is left
    // out.
    const float current = _characterHealth->Value();
    _characterHealth->SetParameters(Boosted(_healthValue, _healthBoost));
    if (_initialized) {
        _characterHealth->SetValue(current);
    }
    _characterHealth->Flash(0, Engine::Color::White());
}

void PlayerCharacter::Initialize() {
    // A hero reused after a death or a fake one stands up thawed with every part switched on; a
    // standing hero keeps its parts as they are.
    StopDeathRoutines();
    Freze(false);
    if (_fakeDeath || _dead) {
        // A real death is turned into a fake one, so FakeRevive starts from the same flags in both
        // cases.
        _dead = false;
        _fakeDeath = true;
        FakeRevive();
    }
    _isMovementBlocked = false;
    if (_customTriggerBound) {
        _customTriggerBound->SetActive(false);
    }
    // The routine is stopped before the flags are cleared; still waiting, it would later resume
    // and change the roll flags of a hero that has just been reset.
    if (_rollRoutine.IsRunning()) {
        StopRoutine(_rollRoutine);
    }
    _roll = false;
    _rollAction = false;
    // The saved immunity is discarded and not given back, because the hero starts with None. Kept,
    // it would be put on again by the next EndRoll.
    _immunityBeforeRoll.reset();
    if (_characterHealth) {
        _characterHealth->SetDamageImmune(DamageSourceType::None);
    }
    _moveDirection = {};
    _speedFactor = 0;
    // A kinematic body does not react to forces or gravity, which leaves the hero's place to the
    // agent and the transform.
    if (_rigidbody) {
        _rigidbody->SetIsKinematic(true);
    }
    PlaceForLevel();
}

// Works in two steps. First a wanted point may be written into the save: the arrival point for a
// rise-up, or else the named point stored for this level. Then the position is read back from the
// save, and the transform and agent are put there. Without a spawn point in the scene the second
// step is skipped and the hero is not moved.
void PlayerCharacter::PlaceForLevel() {
    const std::shared_ptr<LocationArea> save = CurrentSaveArea<LocationArea>();
    const std::shared_ptr<HomeArea> home = CurrentSaveArea<HomeArea>();
    if (save == nullptr) {
        return;
    }
    const Location* location = CurrentLocation();
    const PlayerCharacterSpawnPoint* spawnPoint = PlayerCharacterSpawnPoint::Find();
    // An intro scene goes by the save's rise-up flag even while the intro is not yet passed; the
    // forced rise-up below concerns the other levels.
    const bool intro = location != nullptr && location->IntroScene();
    // A save that never finished the intro always starts lying down.
    _needRiseUp = intro || home->IntroWasPassed() ? home->NeedCharacterRiseUp() : true;
    _riseUpBreaker = false;
    // A standing hero starts the level with its first stick move. A lying one does so through
    // _riseUpBreaker, which RiseUpRoutine sets. OnStickMoved clears whichever flag it used, so
    // further moves do not start the level again.
    _runLevelOnMove = !_needRiseUp;
    if (_needRiseUp) {
        if (spawnPoint != nullptr && spawnPoint->ArrivalPoint()) {
            save->SetCurrentPosition(spawnPoint->ArrivalPoint()->Transform().Position());
        }
        // Cleared as soon as the arrival point is stored, so this request is used up by one
        // placement.
        home->SetNeedCharacterRiseUp(false);
        if (_animator) {
            _animator->InitCharacterArrival();
        }
    } else if (std::string point;
               location != nullptr && save->TryGetPlayerSpawnpoint(location->LevelName(), point)) {
        // A stored name without a matching point in the scene leaves the saved position as it was.
        if (const auto* named = PlayerCharacterNamedSpawnPoint::GetInstance(point)) {
            save->SetCurrentPosition(named->Transform().Position());
        }
    }
    if (spawnPoint != nullptr) {
        const Engine::Vector3 position = save->GetCurrentPosition(
            spawnPoint->FixedPosition(), spawnPoint->Transform().Position());
        Transform().SetPosition(position);
        // An enabled agent keeps a position of its own, so it is warped along; with only the
        // transform moved, the two would disagree.
        if (_agent && _agent->Enabled()) {
            _agent->Warp(position);
        }
    }
    // In an intro a battle zone alone does not bring up the health bar, while a boss zone still
    // does.
    if (location != nullptr && ((location->BattleZone() && !intro) || location->BossZone())
        && _characterHealth) {
        _characterHealth->ShowHealthBar();
    }
}

void PlayerCharacter::OnStickMoved() {
    if (_riseUpBreaker) {
        // The agent is off for the whole of RiseUpRoutine, so a stick move during it is ignored
        // and the flag stays set. The first move after the agent is back starts the level.
        if (!_agent || !_agent->Enabled()) {
            return;
        }
        _riseUpBreaker = false;
        DoAction(CharacterAction::RiseUpBreak);
        PlayerServices::Current().RunLevel();
    } else if (_runLevelOnMove) {
        _runLevelOnMove = false;
        PlayerServices::Current().RunLevel();
    }
}

// Angle picks its view in the same order, and the two must stay in step or distance and angle
// would come from different cameras. The special boss zone goes before the walking state, and a
// Diver uses the player camera like the Default state.
float PlayerCharacter::Distance() const {
    const Location* location = CurrentLocation();
    if (location == nullptr) {
        return Location::CameraView{}.distance;
    }
    if (_specialBossZoneState) {
        return location->SpecialBossZoneCamera().distance;
    }
    return _walkingState == PlayerWalkingState::Fisher ? location->BoatCamera().distance
                                                       : location->PlayerCamera().distance;
}

Engine::Vector2 PlayerCharacter::Angle() const {
    const Location* location = CurrentLocation();
    if (location == nullptr) {
        return Location::CameraView{}.angle;
    }
    if (_specialBossZoneState) {
        return location->SpecialBossZoneCamera().angle;
    }
    return _walkingState == PlayerWalkingState::Fisher ? location->BoatCamera().angle
                                                       : location->PlayerCamera().angle;
}

Engine::Vector3 PlayerCharacter::Position() const {
    return Transform().Position() + _cameraOffset;
}

void PlayerCharacter::SetWalkingState(PlayerWalkingState state) {
    // Listeners hear only a real change, but the steps after this block run on each call, so
    // setting the same state again renews the effects and the animation.
    if (state != _walkingState) {
        _walkingState = state;
        WalkingStateChanged.Raise(state);
    }
    if (_fishingTrigger) {
        _fishingTrigger->SetActive(state == PlayerWalkingState::Fisher);
    }
    UpdateWalkVfx(true);
    if (_swimVfx) {
        _swimVfx->SetActive(state == PlayerWalkingState::Fisher);
    }
    if (_animator) {
        // Triggers left from the former state are dropped before the new action is sent. In the
        // other order the reset could wipe out the new action's own trigger.
        _animator->ResetAllTriggers();
    }
    switch (state) {
    case PlayerWalkingState::Diver:
        DoAction(CharacterAction::UnderWater);
        break;
    case PlayerWalkingState::Fisher:
        DoAction(CharacterAction::Swimming);
        break;
    case PlayerWalkingState::Default:
        DoAction(CharacterAction::Walking);
        break;
    }
}

void PlayerCharacter::DoAction(CharacterAction action) {
    if (_animator) {
        _animator->DoCharacterAction(action);
    }
}

void PlayerCharacter::Warp(const Engine::Vector3& position) {
    if (_agent) {
        _agent->Warp(position);
    }
}

// Holding takes effect at once. Releasing only clears the flag, and the next FixedUpdate decides
// whether the attack may run, since the hero may still be moving or rolling.
void PlayerCharacter::HoldAttack(bool held) {
    _attackHeld = held;
    if (held && _attack) {
        _attack->CanAttack = false;
    }
}

void PlayerCharacter::SetColliderRadius(float radius) {
    if (_characterCollider) {
        _characterCollider->SetRadius(radius);
    }
}

void PlayerCharacter::ResetColliderRadius() {
    if (_characterCollider) {
        // The height is put back together with the radius, although SetColliderRadius changes the
        // radius alone.
        _characterCollider->SetRadius(_characterColliderRadius);
        _characterCollider->SetHeight(_characterColliderHeight);
    }
}

Engine::Vector3 PlayerCharacter::TransformDirection(const Engine::Vector2& direction,
                                                    bool normalized) {
    const Engine::Transform* camera = PlayerServices::Current().GameCameraTransform();
    if (camera == nullptr) {
        return {};
    }
    // The stick's y becomes z in the camera's space: a push of (0, 1) turns into (0, 0, 1) and so
    // into the camera's forward direction.
    const Engine::Vector3 world = camera->TransformDirection({direction.x, 0, direction.y});
    return normalized ? world.Normalized() : world;
}

void PlayerCharacter::OnDirectionUpdated(const Engine::Vector2& direction) {
    // A dropped update leaves the last direction in force and does not stop the hero. _followStick
    // is false while Go walks the hero, so the stick cannot bend that walk.
    if (!_followStick || _dead || PlayerServices::Current().GameCameraTransform() == nullptr) {
        return;
    }
    _speedFactor = direction.Magnitude();
    // In the Default state, unless walking is allowed, the direction is normalized, so a push of
    // 0.5 already runs at full speed. In the other cases the strength is kept and 0.5 moves at
    // half speed.
    _moveDirection = TransformDirection(
        direction, !_allowWalking && _walkingState == PlayerWalkingState::Default);
}

void PlayerCharacter::OnPointerDown(bool) {
    if (!_dead && _animator) {
        _animator->SetFloat(PigMountIndexId(), static_cast<float>(Engine::Random::Range(0, 3)));
    }
}

// The swipe must be both quick and long enough. With a time limit of 0.3 and a size of 0.5, a
// swipe of 0.6 in 0.2 seconds passes and the same swipe in 0.4 seconds does not. _rollAction also
// covers the pause after the movement, so a new roll has to wait for that as well.
bool PlayerCharacter::CanRoll(const Engine::Vector2& direction, float time) const {
    const Location* location = CurrentLocation();
    return _descriptor.UseRoll() && time <= _descriptor.RollSwipeTime()
           && direction.Magnitude() >= _descriptor.RollSwipeSize() && !_rollAction && !_dead
           && PlayerServices::Current().GameCameraTransform() != nullptr
           && ((location != nullptr && location->BattleZone()) || _specialBossZoneState)
           && _walkingState == PlayerWalkingState::Default;
}

void PlayerCharacter::OnPointerSwipe(const Engine::Vector2& direction, float time) {
    if (CanRoll(direction, time)) {
        // Normalizing first makes the speed independent of the swipe's length. The result is a
        // velocity, which FixedUpdate multiplies by the tick's time.
        _rollDirection = TransformDirection(direction, true) * _descriptor.RollSpeed();
        DoRoll();
    }
}

void PlayerCharacter::DoRoll() {
    _rollRoutine = StartRoutine(RollRoutine());
}

Engine::Routine PlayerCharacter::RollRoutine() {
    // Saved only when nothing is held yet. _rollAction rises after the first yield, so a second
    // swipe before that can start this routine again, and saving then would record All as the
    // immunity to return to.
    if (!_immunityBeforeRoll) {
        _immunityBeforeRoll = _characterHealth->DamageImmune();
    }
    _characterHealth->SetDamageImmune(DamageSourceType::All);
    if (_attack) {
        _attack->StopAttack();
    }
    co_yield nullptr;
    _roll = true;
    _rollAction = true;
    DoAction(CharacterAction::Roll);
    co_yield Engine::WaitForSeconds{_descriptor.RollTime()};
    // The movement ends here, but _rollAction and the immunity last through the following delay.
    // With a roll of 0.5 and a delay of 0.2 seconds, the hero moves for 0.5 seconds and tries to
    // attack after 0.7.
    _roll = false;
    co_yield Engine::WaitForSeconds{_descriptor.AttackDelaAfterRoll()};
    EndRoll();
    if (_attack) {
        _attack->TryStartAttack();
    }
}

// Can be called when no roll runs: no immunity is saved then, and the health is left alone.
// Clearing the saved value keeps a second call from restoring it again.
void PlayerCharacter::EndRoll() {
    _roll = false;
    _rollAction = false;
    if (_immunityBeforeRoll && _characterHealth) {
        _characterHealth->SetDamageImmune(*_immunityBeforeRoll);
    }
    _immunityBeforeRoll.reset();
}

void PlayerCharacter::UpdateMovementSpeed(bool ignorePet) {
    const Location* location = CurrentLocation();
    const bool battleZone = location != nullptr && location->BattleZone();
    const bool arena = battleZone && location->IsArena();
    const CharacterPetType pet = GetCurrentPet().type;
    const bool riding = !ignorePet && pet != CharacterPetType::None;
    // The provider is asked first and may decline with an empty optional; then the pet's speed
    // applies when riding, and the hero's own otherwise. With ignorePet set, the provider is also
    // told that the hero is on foot.
    const std::optional<float> provided =
        _speedProvider ? _speedProvider(riding) : std::optional<float>{};
    const float speed = provided ? *provided
                        : riding ? GameSettings::Get().GetPetSpeed(pet, battleZone, arena)
                                 : _descriptor.GetPlayerSpeed(battleZone, arena);
    if (_agent) {
        _agent->SetSpeed(speed);
    }
    if (_animator) {
        // Scales the walking animation to the pace: a speed of 6 over a default of 4 gives 1.5. A
        // default of zero gives 0 and avoids the division.
        const float defaultSpeed = _descriptor.PlayerDefaultSpeed();
        _animator->SetFloat(WalkingAnimationMultiplierId(),
                            defaultSpeed != 0 ? speed / defaultSpeed : 0);
    }
}

void PlayerCharacter::SelectPet(CharacterPetSpawnPointId id) {
    PlayerServices::Current().CreateVfx(CustomVfxType::FxFirePoof, Transform().Position(),
                                        Engine::Quaternion::Identity());
    if (_petRider != nullptr) {
        _petRider->SetPetType(id);
    }
}

void PlayerCharacter::ShowPetModel(bool value) {
    if (_petRider != nullptr) {
        _petRider->ShowPetModel(value);
    }
}

void PlayerCharacter::OnPetChanged(CharacterPetType type) {
    _dustHidden =
        std::find(_petIgnoreDust.begin(), _petIgnoreDust.end(), type) != _petIgnoreDust.end();
    // The death flags are passed in so that a pet change cannot switch the dust on under a fallen
    // hero.
    UpdateWalkVfx(!_fakeDeath && !_dead);
}

void PlayerCharacter::UpdateWalkVfx(bool standing) {
    if (_walkVfx) {
        _walkVfx->SetActive(standing && !_dustHidden
                            && _walkingState == PlayerWalkingState::Default);
    }
}

void PlayerCharacter::Go(const Engine::Vector3& direction, float distance) {
    // The former walk has to be stopped first, because its end clears the direction and gives the
    // stick back, which would cut the new walk short.
    if (_goRoutine.IsRunning()) {
        StopRoutine(_goRoutine);
    }
    _followStick = false;
    _moveDirection = direction;
    _goRoutine = StartRoutine(GoRoutine(distance));
}

Engine::Routine PlayerCharacter::GoRoutine(float distance) {
    const float speed = AgentSpeed();
    // The walk is measured in time: a distance of 6 at speed 3 lasts 2 seconds. Without speed
    // there is no wait and the walk ends at once, which also avoids dividing by zero.
    if (speed > 0) {
        co_yield Engine::WaitForSeconds{distance / speed};
    }
    _moveDirection = {};
    _followStick = true;
}

Engine::Routine PlayerCharacter::RiseUpRoutine() {
    if (auto save = CurrentSaveArea<HomeArea>()) {
        save->SetIntroWasPassed(true);
    }
    // FixedUpdate moves the hero by the stick only while the agent is enabled, so switching it off
    // holds the hero in place until the last line of this routine.
    _agent->SetEnabled(false);
    DoAction(CharacterAction::RiseUp);
    _riseUpBreaker = true;
    co_yield Engine::WaitForSeconds{kRiseUpTime};
    DoAction(CharacterAction::RiseUpBreak);
    // Shared by the callback and the wait below, so the flag lives as long as either needs it. A
    // callback that comes at once works too, as the wait then finds it already true. The agent
    // stays off until the callback has come.
    auto shown = std::make_shared<bool>(false);
    PlayerServices::Current().TryShowStartReverie([shown] { *shown = true; });
    // Made in a statement of its own: g++ 12 mishandles lambdas inside a co_yield expression.
    Engine::WaitUntil reverieClosed{[shown] {
        return *shown;
    }};
    co_yield std::move(reverieClosed);
    _agent->SetEnabled(true);
}

void PlayerCharacter::FixedUpdate() {
    if (!_agent) {
        return;
    }
    const float deltaTime = Engine::Time::DeltaTime();
    const float speed = _agent->Speed() * _liquidSpeedMultiplier;
    const bool moving = _moveDirection.SqrMagnitude() > 0;
    if (moving && _agent->Enabled() && !_fakeDeath && !_rollAction && !_frozen
        && !_isMovementBlocked) {
        // The first push of a lying hero starts the rise-up in place of a step. The flag is
        // cleared beforehand, so later ticks do not start the routine again.
        if (_needRiseUp) {
            _needRiseUp = false;
            StartRoutine(RiseUpRoutine());
            return;
        }
        _agent->Move(_moveDirection * speed * deltaTime);
        if (_walkingState == PlayerWalkingState::Default) {
            Transform().SetRotation(Engine::Quaternion::LookRotation(_moveDirection));
        } else {
            // Outside the Default state the hero turns gradually. The angular speed is in degrees
            // per second: 120 with a tick of 0.02 seconds allows 2.4 degrees, about 0.042 radians.
            const float maxRadians =
                _agent->AngularSpeed() * deltaTime * std::numbers::pi_v<float> / 180;
            Transform().SetForward(Engine::Vector3::RotateTowards(Transform().Forward(),
                                                                  _moveDirection, maxRadians, 0));
        }
    }
    // While _roll is set, _rollAction is set too and closes the block above, so the stick's
    // movement is not added to the roll's.
    if (_roll) {
        _agent->Move(_rollDirection * deltaTime);
        Transform().SetRotation(Engine::Quaternion::LookRotation(_rollDirection));
    }
    if (_animator) {
        const float agentSpeed = _agent->Speed();
        // The agent's speed cancels out, which leaves the length of the direction times the liquid
        // multiplier: a full push with a multiplier of 0.5 gives 0.5. The effect of the speed
        // itself goes through WalkingAnimationMultiplier.
        _animator->SetSpeed(_isMovementBlocked || agentSpeed <= 0
                                ? 0
                                : speed * _moveDirection.Magnitude() / agentSpeed);
    }
    // The hero attacks only while no direction is set. This is worked out again in each tick that
    // has an agent, so a CanAttack written elsewhere, as by HoldAttack, lasts only because its own
    // flag is read here.
    _canAttack = !(moving || _rollAction || _frozen) && !_isMovementBlocked && !_attackHeld;
    if (_attack) {
        _attack->CanAttack = _canAttack;
    }
}

void PlayerCharacter::RestoreHealthAndHideHealthBar() {
    if (_characterHealth) {
        _characterHealth->FullHeal();
        _characterHealth->HideHealthBar();
    }
}

RUNTIME_ENUM_MEMBERS(PlayerWalkingState, Default, Fisher, Diver)

RUNTIME_RECORD_CONVERSIONS(PlayerCharacter)
RUNTIME_RECORD_CONVERSIONS(PlayerCharacterFactory)

void RegisterPlayerCharacterComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<PlayerCharacter>();
    ComponentTypes::Register<PlayerCharacterFactory>();
}

}  // namespace Game
