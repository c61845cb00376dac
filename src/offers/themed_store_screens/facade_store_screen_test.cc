#include "offers/themed_store_screens/facade_store_screen.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hud/resource_set_price.h"
#include "offers/themed_store/facade_store_service.h"
#include "offers/themed_store_screens/themed_store_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/json_codec.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/timers_and_offers_area.h"
#include "settings/resource_exchanger_settings.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {
namespace facade_store_screen_test {

using Loomwork::UI::UIScreenLayout;
using enum ResourceType;

// Seven products on one store: a single, a triple, a two-cell tall one, a chest product, a chest
// reward and two plain ones; a store that sends a short player nowhere, one to the missions.
constexpr const char* kGridStores = R"({"_storeDescriptors": [
    {"_id": "fair", "_mainStoreResource": "Money", "_notEnoughBehaviour": "None",
     "_productsSettings": [
        {"_id": "single", "_count": 1, "_storeItemSize": {"x": 1, "y": 1},
         "_prices": [{"_type": "Money", "_amount": 10}],
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 1}]},
        {"_id": "triple", "_count": 3, "_storeItemSize": {"x": 1, "y": 1},
         "_prices": [{"_type": "Money", "_amount": 10}],
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 1}]},
        {"_id": "tall", "_storeItemSize": {"x": 1, "y": 2},
         "_prices": [{"_type": "Money", "_amount": 10}],
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 1}]},
        {"_id": "box", "_count": 5, "_chestId": "fair_box", "_storeItemSize": {"x": 1, "y": 1},
         "_prices": [{"_type": "Money", "_amount": 30}],
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 5}]},
        {"_id": "chest", "_storeItemSize": {"x": 1, "y": 1},
         "_prices": [{"_type": "Money", "_amount": 30}],
         "_rewards": [{"_rewardType": "Chest", "_id": "fair_box"}]},
        {"_id": "plain", "_storeItemSize": {"x": 1, "y": 1},
         "_prices": [{"_type": "Money", "_amount": 10}, {"_type": "Wood", "_amount": 5}],
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 1}]},
        {"_id": "last", "_storeItemSize": {"x": -5, "y": 1e30},
         "_prices": [{"_type": "Money", "_amount": 10}],
         "_rewards": [{"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 1}]}]},
    {"_id": "quests", "_mainStoreResource": "Money", "_notEnoughBehaviour": "Missions",
     "_productsSettings": [{"_id": "dear", "_storeItemSize": {"x": 1, "y": 1},
        "_prices": [{"_type": "Money", "_amount": 900}],
        "_rewards": [{"_rewardType": "Resource", "_resourceType": "Gold", "_amount": 1}]}]}]})";

class FacadeStoreScreenTest : public Testing::BuildingsTest {
protected:
    FacadeStoreScreenTest() {
        Start("{}");
        StartEnglishTexts({{"store_product_counter_key", "{0} left"}});
        Engine::Tweens::Install();
        Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
        Engine::UI::RegisterComponentTypes();
        RegisterFacadeStoreScreenComponentTypes();
        RegisterThemedStoreScreensComponentTypes();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourcePriceModule>();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication("FacadeStoreScreen", [](Engine::Scene scene) {
            const auto roots =
                Engine::SceneFile::Read(
                    (SourceTree::Assets() / "scenes" / "FacadeStoreScreen.json").string())
                    ->Instantiate(scene, nullptr);
            Loomwork::UI::UIScreenBase::Parts parts = Loomwork::UI::QuietScreenParts();
            parts.canvas = roots.front()->GetComponent<Engine::UI::Canvas>();
            parts.rootCanvasGroup = roots.front()->GetComponent<Engine::UI::CanvasGroup>();
            roots.front()->GetComponent<FacadeStoreScreen>()->SetParts(std::move(parts));
        });
        EXPECT_TRUE(Runtime::PopulateFromJsonText(kGridStores, Runtime::RecordRef(_stores)));
        _service =
            Engine::SceneObject::Create("FacadeStoreService")->AddComponent<FacadeStoreService>();
        _service->Init(CurrentSaveArea<TimersAndOffersArea>(),
                       CurrentSaveArea<ResourceStorageArea>(), _stores);
        _shown = FacadeStoreScreensShown().Subscribe(
            [this](const FacadeStoreScreenShown& each) { shown.push_back(each); });
    }

