#include "island_screens/resource_tip_bubbles.h"

#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "island_screens/island_screens_component_types.h"
#include "island_screens/island_screens_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "production/limited_resource_receiver.h"
#include "production/resource_collector.h"

namespace Game::Testing {
namespace {

// Wood and Stone come from distant islands; the sites ask for their own prices.
const std::string kTipSettings = R"({
    "_wildIslandSettings": {"_distantResources": ["Wood", "Stone"]},
    "_productsSettings": {"_priceDescriptorsOverrides": [
        {"_id": "WoodAndFish", "_price": [{"_type": "Wood", "_count": 5}, {"_type": "Fish", "_count": 2}]},
        {"_id": "WoodAndGold", "_price": [{"_type": "Wood", "_count": 5}, {"_type": "Gold", "_count": 2}]},
        {"_id": "Planks", "_price": [{"_type": "WoodenPlank", "_count": 5}]}]}})";

// The HUD's button-bubble factory, a site's receiver and its tip zone at x = 10, and the walker.
class ResourceTipBubblesTest : public BuildingsTest {
protected:
    ResourceTipBubblesTest() {
        Start(kTipSettings);
        Engine::Tweens::Install();
        Engine::Physics::RegisterComponentTypes();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<MessageInfo>();
        RegisterIslandScreensComponentTypes();
        CreateMessageInfoFactory(MessageInfoType::BaseButton);
        walker = CreateZoneWalker();
    }

    // The key the tip says as the hero walks onto a site of `product`; "none" without a bubble.
    std::string Tip(const std::string& product) {
        auto site = Engine::SceneObject::Create("Site");
        site->SetActive(false);
        auto receiver = site->AddComponent<LimitedResourceReceiver>();
        receiver->SetProductId(product);
        site->SetActive(true);
        return KeyShownInTipZone<MessageInfoHandlerResources>(
            walker->Transform(), [this, &receiver](MessageInfoHandlerResources& zone) {
                zone.SetReceiver(receiver);
                handler = Engine::Ref<MessageInfoHandlerResources>::From(&zone);
            });
    }

    Engine::Ref<ResourceCollector> walker;
    Engine::Ref<MessageInfoHandlerResources> handler;
};

// Fish come before the level's lists; Wood alone is a distant island's, and another island's
// list is not looked at; what the player holds needs no tip; Gold starts the guidance and shows
// no bubble; a resource of no list none.
TEST_F(ResourceTipBubblesTest, TheTipTellsTheFirstMissingResourceWhereItIsFound) {
    EXPECT_EQ(Tip("WoodAndFish"), "fish_collect_tip_key");
    EXPECT_EQ(handler->TipResource(), ResourceType::Fish);
    Give(ResourceType::Fish, 1);
    EXPECT_EQ(Tip("WoodAndFish"), "distant_island_collect_tip_key");
    EXPECT_EQ(handler->TipResource(), ResourceType::Wood);
    // A third island looks no further than Gold, Scroll and the fish.
    EXPECT_EQ(handler->ChooseResource("Level_3"), ResourceType::None);
    Give(ResourceType::Wood, 1);
    EXPECT_EQ(Tip("WoodAndFish"), "none");

    EXPECT_EQ(Tip("WoodAndGold"), "none");
    EXPECT_EQ(handler->TipResource(), ResourceType::Gold);
    EXPECT_EQ(Tip("Planks"), "none");
    EXPECT_EQ(handler->TipResource(), ResourceType::None);
}

}  // namespace
}  // namespace Game::Testing
