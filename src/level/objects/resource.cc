/*
 * Creates resource pickups and runs them in one of two modes. InitializeDrop leaves a pickup lying
 * with collisions on, while InitializeTransfer flies it from one holder to another and destroys it
 * at the end. The set functions split an amount over several drops, either at once or spread over
 * time by a routine. A refused collection makes the pickup hop and flash. Flash and lerp colour
 * share one property block, which is applied to a single material slot at a time.
 */
#include "level/objects/resource.h"

#include <cmath>
#include <numbers>

#include "level/objects/world_object_component_types.h"
#include "level/objects/world_object_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/mathf.h"
#include "platform/engine/navigation/nav_mesh.h"
#include "platform/engine/random.h"
#include "platform/engine/shader.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/saturating_math.h"
#include "production/resource_storage.h"
#include "save/player_storage.h"
#include "world/helpers.h"
#include "world/location.h"
#include "world/object_layer.h"

namespace Game {

namespace {

// Multiplies what Amount reports for a golden pickup; _amount itself keeps the plain value.
constexpr float kGoldenFactor = 5;
const Engine::Color kNoPlaceColour{1, 0, 0, 1};

// Gives an empty reference, after logging, when the scene has no factory. CreateDrop and
// CreateTransfer pass that on, so their callers must test the result.
Engine::Ref<Resource> TakeFromFactory(ResourceType type) {
    const Engine::Ref<ResourceFactory>& factory = ResourceFactory::Instance();
    if (!factory) {
        Runtime::Console::LogError("No ResourceFactory in the scene for a "
                                   + Runtime::EnumName(type) + " pickup.");
        return {};
    }
    return factory->Create(type);
}

// The angle is in degrees, measured from +z towards +x at the centre's height: 0 lies on +z and 90
// on +x.
Engine::Vector3 RingPoint(const Engine::Vector3& centre, float angle, float radius) {
    const float radians = angle * Engine::Mathf::Deg2Rad;
    return centre + Engine::Vector3{std::sin(radians), 0, std::cos(radians)} * radius;
}

}  // namespace

int Resource::MainColor() {
    static const int id = Engine::Shader::PropertyToID("_MainColor");
    return id;
}

int Resource::LerpValue() {
    static const int id = Engine::Shader::PropertyToID("_LerpValue");
    return id;
}

Engine::Ref<Resource> Resource::CreateDrop(ResourceType type, const Engine::Vector3& position,
                                           int amount, ResourceBehaviourType behaviourType,
                                           const std::string& placement) {
    Engine::Ref<Resource> resource = TakeFromFactory(type);
    if (resource) {
        resource->InitializeDrop(position, amount, behaviourType, placement);
    }
    return resource;
}

std::vector<Engine::Ref<Resource>> Resource::CreateSet(ResourceType type,
                                                       const Engine::Vector3& position, int amount,
                                                       ResourceBehaviourType behaviourType,
                                                       const std::string& placement) {
    std::vector<Engine::Ref<Resource>> set;
    for (const int count : Helpers::CalculateCounts(amount, kMaxSetSize)) {
        // A pickup that couldn't be made is left out, so the set can be shorter than the counts
        // and hold less than the amount.
        if (auto resource = CreateDrop(type, position, count, behaviourType, placement)) {
            set.push_back(std::move(resource));
        }
    }
    return set;
}

std::vector<Engine::Ref<Resource>> Resource::CreateSet(ResourceType type,
                                                       const Engine::Vector3& position, int amount,
                                                       float circleRadius,
                                                       ResourceBehaviourType behaviourType,
                                                       const std::string& placement) {
    std::vector<Engine::Ref<Resource>> set;
    // A random start turns the whole ring, while the even steps keep the pickups equally spaced.
    float angle = Engine::Random::Range(0.0f, 360.0f);
    const auto drop = [&](int count, float step) {
        if (auto resource = CreateDrop(type, RingPoint(position, angle, circleRadius), count,
                                       behaviourType, placement)) {
            set.push_back(std::move(resource));
        }
        angle += step;
    };
    // Small amounts get one pickup per unit: 4 gives four pickups 90 degrees apart. Zero or less
    // skips the loop, and with it the division by amount, and returns an empty set.
    if (amount < 6) {
        for (int i = 0; i < amount; ++i) {
            drop(1, 360.0f / static_cast<float>(amount));
        }
        return set;
    }
    const int per = amount / kMaxSetSize;
    // The remainder goes into the first pickup, so the ring keeps n even places. If per is 3 for
    // an amount of 17, n is 5 and rest is 2: one pickup of 5 and four of 3.
    const int n = amount / per;
    const int rest = amount % per;
    const float step = 360.0f / static_cast<float>(n);
    int remaining = n;
    if (rest > 0) {
        drop(per + rest, step);
        --remaining;
    }
    for (int i = 0; i < remaining; ++i) {
        drop(per, step);
    }
    return set;
}

// The position, placement and callbacks are taken by value because the routine goes on after the
// caller's statement has ended. The lambdas may capture by reference, since the parameters live in
// the routine's own frame.
Engine::Routine Resource::CreateDistributedSet(ResourceType type, Engine::Vector3 position,
                                               int amount, ResourceBehaviourType behaviourType,
                                               std::string placement, float period,
                                               int maxAmountToSpawn,
                                               std::function<void()> creationCompletedCallback,
                                               CreationCallback creationCallback) {
    const auto drop = [&](int count) {
        const Engine::Vector2 u = Engine::Random::InsideUnitCircle();
        // Both parts of u lie between -1 and 1, so each offset lies between 0 and 0.5: the drops
        // scatter upwards and towards +x, never along z.
        const Engine::Vector3 offset{(1 + u.x) * 0.25f, (1 + u.y) * 0.25f, 0};
        auto resource = CreateDrop(type, position + offset, count, behaviourType, placement);
        if (resource && creationCallback) {
            creationCallback(*resource);
        }
    };
    const auto completed = [&] {
        if (creationCompletedCallback) {
            creationCompletedCallback();
        }
    };
    // Drops single units, each after its own wait. Amounts of zero or less also end up here and
    // complete without waiting. Past this branch the amount is greater than a maximum of at least
    // 2, so per can't be zero.
    if (maxAmountToSpawn >= amount || maxAmountToSpawn < 2) {
        for (; amount > 0; --amount) {
            co_yield Engine::WaitForSeconds{period};
            drop(1);
        }
        completed();
        co_return;
    }
    // An amount of 23 with a maximum of 5 gives per 4, count 5 and rest 3: first a drop of 7, then
    // four of 4.
    const int per = amount / maxAmountToSpawn;
    int count = amount / per;
    const int rest = amount - count * per;
    if (rest >= 1) {
        co_yield Engine::WaitForSeconds{period};
        drop(per + rest);
        --count;
    }
    for (; count >= 1; --count) {
        co_yield Engine::WaitForSeconds{period};
        drop(per);
    }
    completed();
}

// The holders are kept as pointers for the length of the flight, and the callback runs only on
// arrival.
Engine::Ref<Resource> Resource::CreateTransfer(ResourceType type, IResourceHolder& sender,
                                               IResourceHolder& receiver,
                                               TransferCallback callback) {
    Engine::Ref<Resource> resource = TakeFromFactory(type);
    if (resource) {
        resource->InitializeTransfer(sender, receiver, std::move(callback));
    }
    return resource;
}

Engine::Vector3 Resource::GetSpawnPositionAroundPlayer(float radius) {
    Engine::Vector3 hero;
    if (const auto& location = Location::Instance(); location && location->PlayerCharacter()) {
        hero = location->PlayerCharacter()->Transform().Position();
    }
    std::vector<Engine::Vector3> candidates{
        hero - Engine::Vector3{0, 0, radius}, hero + Engine::Vector3{0, 0, radius},
        hero - Engine::Vector3{radius, 0, 0}, hero + Engine::Vector3{radius, 0, 0}};
    // Runs backwards so that erasing an entry doesn't shift those still to be visited.
    for (auto i = candidates.size(); i-- > 0;) {
        if (const auto hit = Engine::NavMesh::SamplePosition(candidates[i], kSpawnSnapDistance,
                                                             NavMeshLayerMask::Walkable())) {
            candidates[i] = hit->position;
        } else if (candidates.size() > 1) {
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // All four start at the same distance, so only snapping to the mesh sets them apart. The
    // comparison is strict, and an exact tie keeps the earlier entry.
    const Engine::Vector3* nearest = &candidates.front();
    for (const Engine::Vector3& candidate : candidates) {
        if (Engine::Vector3::Distance(candidate, hero)
            < Engine::Vector3::Distance(*nearest, hero)) {
            nearest = &candidate;
        }
    }
    return *nearest;
}

void Resource::Awake() {
    if (!_meshRenderer) {
        // The true includes renderers on inactive children.
        const auto renderers = SceneObject()->GetComponentsInChildren<Engine::Renderer>(true);
        if (!renderers.empty()) {
            _meshRenderer = renderers.front();
        }
    }
    if (!_meshRenderer) {
        return;
    }
    const auto& materials = _meshRenderer->SharedMaterials();
    for (int i = 0; i < static_cast<int>(materials.size()); ++i) {
        // An empty slot is logged and passed over, so a stroke material behind it is still found.
        if (!materials[i]) {
            Runtime::Console::LogError("Resource '" + SceneObject()->Name()
                                       + "' has null material.");
            continue;
        }
        // Matches part of the name, and the first such slot wins. SetFlash and _resourceMaterial
        // both work on this slot.
        if (materials[i]->Name().find("Object_Stroke") != std::string::npos) {
            _flashMaterialIndex = i;
            break;
        }
    }
    if (_flashMaterialIndex >= 0) {
        _resourceMaterial.Initialize(_meshRenderer, _flashMaterialIndex);
    }
}

void Resource::InitializeDrop(const Engine::Vector3& position, int amount,
                              ResourceBehaviourType behaviourType, std::string placement) {
    using Runtime::HasFlag;
    Initialize(position, behaviourType, std::move(placement));
    if (HasFlag(behaviourType, ResourceBehaviourType::DontWasteAvailablePlace)) {
        _dontWasteAvailablePlace = true;
    }
    if (HasFlag(behaviourType, ResourceBehaviourType::IgnoreAvailablePlace)) {
        _ignoreAvailablePlace = true;
    }
    _alreadyCredited = HasFlag(behaviourType, ResourceBehaviourType::AlreadyCredited);
    _amount = amount;
    // At 0 the blend is the plain stroke colour, whatever colour is passed, so this clears what an
    // earlier flash left behind.
    SetFlash(0, kNoPlaceColour);
    // An empty handle lets CantCollect start a new jump.
    _jumpRoutine = {};
    if (!HasFlag(behaviourType, ResourceBehaviourType::DontDestroy)) {
        // Starts the lifetime of a pickup that nobody collects; DontDestroy leaves it out.
        HideAndDestroy(kTimeout);
    }
    _resourceMaterial.SetGoldenSet(HasFlag(behaviourType, ResourceBehaviourType::Golden));
    SetCollisions(true);
}

void Resource::InitializeTransfer(IResourceHolder& sender, IResourceHolder& receiver,
                                  TransferCallback callback) {
    Helpers::RemoveObjectStrokesWhenAsked(*SceneObject());
    Transform().SetLocalRotation(Engine::Quaternion::Identity());
    Transform().SetLocalScale(Engine::Vector3::One());
    if (MainBehaviour()) {
        MainBehaviour()->SetTargetRotation();
    }
    _resourceMaterial.SetGoldenSet(false);
    // A flying pickup already has its receiver, so nothing should collect it on the way.
    // InitializeDrop turns collisions on again.
    SetCollisions(false);
    StartRoutine(TransferRoutine(&sender, &receiver, std::move(callback)));
}

Engine::Routine Resource::TransferRoutine(IResourceHolder* sender, IResourceHolder* receiver,
                                          TransferCallback callback) {
    const ResourceType type = Type();
    // The plain pointers can't tell when a holder is destroyed. References to the same objects as
    // components can, and the loop tests them before each use of the pointers.
    const auto senderLife =
        Engine::Ref<Engine::Component>::From(dynamic_cast<Engine::Component*>(sender));
    const auto receiverLife =
        Engine::Ref<Engine::Component>::From(dynamic_cast<Engine::Component*>(receiver));
    // The collect sound belongs to flights that leave the player's own storage; other senders are
    // silent.
    if (const auto* storage = dynamic_cast<const ResourceStorage*>(sender);
        storage != nullptr && PlayerStorage::IsPlayerStorage(storage->Id())) {
        WorldObjectServices::Current().PlayResourceCollect(type);
    }
    float t = 0;
    while (true) {
        // A holder that is gone ends the flight where it is.
        if (t >= 1 || !senderLife || !receiverLife) {
            // Only a finished flight reports to the callback; one cut short by a lost holder
            // doesn't.
            if (t >= 1 && callback) {
                callback(type);
            }
            Destroy();
            co_return;
        }
        // Twice the frame time, so a flight lasts half a second. Both poses are read again on each
        // frame, so the path follows holders that move.
        t += 2 * Engine::Time::DeltaTime();
        const Engine::Vector3 start = sender->GetPose(type).Position() + Engine::Vector3::Up();
        const Engine::Vector3 end = receiver->GetPose(type).Position();
        // The lift is 1 at both ends and 2 halfway. With the extra unit in start, the flight
        // begins about 2 above the sender and ends about 1 above the receiver.
        const float lift = 1 + std::sin(std::numbers::pi_v<float> * t);
        Transform().SetPosition(Engine::Vector3::Lerp(start, end, t)
                                + Engine::Vector3::Up() * lift);
        co_yield nullptr;
    }
}

int Resource::Amount() const {
    if (!_resourceMaterial.GoldenSet()) {
        return _amount;
    }
    // Multiplied in 64 bits and then clamped: 500,000,000 * 5 is above the int range and gives its
    // maximum instead of wrapping.
    return Runtime::SaturateToInt32(static_cast<std::int64_t>(_amount)
                                    * static_cast<std::int64_t>(kGoldenFactor));
}

bool Resource::DontWaste(ResourceCollector& collector) {
    // The base's answer comes first; the collector's storage is looked up only if that is false.
    // With the flag set and an _amount of 5, room for 5 gives true and room for 4 doesn't.
    return BaseResource::DontWaste(collector)
           || (_dontWasteAvailablePlace
               && collector.GetTargetResourceStorage(Type()).GetAvailablePlace(Type()) >= _amount);
}

void Resource::CantCollect() {
    WorldObjectServices::Current().InventoryHaveNoPlace();
    WorldObjectServices::Current().PlayCantCollect();
    // The notice and sound come on each refusal, but a hop already running isn't started again, so
    // repeated touches don't stack routines.
    if (!_jumpRoutine.IsRunning()) {
        _jumpRoutine = StartRoutine(JumpRoutine());
    }
}

Engine::Routine Resource::JumpRoutine() {
    // The hop and flash wait until the pickup can be collected, so they don't disturb it before
    // then.
    co_yield Engine::WaitUntil{[this] {
        return IsReadyToCollect();
    }};
    Flash(kNoPlaceColour);
    float t = 0;
    while (true) {
        if (t >= 1) {
            // The last sine step rarely falls exactly on zero, so the mesh is put back at its rest
            // position.
            if (MeshRoot()) {
                MeshRoot()->SetLocalPosition(Engine::Vector3::Zero());
            }
            _jumpRoutine = {};
            co_return;
        }
        // Half a second for the hop, which peaks 1 unit up at t 0.5.
        t += 2 * Engine::Time::DeltaTime();
        if (MeshRoot()) {
            MeshRoot()->SetLocalPosition(Engine::Vector3::Up()
                                         * std::sin(std::numbers::pi_v<float> * t));
        }
        co_yield nullptr;
    }
}

void Resource::SetCollisions(bool enabled) {
    if (_collider) {
        _collider->SetEnabled(enabled);
    }
}

void Resource::Flash(const Engine::Color& colour) {
    StartRoutine(FlashRoutine(colour));
}

Engine::Routine Resource::FlashRoutine(Engine::Color colour) {
    // Starts at the full colour and fades back to the stroke colour in about one second.
    for (float t = 1; t >= 0; t -= Engine::Time::DeltaTime()) {
        SetFlash(t, colour);
        co_yield nullptr;
    }
}

void Resource::SetFlash(float t, const Engine::Color& colour) {
    // A pickup without a renderer or stroke slot simply doesn't flash. The upper bound is tested
    // on each call because the renderer's materials can change after Awake chose the slot.
    if (!_meshRenderer || _flashMaterialIndex < 0
        || _flashMaterialIndex >= static_cast<int>(_meshRenderer->SharedMaterials().size())) {
        return;
    }
    _materialPropertyBlock.SetColor(
        MainColor(), Engine::Color::Lerp(_strokeColor, colour, Engine::Mathf::Clamp01(t)));
    ApplyBlock(_flashMaterialIndex);
}

void Resource::SetLerpColorValue(float value) {
    // The same guard as in SetFlash, here for the main material's slot.
    if (!_meshRenderer || _mainMaterialIndex < 0
        || _mainMaterialIndex >= static_cast<int>(_meshRenderer->SharedMaterials().size())) {
        return;
    }
    _materialPropertyBlock.SetFloat(LerpValue(), value);
    ApplyBlock(_mainMaterialIndex);
}

// Uses the renderer untested, so callers must have checked it and the slot. The block keeps values
// from earlier calls, so either slot receives both the colour and the lerp value once they are
// set.
void Resource::ApplyBlock(int slot) {
    _meshRenderer->SetPropertyBlock(_materialPropertyBlock, slot);
}

RUNTIME_RECORD_CONVERSIONS(Resource)
RUNTIME_RECORD_CONVERSIONS(ResourceFactory)

void RegisterResourceComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<Resource>();
    ComponentTypes::Register<ResourceFactory>();
}

}  // namespace Game
