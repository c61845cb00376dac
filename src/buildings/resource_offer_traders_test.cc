/*
 * Plays offer traders through a visit: the hero walks up, the button is tapped, the offer screen
 * closes bought or unbought, and frames are stepped until the trader settles. The fixture fills
 * the store with offers before a trader is made, because the trader judges its offer at creation.
 * It also keeps hold of the newest trader's model and obstacle, so the tests can tell a standing
 * trader from one that walked out. Purchases are played by writing to the save first and closing
 * the screen second, the order in which the trader expects to find them.
 */
#include "buildings/resource_offer_traders.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/offer_buttons.h"
#include "buildings/offer_trader_test_support.h"
#include "buildings/special_offer_trader_offer_action.h"
#include "game/play/session_screen_services.h"
#include "hud/ui_3d_scene.h"
#include "platform/engine/layers.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/offers_area.h"
#include "save/save_test_support.h"
#include "save/store_area.h"
#include "store/icons/resource_special_offer_icon.h"
#include "store/icons/store_icons_component_types.h"
#include "testing/source_tree.h"
#include "world/object_layer.h"

namespace Game {
namespace {

using Testing::OfferTradersTest;

// The wood offer has its own colour and hint title while the daily offer has neither, so the pair
// covers both the overrides and the defaults.
const std::string kSettings = R"({
    "_iapSettings": {
        "_blockedResourceOfferIds": ["blocked_offer"],
        "_resourceSpecialOfferVisualConfigs": [{"_offerId": "wood_offer", "_color": "Jade"}]},
    "_resourceHintSettings": {"_offerHintSettings": {
        "_defaultResourceOfferTitleKey": "trader_title",
        "_hintTitleKeysOverride": [{"_iapOfferId": "wood_offer", "_hintTitleKey": "wood_title"}]}}})";

// The VIP stores as the island session opens them.
class RecordingSessionServices final : public SessionScreenServices {
public:
    // Keeps one line per opened store and holds back the closing callback, so a test decides when
    // the store closes. The product list is ignored.
    void ShowVipStoreScreen(bool miner, const std::string& actionSource,
                            ActionInitiator actionInitiator, const std::vector<std::string>&,
                            std::function<void(bool)> closed) override {
        // The initiator is written as its number: a tap on the VIP button gives "VIP offer_traider
        // 1", and a miner store opened by the game gives "miner VIP offer_traider 2".
        opened.push_back(std::string(miner ? "miner VIP" : "VIP") + " " + actionSource + " "
                         + std::to_string(static_cast<int>(actionInitiator)));
        // The parameter hides the member of the same name, hence the explicit this.
        this->closed = std::move(closed);
    }

    std::vector<std::string> opened;
    // Empty until a store has been opened; calling it earlier would throw.
    std::function<void(bool)> closed;
};

class ResourceOfferTraderTest : public OfferTradersTest {
protected:
    ResourceOfferTraderTest() { StartOffers(kSettings); }

    // The current session services are global, so they are cleared here to keep one test's
    // recorder from reaching the next test.
    ~ResourceOfferTraderTest() override { SessionScreenServices::SetCurrent(nullptr); }

    // Call this before NewTrader. A test that needs other settings calls it again and then makes a
    // new trader, as an existing one has already judged its offer.
    void StartOffers(const std::string& settings) {
        StartTraders(settings);
        for (const std::string id : {"wood_offer", "blocked_offer", "daily_offer"}) {
            store->offers[id] = {.offerId = id,
                                 .rewards = {{.RewardType = RewardType::Resource,
                                              .ResourceType = ResourceType::Wood,
                                              .Id = {},
                                              .Amount = 50}}};
        }
        // One day in seconds. The daily offer gets no cooldown, so Buy leaves no purchase time for
        // it.
        store->offers["wood_offer"].cooldownSec = 86400;
        // This offer has a record but no rewards, unlike "unknown_offer", which has no record at
        // all.
        store->offers["empty_offer"] = {.offerId = "empty_offer"};
    }

