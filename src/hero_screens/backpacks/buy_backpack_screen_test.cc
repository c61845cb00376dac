#include "hero_screens/backpacks/buy_backpack_screen.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hero_screens/backpacks/backpack_screens_component_types.h"
#include "hero_screens/buy_product_test_support.h"
#include "hud/resource_button_module.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/console.h"
#include "player/equipment/equipment_component_types.h"
#include "player/player_bag.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/game_settings.h"
#include "testing/source_tree.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;

// The entries cover the branches one by one: "satchel" has a price and a bonus, "charm" a price
// without a bonus, "lantern_pack" the video, "crown" both a store product and the video, and
// "plain" no way to pay.
constexpr const char* kBuyScreenSettings = R"({"_backpackSettings": {
    "_backpacks": [{"_id": "pouch"},
                   {"_id": "satchel", "_rarity": "Uncommon", "_capacityBonus": 8,
                    "_price": {"Type": "Wood", "Value": 30}},
                   {"_id": "charm", "_price": {"Type": "Wood", "Value": 5}},
                   {"_id": "lantern_pack", "_availableForVideo": true, "_capacityBonus": 12},
                   {"_id": "crown", "_iap": "crown_iap", "_availableForVideo": true},
                   {"_id": "plain"}],
    "_defaultBackpack": "pouch"}})";

// The reports and the tracking context the screens ask for; a context stays pending until reset.
class RecordingBackpackPurchases final : public EquipmentServices {
public:
    // Flattens a report into one line, such as "backpack_purchase 12 lantern_pack iap= video=1
    // 0x0", so that a whole sequence of calls can be compared as a list of strings.
    void TrackBackpackPurchase(int bonus, const std::string& id, const std::string& iap,
                               bool rewardedVideo, ResourceType resource,
                               int resourceCount) override {
        calls.push_back("backpack_purchase " + std::to_string(bonus) + " " + id + " iap=" + iap
                        + " video=" + (rewardedVideo ? "1" : "0") + " "
                        + std::to_string(static_cast<int>(resource)) + "x"
                        + std::to_string(resourceCount));
    }

    // Works as a latch: the first caller gets true and later ones get false until the reset. A
    // refused attempt is not recorded, so a "set" line stands for a claim that succeeded.
    bool TrySetBackpackPurchaseTracking(const std::string& source) override {
        if (pending) {
            return false;
        }
        pending = true;
        calls.push_back("set " + source);
        return true;
    }

    // Recorded even when nothing is pending, so a reset by a screen without a claim would show up
    // in the list.
    void ResetBackpackPurchaseTracking() override {
        pending = false;
        calls.push_back("reset");
    }

    std::vector<std::string> calls;
    bool pending = false;
};

// Owns the recorder, the views of the last built scene and the screen's answer, which the tests
// read after stepping frames.
class BuyBackpackScreenTest : public Testing::BuyProductTest {
protected:
    // The members below are initialised before this body runs, so the recorder exists by the time
    // it becomes the current service.
    BuyBackpackScreenTest() {
        StartScreens(kBuyScreenSettings);
        RegisterBackpackScreensComponentTypes();
        EquipmentServices::SetCurrent(equipment);
        // Registers a builder, not a scene: Build runs when the screen is loaded, so views is
        // empty until a test opens one.
        Engine::SceneManager::AddSceneToApplication("BuyBackpackScreen",
                                                    [this](Engine::Scene scene) { Build(scene); });
        bagUpdates = PlayerBag::Updated().Subscribe([this] { ++bagUpdated; });
    }

    // Takes the recorder out of the global slot, so that a later test does not report to it.
    ~BuyBackpackScreenTest() override { EquipmentServices::SetCurrent(nullptr); }

