#include "island_screens/first_find_bubbles.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "buildings/buildings_test_support.h"
#include "island_screens/island_screens_component_types.h"
#include "island_screens/island_screens_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/purchases_area.h"

namespace Game::Testing {
namespace {

// Wood and the fossils' family speak on their first find; Stone has no first-find text.
const std::string kSettings = R"({"_resourceViewSettings": {"_resourceDescriptions": [
    {"_type": "Wood", "_nameKey": "wood_name_key", "_firstTimeFoundInfoKey": "wood_found_key"},
    {"_type": "Stone", "_nameKey": "stone_name_key"},
    {"_type": "FossilCommon", "_nameKey": "fossil_name_key",
     "_firstTimeFoundInfoKey": "fossil_found_key"}]}})";

// The HUD's bubble factory and the handler on its own, enabled on the current save.
class FirstFindBubblesTest : public BuildingsTest {
protected:
    FirstFindBubblesTest() {
        Start(kSettings);
        Engine::Tweens::Install();
        Engine::Physics::RegisterComponentTypes();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<MessageInfo>();
        RegisterIslandScreensComponentTypes();
        _factory = CreateMessageInfoFactory(MessageInfoType::Base);
        _handler = Engine::SceneObject::Create("FirstFinds")
                       ->AddComponent<MessageInfoHandlerFirstTimeFoundResource>();
        _handler->SetAutoHide(true, 3);
        BuildingScreens::SetCurrent(_screens);
    }

    ~FirstFindBubblesTest() override {
        Engine::Time::SetTimeScale(1);
        BuildingScreens::SetCurrent(nullptr);
    }

    // The key the handler's bubble says after the find, then the bubble let go.
    std::string After(ResourceType type) {
        Give(type, 1);
        return Said();
    }

    std::string Said() {
        const auto& shown = _handler->ShownMessage();
        std::string key = shown ? shown->Key() : std::string("none");
        StepFrames(20, 0.25f);
        return key;
    }

    std::shared_ptr<std::vector<std::string>> _opened =
        std::make_shared<std::vector<std::string>>();
    std::shared_ptr<RecordingBuildingScreens> _screens =
        std::make_shared<RecordingBuildingScreens>(_opened);
    Engine::Ref<MessageInfoFactory> _factory;
    Engine::Ref<MessageInfoHandlerFirstTimeFoundResource> _handler;
};

TEST_F(FirstFindBubblesTest, EachKindSpeaksOnceAndAFamilyOnlyForItsFirstMember) {
    EXPECT_EQ(After(ResourceType::Wood), "wood_found_key");
    EXPECT_EQ(After(ResourceType::Wood), "none");
    EXPECT_EQ(After(ResourceType::Stone), "none");
    // A fossil speaks with its family's text, and only the first type of the family does.
    EXPECT_EQ(After(ResourceType::FossilDinosaur1), "fossil_found_key");
    EXPECT_EQ(After(ResourceType::FossilDagger1), "none");
}

TEST_F(FirstFindBubblesTest, OnlyTheFirstTwoBlueprintsBoughtSpeak) {
    const auto purchases = CurrentSaveArea<PurchasesArea>();
    std::vector<std::string> said;
    for (const char* blueprint : {"B1", "B2", "B3"}) {
        purchases->PurchaseBlueprintProduct(blueprint);
        said.push_back(Said());
    }
    EXPECT_EQ(said, (std::vector<std::string>{"blueprint_resource_first_time_found_key",
                                              "blueprint_resource_first_time_found_key", "none"}));
}

// The backpack opens on real time even while the game stands still; the glyph screen waits for a
// second of game time after it. The second kind of glyph opens nothing.
TEST_F(FirstFindBubblesTest, TheFirstGlyphOpensTheBackpackAndThenTheGlyphScreen) {
    Engine::Time::SetTimeScale(0);
    Give(ResourceType::GlyphCommon, 1);
    EXPECT_FALSE(_handler->IsMessageShown());
    StepFrames(10, 0.14f);
    EXPECT_TRUE(_opened->empty());
    StepFrames(2, 0.1f);
    EXPECT_EQ(*_opened,
              (std::vector<std::string>{"show BackpackResourcesScreen(SwitchToTab=Special)"}));
    StepFrames(20, 0.25f);
    EXPECT_EQ(_opened->size(), 1u);
    Engine::Time::SetTimeScale(1);
    StepFrames(3, 0.3f);
    EXPECT_EQ(_opened->size(), 1u);
    StepFrames(2, 0.1f);
    EXPECT_EQ(_opened->back(), "show GlyphScreen(IsHintsAvailable=false)");
    _opened->clear();
    Give(ResourceType::GlyphSpecial, 1);
    StepFrames(20, 0.25f);
    EXPECT_TRUE(_opened->empty());
}

}  // namespace
}  // namespace Game::Testing