    // Makes a trader without a building, as no receiver is set. The model and obstacle members are
    // replaced on each call, so after two calls Stands can judge just the second trader.
    Engine::Ref<ResourceOfferTraderTrigger> NewTrader(const std::string& offerId) {
        return NewZone<ResourceOfferTraderTrigger>(
            "Trader", [&](ResourceOfferTraderTrigger& trader) {
                model = Engine::SceneObject::Create("Model", trader.Transform());
                obstacle = Engine::SceneObject::Create("Obstacle", trader.Transform());
                trader.SetUp(
                    {.offerId = offerId,
                     .collider = trader.SceneObject()->GetComponent<Engine::SphereCollider>(),
                     .viewBase = model,
                     .navMeshObstacle = obstacle});
            });
    }

    // The offer screen sells the offer, which stamps an offer with a cooldown, and closes.
    void Buy(const std::string& offerId) {
        // An id that the store does not hold throws here instead of quietly adding an empty
        // record.
        const auto& record = store->offers.at(offerId);
        if (record.cooldownSec > 0) {
            // The stamp uses the device clock, the one the cooldown is measured by. It has to be
            // in the save before the screen closes, because the trader refreshes its state at that
            // moment.
            SaveArea<OffersArea>(save)->ResourceOfferPurchaseTimes().emplace_back(
                offerId, services->deviceNow);
        }
        // A result of 1 means bought; the starter pack test closes with 0 for unbought.
        screens->Closed("ResourceOfferScreen", 1);
    }

    // The scale is compared with exactly 1, so this holds once the walk-in is finished. The walk
    // takes 0.2 seconds, which is why the tests first step 15 frames of 0.02, or 0.3 seconds.
    bool Stands(const ResourceOfferTraderTrigger& trader) const {
        return trader.IsActive() && model->Transform().LocalScale().x == 1
               && obstacle->ActiveSelf();
    }

    Engine::Ref<Engine::SceneObject> model;
    Engine::Ref<Engine::SceneObject> obstacle;
};

TEST_F(ResourceOfferTraderTest, ATraderWhoseOfferCannotBeSoldIsSwitchedOffAtCreation) {
    struct Case {
        std::string offerId;
        std::string settings;
        bool on;
    };

    // The first case is the control. The others fail for one reason each: a blocked id, no
    // rewards, no record, and a store that is off for an offer that could otherwise be sold.
    const std::vector<Case> cases = {
        {"wood_offer", kSettings, true},
        {"blocked_offer", kSettings, false},
        {"empty_offer", kSettings, false},
        {"unknown_offer", kSettings, false},
        {"daily_offer", R"({"_iapSettings": {"_iapStoreAvailable": false}})", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.offerId);
        StartOffers(each.settings);
        // No frame is stepped before the check, so the trader must already be off when NewZone
        // returns.
        auto trader = NewTrader(each.offerId);
        EXPECT_EQ(trader->SceneObject()->ActiveSelf(), each.on);
    }
}