    // Builds the smallest scene these tests need. The character backpack and the four colour
    // graphics stay null, which the screen accepts by checking them before use.
    void Build(Engine::Scene scene) {
        auto root = Loomwork::UI::NewScreenRoot("BuyBackpackScreen", scene);
        Engine::Transform& under = root->Transform();
        // Starts from empty references, so none are left from a scene built before.
        views = {};
        views.canvasGroup = Element("Window", under)->AddComponent<Engine::UI::CanvasGroup>();
        views.closeButton = Element("CloseButton", under)->AddComponent<Engine::UI::Button>();
        views.title = Text("Title", under, "");
        views.description = Text("Description", under, "");
        views.placesRoot = Element("Places", under);
        views.placesText = Text("PlacesText", views.placesRoot->Transform(), "");
        auto widget = Element("Buy", under);
        auto module = widget->AddComponent<BuyBackpackModule>();
        AddBuyProductParts(*module, widget->Transform());
        views.buyBackpackModule = module;
        auto screen = root->AddComponent<BuyBackpackScreen>();
        screen->SetParts(Loomwork::UI::QuietScreenParts());
        screen->SetViews(views);
        // Activated last, since the views have to be configured before the screen wakes.
        root->SetActive(true);
    }

    // Returns a null reference when the screen has closed itself by the time the frames are done.
    // The id must be one of the settings above, because its descriptor is dereferenced directly.
    Engine::Ref<BuyBackpackScreen> Open(const std::string& id) {
        BuyBackpackScreen::Show(
            BuyBackpackScreen::Input{*GameSettings::Get().Backpacks().GetDescriptor(id)},
            [this](const PurchaseScreenResult& result) {
                answer = result;
                ++answers;
            });
        // Four steps of 0.2 advance the time by 0.8 before the lookup, which gives the screen time
        // to load or to close.
        StepFrames(4, 0.2f);
        return UIScreenLayout::FindScreen<BuyBackpackScreen>();
    }

    std::shared_ptr<RecordingBackpackPurchases> equipment =
        std::make_shared<RecordingBackpackPurchases>();
    BuyBackpackScreen::Views views;
    std::optional<PurchaseScreenResult> answer;
    // Counted apart from the answer itself, since a second callback with the same result would
    // otherwise go unnoticed.
    int answers = 0;
    int bagUpdated = 0;
    Runtime::ScopedSubscription bagUpdates;
};

// The store when there is a product, else the video, else the price; nothing for a backpack
// with none of them.
TEST_F(BuyBackpackScreenTest, TheBackpackDecidesHowItIsPaidFor) {
    struct Case {
        const char* id;
        BackpackPaymentWay way;
    };

    // "crown" is the telling case: it is available for video too, yet the store product wins.
    const Case cases[] = {
        {"crown", BackpackPaymentWay::Store},
        {"lantern_pack", BackpackPaymentWay::RewardedVideo},
        {"satchel", BackpackPaymentWay::ResourcePrice},
        {"plain", BackpackPaymentWay::None},
    };
    for (const Case& c : cases) {
        // Names the backpack in a failure message, as the loop shares one expectation.
        SCOPED_TRACE(c.id);
        EXPECT_EQ(
            BuyBackpackModule::PaymentWayOf(*GameSettings::Get().Backpacks().GetDescriptor(c.id)),
            c.way);
    }
    Engine::Ref<BuyBackpackScreen> screen = Open("lantern_pack");
    ASSERT_TRUE(screen);
    // One of the three ways is shown and the other two are hidden, so a wrong choice fails here
    // even if the enum is right.
    EXPECT_FALSE(views.buyBackpackModule->StoreButton()->SceneObject()->ActiveSelf());
    EXPECT_TRUE(views.buyBackpackModule->RewardedModule()->SceneObject()->ActiveSelf());
    EXPECT_FALSE(views.buyBackpackModule->PriceButton()->SceneObject()->ActiveSelf());
    EXPECT_EQ(views.buyBackpackModule->RewardedModule()->AdsPlacement(),
              "ad_rewarded_backpack_collection");
    // The two placements differ: the ad uses the module's own constant, the ticket uses the
    // placement the screen passed to Init.
    EXPECT_EQ(views.buyBackpackModule->RewardedModule()->TicketPlacement(), "BackpacksCollection");
}

