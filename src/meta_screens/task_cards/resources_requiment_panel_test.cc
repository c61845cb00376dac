/*
 * Runs the panel against a test save and a small scene tree. The purchase record names
 * "house_site" as the receiver, and Deliver writes to the storage of that same id, so changes
 * reach the panel through its own subscription. Shown turns the visible indicators into strings,
 * which lets one comparison cover their order, kinds and amounts.
 */
#include "meta_screens/task_cards/resources_requiment_panel.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "meta_screens/task_cards/quest_task_card_resource_indicator.h"
#include "meta_screens/task_cards/task_cards_component_types.h"
#include "missions/story/missions_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/resource_receiver.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Game::Testing {
namespace {

// What the save asks of a receiver to remember its mission's purchase: the site "house_site"
// that unlocks "House" (or another product).
class HouseSite final : public IResourceReceiver {
public:
    // A product without a configured price, such as "Tower", takes the panel into its
    // missing-price branch.
    explicit HouseSite(std::string product = "House") : _product(std::move(product)) {}

    const std::string& Id() const override { return _id; }

    const std::string& ProductId() const override { return _product; }

    bool IsPriceVisible() const override { return priceVisible; }

    void ForcePurchase(bool) override {}

    void UnPurchase() override {}

    // Open to the tests, which set it before UpdateMissionPurchaseInfo takes the site.
    bool priceVisible = true;

private:
    std::string _id = "house_site";
    std::string _product;
};

// A panel with its indicator template, under settings where "House" costs five kinds and at most
// four indicators show.
class ResourcesRequimentPanelTest : public MissionsTest {
protected:
    // The tweens, component types and settings are set up before the tree, whose components and
    // panel depend on them. The order of the price entries matters, since the expected strings
    // follow it.
    ResourcesRequimentPanelTest() {
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterTaskCardsComponentTypes();
        InstallSettings(R"({"_missionSettings": {"_maxResourceIndicatorCount": 4},
            "_productsSettings": {"_priceDescriptorsOverrides": [{"_id": "House", "_price": [
                {"_type": "Wood", "_count": 10}, {"_type": "Stone", "_count": 8},
                {"_type": "IronOre", "_count": 6}, {"_type": "Gold", "_count": 4},
                {"_type": "WoodenPlank", "_count": 2}]}]}})");
        const auto root = Engine::SceneObject::Create("Requirements");
        root->AddComponent<Engine::UI::RectTransform>();
        const auto container = Engine::SceneObject::Create("Container");
        container->Transform().SetParent(&root->Transform(), false);
        auto containerRect = container->AddComponent<Engine::UI::RectTransform>();
        const auto templateObject = Engine::SceneObject::Create("Indicator");
        // The template is inactive and sits under the root, beside the container. Inside the
        // container it would be destroyed by ReleasePanelData, which removes every child there.
        templateObject->SetActive(false);
        templateObject->Transform().SetParent(&root->Transform(), false);
        templateObject->AddComponent<Engine::UI::RectTransform>();
        auto indicator = templateObject->AddComponent<QuestTaskCardResourceIndicator>();
        indicator->SetParts(templateObject->AddComponent<Engine::UI::Image>(),
                            templateObject->AddComponent<Engine::UI::UIText>());
        panel = root->AddComponent<ResourcesRequimentPanel>();
        panel->SetParts(containerRect, indicator);
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const QuestTaskCardResourceIndicator* indicator : panel->ShownIndicators()) {
            shown.push_back(Runtime::EnumName(indicator->Type()) + " "
                            + std::to_string(indicator->Amount()));
        }
        return shown;
    }

    // Sets the stored total instead of adding to it: 3 Wood followed by 10 Wood leaves 10 in
    // storage, not 13.
    void Deliver(ResourceType type, int count) {
        AreaOf<ResourceStorageArea>(*save).SetResourceAmount("house_site", type, count, "test");
    }

    HouseSite site;
    Engine::Ref<ResourcesRequimentPanel> panel;
};

TEST_F(ResourcesRequimentPanelTest, FourOfFiveMissingKindsShowAndACompletedOneRevealsTheNext) {
    // The record has to exist before Initialize, which finds the product and receiver through it.
    // With a null condition there is no live receiver, so the price visibility comes from this
    // record alone.
    AreaOf<MissionsArea>(*save).UpdateMissionPurchaseInfo("Level_Build_House", site);
    Deliver(ResourceType::Stone, 8);  // delivered before the card shows
    Deliver(ResourceType::Wood, 3);
    panel->Initialize("Level_Build_House", nullptr);
    // Wood is 10 - 3 = 7. Stone, with 8 of 8 stored, never gets an indicator, which leaves exactly
    // four, all within the limit.
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{"Wood 7", "IronOre 6", "Gold 4", "WoodenPlank 2"}));

    Deliver(ResourceType::Wood, 10);
    Deliver(ResourceType::Gold, 1);
    // Wood reached its 10 and is gone, while Gold is down to 4 - 1 = 3; the others keep their
    // order.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"IronOre 6", "Gold 3", "WoodenPlank 2"}));

    Deliver(ResourceType::IronOre, 6);
    Deliver(ResourceType::Gold, 4);
    // IronOre and Gold are complete here, but WoodenPlank still lacks 2, so the storage
    // subscriptions remain.
    EXPECT_TRUE(panel->IsFollowingStorage());
    Deliver(ResourceType::WoodenPlank, 2);  // the last one lets go of the mission
    EXPECT_FALSE(panel->HasIndicators());
    EXPECT_FALSE(panel->IsFollowingStorage());
}

TEST_F(ResourcesRequimentPanelTest, AHiddenPriceKeepsTheRowHiddenAndAMissingPriceIsLogged) {
    site.priceVisible = false;
    AreaOf<MissionsArea>(*save).UpdateMissionPurchaseInfo("Level_Build_House", site);
    panel->Initialize("Level_Build_House", nullptr);
    // The indicators are created even for a hidden price; it is the inactive container that makes
    // Shown empty.
    EXPECT_TRUE(panel->HasIndicators());
    EXPECT_TRUE(Shown().empty());
    panel->SetPriceVisible(true);
    // All five kinds are missing and have indicators, and the limit of 4 was already applied while
    // the row was hidden.
    EXPECT_EQ(Shown().size(), 4u);

    panel->ReleasePanelData();
    // Empty because the release cleared the indicators; the container itself is still active.
    EXPECT_TRUE(Shown().empty());
    // Captures the log from here on, so the first check covers only the mission without a record.
    Runtime::ConsoleCapture console;
    panel->Initialize("Level_Build_Nothing", nullptr);  // no purchase record: nothing
    EXPECT_TRUE(console.Entries().empty());
    // This mission does have a record, but neither the settings nor an order gives "Tower" a
    // price. That separates the logged case from the silent one above.
    AreaOf<MissionsArea>(*save).UpdateMissionPurchaseInfo("Level_Build_Tower", HouseSite("Tower"));
    panel->Initialize("Level_Build_Tower", nullptr);
    // The failed lookup adds no indicators, so Initialize ends by releasing the panel.
    EXPECT_FALSE(panel->HasIndicators());
    EXPECT_EQ(console.Messages(), std::vector<std::string>{"Null price at Level_Build_Tower"});
}

}  // namespace
}  // namespace Game::Testing