TEST_F(ResourceOfferTraderTest, TheButtonShowsTheRewardsPictureOrPopsInOnceItsIconRendered) {
    const auto find = [](const Engine::Ref<ResourceSpecialOfferButton>& button, const char* name) {
        return button->Transform().Find("Picture")->Find(name)->SceneObject();
    };
    // The Jade template (the wood offer's colour) with a flat picture, a 3D scene and its outline,
    // and a small icon of the wood offer.
    const auto dress = [&] {
        // The layers are loaded because the 3D icon is later expected on a named render layer.
        Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
        RegisterUI3DSceneComponentTypes();
        RegisterStoreIconsComponentTypes();
        // The parts go onto the template itself, so the button later made from it carries them
        // too.
        const auto jade = ResourceSpecialOfferButtonFactory::Instance()->GetTemplate(
            ResourceSpecialOfferColor::Jade);
        // The numbers in "fields" refer to ids in this same text: camera 8 is the component on
        // "Camera", holder 9 is the object "Holder", and image 13 is the component on
        // "OutlineImage".
        const auto parts = Engine::SceneFile::Parse("Picture.json", R"({"objects": [
            {"id": 1, "name": "Picture", "components": [{"id": 2, "type": "Engine.UI.RectTransform"}]},
            {"id": 3, "name": "Icon", "parent": 1, "components": [{"id": 4, "type": "Engine.UI.Image"}]},
            {"id": 5, "name": "Scene", "parent": 1, "components": [{"id": 6, "type": "Game.UI3DScene",
                "fields": {"_camera": 8, "_holder": 9, "_oneFrameCamera": true}}]},
            {"id": 7, "name": "Camera", "parent": 5, "active": false,
             "components": [{"id": 8, "type": "Engine.Camera"}]},
            {"id": 9, "name": "Holder", "parent": 5},
            {"id": 10, "name": "Outline", "parent": 1, "components": [
                {"id": 11, "type": "Game.UI3DSceneOutline", "fields": {"_image": 13}}]},
            {"id": 12, "name": "OutlineImage", "parent": 10, "active": false,
             "components": [{"id": 13, "type": "Engine.UI.RawImage"}]}]})")
                               ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr)[0];
        parts->Transform().SetParent(&jade->Transform(), false);
        jade->SetPictureParts(find(jade, "Icon")->GetComponent<Engine::UI::Image>(),
                              find(jade, "Scene")->GetComponent<UI3DScene>(),
                              find(jade, "Outline")->GetComponent<UI3DSceneOutline>());
        auto icons = Engine::SceneObject::Create("Icons");
        // Held inactive while the factory is added, so that its templates are in place before it
        // becomes active.
        icons->SetActive(false);
        auto iconTemplate = Engine::SceneObject::Create("WoodOfferIcon", templates->Transform())
                                ->AddComponent<ResourceSpecialOfferIcon>();
        // Offer id and type together form the key that the button's icon reports below:
        // "wood_offer" and "small" give "wood_offersmall".
        iconTemplate->SetOfferId("wood_offer");
        iconTemplate->SetType("small");
        icons->AddComponent<ResourceSpecialOfferIconFactory>()->SetTemplates({iconTemplate});
        icons->SetActive(true);
    };

    // The wood reward has a picture: no 3D icon, and the button pops in as any other.
    StartOffers(R"({"_iapSettings": {"_resourceSpecialOfferVisualConfigs": [
        {"_offerId": "wood_offer", "_color": "Jade"}]},
        "_resourceViewSettings": {"_resourceIcons": [{"_type": "Wood", "_sprite": "wood"}]}})");
    dress();
    auto trader = NewTrader("wood_offer");
    StepFrames(15, 0.02f);
    Walk(10);
    ASSERT_TRUE(trader->Button());
    EXPECT_FALSE(trader->Button()->Icon3D());
    EXPECT_TRUE(find(trader->Button(), "Icon")->ActiveSelf());
    EXPECT_FALSE(find(trader->Button(), "Outline")->ActiveSelf());
    // The hero leaves so that the first button is gone before the second half starts with new
    // settings.
    Walk(0);
    StepFrames(15, 0.02f);

    // Without a picture the offer's small 3D icon shows, and the button stays see-through until
    // its scene has rendered its first frame.
    StartOffers(kSettings);
    dress();
    trader = NewTrader("wood_offer");
    StepFrames(15, 0.02f);
    Walk(10);
    ASSERT_TRUE(trader->Button());
    // Kept apart from the trader, whose own reference goes when the hero leaves, so the button can
    // still be examined afterwards.
    const auto button = trader->Button();
    ASSERT_TRUE(button->Icon3D());
    EXPECT_EQ(button->Icon3D()->Type(), "wood_offersmall");
    EXPECT_EQ(button->Icon3D()->SceneObject()->Layer(), ObjectLayer::Render3Dto2DSecond());
    EXPECT_FALSE(find(button, "Icon")->ActiveSelf());
    // Checked before any further frame, while the scene has not rendered yet. The 20 frames below
    // give 0.4 seconds for the render and the pop-in.
    EXPECT_EQ(button->VisualRoot()->Alpha(), 0);
    StepFrames(20, 0.02f);
    EXPECT_EQ(button->VisualRoot()->Alpha(), 1);
    EXPECT_EQ(button->VisualRoot()->Transform().LocalScale().x, 1);
    // Back in its pool, the button returns its 3D icon.
    Walk(0);
    StepFrames(15, 0.02f);
    EXPECT_FALSE(button->Icon3D());
}

