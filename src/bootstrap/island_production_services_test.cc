#include "bootstrap/island_production_services.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bootstrap/island_player_services.h"
#include "buildings/buildings_services.h"
#include "host/app_host/app_host.h"
#include "host/ioc/service_fluent_descriptor.h"
#include "level/objects/world_objects_test_support.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/island_resource_receiver.h"
#include "platform/engine/scene_object.h"
#include "player/player_boost_controller.h"
#include "production/limited_resource_receiver_base.h"
#include "publisher/ads_service_test_support.h"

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
    ads->Finish({Loomwork::AdsImpressionResultCode::Failed, false});
    EXPECT_EQ(closed, 2);
    services.ShowInterstitial("ad_interstitial_get_resources", {});
    ads->Finish({Loomwork::AdsImpressionResultCode::Ok, false});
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
    boosts->RemoveAllOffers();
    EXPECT_FALSE(services.IsToolBoostActive(UpgradeType::FishingRod));
}

}  // namespace
}  // namespace Game::Testing
