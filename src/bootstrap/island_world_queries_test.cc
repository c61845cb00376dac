/*
 * Checks how queries over the scene's objects pick a target for the resource hints and for the
 * missions: by kind, by resource or id, by state, then by distance from the hero or by the order
 * of placing. The fixture starts a level with the hero at the origin, so an object's distance is
 * simply the size of its x. Each test builds small objects by hand, asks IslandWorldQueries, and
 * compares the name of the object answered, with "none" for no answer. Tests of watches also raise
 * the object's event themselves and count callbacks, to show that a watch fires once and falls
 * silent when its handle is let go. Objects that need wiring are built inactive and switched on
 * last.
 */
#include "bootstrap/island_world_queries.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/offer_trader_services.h"
#include "buildings/resource_exchanger_trigger.h"
#include "buildings/resource_offer_traders.h"
#include "buildings/screen_opening_triggers.h"
#include "buildings/unlimited_stage_unlockable_by_resource.h"
#include "buildings/unlimited_stages_resource_receiver.h"
#include "level/objects/fishing_place.h"
#include "level/objects/island_enemy_set.h"
#include "level/objects/island_objects_test_support.h"
#include "level/objects/location_focus_points.h"
#include "level/objects/player_boat.h"
#include "level/objects/resource.h"
#include "level/objects/world_object_component_types.h"
#include "level/travel/travel_component_types.h"
#include "level/zones/farm_grow_emitter.h"
#include "level/zones/resource_spawn_points.h"
#include "level/zones/zone_drops.h"
#include "missions/guidance/hero_level_test_support.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/material.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "player/base_fishing_target.h"
#include "player/player_component_types.h"
#include "production/animals/farms.h"
#include "production/animals/hunting_place.h"
#include "production/animals/resource_processing_farm.h"
#include "production/resource_collector.h"
#include "production/resource_emitter.h"
#include "production/resource_mine.h"
#include "production/resource_storage.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/save_test_support.h"
#include "settings/game_settings_fwd.h"
#include "world/entity_id.h"

namespace Game::Testing {
namespace {

// The first island with the hero at the origin; world objects placed on the x axis, inactive
// unless asked (the queries see objects that are not active too).
class IslandWorldQueriesTest : public MissionsTest {
protected:
    // The settings must be in place before the level starts and before a test places a spawn
    // point. Shell is the one entry, with chance 1, so the shell test does not depend on a random
    // choice among kinds.
    IslandWorldQueriesTest() {
        // Shell spawn points read what may lie on them as they wake.
        InstallSettings(
            R"({"_zoneSetting": {"_shellSpawnChances": [{"_type": "Shell", "_chance": 1}]}})");
        StartHeroLevel(heroServices, "Level");
        StepFrames(3);
    }

    // Both are static slots that outlive a fixture. One test puts its own offer store in the first
    // of them; without the reset that store would still be current when the next test starts.
    ~IslandWorldQueriesTest() override {
        OfferTraderServices::SetCurrent(nullptr);
        LocationSetupServices::SetCurrent(nullptr);
    }

    // The object gets its active state and its position before the component is added, so a
    // component that starts on an active object already stands at its x. With the default,
    // inactive, the caller can still set the component up through the returned reference.
    template <class T>
    Engine::Ref<T> Place(const std::string& name, float x, bool active = false) {
        auto object = Engine::SceneObject::Create(name);
        object->SetActive(active);
        object->Transform().SetPosition({x, 0, 0});
        return object->template AddComponent<T>();
    }

    // Turns a missing answer into the text "none", so that a table row can expect it like a name
    // and a failure prints something readable. No placed object may be named "none", or the two
    // would look alike.
    static std::string NameOf(const Engine::Transform* transform) {
        return transform != nullptr ? transform->SceneObject()->Name() : "none";
    }

    // Asks with an empty id. A kind that is looked up by id, such as the event character, has to
    // call FindHintTarget itself.
    static std::string HintTarget(ResourcesHintScreenHintType hint, ResourceType resource) {
        return NameOf(IslandWorldQueries::FindHintTarget(hint, resource, ""));
    }

