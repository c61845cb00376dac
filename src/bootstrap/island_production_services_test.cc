#include "bootstrap/island_production_services.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bootstrap/island_player_services.h"
#include "buildings/buildings_services.h"
#include "host/app_host/app_host.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "level/objects/world_objects_test_support.h"
#include "level/offers/offer_resource.h"
#include "level/offers/world_offers_test_support.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/island_resource_receiver.h"
#include "missions/story/missions_manager.h"
#include "missions/story/missions_test_support.h"
#include "offers/animal_form_offer_controllers.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/random.h"
#include "platform/engine/random_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/enum_traits.h"
#include "player/player_boost_controller.h"
#include "production/limited_resource_receiver.h"
#include "production/limited_resource_receiver_base.h"
#include "production/product_unlock_progress.h"
#include "production/resource_collector.h"
#include "production/resource_collector_boost.h"
#include "production/resource_storage.h"
#include "publisher/ads_service_test_support.h"
#include "save/current_save.h"
#include "settings/offer_settings.h"
#include "world/entity_id.h"

namespace Game::Testing {
namespace {

// "show <anchor> <key> icon|no icon" and "hide <anchor>".
class BubbleLog final : public BuildingsServices {
public:
    std::vector<std::string> lines;

    void ShowMessageBubble(Engine::Transform& anchor, const std::string& key,
                           const Engine::Ref<Engine::Sprite>& icon) override {
        lines.push_back("show " + anchor.SceneObject()->Name() + " " + key
                        + (icon ? " icon" : " no icon"));
    }

    void HideMessageBubble(Engine::Transform& anchor) override {
        lines.push_back("hide " + anchor.SceneObject()->Name());
    }
};

// A receiver whose fullness the test sets, waiting for the receivers of `parents`.
class StubReceiver final : public LimitedResourceReceiverBase {
public:
    bool IsFull() const override { return full; }

    const std::vector<std::string>& ParentProducts() const override { return parents; }

    void BecomeFull() {
        full = true;
        Full.Raise();
    }

    bool full = false;
    std::vector<std::string> parents;
};

class IslandProductionServicesTest : public WorldObjectsTest {
protected:
    ~IslandProductionServicesTest() override { BuildingsServices::SetCurrent(nullptr); }