TEST_F(BuyBackpackScreenTest, ABackpackNotForSaleLogsAndClosesUntaken) {
    // Created before the screen opens, because the error is logged while it loads.
    Runtime::ConsoleCapture console;
    EXPECT_FALSE(Open("plain"));
    // The callback still runs for a screen that refuses to show, so a caller waiting for an answer
    // gets None.
    EXPECT_EQ(answer, PurchaseScreenResult::None);
    const auto& entries = console.Entries();
    EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [](const auto& entry) {
        return entry.message == "Backpack plain is not set up for purchase!";
    }));
}

// Paying the price takes it, gives the backpack newly owned with its places, tells the bag,
// reports the purchase and closes with Purchased; a second success pays nothing more.
TEST_F(BuyBackpackScreenTest, PayingThePriceGivesTheBackpackOnce) {
    // 70 held less the price of 30 leaves the 40 expected below; a second payment would leave 10.
    Give(ResourceType::Wood, 70);
    Engine::Ref<BuyBackpackScreen> screen = Open("satchel");
    ASSERT_TRUE(screen);
    EXPECT_EQ(Testing::BuildingScreensTest::Shown(views.title), "bag_satchel_name_key");
    EXPECT_EQ(views.description->Key(), "buy_backpack_description_key");
    EXPECT_TRUE(views.placesRoot->ActiveSelf());
    // Two clicks of the price, as its button raises them (its sounds need an application host).
    const auto click = views.buyBackpackModule->PriceButton()
                           ->SceneObject()
                           ->GetComponent<Loomwork::UI::LoomButton>();
    click->OnClick.Raise();
    // Raised with no frame between the two clicks, so the second arrives before the closing screen
    // has had time to go away.
    click->OnClick.Raise();
    StepFrames(4, 0.2f);
    EXPECT_EQ(Held(ResourceType::Wood), 40);
    auto save = CurrentSaveArea<PetsAndBackpacksArea>();
    EXPECT_TRUE(save->IsBackpackOwned("satchel"));
    EXPECT_TRUE(save->IsBackpackNewlyOwned("satchel"));
    // The earned space equals the satchel's capacity bonus of 8, so the bonus was added once.
    EXPECT_EQ(save->PlayerBackpackEarnSpace(), 8);
    EXPECT_EQ(bagUpdated, 1);
    EXPECT_EQ(answer, PurchaseScreenResult::Purchased);
    EXPECT_EQ(answers, 1);
    // The order matters: the purchase is reported while the context is still set, and the reset
    // follows when the screen closes.
    EXPECT_EQ(equipment->calls,
              (std::vector<std::string>{"set BackpacksCollection",
                                        "backpack_purchase 8 satchel iap= video=0 "
                                            + std::to_string(static_cast<int>(ResourceType::Wood))
                                            + "x30",
                                        "reset"}));
}

// Short of the price the not-enough flow starts from "unknown" and the screen stays; a bonus
// of 0 reads the no-bonus text without a places line.
TEST_F(BuyBackpackScreenTest, ShortOfThePriceTheNotEnoughFlowStartsAndTheScreenStays) {
    // 2 held against a price of 5 leaves 3 missing, the amount the traced line has to name.
    Give(ResourceType::Wood, 2);
    Engine::Ref<BuyBackpackScreen> screen = Open("charm");
    ASSERT_TRUE(screen);
    EXPECT_EQ(views.description->Key(), "buy_backpack_no_bonus_key");
    EXPECT_FALSE(views.placesRoot->ActiveSelf());
    // Pressed through the price button module here, not through the raw click event of the test
    // above.
    views.buyBackpackModule->PriceButton()->Press();
    StepFrames(4, 0.2f);
    EXPECT_TRUE(UIScreenLayout::FindScreen<BuyBackpackScreen>());
    // No callback yet: a failed payment is not an answer, and the player may still pay or close.
    EXPECT_EQ(answers, 0);
    EXPECT_NE(std::find_if(trace->begin(), trace->end(),
                           [](const std::string& line) {
                               // Matches the start of the line, so whatever the trace appends
                               // after the source is left open.
                               return line.starts_with("not enough Wood 3 unknown");
                           }),
              trace->end());
    EXPECT_FALSE(CurrentSaveArea<PetsAndBackpacksArea>()->IsBackpackOwned("charm"));
}