    // One question and the name of the object it must lead to, or "none".
    struct HintCase {
        ResourcesHintScreenHintType hint;
        ResourceType resource;
        const char* expected;
    };

    static void ExpectHintTargets(std::span<const HintCase> cases) {
        for (const HintCase& c : cases) {
            // The rows share one EXPECT line, so the trace carries the numeric hint and resource
            // to tell which row failed. The check does not stop the loop, and later rows still
            // run.
            SCOPED_TRACE(std::to_string(static_cast<int>(c.hint)) + " "
                         + std::to_string(static_cast<int>(c.resource)));
            EXPECT_EQ(HintTarget(c.hint, c.resource), c.expected);
        }
    }

    // A dig hole outside every zone at `x`, whose emitter is ready unless `usedUp`; `shown`:
    // its object is active.
    Engine::Ref<ResourceEmitter> PlaceHole(const std::string& name, float x, bool usedUp,
                                           bool shown = true) {
        // The hole is kept inactive until its emitter is configured and attached, and is switched
        // on last, so it never wakes half wired. The caller gets the emitter rather than the hole,
        // because the emitter carries the Collected event.
        auto object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        object->Transform().SetPosition({x, 0, 0});
        auto emitterObject = Engine::SceneObject::Create(name + ".emitter", object->Transform());
        emitterObject->SetActive(false);
        auto emitter = emitterObject->AddComponent<ResourceEmitter>();
        // The name doubles as the emitter's guid, so holes in one test need different names.
        BaseResourceEmitter::Setup setup{.guid = name};
        // Readiness is expressed through the parts: a setup with one part is ready, a setup with
        // none counts as used up.
        if (!usedUp) {
            BaseResourceEmitter::Part part;
            part.SetObject(Engine::SceneObject::Create(name + ".part", emitterObject->Transform()));
            setup.parts.push_back(part);
        }
        emitter->Configure(std::move(setup));
        object->AddComponent<ResourceHole>()->SetEmitter(emitter);
        object->SetActive(shown);
        return emitter;
    }

    // A collector that strikes emitters in the tests (asleep: it never walks).
    static Engine::Ref<ResourceCollector> Collector() {
        auto object = Engine::SceneObject::Create("Collector");
        object->SetActive(false);
        return object->AddComponent<ResourceCollector>();
    }