TEST_F(ResourceOfferTraderTest, ABoughtOfferWalksOutForItsCooldownAndBackADayLater) {
    auto trader = NewTrader("wood_offer");
    StepFrames(15, 0.02f);
    ASSERT_TRUE(Stands(*trader));
    Walk(10);
    ASSERT_TRUE(trader->Button());
    EXPECT_EQ(trader->Button()->Color(), ResourceSpecialOfferColor::Jade);
    EXPECT_EQ(trader->Button()->OfferId(), "wood_offer");
    Tap(*trader->Button());
    ASSERT_TRUE(screens->IsScreenOpen("ResourceOfferScreen"));

    Buy("wood_offer");
    StepFrames(15, 0.02f);
    EXPECT_FALSE(trader->IsActive());
    EXPECT_FALSE(trader->Button());
    EXPECT_EQ(model->Transform().LocalScale().x, 0);
    EXPECT_FALSE(obstacle->ActiveSelf());
    EXPECT_FALSE(trader->SceneObject()->GetComponent<Engine::SphereCollider>()->Enabled());

    // A day later by the device clock, counted in real time.
    MoveDeviceClock(86400);
    // One frame that lasts a whole day. Both clocks are moved, since the cooldown is judged by the
    // device clock while the return timer counts elapsed time.
    StepFrame(86400);
    StepFrames(15, 0.02f);
    EXPECT_TRUE(Stands(*trader));
    // The return also clears the stored purchase time, so the next visit does not find an old
    // cooldown.
    EXPECT_FALSE(SaveArea<OffersArea>(save)->TryGetResourceOfferPurchaseTime("wood_offer"));
}

TEST_F(ResourceOfferTraderTest, AnOfferWithoutACooldownLeavesItsTraderStanding) {
    auto trader = NewTrader("daily_offer");
    StepFrames(15, 0.02f);
    Walk(10);
    Tap(*trader->Button());
    Buy("daily_offer");
    // Longer than the 0.2 second walk, so a trader that wrongly walked out would be seen gone.
    StepFrames(15, 0.02f);
    EXPECT_TRUE(Stands(*trader));
    EXPECT_TRUE(trader->Button());
}

TEST_F(ResourceOfferTraderTest, TheOfferIsRecordedAsShownOneFrameAfterEnabling) {
    auto trader = NewTrader("daily_offer");
    // A reference into the save, so the second check sees the new entry without reading the list
    // again.
    const std::vector<std::string>& shown = SaveArea<OffersArea>(save)->SpecialOffersWereShown();
    EXPECT_TRUE(shown.empty());
    StepFrame(0.02f);
    EXPECT_EQ(shown, std::vector<std::string>{"daily_offer"});
    EXPECT_EQ(trader->TragerTypeLocalizeKey(), "trader_title");
    EXPECT_EQ(NewTrader("wood_offer")->TragerTypeLocalizeKey(), "wood_title");
}