    IslandProductionServices services;
};

// A flight is the level's flying pickup when it has a template of the type, and lands at once
// without one, so that what waits for it goes on either way.
TEST_F(IslandProductionServicesTest, FlightsFlyWithATemplateAndLandAtOnceWithout) {
    AddTemplate(ResourceType::Wood, TestMotion::Bounce);
    auto from = NewStorage("PlayerStorage");
    auto to = NewStorage("Mill");
    to->Transform().SetPosition({4, 0, 0});
    std::vector<ResourceType> arrived;
    const auto landed = [&arrived](ResourceType type) {
        arrived.push_back(type);
    };

    services.CreateTransfer(ResourceType::Stone, *from, *to, landed);
    EXPECT_EQ(arrived, std::vector<ResourceType>{ResourceType::Stone});
    services.CreateTransfer(ResourceType::Wood, *from, *to, landed);
    EXPECT_EQ(factory->ActiveProducts().size(), 1U);
    EXPECT_EQ(arrived.size(), 1U);
    StepFrames(3, 0.25f);
    EXPECT_EQ(arrived, (std::vector<ResourceType>{ResourceType::Stone, ResourceType::Wood}));
    services.CreateTransfer(ResourceType::Stone, *from, *to, {});
}

// The interstitial closes when the ads service says its flow ended, and at once without one.
TEST_F(IslandProductionServicesTest, InterstitialsCloseWhenTheAdsServiceEndsThem) {
    int closed = 0;
    services.ShowInterstitial("ad_interstitial_get_resources", [&closed] { ++closed; });
    EXPECT_EQ(closed, 1);

    auto host = Halden::AppHost::CreateDefault()->Build();
    Halden::AppHost::AttachAppHost(host);
    auto ads = std::make_shared<Loomwork::Testing::ScriptedAdsService>();
    Halden::Ioc::CreateService(host->ServiceContainer(), ads)
        .ExclusivelyBindTo<Loomwork::IAdsService>()
        .AsSingleton();
    services.ShowInterstitial("ad_interstitial_get_resources", [&closed] { ++closed; });
    EXPECT_EQ(ads->interstitials, std::vector<std::string>{"ad_interstitial_get_resources"});
    EXPECT_EQ(closed, 1);
    ads->Finish(Loomwork::AdsImpressionResult(Loomwork::AdsImpressionResultCode::Failed));
    EXPECT_EQ(closed, 2);
    services.ShowInterstitial("ad_interstitial_get_resources", {});
    ads->Finish(Loomwork::AdsImpressionResult(false));
}

// A converter's bubble carries its text; a mine's bubble for an upgrade carries that upgrade's
// icon instead (none here: the settings have no icon for it). Both hang over their owner.
TEST_F(IslandProductionServicesTest, BubblesHangOverTheirOwner) {
    auto bubbles = std::make_shared<BubbleLog>();
    BuildingsServices::SetCurrent(bubbles);
    auto converter = NewStorage("Converter");
    auto mine = NewStorage("Mine");

    services.ShowInfoBubble(*converter, "need_more_key", UpgradeType::None);
    services.ShowInfoBubble(*mine, {}, UpgradeType::Pickaxe);
    services.HideInfoBubble(*converter);

    EXPECT_EQ(bubbles->lines, (std::vector<std::string>{"show Converter need_more_key no icon",
                                                        "show Mine  no icon", "hide Converter"}));
}

// The missions set lists production receivers through their adapters: the missions see their
// product, fullness, Full and tutorial lock, and a receiver waits for its listed parents (all of
// the product's, inactive ones too) until the last one is full.
TEST_F(IslandProductionServicesTest, TheMissionsSetsReceiversAreTheParentsAReceiverWaitsFor) {
    const auto adapt = [](const std::string& name, const std::string& productId, bool active) {
        auto object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        auto receiver = object->AddComponent<StubReceiver>();
        receiver->SetProductId(productId);
        auto adapter = object->AddComponent<IslandResourceReceiver>();
        adapter->SetReceiver(receiver);
        object->SetActive(active);
        return adapter;
    };
    auto house = adapt("House", "Level_House_1", true);
    auto houseAnnex = adapt("HouseAnnex", "Level_House_1", false);
    auto bridge = adapt("Bridge", "Level_Bridge_1", true);
    auto set = Engine::SceneObject::Create("MissionsSet")->AddComponent<IslandMissionsSet>();
    set->SetReceivers({house, houseAnnex, bridge});
    ProductionServices::SetCurrent(std::make_shared<IslandProductionServices>());

    EXPECT_EQ(services.IslandReceivers("Level_House_1"),
              (std::vector<LimitedResourceReceiverBase*>{house->Receiver().Get(),
                                                         houseAnnex->Receiver().Get()}));
    EXPECT_EQ(house->ProductId(), "Level_House_1");
    int fullSeen = 0;
    house->Full.Add([&fullSeen] { ++fullSeen; });
    house->SetIsLockedByTutorial(true);
    EXPECT_TRUE(house->Receiver()->IsLockedByTutorial());

    auto mill = Engine::SceneObject::Create("Mill");
    mill->SetActive(false);
    auto child = mill->AddComponent<StubReceiver>();
    child->parents = {"Level_House_1"};
    int opened = 0;
    child->AllParentsFull.Add([&opened] { ++opened; });
    mill->SetActive(true);
    EXPECT_TRUE(child->IsLockedByParent());

    auto& houseReceiver = dynamic_cast<StubReceiver&>(*house->Receiver());
    houseReceiver.BecomeFull();
    EXPECT_EQ(fullSeen, 1);
    EXPECT_TRUE(house->IsFull());
    EXPECT_TRUE(child->IsLockedByParent());  // the annex is not bought yet
    EXPECT_EQ(opened, 0);
    dynamic_cast<StubReceiver&>(*houseAnnex->Receiver()).BecomeFull();
    EXPECT_FALSE(child->IsLockedByParent());
    EXPECT_EQ(opened, 1);
    ProductionServices::SetCurrent(nullptr);
}

// The hero's collector (unlimited damage, the quick catch) and its tools (the gold look) ask the
// level's boost controller for the running tool boosts; without a controller none runs.
TEST_F(IslandProductionServicesTest, ToolBoostsAreTheLevelsBoostControllers) {
    IslandPlayerServices player;
    EXPECT_EQ(player.ToolBoostOffers(), &PlayerToolBoosts::Get());
    EXPECT_FALSE(services.IsToolBoostActive(UpgradeType::FishingRod));

    auto boosts = Engine::SceneObject::Create("Boosts")->AddComponent<PlayerBoostController>();
    boosts->Create(UpgradeType::FishingRod, false, 5);
    EXPECT_TRUE(services.IsToolBoostActive(UpgradeType::FishingRod));
    EXPECT_FALSE(services.IsToolBoostActive(UpgradeType::Axe));
    EXPECT_TRUE(player.ToolBoostOffers()->HasActive(UpgradeType::FishingRod));
    StepFrame(0);  // the offers end as the last tick found them
    boosts->RemoveAllOffers();
    EXPECT_FALSE(services.IsToolBoostActive(UpgradeType::FishingRod));
}

// The hero's position is the level's hero's, wherever it went; none before the level has one.
TEST_F(IslandProductionServicesTest, TheHerosPositionIsTheLevelsHeros) {
    EXPECT_EQ(services.PlayerPosition(), std::nullopt);
    const auto hero = StartLevelWithHero({3, 0, 4});
    EXPECT_EQ(services.PlayerPosition(), (Engine::Vector3{3, 0, 4}));
    hero->Transform().SetPosition({-1, 0, 2});
    EXPECT_EQ(services.PlayerPosition(), (Engine::Vector3{-1, 0, 2}));
}

// The world's offer pickups as the island makes them for the emitters and the bought buildings,
// from the level's offer factory and controllers.
class IslandProductionOffersTest : public WorldOffersTest {
protected:
    IslandProductionOffersTest() {
        ProductionServices::SetCurrent(std::make_shared<IslandProductionServices>());
    }

