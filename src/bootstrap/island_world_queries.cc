/*
 * Answers the missions' questions about the island by searching the loaded scenes anew on each
 * call, filtering what is found with a predicate and mostly letting NearestSelection pick the
 * closest. Growing plots are the exception: they come from FarmGrowEmitter's own instance list and
 * its shared planted event. Answers are plain transforms that own nothing, or watches that pair a
 * target with an event subscription. A watch lives as long as the caller holds it: letting it go
 * removes the handler, so a caller who drops the result hears nothing. The file keeps no state
 * between calls.
 */
#include "bootstrap/island_world_queries.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "bootstrap/island_scene_search.h"
#include "buildings/resource_exchanger_trigger.h"
#include "buildings/resource_offer_traders.h"
#include "buildings/resource_seller.h"
#include "buildings/screen_opening_triggers.h"
#include "buildings/unlimited_stage_unlockable_by_resource.h"
#include "buildings/unlimited_stages_resource_receiver.h"
#include "buildings/unlockable_by_resource.h"
#include "level/objects/fishing_place.h"
#include "level/objects/island_enemy_set.h"
#include "level/objects/location_focus_points.h"
#include "level/objects/player_boat.h"
#include "level/workers/ai_resource_quarry_handler.h"
#include "level/zones/farm_grow_emitter.h"
#include "level/zones/resource_spawn_points.h"
#include "level/zones/settlement_workers_handler.h"
#include "level/zones/zone_drops.h"
#include "missions/guidance/nearest_selection.h"
#include "missions/story/island_resource_receiver.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "production/animals/farms.h"
#include "production/animals/hunting_place.h"
#include "production/animals/resource_processing_farm.h"
#include "production/base_processing_factory.h"
#include "production/resource_emitter.h"
#include "production/resource_mine.h"
#include "production/special_resource_mine.h"
#include "save/current_save.h"
#include "save/island_enemy_set_container.h"
#include "settings/resource_emitter_settings.h"
#include "settings/resource_extensions.h"
#include "settings/resource_factory_and_mine_settings.h"

