/*
 * Drives animals that wander, flee and drop resources when they are killed. Events from an
 * animal's health go through the base class to its handlers; an attack queues the attacker in
 * `_threats`, while the warning trigger lists threats in sight. The behaviour routine idles until
 * one of these has an entry, then runs from the attackers and after that from those in sight. A
 * second routine looks for animals that stopped moving on their path. Animals come from a factory
 * and are reused, so Destroy empties the queue and Initialize sets health, trigger and routine
 * anew.
 */
#include "production/animals/ai_animal.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "production/animals/animal_services.h"
#include "production/animals/animals_component_types.h"
#include "production/resource_pickups.h"
#include "settings/game_settings.h"
#include "settings/healing_and_animal_settings.h"
#include "world/gameplay_data.h"

namespace Game {

namespace {

// A vector shorter than this counts as having no direction, which keeps near-zero lengths out of
// the normalising.
constexpr float kAnimalMinDistance = 0.00001f;
constexpr float kFleeTail = 1;
constexpr float kSideSwitchSeconds = 5;
// An animal on a path counts as stuck when it moved less than 0.1 units since the last look half a
// second ago; it is then sent 5 units to one side.
constexpr float kStuckInterval = 0.5f;
constexpr float kStuckDistance = 0.1f;
constexpr float kStuckEscape = 5;
constexpr const char* kHuntPlacement = "animal_hunt";

Engine::Vector3 Flat(Engine::Vector3 value) {
    value.y = 0;
    return value;
}

// A random point of the unit sphere laid flat on the ground.
Engine::Vector3 RandomGroundOffset() {
    // The length lies between 0 and 1, so an offset multiplied by a radius stays within that
    // circle.
    return Flat(Engine::Random::InsideUnitSphere());
}

}  // namespace

// Runs `routine` on the owner for as long as `condition` holds. If the routine finishes early,
// this one still waits until the condition turns false. The owner is held by reference and must
// outlive the wait.
Engine::Routine Conditional(Engine::Behaviour& owner, std::function<bool()> condition,
                            Engine::Routine routine) {
    // When the condition fails at the start, the routine is not started, but a frame still passes,
    // so a loop around this call cannot spin without yielding.
    if (!condition()) {
        co_yield nullptr;
        co_return;
    }
    // Switching the owner off stops both.
    Engine::RoutineHandle inner = owner.StartRoutine(std::move(routine));
    co_yield Engine::WaitWhile{condition};
    owner.StopRoutine(inner);
    co_yield nullptr;
}

// Leaves up to two sets at the position: one from the hunt event list if that has entries, and one
// of the animal's own resource.
void DropHuntResources(ResourceType resource, const Engine::Vector3& position,
                       const std::string& placement) {
    const std::vector<ResourceType> eventResources =
        AnimalServices::Current().GetHuntEventResources();
    if (!eventResources.empty()) {
        (void)ResourcePickups::Current().CreateSet(eventResources.front(), position,
                                                   static_cast<int>(eventResources.size()),
                                                   ResourceBehaviourType::Default, placement);
    }
    const Engine::Ref<GameplayData>& values = GameplayData::Instance();
    // Without gameplay data the amount is 0. A fraction is cut off, so 2.9 gives 2.
    const int amount = values ? static_cast<int>(values->HuntTool().Value()) : 0;
    (void)ResourcePickups::Current().CreateSet(resource, position, amount,
                                               ResourceBehaviourType::Default, placement);
    AnimalServices::Current().PlayHuntFeedback();
}

// --- AIAnimalThreatTrigger

void AIAnimalThreatTrigger::SetRadius(float radius) {
    if (_trigger) {
        _trigger->SetRadius(radius);
    }
}

void AIAnimalThreatTrigger::EnableTarget(bool enable) {
    if (_objectToEnable) {
        _objectToEnable->SetActive(enable);
    }
}

void AIAnimalThreatTrigger::OnEnable() {
    BehaviourTrigger::OnEnable();
    // Hides the object whatever state it was in, until a threat begins an interaction.
    EnableTarget(false);
}

void AIAnimalThreatTrigger::OnDisable() {
    if (_startHunt) {
        // A copy, so the walk stays valid even if PrepareToHunt changes the trigger's own list. It
        // is made before the base class is disabled, while the threats inside can still be told
        // that the hunt is off.
        const std::vector<Engine::Ref<AIAnimalThreat>> inside = Targets();
        for (const Engine::Ref<AIAnimalThreat>& threat : inside) {
            if (threat) {
                threat->PrepareToHunt(*this, false);
            }
        }
    }
    BehaviourTrigger::OnDisable();
}

void AIAnimalThreatTrigger::OnBeginInteraction(AIAnimalThreat& threat) {
    if (_startHunt) {
        threat.PrepareToHunt(*this, true);
    }
    EnableTarget(true);
}

void AIAnimalThreatTrigger::OnEndInteraction(AIAnimalThreat& threat) {
    if (_startHunt) {
        threat.PrepareToHunt(*this, false);
    }
    EnableTarget(false);
}

// --- AIBaseAnimal

const GameSettings::AnimalDescriptor* AIBaseAnimal::Descriptor() {
    // A separate flag rather than a null test, so that a type without a descriptor is not looked
    // up again on each call. The type has to be set before the first call, because a later change
    // would not be noticed.
    if (!_descriptorLooked) {
        _descriptor = GameSettings::Get().GetAnimalDescriptor(Type());
        _descriptorLooked = true;
    }
    return _descriptor;
}

float AIBaseAnimal::WalkingSpeed() {
    const GameSettings::AnimalDescriptor* descriptor = Descriptor();
    // With no descriptor the speed is 0 and the animal stays where it is instead of failing.
    return descriptor != nullptr ? descriptor->WalkingSpeed() : 0;
}

float AIBaseAnimal::RuningSpeed() {
    const GameSettings::AnimalDescriptor* descriptor = Descriptor();
    return descriptor != nullptr ? descriptor->RuningSpeed() : 0;
}

bool AIBaseAnimal::HasVisibleEnemies() const {
    // Tests for entries, not for live ones: an empty reference in the list still counts, so the
    // flee routine checks the first entry before it uses it.
    return _warningTrigger && !_warningTrigger->Targets().empty();
}

// The flat unit vector pointing away from the threat, or zero when both share a spot. An animal at
// (3, 1, 4) and a threat at (0, 5, 0) give (3, 0, 4) and so (0.6, 0, 0.8).
Engine::Vector3 AIBaseAnimal::DirectionFromThreat(const Engine::Vector3& threat) const {
    const Engine::Vector3 away = Flat(Transform().Position() - threat);
    return away.Magnitude() < kAnimalMinDistance ? Engine::Vector3{} : away.Normalized();
}

void AIBaseAnimal::OnEnable() {
    if (_health) {
        // The handles are kept so that OnDisable can end the subscriptions; an animal that is
        // reused would otherwise hear each event several times.
        _healthAttacked = _health->Attacked.Subscribe(this, &AIBaseAnimal::OnHealthAttacked);
        _healthKilled = _health->Killed.Subscribe(this, &AIBaseAnimal::OnHealthKilled);
    }
    TypedFactoryProduct::OnEnable();
}

void AIBaseAnimal::OnDisable() {
    _healthAttacked.Reset();
    _healthKilled.Reset();
    TypedFactoryProduct::OnDisable();
}

void AIBaseAnimal::OnHealthAttacked(const CharacterHealth::AttackerRef& attacker,
                                    DamageSourceType type, bool blocked) {
    // Hands the event on to the handler that AIAnimal extends with its own reaction.
    OnAttacked(attacker, type, blocked);
}

void AIBaseAnimal::OnHealthKilled(const CharacterHealth::AttackerRef& attacker, bool respawn) {
    OnKilled(attacker, respawn);
}

void AIBaseAnimal::OnAttacked(const CharacterHealth::AttackerRef& /*attacker*/,
                              DamageSourceType /*type*/, bool /*blocked*/) {}

void AIBaseAnimal::OnKilled(const CharacterHealth::AttackerRef& /*attacker*/, bool /*respawn*/) {
    Killed.Raise(*this);
}

void AIBaseAnimal::MoveForward() {
    const Engine::Vector3 position = Transform().Position();
    // Speed times frame time: at speed 4 and a frame of 0.05 s the wanted step is 0.2 units,
    // before LimitMoveTarget has its say.
    const Engine::Vector3 target = LimitMoveTarget(
        position + Transform().Forward() * (RuningSpeed() * Engine::Time::DeltaTime()));
    if (Agent() && Agent()->IsOnNavMesh()) {
        // Move takes an offset where SetPosition takes a point, hence the subtraction. Off the nav
        // mesh the transform is moved directly.
        Agent()->Move(target - position);
    } else {
        Transform().SetPosition(target);
    }
}

// Turns away at once, then steers and moves once a frame while the warning trigger has entries,
// and finally runs on for kFleeTail. With nobody in sight the steering is skipped, but that last
// stretch is still run.
Engine::Routine AIBaseAnimal::RunAwayFromThreat() {
    // The old path goes first, since an agent still following it would pull against the steps made
    // here.
    ResetPath();
    if (Agent()) {
        Agent()->SetSpeed(RuningSpeed());
    }
    OnFleeStarted();
    if (HasVisibleEnemies() && WarningTrigger()->Targets()[0]) {
        const Engine::Vector3 away =
            DirectionFromThreat(WarningTrigger()->Targets()[0]->Transform().Position());
        // Zero means the threat is on the same spot; the animal then keeps its present facing.
        if (away.SqrMagnitude() > 0) {
            Transform().SetForward(away);
        }
    }
    while (HasVisibleEnemies()) {
        // Fetched anew in each round, because the list can change while the routine is suspended.
        const Engine::Ref<AIAnimalThreat>& threat = WarningTrigger()->Targets()[0];
        if (threat) {
            const Engine::Vector3 away = DirectionFromThreat(threat->Transform().Position());
            // The sine changes sign every 5 s, so the animal veers to its right for 5 s and then
            // to its left for 5 s. Level time drives it, so animals fleeing together switch
            // together.
            const float side = std::sin(static_cast<float>(Engine::Time::TimeSinceLevelLoad())
                                        * Engine::Mathf::PI / kSideSwitchSeconds)
                                       >= 0
                                   ? 1.0f
                                   : -1.0f;
            // Two vectors of about equal length: an animal facing straight away from the threat
            // aims 45 degrees to the side of that line.
            const Engine::Vector3 wanted = away + Flat(Transform().Right()) * side;
            // The two parts can cancel out, for example when the right side points at the threat
            // and `side` is 1.
            if (wanted.Magnitude() >= kAnimalMinDistance) {
                // Turns by at most 90 degrees a second, which is 4.5 degrees in a frame of 0.05 s.
                const Engine::Vector3 forward = Engine::Vector3::RotateTowards(
                    Transform().Forward(), wanted.Normalized(),
                    Engine::Mathf::PI / 2 * Engine::Time::DeltaTime(), 0);
                if (Flat(forward).SqrMagnitude() > 0) {
                    Transform().SetForward(Flat(forward));
                }
            }
        }
        MoveForward();
        co_yield nullptr;
    }
    // The threat is gone: a second more straight on, without looking back.
    float timer = 0;
    while (timer < kFleeTail) {
        MoveForward();
        co_yield nullptr;
        timer += Engine::Time::DeltaTime();
    }
}

// --- AIAnimal

Engine::Ref<AIAnimal> AIAnimal::Create(AIAnimalType type, const Engine::Vector3& position,
                                       const Engine::Quaternion& rotation) {
    const Engine::Ref<AIAnimalFactory>& factory = AIAnimalFactory::Instance();
    if (!factory) {
        return {};
    }
    const Engine::Ref<AIBaseAnimal> product = factory->Create(type);
    auto animal = Engine::Ref<AIAnimal>(std::dynamic_pointer_cast<AIAnimal>(product.Shared()));
    if (!animal) {
        // The factory made an animal of another class; it is given back instead of being left in
        // the scene without a user.
        if (product) {
            product->Destroy();
        }
        return {};
    }
    animal->Initialize(position, rotation, true);
    return animal;
}

void AIAnimal::Initialize(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                          bool spawned) {
    AICharacter::Initialize(position, rotation, spawned);
    const GameSettings::AnimalDescriptor* descriptor = Descriptor();
    // Both are needed: without a descriptor the health keeps the values it has.
    if (Health() && descriptor != nullptr) {
        Health()->SetParameters(descriptor->Health());
        Health()->ShowHealthBar();
    }
    if (WarningTrigger() && descriptor != nullptr) {
        WarningTrigger()->SetRadius(descriptor->ThreatRadius());
    }
    // An animal set up a second time may still have its check running, and two of them would both
    // send it sideways.
    StopRoutine(_stuckCheckRoutine);
    if (IsActiveAndEnabled()) {
        _stuckCheckRoutine = StartRoutine(StuckCheckRoutine());
    }
}

void AIAnimal::Destroy() {
    // Attackers from this life must not frighten the animal when it is handed out again.
    _threats.clear();
    AIBaseAnimal::Destroy();
}

void AIAnimal::OnAttacked(const CharacterHealth::AttackerRef& attacker, DamageSourceType type,
                          bool blocked) {
    AIBaseAnimal::OnAttacked(attacker, type, blocked);
    // One entry per hit, so the same attacker can be queued several times. An empty attacker is
    // queued too and skipped in RunAway.
    _threats.push_back(attacker);
    Runtime::Console::Log("Attacked!");
}

void AIAnimal::OnKilled(const CharacterHealth::AttackerRef& attacker, bool respawn) {
    // Listeners to Killed hear of the death first, while the animal is still in place. The drops
    // come next, as they need its position.
    AIBaseAnimal::OnKilled(attacker, respawn);
    if (_resourceForHunt != ResourceType::None) {
        DropHuntResources(_resourceForHunt, Transform().Position(), kHuntPlacement);
    }
    // The body leaves with its drops; the pool hands the animal out again.
    Destroy();
}

bool AIAnimal::CanIdle() const {
    // The negation of this ends idling, so either a visible threat or a queued attacker is enough.
    return !HasVisibleEnemies() && _threats.empty();
}

// Loops through idling, running from attackers and running from visible threats. After an attack
// from out of sight the last step still adds its closing second of running.
Engine::Routine AIAnimal::BehaviourRoutine() {
    co_yield nullptr;
    while (true) {
        co_yield Conditional(
            *this, [this] { return CanIdle(); }, Idle());
        co_yield RunAway();
        co_yield RunAwayFromThreat();
        co_yield nullptr;
    }
}

Engine::Routine AIAnimal::Idle() {
    if (Agent()) {
        Agent()->SetSpeed(WalkingSpeed());
    }
    // Taken afresh whenever idling starts, so after a flight the animal wanders around the place
    // where it stopped.
    const Engine::Vector3 start = Transform().Position();
    const GameSettings::AnimalDescriptor* descriptor = Descriptor();
    const float radius = descriptor != nullptr ? descriptor->ArealRadius() : 0;
    // Looks just at attackers, and just between walks. A threat coming into sight ends idling
    // through Conditional, which stops this routine even in the middle of a walk or pause.
    while (_threats.empty()) {
        co_yield MoveTo(start + RandomGroundOffset() * radius);
        co_yield Engine::WaitForSeconds{Engine::Random::Range(3.0f, 5.0f)};
    }
}

Engine::Routine AIAnimal::RunAway() {
    if (Agent()) {
        Agent()->SetSpeed(RuningSpeed());
    }
    // Hits taken during the run join the same queue, so the loop goes on until the animal has
    // answered them, oldest first.
    while (!_threats.empty()) {
        // Copied before the pop, which destroys the entry.
        const CharacterHealth::AttackerRef attacker = _threats.front();
        _threats.pop_front();
        if (!attacker) {
            continue;  // gone since it struck
        }
        const Engine::Vector3 away = DirectionFromThreat(attacker->Transform().Position());
        co_yield MoveTo(Transform().Position() + away * RunAwayDistance);
    }
}

Engine::Routine AIAnimal::StuckCheckRoutine() {
    Engine::Vector3 last = Transform().Position();
    while (true) {
        const Engine::Vector3 now = Transform().Position();
        // Needing a path tells a blocked animal from one that is resting between walks.
        if (Engine::Vector3::Distance(now, last) < kStuckDistance && Agent()
            && Agent()->HasPath()) {
            Engine::Vector3 toDestination = Flat(Agent()->Destination() - now);
            toDestination = toDestination.Magnitude() < kAnimalMinDistance
                                ? Engine::Vector3{}
                                : toDestination.Normalized();
            const float angle = Engine::Random::Value() < 0.5f ? 90.0f : -90.0f;
            // A quarter turn to a random side: a destination straight along z becomes a detour
            // along plus or minus x. Picking the side anew gives a second try a chance to go the
            // other way.
            const Engine::Vector3 turned =
                Engine::Quaternion::AngleAxis(angle, Engine::Vector3::Up()) * toDestination;
            // Started beside this routine rather than waited for, so the check keeps its
            // half-second beat during the detour.
            StartRoutine(MoveTo(now + turned * kStuckEscape));
        }
        last = Transform().Position();
        co_yield Engine::WaitForSeconds{kStuckInterval};
    }
}

// --- FakeAnimal

Engine::Ref<FakeAnimal> FakeAnimal::Create(AIAnimalType type, Engine::Transform* animalRoot,
                                           Engine::Transform* parent) {
    const Engine::Ref<FakeAnimalFactory>& factory = FakeAnimalFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<FakeAnimal> fake = factory->Create(type, parent);
    // The factory may give nothing back; the caller then receives the empty reference.
    if (fake) {
        fake->SetRoot(animalRoot);
    }
    return fake;
}

// Copies the pose once, in world space, and does not follow it afterwards. Without a pose the fake
// sits at its parent's origin, unrotated.
void FakeAnimal::SetRoot(Engine::Transform* pose) {
    if (pose != nullptr) {
        Transform().SetPosition(pose->Position());
        Transform().SetRotation(pose->Rotation());
    } else {
        Transform().SetLocalPosition({});
        Transform().SetLocalRotation(Engine::Quaternion::Identity());
    }
    // Reset in both cases, since the pose passes on no scale.
    Transform().SetLocalScale({1, 1, 1});
}

RUNTIME_RECORD_CONVERSIONS(AIAnimalThreatTrigger)
RUNTIME_RECORD_CONVERSIONS(AIAnimal)
RUNTIME_RECORD_CONVERSIONS(AIAnimalFactory)
RUNTIME_RECORD_CONVERSIONS(FakeAnimal)
RUNTIME_RECORD_CONVERSIONS(FakeAnimalFactory)

void RegisterAiAnimalComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<AIAnimalThreatTrigger>();
    ComponentTypes::Register<AIAnimal>();
    ComponentTypes::Register<AIAnimalFactory>();
    ComponentTypes::Register<FakeAnimal>();
    ComponentTypes::Register<FakeAnimalFactory>();
}

}  // namespace Game