    ~FacadeStoreScreenTest() override { _service->Deinit(); }

    Engine::Ref<FacadeStoreScreen> Open(const std::string& storeId) {
        FacadeStoreScreen::Show(FacadeStoreScreen::Parameters{storeId});
        StepFrames(1, 0.001f);
        const auto screen = UIScreenLayout::FindScreen<FacadeStoreScreen>();
        if (screen) {
            _notEnough = screen->OnNotEnoughResourcesProductPurchase.Subscribe(
                [this](StoreProductView& card, NotEnoughBehaviour behaviour) {
                    reports.emplace_back(card.Product().Id(), behaviour);
                });
        }
        return screen;
    }

    static Engine::Ref<StoreProductView> Card(const Engine::Ref<FacadeStoreScreen>& screen,
                                              const std::string& id) {
        for (const Engine::Ref<StoreProductView>& card : screen->Cards()) {
            if (card->Product().Id() == id) {
                return card;
            }
        }
        return {};
    }

    static bool Shows(const Engine::Ref<StoreProductView>& card, const std::string& path) {
        return card->Transform().Find(path)->SceneObject()->ActiveSelf();
    }

    static Engine::UI::RectTransform& Rect(const Engine::Ref<StoreProductView>& card,
                                           const std::string& path) {
        return *card->Transform()
                    .Find(path)
                    ->SceneObject()
                    ->GetComponent<Engine::UI::RectTransform>();
    }

    static bool Usable(const Engine::Ref<StoreProductView>& card) {
        return card->Transform()
            .Find("Buy_" + card->Product().Id())
            ->SceneObject()
            ->GetComponent<Engine::UI::Button>()
            ->IsInteractable();
    }

    std::vector<FacadeStoreScreenShown> shown;
    std::vector<std::pair<std::string, NotEnoughBehaviour>> reports;

private:
    FacadeStoreSettings _stores;
    Engine::Ref<FacadeStoreService> _service;
    Runtime::ScopedSubscription _shown;
    Runtime::ScopedSubscription _notEnough;
};

TEST_F(FacadeStoreScreenTest, SevenProductsFillRowsOfThreeThreeAndOneOnTheirOwnLayers) {
    const auto screen = Open("fair");
    ASSERT_TRUE(screen);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].rows.size(), 3u);
    EXPECT_EQ(shown[0].rows[0].size(), 3u);
    EXPECT_EQ(shown[0].rows[1].size(), 3u);
    ASSERT_EQ(shown[0].rows[2].size(), 1u);
    int layer = 22;
    for (const auto& row : shown[0].rows) {
        for (const StoreProductCardShown& card : row) {
            EXPECT_EQ(card.layer, layer++) << card.productId;
        }
    }
    EXPECT_EQ(shown[0].rows[2][0].productId, "last");
    // The eleventh card and on cycle back through the ten layers instead of passing 31.
    EXPECT_EQ(StoreProductLayer(9), 31);
    EXPECT_EQ(StoreProductLayer(10), 22);
    EXPECT_EQ(StoreProductLayer(35), 27);

    // Each card spans its cells of the screen's 280 by 400; a negative size spans
    // none (as one that is no number), a huge one a hundred cells.
    EXPECT_EQ(
        Card(screen, "tall")->SceneObject()->GetComponent<Engine::UI::RectTransform>()->SizeDelta(),
        Engine::Vector2(280, 800));
    EXPECT_EQ(
        Card(screen, "last")->SceneObject()->GetComponent<Engine::UI::RectTransform>()->SizeDelta(),
        Engine::Vector2(0, 40000));
    // One price label per price.
    EXPECT_TRUE(Card(screen, "plain")->Transform().Find("PriceContainer/Prices/Price_Wood"));
    EXPECT_EQ(shown[0].rows[1][2].prices, "Money 10, Wood 5");

    // A purchase of a product without a card here changes nothing.
    FacadeStoreService::Instance()->EventProductPurchased.Raise("elsewhere");
    EXPECT_FALSE(Card(screen, "single")->IsLocked());
}