    ~IslandProductionOffersTest() override {
        Engine::Random::SetGenerator(nullptr);
        ProductionServices::SetCurrent(nullptr);
    }

    // The offer pickups out, sorted, as "<type> <tool or form> <placement>" ("Chest - x").
    static std::vector<std::string> Offers() {
        std::vector<std::string> offers;
        for (const auto& offer : Engine::FindObjectsByType<OfferResource>()) {
            std::string shown = "-";
            if (const auto tool = offer->Action().As<ToolOfferResourceAction>()) {
                shown = Runtime::EnumName(tool->Type());
            } else if (const auto form = offer->Action().As<AnimalFormOfferResourceAction>()) {
                shown = Runtime::EnumName(form->Type());
            }
            offers.push_back(Runtime::EnumName(offer->Type()) + " " + shown + " "
                             + offer->Placement());
        }
        std::ranges::sort(offers);
        return offers;
    }

    // No pickup out, and no boost, form or offer left waiting by a pickup that went uncollected.
    void Clear() {
        for (const auto& offer : Engine::FindObjectsByType<OfferResource>()) {
            offer->Destroy();
        }
        for (UpgradeType type : {UpgradeType::Axe, UpgradeType::Pickaxe}) {
            activeBoosts->ApplyOfferBonus(type, false, 0);
        }
        activeForms->ApplyOfferBonus(PlayerAnimalFormType::Bear, false, 0);
        // What runs ends as a tick finds it, then the cooldowns that started.
        for (int round = 0; round < 2; ++round) {
            StepFrame(0);
            boosts->RemoveAllOffers();
            forms->RemoveAllOffers();
        }
    }

