/*
 * Runs the birds' behaviour and keeps a hunting place stocked with birds and boars. Each of
 * HuntingPlace's two routines creates an animal, holds it and subscribes to its Killed event; the
 * event takes it off the list, and a later pass of the routine fills the gap. A bird's own routine
 * alternates idling with flights. Bird and point refer to each other, and FreeBirdPoints relies on
 * the point's side, so claims go through SetCurrentPoint, which keeps both in step.
 */
#include "production/animals/hunting_place.h"

#include <algorithm>

#include "platform/engine/component_types.h"
#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "production/animals/animals_component_types.h"
#include "production/animals/farms.h"
#include "settings/game_settings.h"

namespace Game {

namespace {

// Vectors shorter than this are not normalized, as they give no usable direction.
constexpr float kHuntingMinDistance = 0.00001f;
constexpr const char* kBirdPlacement = "bird";

// The enabled bird points without a bird.
std::vector<BirdPoint*> FreeBirdPoints() {
    std::vector<BirdPoint*> free;
    for (BirdPoint* point : BirdPoint::GetInstances()) {
        if (point->CurrentBird() == nullptr) {
            free.push_back(point);
        }
    }
    return free;
}

}  // namespace

// --- Bird

Engine::Ref<Bird> Bird::Create(BirdType type, BirdPoint& point) {
    const Engine::Ref<BirdFactory>& factory = BirdFactory::Instance();
    if (!factory) {
        return {};
    }
    Engine::Ref<Bird> bird = factory->Create(type);
    if (bird) {
        bird->Initialize(point);
    }
    return bird;
}

void Bird::Initialize(BirdPoint& point) {
    Transform().SetPosition(point.Transform().Position());
    SetCurrentPoint(Engine::Ref<BirdPoint>::From(&point));
    // A reused bird may still have a behaviour running; stopping it first keeps one per bird. An
    // inactive bird gets its point and health but no behaviour.
    StopRoutine(_behaviourRoutine);
    if (IsActiveAndEnabled()) {
        _behaviourRoutine = StartRoutine(BehaviourRoutine());
    }
    if (_health) {
        _health->SetParameters(Health);
    }
}

void Bird::SetCurrentPoint(Engine::Ref<BirdPoint> point) {
    // Clears the old point only if it still names this bird, so another bird's claim survives.
    // Callers pass a free point, as the new claim replaces whatever was there.
    if (_currentPoint && _currentPoint->CurrentBird() == this) {
        _currentPoint->SetCurrentBird(nullptr);
    }
    _currentPoint = std::move(point);
    if (_currentPoint) {
        _currentPoint->SetCurrentBird(this);
    }
}

bool Bird::HasVisibleEnemies() const {
    return _warningTrigger && !_warningTrigger->Targets().empty();
}

Engine::Vector3 Bird::GetTargetPoint(const Engine::Vector3& source) const {
    const Engine::Vector3 position = Transform().Position();
    const Engine::Vector3 away = position - source;
    // For a source at (4, 0, 0) and a bird at the origin this gives (-0.5, 0, 0). A source on the
    // bird itself yields the bird's position.
    return away.Magnitude() < kHuntingMinDistance ? position
                                                  : position + away.Normalized() * AimOffset;
}

void Bird::Destroy() {
    // Attackers left in the queue would send the bird off as soon as its next life began.
    _threats.clear();
    TypedFactoryProduct::Destroy();
}

void Bird::OnEnable() {
    if (_health) {
        _attacked = _health->Attacked.Subscribe(this, &Bird::OnAttacked);
        _killed = _health->Killed.Subscribe(this, &Bird::OnKilled);
    }
}

void Bird::OnDisable() {
    _attacked.Reset();
    _killed.Reset();
    SetCurrentPoint({});
}

void Bird::OnDestroy() {
    _currentPoint = {};
    _threats.clear();
}

void Bird::OnAttacked(const CharacterHealth::AttackerRef& attacker, DamageSourceType /*type*/,
                      bool /*blocked*/) {
    // Each hit is queued, even from the same attacker, so three hits force three flights.
    _threats.push_back(attacker);
}

void Bird::OnKilled(const CharacterHealth::AttackerRef& /*attacker*/, bool /*respawn*/) {
    // Listeners are told and the drop is placed before Destroy, while the bird is still where it
    // died.
    Killed.Raise(*this);
    DropHuntResources(_resourceType, Transform().Position(), kBirdPlacement);
    Destroy();
}

bool Bird::CanIdle() const {
    return !HasVisibleEnemies() && _threats.empty();
}

void Bird::SetTrigger(std::string_view name) {
    if (_animator) {
        _animator->SetTrigger(name);
    }
}

Engine::Routine Bird::BehaviourRoutine() {
    co_yield nullptr;
    while (true) {
        // Idle checks only the hit queue, and only between flights, so a near threat has to be
        // caught by this condition.
        co_yield Conditional(
            *this, [this] { return CanIdle(); }, Idle());
        // A threat came near or it was hit: off it flies, forgetting one attacker.
        co_yield FlyToNextPointRoutine();
        if (!_threats.empty()) {
            _threats.pop_front();
        }
        // With an enemy near and no free point the flight ends at once; this yield still gives
        // each round a frame of its own.
        co_yield nullptr;
    }
}

Engine::Routine Bird::Idle() {
    while (_threats.empty()) {
        // A draw of 0.5 waits (0.5 + 1) * 3 = 4.5 seconds.
        co_yield Engine::WaitForSeconds{(Engine::Random::Range(0.0f, 1.0f) + 1) * 3};
        co_yield FlyToNextPointRoutine();
    }
}

Engine::Routine Bird::FlyToNextPointRoutine() {
    std::vector<BirdPoint*> free = FreeBirdPoints();
    std::erase(free, _currentPoint.Get());
    if (free.empty()) {
        co_return;
    }
    BirdPoint* target = free[Engine::Random::Range(0, static_cast<int>(free.size()))];
    const Engine::Vector3 start = Transform().Position();
    const Engine::Vector3 end = target->Transform().Position();
    // Claimed before take-off, so that no other bird picks the point during the flight; the old
    // point is free from here on.
    SetCurrentPoint(Engine::Ref<BirdPoint>::From(target));
    SetTrigger("Fly");
    Engine::Vector3 heading = end - start;
    heading.y = 0;
    if (heading.Magnitude() >= kHuntingMinDistance) {
        Transform().SetForward(heading.Normalized());
    }
    const float distance = Engine::Vector3::Distance(start, end);
    // 6 units at speed 2 take 3 seconds. A speed of zero or less gives duration 0 and t 1, so the
    // first pass puts the bird on its target and the division by duration is not reached.
    const float duration = _speed > 0 ? distance / _speed : 0;
    float t = duration > 0 ? 0 : 1;
    while (true) {
        Transform().SetPosition(start + (end - start) * Engine::Mathf::Clamp01(t));
        if (t >= 1) {
            break;
        }
        co_yield nullptr;
        t += Engine::Time::DeltaTime() / duration;
    }
    SetTrigger("Idle");
}

// --- HuntingPlace

void HuntingPlace::Start() {
    StartRoutine(BirdRoutine());
    StartRoutine(AnimalRoutine());
}

void HuntingPlace::OnDestroy() {
    _birdsKilled.clear();
    _animalsKilled.clear();
    _birds.clear();
    _animals.clear();
}

void HuntingPlace::OnBirdKilled(Bird& bird) {
    _birdsKilled.erase(&bird);
    std::erase_if(_birds, [&](const Engine::Ref<Bird>& each) { return each.Get() == &bird; });
}

void HuntingPlace::OnAnimalKilled(AIBaseAnimal& animal) {
    _animalsKilled.erase(&animal);
    std::erase_if(_animals,
                  [&](const Engine::Ref<AIBaseAnimal>& each) { return each.Get() == &animal; });
}

Engine::Routine HuntingPlace::BirdRoutine() {
    while (true) {
        const std::vector<BirdPoint*> free = FreeBirdPoints();
        const int wanted = std::min(_birdCount, static_cast<int>(free.size()));
        // With 4 points and 3 wanted birds, the target reads 3, 3 and then 2 as points are taken,
        // so spawning stops at 2. Passing this test also means that free is not empty, so the draw
        // has an index to give.
        if (static_cast<int>(_birds.size()) < wanted) {
            BirdPoint* point = free[Engine::Random::Range(0, static_cast<int>(free.size()))];
            if (Engine::Ref<Bird> bird = Bird::Create(BirdType::Default, *point)) {
                _birds.push_back(bird);
                _birdsKilled[bird.Get()] =
                    bird->Killed.Subscribe(this, &HuntingPlace::OnBirdKilled);
                co_yield Engine::WaitForSeconds{GameSettings::Get().WildAnimalRespawnTimeout()};
            }
            // A failed creation comes straight here and is tried again after two frames, without
            // the respawn pause.
            co_yield Engine::WaitForFrames{2};
        } else {
            co_yield nullptr;
        }
    }
}

Engine::Routine HuntingPlace::AnimalRoutine() {
    while (true) {
        const std::vector<AnimalPoint*>& points = AnimalPoint::GetInstances(AIAnimalType::WildBoar);
        // Boars do not occupy points: the number of enabled points is only a cap, and two boars
        // may start at the same one.
        const int wanted = std::min(_animalCount, static_cast<int>(points.size()));
        if (static_cast<int>(_animals.size()) < wanted) {
            AnimalPoint* point = points[Engine::Random::Range(0, static_cast<int>(points.size()))];
            if (Engine::Ref<AIAnimal> boar =
                    AIAnimal::Create(AIAnimalType::WildBoar, point->Transform().Position(),
                                     Engine::Quaternion::Identity())) {
                _animals.push_back(boar);
                _animalsKilled[boar.Get()] =
                    boar->Killed.Subscribe(this, &HuntingPlace::OnAnimalKilled);
                co_yield Engine::WaitForSeconds{GameSettings::Get().WildAnimalRespawnTimeout()};
            }
            co_yield Engine::WaitForFrames{2};
        } else {
            co_yield nullptr;
        }
    }
}

RUNTIME_ENUM_MEMBERS(BirdType, Default)

RUNTIME_RECORD_CONVERSIONS(Bird)
RUNTIME_RECORD_CONVERSIONS(BirdFactory)
RUNTIME_RECORD_CONVERSIONS(HuntingPlace)

void RegisterHuntingPlaceComponentTypes() {
    using Engine::ComponentTypes;
    // BirdPoint declares no fields, so it is registered here without a record conversion above.
    ComponentTypes::Register<BirdPoint>();
    ComponentTypes::Register<Bird>();
    ComponentTypes::Register<BirdFactory>();
    ComponentTypes::Register<HuntingPlace>();
}

}  // namespace Game