TEST_F(FacadeStoreScreenTest, CardsShowTheirCountersBacksAndChestStyleAndLockWhenSoldOut) {
    Give(Money, 100);
    const auto screen = Open("fair");
    ASSERT_TRUE(screen);

    struct Case {
        std::string id;
        bool counter;
        bool topBack;
        bool chest;
        float priceHeight;
    };

    for (const Case& c :
         {Case{"single", false, false, false, 105}, Case{"triple", true, false, false, 105},
          Case{"tall", false, true, false, 105}, Case{"box", true, false, true, 200}}) {
        const auto card = Card(screen, c.id);
        EXPECT_EQ(Shows(card, "Counter"), c.counter) << c.id;
        EXPECT_EQ(Shows(card, "TopBack"), c.topBack) << c.id;
        EXPECT_EQ(Shows(card, "ChestElements"), c.chest) << c.id;
        EXPECT_FLOAT_EQ(Rect(card, "PriceContainer").SizeDelta().y, c.priceHeight) << c.id;
    }
    EXPECT_FLOAT_EQ(Rect(Card(screen, "box"), "Decor").OffsetMin().y, 107);
    EXPECT_FLOAT_EQ(Rect(Card(screen, "single"), "Decor").OffsetMin().y, 0);
    EXPECT_EQ(shown[0].rows[0][1].counter, "3 left");

    // One purchase locks a single product for good; a triple one counts down.
    Card(screen, "single")->TryPurchase();
    Card(screen, "triple")->TryPurchase();
    StepFrames(2, 0.05f);
    const auto single = Card(screen, "single");
    EXPECT_TRUE(single->IsLocked());
    EXPECT_FALSE(Usable(single));
    EXPECT_TRUE(Shows(single, "LockState"));
    EXPECT_FALSE(Shows(single, "BottomBack"));
    const auto triple = Card(screen, "triple");
    EXPECT_FALSE(triple->IsLocked());
    EXPECT_TRUE(Usable(triple));
    EXPECT_FALSE(Shows(triple, "LockState"));
    EXPECT_EQ(triple->Shown().counter, "2 left");
    EXPECT_EQ(shown.back().rows[0][1].counter, "2 left");
    single->TryPurchase();
    EXPECT_EQ(CurrentSaveArea<ResourceStorageArea>()->GetResource("PlayerStorage", Money), 80);
}

TEST_F(FacadeStoreScreenTest, AShortPurchaseIsReportedAndLeavesTheCardUsable) {
    auto screen = Open("fair");
    ASSERT_TRUE(screen);
    Card(screen, "single")->TryPurchase();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(std::string("single"), NotEnoughBehaviour::None));
    EXPECT_TRUE(Usable(Card(screen, "single")));
    screen->Close();
    StepFrames(10, 0.1f);

    // Without the resource bubble a store that sends the player to the missions reports it at
    // once, as the bubble's hint would.
    reports.clear();
    screen = Open("quests");
    ASSERT_TRUE(screen);
    Card(screen, "dear")->TryPurchase();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(std::string("dear"), NotEnoughBehaviour::Missions));
    EXPECT_TRUE(Usable(Card(screen, "dear")));
}

TEST_F(FacadeStoreScreenTest, AChestRewardsTapOpensItsInfoAndRestsATenthOfASecond) {
    Give(Money, 100);
    const auto screen = Open("fair");
    ASSERT_TRUE(screen);
    const auto card = Card(screen, "chest");
    int infos = 0;
    const Runtime::ScopedSubscription info = card->InfoRequested.Subscribe([&] { ++infos; });
    card->TryPurchase();
    EXPECT_EQ(infos, 1);
    EXPECT_FALSE(Usable(card));
    EXPECT_EQ(CurrentSaveArea<ResourceStorageArea>()->GetResource("PlayerStorage", Money), 100);
    StepFrames(1, 0.05f);
    EXPECT_FALSE(Usable(card));
    StepFrames(2, 0.05f);
    EXPECT_TRUE(Usable(card));
    // The info's purchase buys without opening the info again.
    card->OnStoreProductInfoPurchase();
    StepFrames(2, 0.05f);
    EXPECT_EQ(infos, 1);
    EXPECT_EQ(CurrentSaveArea<ResourceStorageArea>()->GetResource("PlayerStorage", Money), 70);
}

}  // namespace facade_store_screen_test
}  // namespace Game