TEST_F(ResourceOfferTraderTest, TheOfferPresentsItselfOnceAfterItsDelay) {
    store->offers["daily_offer"].showOnEnable = true;
    store->offers["daily_offer"].showOnEnableDelay = 1;
    auto trader = NewTrader("daily_offer");
    // Four frames make 0.8 seconds, short of the 1 second delay; the next three bring it to 1.4.
    StepFrames(4, 0.2f);
    EXPECT_FALSE(screens->IsScreenOpen("ResourceOfferScreen"));
    StepFrames(3, 0.2f);
    EXPECT_TRUE(screens->IsScreenOpen("ResourceOfferScreen"));
    screens->Closed("ResourceOfferScreen");

    // Switching off and on runs the enable path again. Two seconds then pass, twice the delay, and
    // the stored mark keeps the screen closed.
    trader->SceneObject()->SetActive(false);
    trader->SceneObject()->SetActive(true);
    StepFrames(10, 0.2f);
    EXPECT_FALSE(screens->IsScreenOpen("ResourceOfferScreen"));
}

TEST_F(ResourceOfferTraderTest, TheVipTradersOpenTheirStoresAndCompleteWhenTheyClose) {
    auto session = std::make_shared<RecordingSessionServices>();
    SessionScreenServices::SetCurrent(session);
    auto vip = NewZone<VipOfferTraderTrigger>("Vip");
    Walk(10);
    ASSERT_TRUE(vip->Button());
    EXPECT_EQ(vip->Button()->ButtonType(), ShopOfferButtonType::VIP);
    Tap(*vip->Button());
    EXPECT_EQ(session->opened, std::vector<std::string>{"VIP offer_traider 1"});
    Walk(-10);
    EXPECT_FALSE(vip->Button());

    auto miner = NewZone<MinerVipOfferTraderTrigger>("MinerVip");
    // The action is run directly, without a walk or a tap, which shows that a trader can be asked
    // by the game as well.
    auto action = std::make_shared<SpecialOfferTraderOfferAction>(
        OfferTraderRef(miner), "offer_traider", ActionInitiator::Game);
    action->Execute();
    EXPECT_EQ(session->opened.back(), "miner VIP offer_traider 2");
    EXPECT_FALSE(action->IsCompleted());
    // False stands for nothing bought. The action must complete all the same, or the queue would
    // wait on it.
    session->closed(false);
    EXPECT_TRUE(action->IsCompleted());
}

TEST_F(ResourceOfferTraderTest, TheStarterPackTraderFloatsItsButtonOnlyWhileThePackIsOnSale) {
    StartOffers(R"({"_iapSettings": {"_starterPackSettings": {
        "_isEnabled": true, "_activationMission": "first",
        "_bundle": {"_productId": "starter_product"}}}})");
    auto trader = NewZone<StarterPackTraderController>("StarterPack");
    Walk(10);
    EXPECT_FALSE(trader->Button());  // its mission not done yet
    // The sale is checked as the hero walks up, so he has to leave and return for the finished
    // mission to count.
    Walk(-10);

    SaveArea<MissionsArea>(save)->SetMissionCompleted("first");
    Walk(10);
    ASSERT_TRUE(trader->Button());
    EXPECT_EQ(trader->Button()->ButtonType(), ShopOfferButtonType::StarterPack);
    Tap(*trader->Button());
    EXPECT_EQ(trace->back(), "show StarterPackScreen(Source=offer_traider, ActionInitiator=User)");

    // Closed unbought, the button stays; bought, it goes.
    screens->Closed("StarterPackScreen", 0);
    EXPECT_TRUE(trader->Button());
    Tap(*trader->Button());
    // Marked before the screen closes, so the trader finds the pack bought when its callback runs.
    SaveArea<StoreArea>(save)->SetStarterPackPurchased();
    screens->Closed("StarterPackScreen", 1);
    StepFrames(3, 0.2f);
    EXPECT_FALSE(trader->Button());
    // A second visit shows that the button stays away for good and was not merely hidden by the
    // closing.
    Walk(-10);
    Walk(10);
    EXPECT_FALSE(trader->Button());
}

}  // namespace
}  // namespace Game