    IslandProductionServices services;
};

// A used-up axe or pickaxe emitter offers the boost of its own tool; while no tool offer may be
// made it offers the bear form instead, and while neither may, nothing.
TEST_F(IslandProductionOffersTest, AnEmitterOffersItsToolElseTheBearForm) {
    struct Case {
        const char* name;
        std::function<void(IslandProductionOffersTest&)> setUp;
        std::vector<std::string> offers;
    };

    const Case cases[] = {
        {"nothing runs", [](IslandProductionOffersTest&) {}, {"Tool Pickaxe oak_offer"}},
        {"a boost runs",
         [](IslandProductionOffersTest& t) { t.boosts->Create(UpgradeType::Axe, false); },
         {"AnimalForm Bear oak_offer"}},
        {"a tool pickup is out",
         [](IslandProductionOffersTest&) {
             OfferResource::CreateUpgradeOffer(OfferResourceType::Tool, UpgradeType::Axe, {},
                                               "mission");
         },
         {"AnimalForm Bear oak_offer", "Tool Axe mission"}},
        {"a boost and the form run",
         [](IslandProductionOffersTest& t) {
             t.boosts->Create(UpgradeType::Axe, false);
             t.forms->Create(PlayerAnimalFormType::Bear, false);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptDraws(OfferResourceType::Tool, {1});
        ScriptDraws(OfferResourceType::AnimalForm, {1});
        c.setUp(*this);
        services.TryDropEmitterOffer(UpgradeType::Pickaxe, {2, 0, 3}, "oak_offer");
        EXPECT_EQ(Offers(), c.offers);
        Clear();
    }
}

// The bear form taken from an emitter's offer is what the hero's collector then hits emitters
// with.
TEST_F(IslandProductionOffersTest, TheBearTakenFromAnEmittersOfferGivesTheCollectorItsDamage) {
    ApplySettings(R"({"_playerAnimalFormSettings": {
        "_descriptors": [{"_type": "Bear", "_damageToEmitters": 7}]}})");
    auto collector = NewCollector("Player", "PlayerStorage");
    auto boost = collector->SceneObject()->AddComponent<PlayerResourceCollectorBoost>();
    boost->SetUsedUpgrades({UpgradeType::Axe});
    float damage = 0;
    EXPECT_FALSE(boost->TryGetValue(UpgradeType::Axe, damage));

    boosts->Create(UpgradeType::Axe, false);
    ScriptDraws(OfferResourceType::AnimalForm, {1});
    services.TryDropEmitterOffer(UpgradeType::Axe, {}, "oak_offer");
    StepFrame(0);  // the offers end as the last tick found them
    boosts->RemoveAllOffers();
    const auto offers = Engine::FindObjectsByType<OfferResource>();
    ASSERT_EQ(offers.size(), 1U);
    Collect(offers.front());
    EXPECT_FALSE(services.IsAnimalFormActive(PlayerAnimalFormType::Bear));
    offerServices->Answer(true);

    EXPECT_TRUE(services.IsAnimalFormActive(PlayerAnimalFormType::Bear));
    EXPECT_TRUE(boost->TryGetValue(UpgradeType::Axe, damage));
    EXPECT_FLOAT_EQ(damage, 7);
    StepFrame(0);  // the offers end as the last tick found them
    forms->RemoveAllOffers();
    EXPECT_FALSE(boost->TryGetValue(UpgradeType::Axe, damage));
}

// A bought building drops a chest a second later, at the settings' chest chance.
TEST_F(IslandProductionOffersTest, ABoughtBuildingDropsAChestAtTheSettingsChance) {
    struct Case {
        const char* name;
        const char* chances;
        std::vector<std::string> offers;
    };

    const Case cases[] = {
        {"a chance above the draw",
         R"([{"_offerType": "Chest", "_chance": 60}])",
         {"Chest - product_unlock_spawn_chest"}},
        {"a chance below the draw", R"([{"_offerType": "Chest", "_chance": 40}])", {}},
        {"no chest row", R"([{"_offerType": "Tool", "_chance": 100}])", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ApplySettings(std::string(R"({"_offerSettings": {"_offerDropChances": )") + c.chances
                      + "}}");
        auto storage = NewStorage("House");
        auto receiver = storage->SceneObject()->AddComponent<LimitedResourceReceiver>();
        receiver->SetResourceStorage(storage);
        auto spawner =
            Engine::SceneObject::Create("Chest")->AddComponent<ProductUnlockSpawnChest>();
        spawner->Transform().SetPosition({5, 0, 1});
        spawner->SetReceiver(receiver);
        Engine::Testing::ScriptedRandom::Install()->Floats({0.5f});

        receiver->InvokeFull();
        StepFrames(3, 0.25f);
        EXPECT_EQ(Offers(), std::vector<std::string>{}) << "before a second";
        StepFrames(2, 0.25f);
        EXPECT_EQ(Offers(), c.offers);
        for (const auto& offer : Engine::FindObjectsByType<OfferResource>()) {
            EXPECT_EQ(offer->Transform().Position(), (Engine::Vector3{5, 0, 1}));
        }
        Clear();
        Engine::Object::Destroy(storage->SceneObject().Get());
        Engine::Object::Destroy(spawner->SceneObject().Get());
    }
}

// The story's current mission, through its island link, points the quest search at the receiver
// there; the save tells which missions are done.
class IslandProductionMissionsTest : public MissionsTest {
protected:
    // A production receiver whose storage is `id`, on the island object `objectName`.
    Engine::Ref<LimitedResourceReceiver> AddProductionReceiver(const std::string& objectName,
                                                               const std::string& id) {
        const Engine::Ref<Engine::SceneObject>& object = objects.at(objectName);
        auto entity = object->AddComponent<EntityId>();
        entity->SetId(id);
        auto storage = object->AddComponent<ResourceStorage>();
        storage->SetEntityId(entity);
        auto receiver = object->AddComponent<LimitedResourceReceiver>();
        receiver->SetResourceStorage(storage);
        return receiver;
    }

    IslandProductionServices services;
};

TEST_F(IslandProductionMissionsTest, TheCurrentMissionsLinkNamesItsReceiver) {
    InstallMissionSettings(R"("_missions": [{"_levelName": "Level",
                               "_missions": ["BuildHouse", "BuildBridge"]}])");
    RegisterTemplate("Level", "BuildHouse", 1);
    RegisterTemplate("Level", "BuildBridge", 1);
    AddIsland("Level", {"BuildHouse", "BuildBridge"});
    AddProductionReceiver("BuildHouse.interactable", "House");
    AddProductionReceiver("BuildBridge.interactable", "Bridge");
    EXPECT_FALSE(services.IsCurrentMissionReceiver("House")) << "no missions manager";

    auto manager = AddManager();
    manager->LoadMissionsForCurrentLevel(true);
    EXPECT_TRUE(services.IsCurrentMissionReceiver("House"));
    EXPECT_FALSE(services.IsCurrentMissionReceiver("Bridge"));
    EXPECT_FALSE(services.IsCurrentMissionReceiver(""));
    EXPECT_FALSE(services.IsMissionCompleted("BuildHouse"));

    LiveCondition(*manager).Raise(1);
    ClaimReward();
    EXPECT_TRUE(services.IsMissionCompleted("BuildHouse"));
    EXPECT_FALSE(services.IsCurrentMissionReceiver("House"));
    EXPECT_TRUE(services.IsCurrentMissionReceiver("Bridge"));
}

}  // namespace
}  // namespace Game::Testing