// A second screen while the first one's context is pending neither sets nor clears it.
TEST_F(BuyBackpackScreenTest, OnlyTheScreenThatSetTheTrackingContextClearsIt) {
    // Stands for another screen that holds the context, so this one's attempt to claim it is
    // refused.
    equipment->pending = true;
    Engine::Ref<BuyBackpackScreen> screen = Open("lantern_pack");
    ASSERT_TRUE(screen);
    // Ends the ad as watched, which pays for the backpack without a price button.
    Testing::EndAd(*views.buyBackpackModule->RewardedModule(), true);
    StepFrames(4, 0.2f);
    EXPECT_EQ(answer, PurchaseScreenResult::Purchased);
    // Still pending after the close: the screen left alone a context it had not set.
    EXPECT_TRUE(equipment->pending);
    // The full list is compared, so a stray "set" or "reset" fails the test. A video payment
    // carries no resource, hence 0x0.
    EXPECT_EQ(equipment->calls,
              (std::vector<std::string>{"backpack_purchase 12 lantern_pack iap= video=1 0x0"}));
}

// The shipped scene: the satchel shows its price button alone, and a click buys it.
TEST_F(BuyBackpackScreenTest, TheShippedSceneSellsTheSatchelForItsPrice) {
    // The component types used by the scene file are registered before it is read, as its objects
    // are created from them.
    Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
    RegisterCharacterBackpackComponentTypes();
    // Uses the same scene name as the fixture's builder, so Open loads the file instead. Build
    // does not run, and views stays empty in this test.
    Engine::SceneManager::AddSceneToApplication("BuyBackpackScreen", [](Engine::Scene scene) {
        for (const auto& root :
             Engine::SceneFile::Read(
                 (SourceTree::Assets() / "scenes/BuyBackpackScreen.json").string())
                 ->Instantiate(scene, nullptr)) {
            // Parts are replaced on the loaded root, as Build does for its own; the views come
            // from the file and are left alone.
            root->GetComponent<BuyBackpackScreen>()->SetParts(Loomwork::UI::QuietScreenParts());
        }
    });
    // Exactly the price of 30, the lowest amount that can buy it, so 0 remains at the end.
    Give(ResourceType::Wood, 30);
    Engine::Ref<BuyBackpackScreen> screen = Open("satchel");
    ASSERT_TRUE(screen);
    // The true includes inactive children, so a widget hidden in the scene would be counted as
    // well.
    const auto module = screen->SceneObject()->GetComponentsInChildren<BuyBackpackModule>(true);
    ASSERT_EQ(module.size(), 1u);
    EXPECT_EQ(module[0]->Way(), BackpackPaymentWay::ResourcePrice);
    EXPECT_FALSE(module[0]->StoreButton()->SceneObject()->ActiveSelf());
    EXPECT_FALSE(module[0]->RewardedModule()->SceneObject()->ActiveSelf());
    // Asserted, not just expected, because the click below makes sense on a visible button alone.
    ASSERT_TRUE(module[0]->PriceButton()->SceneObject()->ActiveSelf());
    module[0]
        ->PriceButton()
        ->SceneObject()
        ->GetComponent<Loomwork::UI::LoomButton>()
        ->OnClick.Raise();
    // Gives the payment and the closing of the screen time to finish before the answer is read.
    StepFrames(4, 0.2f);
    EXPECT_EQ(answer, PurchaseScreenResult::Purchased);
    EXPECT_EQ(Held(ResourceType::Wood), 0);
    EXPECT_TRUE(CurrentSaveArea<PetsAndBackpacksArea>()->IsBackpackOwned("satchel"));
}

}  // namespace
}  // namespace Game
