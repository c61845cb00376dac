/*
 * Makes pickups at the spawner's position and keeps a reference to each made one in a shared list,
 * which the grid layout and the removal then work on. The paced operations are coroutines that all
 * pass through one start method and one handle, while coins, layout and removal run within the
 * call. A transfer needs a collector at both ends and puts nothing in the list.
 */
#include "cheats/resource_test_spawner.h"

#include <algorithm>
#include <array>
#include <utility>

#include "level/objects/equipment_resource.h"
#include "level/objects/resource.h"
#include "level/objects/tool_resource.h"
#include "platform/engine/grid.h"
#include "platform/engine/object.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/enum_traits.h"
#include "production/resource_behaviour_type.h"
#include "production/resource_collector.h"

namespace Game {
namespace {

// Left where they land: not collected by themselves, not destroyed.
constexpr ResourceBehaviourType kTestDrop =
    ResourceBehaviourType::DontDestroy | ResourceBehaviourType::DontCollect;

constexpr std::array kFish{ResourceType::BlueCrab, ResourceType::Crab,    ResourceType::FireFish,
                           ResourceType::Herring,  ResourceType::Octopus, ResourceType::Salmon,
                           ResourceType::Shrims,   ResourceType::Squid,   ResourceType::Tuna};

constexpr std::array kEquipment{"golden_helmet_new", "steel_shield_02_new", "bow_03", "katana_06"};

constexpr std::array kTools{
    UpgradeType::Axe,          UpgradeType::FishingRod, UpgradeType::HuntTool,
    UpgradeType::NewAxe,       UpgradeType::NewPickaxe, UpgradeType::Pickaxe,
    UpgradeType::SeedTool,     UpgradeType::Shovel,     UpgradeType::Sickle,
    UpgradeType::SwimmingTool, UpgradeType::TridentTool};

// The resource kinds the factory has a template of, in the enumeration's order.
std::vector<ResourceType> TypesWithTemplates() {
    std::vector<ResourceType> types;
    const auto& factory = ResourceFactory::Instance();
    if (!factory) {
        return types;
    }
    // The loop runs over the enumeration and not over the factory's own set, so the order stays
    // the same whatever order that set has. Without a factory the list is empty and the callers'
    // loops end at once.
    const auto& known = factory->Types();
    for (const auto& member : Runtime::EnumMembers<ResourceType>()) {
        if (known.contains(member.value)) {
            types.push_back(member.value);
        }
    }
    return types;
}

// The object's collector, added when it has none.
Engine::Ref<ResourceCollector> CollectorOn(Engine::SceneObject& object) {
    auto collector = object.GetComponent<ResourceCollector>();
    return collector ? collector : object.AddComponent<ResourceCollector>();
}

}  // namespace

// The old routine is stopped before its handle is overwritten; otherwise two routines would add to
// the list side by side and the first could no longer be stopped.
void ResourceTestSpawner::Run(Engine::Routine routine) {
    StopRoutine(_routine);
    _routine = StartRoutine(std::move(routine));
}

// The result tells the caller whether a drop was made, which lets SpawnAllRoutine pause only after
// a real one.
bool ResourceTestSpawner::Keep(Engine::Ref<Engine::Behaviour> resource) {
    if (!resource) {
        return false;
    }
    _resources.push_back(std::move(resource));
    return true;
}

void ResourceTestSpawner::SpawnAll() {
    Run(SpawnAllRoutine());
}

Engine::Routine ResourceTestSpawner::SpawnAllRoutine() {
    for (ResourceType type : TypesWithTemplates()) {
        // The list is searched again at each kind's turn, so drops added during the pauses count
        // too. An entry that does not convert to Resource stands for no kind.
        const bool spawned = std::ranges::any_of(_resources, [type](const auto& each) {
            const auto resource = each.template As<Resource>();
            return resource && resource->Type() == type;
        });
        if (spawned) {
            continue;
        }
        if (Keep(Resource::CreateDrop(type, Transform().Position(), 1, kTestDrop, Placement))) {
            co_yield Engine::WaitForSeconds{_delay};
        }
    }
    // Reached only when the routine runs to its end; the emptied handle leaves the next Run no
    // finished routine to stop.
    _routine = {};
}

void ResourceTestSpawner::SpawnCoins() {
    for (auto& coin : Resource::CreateSet(ResourceType::Money, Transform().Position(), 20,
                                          kTestDrop, Placement)) {
        Keep(std::move(coin));
    }
}

void ResourceTestSpawner::SpawnFish() {
    Run(SpawnFishRoutine());
}

Engine::Routine ResourceTestSpawner::SpawnFishRoutine() {
    for (ResourceType type : kFish) {
        Keep(Resource::CreateDrop(type, Transform().Position(), 1, kTestDrop, Placement));
        // The pause follows even when no drop was made, so nine fish always take nine pauses.
        co_yield Engine::WaitForSeconds{_delay};
    }
    _routine = {};
}

void ResourceTestSpawner::SpawnSomeEquipment() {
    Run(SpawnSomeEquipmentRoutine());
}

Engine::Routine ResourceTestSpawner::SpawnSomeEquipmentRoutine() {
    for (const char* id : kEquipment) {
        Keep(EquipmentResource::Create(id, Transform().Position(), Placement, kTestDrop));
        co_yield Engine::WaitForSeconds{_delay};
    }
    _routine = {};
}

void ResourceTestSpawner::SpawnTools() {
    Run(SpawnToolsRoutine());
}

Engine::Routine ResourceTestSpawner::SpawnToolsRoutine() {
    for (UpgradeType type : kTools) {
        Keep(ToolResource::Create(type, Transform().Position()));
        co_yield Engine::WaitForSeconds{_delay};
    }
    _routine = {};
}

void ResourceTestSpawner::TransferTest() {
    if (_transferTarget) {
        Run(TransferRoutine());
    }
}

Engine::Routine ResourceTestSpawner::TransferRoutine() {
    const auto sender = CollectorOn(*SceneObject());
    const auto receiver = CollectorOn(*_transferTarget);
    for (ResourceType type : TypesWithTemplates()) {
        // Checked at each kind, because either object may be destroyed during the pause before it.
        if (!sender || !receiver) {
            break;
        }
        (void)Resource::CreateTransfer(type, *sender, *receiver, {});
        co_yield Engine::WaitForSeconds{_delay};
    }
    for (const auto& collector : {sender, receiver}) {
        if (collector) {
            Engine::Object::Destroy(collector.Get());
        }
    }
    _routine = {};
}

void ResourceTestSpawner::FitToGrid() {
    if (!_grid || _resources.empty()) {
        return;
    }
    // A length of 0 or less would never equal the counted column and would give one endless row.
    // It counts as 1, which gives a single column.
    const int length = std::max(_gridLength, 1);
    int column = 0;
    int row = 0;
    for (const auto& resource : _resources) {
        // A resource that is gone takes no cell, so the later ones close the gap.
        if (!resource) {
            continue;
        }
        resource->Transform().SetParent(&_grid->Transform());
        resource->Transform().SetLocalPosition(_grid->CellToLocal(column, row, 0));
        // With a length of 20 the 20th resource gets column 19 of row 0; the column then reaches
        // 20 and goes back to 0, and the 21st starts row 1.
        if (++column == length) {
            column = 0;
            ++row;
        }
    }
}

void ResourceTestSpawner::DestroyResources() {
    for (const auto& resource : _resources) {
        if (resource) {
            // The whole scene object goes, not just its resource component.
            Engine::Object::Destroy(resource->SceneObject().Get());
        }
    }
    _resources.clear();
}

}  // namespace Game