namespace Game::IslandWorldQueries {

namespace {

using HintType = ResourcesHintScreenHintType;

using IslandScenes::FindAll;

// The scene search also returns inactive objects, so each query that wants only visible ones has
// to apply this test itself. It looks at the whole hierarchy: an object switched on under a
// switched-off parent counts as inactive.
bool ActiveInScene(const Engine::Component& component) {
    return component.SceneObject()->ActiveInHierarchy();
}

template <class Range, class Matches>
Engine::Transform* NearestToPlayer(const Range& candidates, Matches&& matches) {
    // All the hero-measured picks below pass through here. A null result means that no candidate
    // matched, which is what the two-pass queries test before falling back.
    return NearestSelection::NearestToPlayer(candidates, std::forward<Matches>(matches));
}

// The nearest active candidate that matches; without one, the nearest of all that match.
template <class Range, class Matches>
Engine::Transform* NearestPreferringActive(const Range& candidates, const Matches& matches) {
    // Activity outranks distance: with an inactive match 5 units away and an active one at 50, the
    // one at 50 is returned; the one at 5 is returned only when no match is active. `matches` runs
    // in both passes, so it is taken by const reference and not forwarded.
    Engine::Transform* active = NearestToPlayer(candidates, [&](const auto& candidate) {
        return matches(candidate) && ActiveInScene(candidate);
    });
    return active != nullptr ? active : NearestToPlayer(candidates, matches);
}

template <class T>
Engine::Transform* NearestOfAll() {
    // The predicate accepts everything, so an inactive object can be the answer. Use
    // NearestPreferringActive where that matters.
    return NearestToPlayer(FindAll<T>(), [](const T&) { return true; });
}

// The island's one object of a kind (the first found): not a distance query.
template <class T>
Engine::Transform* FirstOf() {
    // The result is a plain pointer: the references in `found` go when the function returns, and
    // the pointer does not keep the object alive.
    const auto found = FindAll<T>();
    return found.empty() ? nullptr : &found.front()->Transform();
}

// The nearest trade-ship point worth pointing at now; without one, the nearest of them all.
Engine::Transform* TradeShipFocusPoint() {
    // The class is written with `Game::` because this function has the same name and hides it
    // here; the same holds for FishingPlace and PlayerBoatSpawnPoint below. One search serves both
    // passes, so they choose among the same points.
    const auto points = FindAll<Game::TradeShipFocusPoint>();
    Engine::Transform* available = NearestToPlayer(
        points, [](const Game::TradeShipFocusPoint& point) { return point.IsAvailable(); });
    return available != nullptr
               ? available
               : NearestToPlayer(points, [](const Game::TradeShipFocusPoint&) { return true; });
}

// The nearest order stall of the live event's character `id` (its receiver's id) that stands on
// the island; without one, the nearest of that id among them all.
Engine::Transform* EventCharacter(const std::string& id) {
    const auto stalls = FindAll<UnlimitedStageUnlockableByResource>();
    // The receiver is tested before its id is read, so a stall without a receiver simply never
    // matches, in the first pass or in the fallback.
    const auto ofId = [&id](const UnlimitedStageUnlockableByResource& stall) {
        return stall.Receiver() && stall.Receiver()->Id() == id;
    };
    Engine::Transform* standing = NearestToPlayer(
        stalls, [&](const auto& stall) { return ofId(stall) && ActiveInScene(stall); });
    return standing != nullptr ? standing : NearestToPlayer(stalls, ofId);
}

// The nearest trader on the island whose offer gives the resource (a trader whose offer can never
// be sold switches itself off).
Engine::Transform* ResourceOfferTrader(ResourceType resource) {
    return NearestToPlayer(FindAll<ResourceOfferTraderTrigger>(),
                           [resource](const ResourceOfferTraderTrigger& trader) {
                               // One fitting reward is enough: a trader offering wood and stone
                               // matches a question for either. Unlike the event stalls, there is
                               // no fallback to an inactive trader.
                               return ActiveInScene(trader)
                                      && std::ranges::any_of(
                                          trader.Rewards(),
                                          [resource](const StoreScreenRewardSettings& reward) {
                                              return reward.ResourceType == resource;
                                          });
                           });
}

// The nearest of the `First` objects, then the `Second` ones, that pass `matches`; on a tie the
// first kind wins.
template <class First, class Second, class Matches>
Engine::Transform* NearestOfTwoKinds(const Matches& matches) {
    // Both kinds go into one list of their common base, so that a single distance comparison
    // covers them. A `First` object at 12 units loses to a `Second` one at 8; with both at 8 the
    // `First` one wins, because it was added earlier and ties keep list order. Swapping the two
    // loops would reverse that.
    std::vector<Engine::Ref<Engine::Behaviour>> found;
    for (auto& object : FindAll<First>()) {
        if (matches(*object)) {
            found.emplace_back(std::move(object));
        }
    }
    for (auto& object : FindAll<Second>()) {
        if (matches(*object)) {
            found.emplace_back(std::move(object));
        }
    }
    // The filter ran while the list was built, when the concrete types were still known; here only
    // the distance is left to decide.
    return NearestToPlayer(found, [](const Engine::Behaviour&) { return true; });
}

Engine::Transform* Mine(ResourceType resource) {
    // Only the resource is compared, with no active test, and a special mine gets no preference
    // beyond winning a tie.
    return NearestOfTwoKinds<SpecialResourceMine, ResourceMine>(
        [resource](const auto& mine) { return mine.GetResourceType() == resource; });
}

// The special places first, then the plain ones, that hold the resource's fish; none for the
// first fish kind (which every resource without a fish kind also stands for).
Engine::Transform* FishingPlace(ResourceType resource) {
    if (resource == ResourceExtensions::ToResourceType(FishResourceType::Fish1)) {
        return nullptr;
    }
    return NearestOfTwoKinds<SpecialFishingPlace, Game::FishingPlace>(
        [resource](const auto& place) {
            // A place can hold several kinds of fish, so the resource is looked up in its list and
            // need not be the first entry.
            const auto& types = place.ResourceTypes();
            return std::ranges::find(types, resource) != types.end();
        });
}

bool YieldsTree(FarmGrowEmitter& plot, ResourceType resource) {
    // A plot may have no main emitter; it then yields no resource at all and drops out of every
    // query built on this test.
    const auto& tree = plot.MainResourceEmitter();
    return tree && tree->EmittedResourceType() == resource;
}

// The order keeps the locker question for last: it is asked only of enabled plots that grow this
// resource.
bool WaitsForSeed(FarmGrowEmitter& plot, ResourceType resource) {
    return plot.IsActiveAndEnabled() && YieldsTree(plot, resource) && plot.IsLockerEmpty();
}

// A hole the hint may show: there and active in the scene.
bool HoleShown(ResourceHole& hole) {
    // Two separate states must agree: the hole's own flag and the scene hierarchy. A hole that is
    // active by its own account but lies under a switched-off parent is not shown.
    return hole.Active() && ActiveInScene(hole);
}

// The nearest shown hole whose emitter is ready; without one, the nearest shown hole.
Engine::Transform* Hole() {
    const auto holes = FindAll<ResourceHole>();
    Engine::Transform* ready = NearestToPlayer(holes, [](ResourceHole& hole) {
        return HoleShown(hole) && hole.HoleEmitter() && hole.HoleEmitter()->IsReady();
    });
    return ready != nullptr ? ready : NearestToPlayer(holes, HoleShown);
}

// A hole a dig mission may send the player to: its zone (when it lies in one) open, shown, its
// emitter not used up.
bool Diggable(ResourceHole& hole) {
    // No zone counts as open, so a hole outside every zone passes. Remaining health is asked for
    // here, not readiness as in Hole(): a hole that is not ready but still has health is diggable.
    // Passing also proves that the emitter exists, which WatchNearestDiggableHole relies on.
    const Engine::Ref<Zone> zone = hole.Zone();
    return (!zone || zone->Active()) && HoleShown(hole) && hole.HoleEmitter()
           && hole.HoleEmitter()->Health() > 0;
}

// One handler on an event of a world object, called once; removed then, or when the watch goes
// (also from a handler that lets go of the watch while it runs).
template <class Owner, class... Args>
class OnceWatch {
public:
    // `owner` is dereferenced at once and must not be null; the functions that build a watch check
    // this first. The reference is used only to subscribe and is not stored. The event's arguments
    // are dropped, so one `void()` callback fits events of any signature.
    OnceWatch(const Engine::Ref<Owner>& owner, Runtime::Event<Args...> Owner::*event,
              std::function<void()> raised)
        : _raised(std::move(raised)) {
        _subscription = ((*owner).*event).Subscribe([this](Args...) { OnRaised(); });
    }

