#include "island_screens/blueprint_tip_bubbles.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "island_screens/island_screens_component_types.h"
#include "island_screens/island_screens_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/enum_traits.h"
#include "production/limited_resource_receiver.h"
#include "production/resource_collector.h"
#include "save/current_save.h"
#include "save/purchases_area.h"

namespace Game::Testing {
namespace {

// A kiln that waits for its blueprint, and a hut that needs none.
std::string BlueprintTipSettings(bool mineMiniGame) {
    return std::string(R"({"_mineMiniGameSettings": {"_mineMiniGameEnabled": )")
           + (mineMiniGame ? "true" : "false") + R"(},
    "_productsSettings": {"_priceDescriptorsOverrides": [
        {"_id": "Kiln", "_blueprintRequired": true, "_price": [{"_type": "Stone", "_count": 5}]},
        {"_id": "Hut", "_price": [{"_type": "Stone", "_count": 5}]}]}})";
}

// The HUD's button-bubble factory, a site's receiver and its tip zone at x = 10, and the walker.
class BlueprintTipBubblesTest : public BuildingsTest {
protected:
    void StartWith(bool mineMiniGame) {
        Start(BlueprintTipSettings(mineMiniGame));
        Engine::Tweens::Install();
        Engine::Physics::RegisterComponentTypes();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<MessageInfo>();
        RegisterIslandScreensComponentTypes();
        CreateMessageInfoFactory(MessageInfoType::BaseButton);
        _walker = CreateZoneWalker();
    }

    // The key the tip says as the hero walks onto a site of `product` whose blueprint comes from
    // `source`; "none" without a bubble.
    std::string Tip(const std::string& product, BlueprintSourceType source) {
        auto site = Engine::SceneObject::Create("Site");
        site->SetActive(false);
        auto receiver = site->AddComponent<LimitedResourceReceiver>();
        receiver->SetProductId(product);
        site->SetActive(true);
        return KeyShownInTipZone<MessageInfoHandlerBlueprints>(
            _walker->Transform(), [&receiver, source](MessageInfoHandlerBlueprints& handler) {
                handler.SetReceiver(receiver);
                handler.SetSource(source);
            });
    }

    Engine::Ref<ResourceCollector> _walker;
};

TEST_F(BlueprintTipBubblesTest, TheTipTellsTheBlueprintsSourceUntilItIsBought) {
    StartWith(true);
    const std::vector<std::pair<BlueprintSourceType, std::string>> cases{
        {BlueprintSourceType::ResearchLab, "research_lab_tip_key"},
        {BlueprintSourceType::Museum, "museum_tip_key"},
        {BlueprintSourceType::FarmerHouse, "farmer_house_tip_key"},
        {BlueprintSourceType::MineMiniGame, "mine_mini_game_tip_key"},
        {BlueprintSourceType::Quest, "none"},
        {BlueprintSourceType::None, "none"},
    };
    for (const auto& [source, key] : cases) {
        EXPECT_EQ(Tip("Kiln", source), key) << Runtime::EnumName(source);
    }
    // A site that needs no blueprint, or whose blueprint is bought, has nothing to tell.
    EXPECT_EQ(Tip("Hut", BlueprintSourceType::ResearchLab), "none");
    CurrentSaveArea<PurchasesArea>()->PurchaseBlueprintProduct("Kiln");
    EXPECT_EQ(Tip("Kiln", BlueprintSourceType::ResearchLab), "none");
}

TEST_F(BlueprintTipBubblesTest, WithTheMineMiniGameOffItsBlueprintIsComingSoon) {
    StartWith(false);
    EXPECT_EQ(Tip("Kiln", BlueprintSourceType::MineMiniGame), "hint_coming_soon_key");
    EXPECT_EQ(Tip("Kiln", BlueprintSourceType::ResearchLab), "research_lab_tip_key");
}

}  // namespace
}  // namespace Game::Testing