    // Initialised before the constructor's body runs, which is why the body can already hand it to
    // StartHeroLevel.
    std::shared_ptr<HeroServices> heroServices = std::make_shared<HeroServices>();
};

TEST_F(IslandWorldQueriesTest, HintKindsAnswerTheNearestFittingObjectOfTheScenes) {
    using Hint = ResourcesHintScreenHintType;
    // The distances are 20 and 5, so the later placed market must win: the sign of x does not
    // matter, and neither does the order here.
    Place<ShopScreenTrigger>("FarMarket", 20);
    Place<ShopScreenTrigger>("NearMarket", -5);
    // Nearer than both stone mines, at 3 against 30, so the stone row fails if the resource is not
    // compared before the distance.
    Place<ResourceMine>("IronMine", 3)->SetResourceType(ResourceType::IronOre);
    Place<ResourceMine>("StoneMine", 30)->SetResourceType(ResourceType::Stone);
    Place<ResourceMine>("OtherStoneMine", -30)->SetResourceType(ResourceType::Stone);
    Place<ResourceEmitter>("NearWoodTree", 2)->SetResourceType(ResourceType::Wood);
    Place<ResourceEmitter>("FarWoodTree", 40)->SetResourceType(ResourceType::Wood);
    // The nearest emitter of all, at 1, but of stone. The wood row must pass over it and answer
    // the tree at 2.
    Place<ResourceEmitter>("StoneRock", 1)->SetResourceType(ResourceType::Stone);
    // The two hunting kinds are told apart by component type. Meat must lead to the boars at 9
    // although the birds at 8 are nearer, and a resource that is not hunted finds neither.
    Place<BirdPoint>("Birds", 8);
    Place<AnimalPoint>("Boars", 9);

    const HintCase cases[] = {
        {Hint::Market, ResourceType::None, "NearMarket"},
        {Hint::Mine, ResourceType::Stone, "StoneMine"},  // equally near: the first found
        {Hint::Mine, ResourceType::Gold, "none"},
        {Hint::Emitter, ResourceType::Wood, "NearWoodTree"},
        {Hint::Emitter, ResourceType::Fish, "none"},
        {Hint::HuntPlace, ResourceType::ChickenThigh, "Birds"},
        {Hint::HuntPlace, ResourceType::Meat, "Boars"},
        {Hint::HuntPlace, ResourceType::Wood, "none"},
        {Hint::Factory, ResourceType::WoodenPlank, "none"},
        {Hint::FishingPlace, ResourceType::Fish, "none"},  // the first fish kind: pinned to none
        {Hint::Store, ResourceType::Wood, "none"},         // not a world object
    };
    ExpectHintTargets(cases);
}

// The store's catalogue of resource offers: "wood_offer" gives wood; any other offer is unknown,
// so its trader switches itself off.
class WoodOfferStore final : public OfferTraderServices {
public:
    // The empty optional is what makes an offer unknown to its trader. The amount of 50 is not
    // checked by the tests here; they look at the resource type.
    std::optional<IAPResourceOfferSettings>
    GetOfferResourcesSettings(const std::string& offerId) override {
        if (offerId != "wood_offer") {
            return std::nullopt;
        }
        return IAPResourceOfferSettings{.offerId = offerId,
                                        .rewards = {{.RewardType = RewardType::Resource,
                                                     .ResourceType = ResourceType::Wood,
                                                     .Id = {},
                                                     .Amount = 50}}};
    }
};

TEST_F(IslandWorldQueriesTest, ShipPointsExchangersAndOfferTradersAnswerTheirHintKinds) {
    using Hint = ResourcesHintScreenHintType;
    // The store has to be current before the first trader below is switched on, since a trader's
    // offer is looked up there.
    OfferTraderServices::SetCurrent(std::make_shared<WoodOfferStore>());
    // Place is not used because the trader must end up active yet wake with its offer id already
    // set: the object is created inactive, set up, and switched on last.
    const auto trader = [](const std::string& name, float x, const std::string& offerId) {
        auto object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        object->Transform().SetPosition({x, 0, 0});
        object->AddComponent<ResourceOfferTraderTrigger>()->SetUp({.offerId = offerId});
        object->SetActive(true);
    };
    // Stands nearer than the wood trader, at 1 against 12, so the wood row also shows that a
    // trader with an unknown offer is passed over.
    trader("UnknownOfferTrader", 1, "gems_offer");
    trader("WoodTrader", 12, "wood_offer");
    // The nearer ship point has no berth standing; the farther one is always worth pointing at.
    Place<TradeShipFocusPoint>("ShipAway", 2)->SetBerth({}, false);
    Place<TradeShipFocusPoint>("ShipInPort", 15)->SetBerth({}, true);
    // Placed first but ten times farther away than the second, 30 against 3. Expecting this one
    // shows that distance plays no part for this kind.
    Place<ResourceExchangerTrigger>("Exchanger", 30);
    Place<ResourceExchangerTrigger>("SecondExchanger", 3);
    Place<ExchangeScreenTrigger>("GemsExchanger", 40);

    const HintCase cases[] = {
        {Hint::TradeShip, ResourceType::None, "ShipInPort"},
        {Hint::ResourceExchanger, ResourceType::None, "Exchanger"},  // the island's one: the first
        {Hint::GemsExchanger, ResourceType::None, "GemsExchanger"},
        {Hint::NPCOffer, ResourceType::Wood, "WoodTrader"},
        {Hint::NPCOffer, ResourceType::Stone, "none"},
    };
    ExpectHintTargets(cases);
}

// With both berths unset the search for a ship worth pointing at comes up empty, and plain
// distance decides: 4 beats 20.
TEST_F(IslandWorldQueriesTest, WithoutAShipPointWorthPointingAtTheNearestOfThemAllIsTheTarget) {
    Place<TradeShipFocusPoint>("FarShip", 20)->SetBerth({}, false);
    Place<TradeShipFocusPoint>("NearShip", -4)->SetBerth({}, false);
    EXPECT_EQ(HintTarget(ResourcesHintScreenHintType::TradeShip, ResourceType::None), "NearShip");
}

// An event character's stall is found by its receiver's id, also while it is not standing.
TEST_F(IslandWorldQueriesTest, AnEventCharacterIsTheNearestStallOfItsReceiversId) {
    // Builds the chain through which the id is reached: the building's parts hold the receiver,
    // the receiver its storage, and the storage the EntityId with the text searched for. Place
    // leaves the building inactive, so the search has to cover inactive objects.
    const auto stall = [this](const std::string& name, float x, const std::string& receiverId) {
        auto building = Place<UnlimitedStageUnlockableByResource>(name, x);
        auto site = Engine::SceneObject::Create(name + "Site", building->Transform());
        auto entity = site->AddComponent<EntityId>();
        entity->SetId(receiverId);
        auto storage = site->AddComponent<ResourceStorage>();
        storage->SetEntityId(entity);
        auto receiver = site->AddComponent<UnlimitedStagesResourceReceiver>();
        receiver->SetResourceStorage(storage);
        UnlimitedStageUnlockableByResource::Parts parts;
        parts.receiver = receiver;
        building->SetParts(std::move(parts));
    };
    stall("FarPanda", 20, "Panda");
    stall("Fox", 2, "Fox");
    stall("NearPanda", -6, "Panda");

    // Goes past HintTarget because this kind needs the id as the third argument.
    const auto character = [](const std::string& id) {
        return NameOf(IslandWorldQueries::FindHintTarget(
            ResourcesHintScreenHintType::EventCharacter, ResourceType::None, id));
    };
    // Two stalls carry the id, at distances 20 and 6, and the nearer wins. The fox at 2 is nearer
    // still but has another id.
    EXPECT_EQ(character("Panda"), "NearPanda");
    EXPECT_EQ(character("Fox"), "Fox");
    EXPECT_EQ(character("Owl"), "none");
}

// Being active outweighs distance: the hidden tree at 1 loses to the shown one at 25. Both give
// wood, so the resource cannot decide it.
TEST_F(IslandWorldQueriesTest, AnEmitterActiveInTheSceneIsPreferredOverANearerOneThatIsNot) {
    Place<ResourceEmitter>("Hidden", 1)->SetResourceType(ResourceType::Wood);
    Place<ResourceEmitter>("Shown", 25, true)->SetResourceType(ResourceType::Wood);
    EXPECT_EQ(HintTarget(ResourcesHintScreenHintType::Emitter, ResourceType::Wood), "Shown");
}

TEST_F(IslandWorldQueriesTest, AFarmWatchHearsTheFarmsOfItsKindUntilItGoes) {
    // No type is set here, so the test relies on a new farm being of the rabbit kind.
    auto rabbits = Place<ResourceProcessingFarm>("Burrow", 5);
    auto sheep = Place<ResourceProcessingFarm>("Pen", 6);
    sheep->SetType(AIAnimalType::Sheep);
    int started = 0;
    // The returned handle owns the watch, and its reset below ends it. The callback refers to the
    // local counter, which is declared first and so outlives the handle at the end of the test.
    auto watch = IslandWorldQueries::WatchProcessingFarmIterations(AIAnimalType::Rabbit,
                                                                   [&started] { ++started; });
    rabbits->IterationStarted();
    // Raised on the other kind of farm, this must not count: two iterations started, one heard.
    sheep->IterationStarted();
    EXPECT_EQ(started, 1);
    watch.reset();
    rabbits->IterationStarted();
    EXPECT_EQ(started, 1);
    // The nearest farm of a kind counts only while active.
    EXPECT_EQ(IslandWorldQueries::NearestProcessingFarm(AIAnimalType::Rabbit), nullptr);
}

// The hint shows the nearest shown hole that is ready, else the nearest shown one; a dig mission
// takes only a hole that can be dug and hears it dug out once.
TEST_F(IslandWorldQueriesTest, HolesAnswerTheHintAndTheDigMissionsWatch) {
    using Hint = ResourcesHintScreenHintType;
    // With no hole placed, the hint and the watch both answer without a target.
    EXPECT_EQ(HintTarget(Hint::Hole, ResourceType::None), "none");
    EXPECT_EQ(NameOf(IslandWorldQueries::WatchNearestDiggableHole([] {}).Hole), "none");
    // Each of the nearer holes lacks one condition: the one at 1 is ready but not shown, the one
    // at 2 is shown but used up. Only the hole at 10 meets both, so distance must come last.
    PlaceHole("HiddenHole", 1, false, false);
    PlaceHole("DugHole", 2, true);
    auto ready = PlaceHole("ReadyHole", 10, false);
    EXPECT_EQ(HintTarget(Hint::Hole, ResourceType::None), "ReadyHole");

    int dug = 0;
    MissionServices::HoleWatch watch =
        IslandWorldQueries::WatchNearestDiggableHole([&dug] { ++dug; });
    EXPECT_EQ(NameOf(watch.Hole), "ReadyHole");
    auto collector = Collector();
    // The event is raised by hand instead of striking the emitter. The second raise must leave the
    // count at 1, because a watch reports a single digging.
    ready->Collected.Raise(*ready, *collector);
    ready->Collected.Raise(*ready, *collector);
    EXPECT_EQ(dug, 1);

    // A watch let go of hears nothing.
    watch = IslandWorldQueries::WatchNearestDiggableHole([&dug] { ++dug; });
    watch = {};
    ready->Collected.Raise(*ready, *collector);
    EXPECT_EQ(dug, 1);

    ready->SceneObject()->SetActive(false);  // the hole is gone
    // No ready hole is left, so the hint falls back to the nearest shown one, the used up hole at
    // 2. The mission's watch has no such fallback and answers none.
    EXPECT_EQ(HintTarget(Hint::Hole, ResourceType::None), "DugHole");
    EXPECT_EQ(NameOf(IslandWorldQueries::WatchNearestDiggableHole([] {}).Hole), "none");
}

TEST_F(IslandWorldQueriesTest, AShellMissionGoesToTheNearestShellLyingOnItsPoint) {
    Engine::Physics::RegisterComponentTypes();
    RegisterWorldObjectComponentTypes();
    // The holder is inactive, so the shell under it is not active in the scene and serves only as
    // a template for the factory.
    auto templates = Engine::SceneObject::Create("Templates");
    templates->SetActive(false);
    auto shell = Engine::SceneObject::Create("Shell", templates->Transform());
    auto pickup = shell->AddComponent<Resource>();
    pickup->SetType(ResourceType::Shell);
    pickup->SetCollider(shell->AddComponent<Engine::SphereCollider>());
    shell->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(
        {Engine::Material::Create("Pickup"), Engine::Material::Create("Object_Stroke")});
    Engine::SceneObject::Create("Factories")
        ->AddComponent<ResourceFactory>()
        ->SetTemplates({pickup});
    // Two switches are set separately: the point's own SetActive decides whether a shell lies on
    // it, the object's SetActive whether it is shown. The object is placed active first, so the
    // point has woken before either is used.
    const auto point = [this](const std::string& name, float x, bool holdsShell, bool shown) {
        auto spawnPoint = Place<ResourceSpawnPoint>(name, x, true);
        spawnPoint->SetActive(holdsShell);
        spawnPoint->SceneObject()->SetActive(shown);
    };
    EXPECT_EQ(NameOf(IslandWorldQueries::NearestShellSpawnPoint()), "none");
    // The two nearest points each fail one condition: the one at 1 holds no shell, the one at 2 is
    // not shown. Of the remaining two, 4 beats 9.
    point("Empty", 1, false, true);
    point("Hidden", 2, true, false);
    point("Far", 9, true, true);
    point("Near", -4, true, true);
    EXPECT_EQ(NameOf(IslandWorldQueries::NearestShellSpawnPoint()), "Near");
}

// The boat is made at its spawn point on the first watch; a boat made already (also one back in
// its pool) is neither made again nor shown.
TEST_F(IslandWorldQueriesTest, AFishMissionWatchesTheBoatOfTheSpawnPoint) {
    // Without a spawn point there is nothing to make a boat from: the watch is null and the player
    // counts as not aboard, with no failure.
    EXPECT_EQ(IslandWorldQueries::PlayerBoatSpawnPoint(), nullptr);
    EXPECT_FALSE(IslandWorldQueries::IsPlayerOnBoat());
    EXPECT_EQ(IslandWorldQueries::WatchPlayerGotOnBoat([] {}), nullptr);
    RegisterTravelComponentTypes();
    RegisterPlayerComponentTypes();

    auto holder = Engine::SceneObject::Create("Templates");
    holder->SetActive(false);
    auto boatTemplate =
        Engine::SceneObject::Create("Boat", holder->Transform())->AddComponent<PlayerBoat>();
    // The fisher belongs to the template, so a boat made from it has its own. Showing that fisher
    // is what makes IsPlayerOnBoat true further down.
    auto fisher = Engine::SceneObject::Create("Fisher", boatTemplate->Transform())
                      ->AddComponent<BaseFishingTarget>();
    boatTemplate->SetParts({}, {}, {}, fisher, {});
    auto spawnPoint = Place<PlayerBoatSpawnPoint>("BoatSpawn", 7, true);
    spawnPoint->SetBoatTemplate(boatTemplate);
    EXPECT_EQ(NameOf(IslandWorldQueries::PlayerBoatSpawnPoint()), "BoatSpawn");

    int boarded = 0;
    auto watch = IslandWorldQueries::WatchPlayerGotOnBoat([&boarded] { ++boarded; });
    // An ASSERT, since the rest of the test uses the boat that the watch above must have made.
    ASSERT_TRUE(spawnPoint->HasPlayerBoat());
    const Engine::Ref<PlayerBoat> boat = spawnPoint->MadeBoat();
    // A boat that merely exists does not count as boarded. The answer turns true with the fisher
    // shown, before BoardPlayer is called at all.
    EXPECT_FALSE(IslandWorldQueries::IsPlayerOnBoat());
    boat->ShowFisher(true);
    EXPECT_TRUE(IslandWorldQueries::IsPlayerOnBoat());
    // Boarded twice, heard once: the watch is spent after the first call.
    boat->BoardPlayer();
    boat->BoardPlayer();
    EXPECT_EQ(boarded, 1);

    boat->ReturnToPool();
    watch = IslandWorldQueries::WatchPlayerGotOnBoat([&boarded] { ++boarded; });
    // The same boat as before, still inactive: the new watch attached to the pooled boat without
    // making another or taking it out of the pool.
    EXPECT_EQ(spawnPoint->MadeBoat(), boat);
    EXPECT_FALSE(boat->SceneObject()->ActiveSelf());
    watch.reset();
    boat->BoardPlayer();
    EXPECT_EQ(boarded, 1);
}

TEST_F(IslandWorldQueriesTest, AFishMissionFindsTheFillingPlaceOrTheNearestPlaceOfItsFish) {
    using Kind = FishResourceType;
    // Each place holds a single set of one fish kind, so a kind identifies the places that can
    // answer for it. The places stay inactive, and the queries must find them all the same.
    const auto place = [this](const std::string& name, float x, Kind kind, bool enableOnAwake) {
        Place<FishingPlace>(name, x)->Configure(
            {.enableOnAwake = enableOnAwake,
             .fishCollection = {SettingsRecords::FishResourceSet::Create(kind, 3)}});
    };
    EXPECT_EQ(IslandWorldQueries::FishingPlaceEnabledOnAwake(), nullptr);
    place("NearSalmon", 1, Kind::Salmon, false);
    place("PlainFish", 2, Kind::Fish1, false);
    // Placed before the nearer filling place, at 30 against 3. The query for a place enabled on
    // awake must answer this one, so it takes the first found and does not measure distance.
    place("FarFilling", 30, Kind::Tuna, true);
    place("NearFilling", 3, Kind::Tuna, true);
    Place<SpecialFishingPlace>("SpecialCrab", 20)
        ->SetParts({SettingsRecords::FishResourceSet::Create(Kind::Crab, 1)}, {});
    EXPECT_EQ(NameOf(IslandWorldQueries::FishingPlaceEnabledOnAwake()), "FarFilling");

    struct Case {
        const char* name;
        std::vector<ResourceType> resources;
        const char* expected;
    };

    // In the second row wood matches no place and does no harm beside the crab. In the third, crab
    // offers a place at 20 and tuna places at 30 and 3, so the smallest distance over all the
    // listed fish wins. In the fourth, a place with Fish1 stands at 2 and is still not answered.
    const Case cases[] = {
        {"a plain place", {ResourceType::Salmon}, "NearSalmon"},
        {"a special place", {ResourceType::Crab, ResourceType::Wood}, "SpecialCrab"},
        {"the nearest of them", {ResourceType::Crab, ResourceType::Tuna}, "NearFilling"},
        {"the first fish kind never", {ResourceType::Fish}, "none"},
        {"no resource", {}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NameOf(IslandWorldQueries::NearestFishingPlace(c.resources)), c.expected);
    }
}

// A tree mission goes to the nearest plot of its fruit whose tree stands, else the nearest of its
// fruit, else the default target's plot while its tree stands; that tree is watched once.
TEST_F(IslandWorldQueriesTest, ATreeMissionWatchesThePlotOfItsFruit) {
    // Returns the tree's emitter, not the plot, because the tests raise Collected on it. The plot
    // is the parent of the tree's object. A standing tree has one part, a used up one none, and
    // the plot is switched on only after all its parts are set.
    const auto plot = [](const std::string& name, float x, ResourceType resource, bool standing,
                         bool withArrow) {
        auto object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        object->Transform().SetPosition({x, 0, 0});
        auto treeObject = Engine::SceneObject::Create(name + ".tree", object->Transform());
        auto tree = treeObject->AddComponent<FarmTreeResourceEmitter>();
        tree->SetResourceType(resource);
        BaseResourceEmitter::Setup setup{.guid = name};
        if (standing) {
            BaseResourceEmitter::Part part;
            part.SetObject(Engine::SceneObject::Create(name + ".part", treeObject->Transform()));
            setup.parts.push_back(part);
        }
        tree->Configure(std::move(setup));
        FarmGrowEmitter::Parts parts;
        parts.tree = tree;
        if (withArrow) {
            parts.arrowTarget = Engine::SceneObject::Create(name + ".arrow", object->Transform());
        }
        auto grow = object->AddComponent<FarmGrowEmitter>();
        grow->SetParts(std::move(parts));
        object->SetActive(true);
        return tree;
    };
    // Gives wood, so the search for fruit never matches it. It can be answered only when it is
    // passed as the default target.
    auto defaultPlot = plot("DefaultPlot", 50, ResourceType::Wood, true, false);
    Engine::Transform* fallback = defaultPlot->Transform().Parent();
    const auto target = [&](Engine::Transform* defaultTarget) {
        return NameOf(
            IslandWorldQueries::WatchGrowingTree(ResourceType::Fruit, defaultTarget, [] {}).Target);
    };
    EXPECT_EQ(target(nullptr), "none");
    EXPECT_EQ(target(fallback), "DefaultPlot");  // its own plot, which sets no arrow target
    defaultPlot->SetHeathAndUpdateView(0);       // used up
    EXPECT_EQ(target(fallback), "none");

    // With no fruit tree standing, a used up plot of the right fruit is still a better answer than
    // none. The target is its arrow object, since this plot sets one.
    auto usedUp = plot("UsedUp", 2, ResourceType::Fruit, false, true);
    EXPECT_EQ(target(nullptr), "UsedUp.arrow");
    // The nearest standing tree, at 1, but of another resource. Among the fruit plots the standing
    // one at 10 must then beat the used up one at 2, so a standing tree outweighs distance.
    plot("OtherFruit", 1, ResourceType::Wood, true, true);
    auto standing = plot("Standing", 10, ResourceType::Fruit, true, true);
    int picked = 0;
    MissionServices::TargetWatch watch = IslandWorldQueries::WatchGrowingTree(
        ResourceType::Fruit, fallback, [&picked] { ++picked; });
    EXPECT_EQ(NameOf(watch.Target), "Standing.arrow");
    auto collector = Collector();
    // Only the tree of the answered plot is watched: this raise is not counted, and of the two on
    // the standing tree only the first is, which leaves 1.
    usedUp->Collected.Raise(*usedUp, *collector);
    standing->Collected.Raise(*standing, *collector);
    standing->Collected.Raise(*standing, *collector);
    EXPECT_EQ(picked, 1);
}

// A zone's set is found by a part of its entity id; the camera goes to its first building still
// standing, watched until it falls.
TEST_F(IslandWorldQueriesTest, AnEnemyZoneAnswersItsGateAndItsStandingBuilding) {
    // Before a zone exists the gate is null and the building watch is an empty optional.
    EXPECT_EQ(IslandWorldQueries::EnemyZoneGate("Camp"), nullptr);
    EXPECT_FALSE(IslandWorldQueries::WatchStandingEnemyBuilding("Camp", [] {}));
    // Stays inactive until its id, gate, buildings and saved state are all in place, and is
    // switched on after that.
    auto zone = Engine::SceneObject::Create("Zone");
    zone->SetActive(false);
    auto entity = zone->AddComponent<EntityId>();
    entity->SetId("Zone_Camp_1");
    auto set = zone->AddComponent<IslandEnemySet>();
    set->SetEntityId(entity);
    set->SetGate(Place<TestGate>("Gate", 5, true));
    auto first = Place<TestIslandEnemy>("Tower1", 1, true);
    first->id = "Tower1";
    auto second = Place<TestIslandEnemy>("Tower2", 2, true);
    second->id = "Tower2";
    set->SetEnemyBuildings({first, second});
    // The save is addressed by the full id, while the queries below find the same set by "Camp"
    // alone.
    SaveArea<CavesArea>(save)
        ->GetIslandEnemySet("Zone_Camp_1")
        .SetUnlocked(true);  // open: its set hears the kills
    zone->SetActive(true);

    EXPECT_EQ(NameOf(IslandWorldQueries::EnemyZoneGate("Camp")), "Gate");
    // Keeps two empty answers apart: "no set" when no zone matches the id, "none" when the set is
    // there but has no building standing. The watch in the answer is dropped on return, so asking
    // leaves nothing subscribed.
    const auto standing = [] {
        const auto answer = IslandWorldQueries::WatchStandingEnemyBuilding("Camp", [] {});
        return answer ? NameOf(answer->Target) : "no set";
    };
    EXPECT_EQ(standing(), "Tower1");
    // The set hears this and counts the tower as fallen, so the next building in its list becomes
    // the answer.
    first->Killed.Raise(*first);
    EXPECT_EQ(standing(), "Tower2");
    int fallen = 0;
    auto watch = IslandWorldQueries::WatchStandingEnemyBuilding("Camp", [&fallen] { ++fallen; });
    second->Killed.Raise(*second);
    // A second raise on the same building must not reach the callback again.
    second->Killed.Raise(*second);
    EXPECT_EQ(fallen, 1);
    // Both towers are down, yet the set is still found: the answer exists and its target is null.
    EXPECT_EQ(standing(), "none");
}

}  // namespace
}  // namespace Game::Testing