    // The handler holds `this`, so a copy would leave it pointing at the original object. Watches
    // are therefore created in place with make_shared and shared by pointer.
    OnceWatch(const OnceWatch&) = delete;
    OnceWatch& operator=(const OnceWatch&) = delete;

private:
    // The callback may let go of the watch: nothing of it is touched after the call.
    void OnRaised() {
        // Unsubscribing comes first, so that the event being raised again from inside the callback
        // cannot call it twice. The callback is then moved to a local, since it may destroy this
        // watch, and a function stored in the member would be destroyed while running. An empty
        // callback is skipped because calling one throws.
        _subscription.Reset();
        std::function<void()> raised = std::move(_raised);
        if (raised) {
            raised();
        }
    }

    // Declared before the subscription on purpose: members are destroyed in reverse order, so the
    // handler is removed before the function it would call is gone.
    std::function<void()> _raised;
    Runtime::ScopedSubscription _subscription;
};

// A watch that calls `usedUp` once when `emitter` is used up.
MissionServices::WorldWatch WatchUsedUp(Engine::Ref<BaseResourceEmitter> emitter,
                                        std::function<void()> usedUp) {
    // The template arguments after the owner must repeat the signature of `Collected`, or the
    // member pointer does not fit the constructor. `emitter` must not be null.
    return std::make_shared<
        OnceWatch<BaseResourceEmitter, BaseResourceEmitter&, ResourceCollector&>>(
        std::move(emitter), &BaseResourceEmitter::Collected, std::move(usedUp));
}

// The island's boat spawn point: the first of the scenes.
Engine::Ref<Game::PlayerBoatSpawnPoint> BoatSpawnPoint() {
    auto points = FindAll<Game::PlayerBoatSpawnPoint>();
    return points.empty() ? Engine::Ref<Game::PlayerBoatSpawnPoint>() : points.front();
}

// A plot whose tree is there and not used up.
bool TreeStanding(const FarmGrowEmitter& plot) {
    // A tree with health 0 is used up although its emitter is still there, so both parts are
    // tested.
    const auto& tree = plot.MainResourceEmitter();
    return tree && tree->Health() > 0;
}

// Where a plot's hint arrow points: its own target, else the plot.
Engine::Transform* ArrowTargetOf(FarmGrowEmitter& plot) {
    Engine::Transform* target = plot.ArrowTarget();
    return target != nullptr ? target : &plot.Transform();
}

// The candidate whose transform `transform` is, or none.
template <class Range>
auto OwnerOf(const Range& candidates, const Engine::Transform* transform)
    -> decltype(&**std::begin(candidates)) {
    // The nearest search returns only a transform; this finds the object it belongs to by
    // comparing addresses, so it must be given the same candidates that were searched. The return
    // type is built by dereferencing twice, which works for lists of references and of plain
    // pointers alike. A null transform gives null.
    if (transform != nullptr) {
        for (const auto& candidate : candidates) {
            if (candidate && &candidate->Transform() == transform) {
                return &*candidate;
            }
        }
    }
    return nullptr;
}

}  // namespace

// The kinds treat inactive objects differently. Factories, emitters, event characters and
// processing farms prefer active ones but fall back; sellers, offer traders and holes must be
// active; mines, markets, fishing and hunting places are taken without asking. A new kind has to
// choose one of these on purpose.
Engine::Transform* FindHintTarget(HintType hint, ResourceType resource, const std::string& id) {
    switch (hint) {
    case HintType::Factory: {
        return NearestPreferringActive(FindAll<BaseProcessingFactory>(),
                                       [resource](const BaseProcessingFactory& factory) {
                                           const auto types = factory.TargetResourceTypes();
                                           return std::ranges::find(types, resource) != types.end();
                                       });
    }
    case HintType::Mine:
        return Mine(resource);
    case HintType::Market:
        return NearestOfAll<ShopScreenTrigger>();
    case HintType::ResourceSeller:
        return NearestToPlayer(FindAll<GameResourceSellerTrigger>(),
                               [&id](const GameResourceSellerTrigger& seller) {
                                   return ActiveInScene(seller) && seller.Id() == id;
                               });
    case HintType::Emitter:
        return NearestPreferringActive(FindAll<ResourceEmitter>(),
                                       [resource](const ResourceEmitter& emitter) {
                                           return emitter.GetResourceType() == resource;
                                       });
    case HintType::FishingPlace:
        return FishingPlace(resource);
    case HintType::HuntPlace:
        // Hunting knows two resources, each with its own kind of point; any other resource has no
        // hunting target.
        if (resource == ResourceType::ChickenThigh) {
            return NearestOfAll<BirdPoint>();
        }
        return resource == ResourceType::Meat ? NearestOfAll<AnimalPoint>() : nullptr;
    case HintType::TradeShip:
        return TradeShipFocusPoint();
    case HintType::ResourceExchanger:
        return FirstOf<ResourceExchangerTrigger>();
    case HintType::GemsExchanger:
        return FirstOf<ExchangeScreenTrigger>();
    case HintType::NPCOffer:
        return ResourceOfferTrader(resource);
    case HintType::EventCharacter:
        return EventCharacter(id);
    case HintType::Hole:
        return Hole();
    case HintType::RabbitHole:
        return NearestPreferringActive(
            FindAll<ResourceProcessingFarm>(), [resource](const ResourceProcessingFarm& farm) {
                // A farm without a descriptor cannot tell what it produces and is skipped, in both
                // passes.
                const ResourceProcessingFarmDescriptor* descriptor = farm.Descriptor();
                return descriptor != nullptr && descriptor->OutputSet().Type() == resource;
            });
    default:
        return nullptr;
    }
}

MissionServices::HoleWatch WatchNearestDiggableHole(std::function<void()> dug) {
    // Kept in a variable because it is scanned twice: once for the nearest transform, once to get
    // back to the hole that owns it.
    const auto holes = FindAll<ResourceHole>();
    Engine::Transform* nearest = NearestToPlayer(holes, Diggable);
    if (nearest == nullptr) {
        return {};
    }
    ResourceHole* hole = OwnerOf(holes, nearest);
    // The emitter is known to exist because the hole passed Diggable. When there is no hole the
    // result is empty and `dug` is dropped without being called.
    return hole != nullptr ? MissionServices::HoleWatch{nearest, WatchUsedUp(hole->HoleEmitter(),
                                                                             std::move(dug))}
                           : MissionServices::HoleWatch{};
}

Engine::Transform* UnlockedQuarry(ResourceType resource) {
    for (const auto& quarry : FindAll<AiResourceQuarryHandler>()) {
        if (quarry->ResoruceType() == resource && quarry->IsUnlocked()) {
            return &quarry->Transform();
        }
    }
    return nullptr;
}

Engine::Transform* NearestSpecialFishingPlace() {
    return NearestOfAll<SpecialFishingPlace>();
}

Engine::Transform* NearestShellSpawnPoint() {
    return NearestToPlayer(FindAll<ResourceSpawnPoint>(), [](const ResourceSpawnPoint& point) {
        return point.Active() && ActiveInScene(point);
    });
}

Engine::Transform* PlayerBoatSpawnPoint() {
    const auto point = BoatSpawnPoint();
    return point ? &point->Transform() : nullptr;
}

bool IsPlayerOnBoat() {
    const auto point = BoatSpawnPoint();
    // MadeBoat() is used and not PlayerBoat(), since the latter makes a boat on request: merely
    // asking whether the hero is aboard must not create one.
    return point && point->MadeBoat() && point->MadeBoat()->Active();
}

// The spawn point makes its boat on the first request; a boat made already is not shown again
// (a boat sent back to its pool stays there).
MissionServices::WorldWatch WatchPlayerGotOnBoat(std::function<void()> gotOn) {
    const auto point = BoatSpawnPoint();
    if (!point) {
        return nullptr;
    }
    const Engine::Ref<Game::PlayerBoat> boat =
        point->HasPlayerBoat() ? point->MadeBoat() : point->PlayerBoat();
    if (!boat) {
        return nullptr;
    }
    // The boat is passed as its PlayerBoatTarget base, where the boarding event is declared. Only
    // that event calls `gotOn`; whether the hero is already aboard is not checked here, so ask
    // IsPlayerOnBoat() for that.
    return std::make_shared<OnceWatch<PlayerBoatTarget>>(
        Engine::Ref<PlayerBoatTarget>(boat), &PlayerBoatTarget::PlayerGotOnBoat, std::move(gotOn));
}

Engine::Transform* FishingPlaceEnabledOnAwake() {
    for (const auto& place : FindAll<Game::FishingPlace>()) {
        if (place->EnableOnAwake()) {
            return &place->Transform();
        }
    }
    return nullptr;
}

Engine::Transform* NearestFishingPlace(std::span<const ResourceType> resources) {
    const ResourceType noFish = ResourceExtensions::ToResourceType(FishResourceType::Fish1);
    // One shared fish is enough for a place to match. An empty `resources` matches no place and
    // gives null.
    return NearestOfTwoKinds<SpecialFishingPlace, Game::FishingPlace>([&](const auto& place) {
        return std::ranges::any_of(resources, [&](ResourceType resource) {
            return resource != noFish
                   && std::ranges::find(place.ResourceTypes(), resource)
                          != place.ResourceTypes().end();
        });
    });
}

MissionServices::TargetWatch WatchGrowingTree(ResourceType resource,
                                              Engine::Transform* defaultTarget,
                                              std::function<void()> collected) {
    const auto& plots = FarmGrowEmitter::GetInstances();
    const auto bears = [resource](FarmGrowEmitter& plot) {
        return YieldsTree(plot, resource);
    };
    // Standing trees come first whatever the distance: with a used-up tree at 4 units and a
    // standing one at 9, the plot at 9 is chosen. If both are used up, the plot at 4 is chosen and
    // its emitter watched all the same.
    Engine::Transform* nearest = NearestToPlayer(
        plots, [&](FarmGrowEmitter& plot) { return bears(plot) && TreeStanding(plot); });
    if (nearest == nullptr) {
        nearest = NearestToPlayer(plots, bears);
    }
    FarmGrowEmitter* plot = OwnerOf(plots, nearest);
    // The mission's default target counts only when no listed plot grows the resource. It must
    // carry a plot with a standing tree, but which resource that tree gives is not compared.
    if (plot == nullptr && defaultTarget != nullptr) {
        plot = defaultTarget->SceneObject()->GetComponent<FarmGrowEmitter>().Get();
        if (plot != nullptr && !TreeStanding(*plot)) {
            plot = nullptr;
        }
    }
    // Guards the watch below, which needs an emitter. An empty result means no target and no
    // subscription.
    if (plot == nullptr || !plot->MainResourceEmitter()) {
        return {};
    }
    return {ArrowTargetOf(*plot), WatchUsedUp(plot->MainResourceEmitter(), std::move(collected))};
}

// The enemy set of the zone: the first of the scenes whose entity id contains `zoneId`.
Engine::Ref<IslandEnemySet> EnemySetOfZone(const std::string& zoneId) {
    for (auto& set : FindAll<IslandEnemySet>()) {
        // The zone id only has to occur within the entity id, so zone "A" fits a set named
        // "Set_A_01". With several such sets, the first found is used. A set without an entity id
        // is passed over.
        if (set->EntityId() && set->EntityId()->Id().find(zoneId) != std::string::npos) {
            return set;
        }
    }
    return {};
}

Engine::Transform* EnemyZoneGate(const std::string& zoneId) {
    const auto set = EnemySetOfZone(zoneId);
    return set && set->Gate() ? &set->Gate()->Transform() : nullptr;
}

std::optional<MissionServices::TargetWatch>
WatchStandingEnemyBuilding(const std::string& zoneId, std::function<void()> killed) {
    const auto set = EnemySetOfZone(zoneId);
    // An empty optional means the question cannot be answered: no set for the zone, or no current
    // save. This differs from the empty watch at the end, which says that the set is known but
    // nothing in it is left standing; callers must keep the two apart.
    if (!set || !CurrentSave()) {
        return std::nullopt;
    }
    const IslandEnemySetContainer& record = set->EnemySetContainer();
    for (const auto& building : set->EnemyBuildings()) {
        // The kill record is asked as well as the scene, so a building recorded as killed is
        // skipped even while its object is still active. The set's own order decides, not the
        // distance to the hero.
        if (building && ActiveInScene(*building)
            && !record.WasEnemyKilled(building->EntityIdText())) {
            return MissionServices::TargetWatch{
                &building->Transform(), std::make_shared<OnceWatch<IslandEnemy, IslandEnemy&>>(
                                            building, &IslandEnemy::Killed, std::move(killed))};
        }
    }
    return MissionServices::TargetWatch{};
}

Engine::Transform* WorkersHandlerOfHouse(const std::string& houseId) {
    for (const auto& handler : FindAll<Game::SettlementWorkersHandler>()) {
        if (handler->HouseId() == houseId) {
            return &handler->Transform();
        }
    }
    return nullptr;
}

IslandReceiver* FactoryLockReceiver(ResourceType resource) {
    for (const auto& factory : FindAll<BaseProcessingFactory>()) {
        const auto types = factory->TargetResourceTypes();
        if (std::ranges::find(types, resource) == types.end()) {
            // Only factories that do not make the resource are passed over. The first one that
            // does settles the answer, so if it has no unlockable the result is null and later
            // factories are not tried.
            continue;
        }
        const auto unlockable =
            factory->SceneObject()->GetComponentInParent<UnlockableByResource>();
        // The fallback makes this expression a temporary; binding it to a const reference keeps it
        // alive to the end of the block, through the use below.
        const auto& receiver =
            unlockable ? unlockable->Receiver() : Engine::Ref<LimitedResourceReceiverBase>();
        return receiver ? &IslandResourceReceiver::For(*receiver) : nullptr;
    }
    return nullptr;
}

MissionServices::WorldWatch WatchGrowPlotsPlanted(ResourceType resource,
                                                  std::function<void()> planted) {
    // One event serves all plots, so a single subscription is the whole watch and the resource is
    // sorted out in the handler. Unlike the once-only watches, `planted` is called for each
    // matching planting until the watch is let go, and it must not be empty.
    return std::make_shared<Runtime::ScopedSubscription>(
        FarmGrowEmitter::OnPlantedReady().Subscribe(
            [resource, planted = std::move(planted)](FarmGrowEmitter& plot) {
                if (YieldsTree(plot, resource)) {
                    planted();
                }
            }));
}

bool HasGrowPlotWaitingForSeed(ResourceType resource) {
    // The instance list holds plain pointers, which std::ranges hands over as they are;
    // NearestSelection passes its predicates references instead, hence the different parameter
    // types.
    return std::ranges::any_of(FarmGrowEmitter::GetInstances(), [resource](FarmGrowEmitter* plot) {
        return WaitsForSeed(*plot, resource);
    });
}

Engine::Transform* NearestGrowPlotWaitingForSeed(ResourceType resource,
                                                 const Engine::Vector3& from) {
    // Measured from the given point, not from the hero as in the other searches.
    return NearestSelection::NearestTo(
        from, FarmGrowEmitter::GetInstances(),
        [resource](FarmGrowEmitter& plot) { return WaitsForSeed(plot, resource); });
}

MissionServices::WorldWatch WatchProcessingFarmIterations(AIAnimalType type,
                                                          std::function<void()> started) {
    // The farms' own events, each handler removed when the watch goes.
    auto watch = std::make_shared<std::vector<Runtime::ScopedSubscription>>();
    for (auto& farm : FindAll<ResourceProcessingFarm>()) {
        if (farm->Type() == type) {
            // Each farm gets its own copy of `started`, which runs on every iteration of every
            // matching farm. Inactive farms are subscribed too. With no matching farm the watch is
            // an empty list, not null.
            watch->push_back(farm->IterationStarted.Subscribe(started));
        }
    }
    return watch;
}

Engine::Transform* NearestProcessingFarm(AIAnimalType type) {
    return NearestToPlayer(FindAll<ResourceProcessingFarm>(),
                           [type](const ResourceProcessingFarm& farm) {
                               // Here the farm must be active in the scene, with no fallback, so
                               // the result can be null even though WatchProcessingFarmIterations
                               // has farms of that type to listen to.
                               return farm.Type() == type && ActiveInScene(farm);
                           });
}

}  // namespace Game::IslandWorldQueries
