/*
 * Loads small scenes written as JSON and checks that the calls wired in them reach the registered
 * HUD components. One scene links a button's click to an animated counter; the other links a
 * purchase to a sold look and a counter. Types must be registered before a scene is instantiated,
 * which the fixtures' constructors do. The tests then step frames, since the counters move over
 * time and not at the click.
 */
#include "hud/island/hud_island_component_types.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hud/animated_counter.h"
#include "hud/resource_set_price.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/exception.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

// SceneTest supplies the scene and the frame stepping; ::testing::Test makes the class a fixture.
class HudIslandSceneCallsTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // The scenes name their components by text, such as "Engine.UI.Button", so both the engine's
    // UI types and the HUD's are registered up front. The counters' animation needs the tweens
    // installed.
    HudIslandSceneCallsTest() {
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterHudIslandComponentTypes();
    }

    // A claim button whose click sets the counter beside it to `count`.
    static std::string ClaimPanel(const std::string& count) {
        // The numbers are ids within the file: _source 2 is the button component, _target 4 the
        // object "Total", on which _type picks the counter, and _richText 5 that counter's label.
        // `count` is set between quotes, so a word such as "lots" is still valid JSON and fails
        // only where the argument is read.
        return R"({"objects": [
            {"id": 1, "name": "Claim", "components": [{"id": 2, "type": "Engine.UI.Button"},
                {"id": 3, "type": "Engine.SceneCalls", "fields": {"_source": 2,
                 "_event": "OnClick", "_calls": [{"_target": 4,
                 "_type": "Ui.Elements.RichTextAnimatedCounter", "_method": "SetCount",
                 "_argument": ")"
               + count + R"("}]}}]},
            {"id": 4, "name": "Total", "components": [
                {"id": 5, "type": "Engine.UI.RichTextLabel"},
                {"id": 6, "type": "Ui.Elements.RichTextAnimatedCounter",
                 "fields": {"_richText": 5, "_countAnimationSpeed": 10}}]}]})";
    }
};

TEST_F(HudIslandSceneCallsTest, AButtonsClickWiredInTheFileCountsARichTextCounterUp) {
    const auto roots = Engine::SceneFile::Parse("Claim.json", ClaimPanel("3"))
                           ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
    // Neither object has a parent, so both are roots, in the file's order: the button at 0 and the
    // counter at 1.
    ASSERT_EQ(roots.size(), 2u);
    const auto label = roots[1]->GetComponent<Engine::UI::RichTextLabel>();
    // A frame passes before the click so that the components have started; the label must not read
    // 3 by itself.
    StepFrame();
    EXPECT_NE(label->Text(), "3");
    roots[0]->GetComponent<Engine::UI::Button>()->OnPointerClick({});
    EXPECT_TRUE(roots[0]->GetComponent<Engine::UI::Button>()->IsInteractable());
    // Twenty frames of 0.05 make one second, ample for a count of three at this speed.
    for (int frame = 0; frame < 20; ++frame) {
        StepFrame(0.05f);
    }
    EXPECT_EQ(label->Text(), "3");
    EXPECT_FLOAT_EQ(roots[1]->GetComponent<Ui::Elements::RichTextAnimatedCounter>()->CurrentCount(),
                    3);

    // Parsing and instantiating are both inside the try, so the test does not depend on which of
    // them rejects the argument. ADD_FAILURE is reached only if neither throws, and an exception
    // of another type fails the test as well.
    try {
        Engine::SceneFile::Parse("Claim.json", ClaimPanel("lots"))
            ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
        ADD_FAILURE();
    } catch (const Runtime::InvalidDataException& error) {
        // The indexes in the message start at 0: components[1] is the second component of "Claim",
        // the one with id 3.
        EXPECT_EQ(error.Message(),
                  "Claim.json: object 'Claim' (id 1): components[1] Engine.SceneCalls: "
                  "_calls[0]: _argument: SetCount takes a finite number, not 'lots'");
    }
}

// Adds settings, a save and the store button to the scene fixture, whose constructor has already
// registered the HUD's types.
class HudIslandScenePriceTest : public HudIslandSceneCallsTest {
protected:
    HudIslandScenePriceTest() {
        // Registered with the game's HUD, a layer above this one.
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Testing::InstallSettings("{}");
        auto provider = std::make_shared<Testing::RecordingProvider>();
        // The save is loaded before it is installed, so Bag() finds its storage area from the
        // first line of a test.
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
    }

    static ResourceStorageArea& Bag() { return *CurrentSaveArea<ResourceStorageArea>(); }

    // A supplies button priced in the file, two wood and a plank, whose purchase shows its sold
    // look and counts the three pieces in on the counter beside it.
    static constexpr const char* kSupplies = R"({"objects": [
        {"id": 1, "name": "Buy", "components": [{"id": 2, "type": "Loomwork.UI.LoomButton"},
            {"id": 3, "type": "Sunmeadow.UI.ResourceSetButtonModule", "fields": {"button": 2,
             "_priceView": [{"_priceText": 11}, {"_priceText": 21}],
             "_price": [{"_type": "Wood", "_count": 2}, {"_type": "WoodenPlank", "_count": 1}],
             "_placement": "supplies"}},
            {"id": 4, "type": "Sunmeadow.UI.ResourceSetButtonView",
             "fields": {"_priceLabels": [10, 20], "_soldLabels": [30]}},
            {"id": 5, "type": "Engine.SceneCalls", "fields": {"_source": 3,
             "_event": "SuccessPurchase", "_calls": [
                {"_target": 1, "_type": "Sunmeadow.UI.ResourceSetButtonView", "_method": "SetSold"},
                {"_target": 40, "_type": "Ui.Elements.RichTextAnimatedCounter",
                 "_method": "SetCount", "_argument": "3"}]}}]},
        {"id": 10, "name": "WoodCount", "parent": 1,
         "components": [{"id": 11, "type": "Engine.UI.RichTextLabel"}]},
        {"id": 20, "name": "PlankCount", "parent": 1,
         "components": [{"id": 21, "type": "Engine.UI.RichTextLabel"}]},
        {"id": 30, "name": "Delivered", "parent": 1, "active": false},
        {"id": 40, "name": "Delivered count", "components": [
            {"id": 41, "type": "Engine.UI.RichTextLabel", "fields": {"text": "0"}},
            {"id": 42, "type": "Ui.Elements.RichTextAnimatedCounter",
             "fields": {"_richText": 41, "_countAnimationSpeed": 6}}]}]})";
};

TEST_F(HudIslandScenePriceTest, APriceWrittenInTheFileShowsAtStartAndItsPurchaseRunsTheFilesCalls) {
    // Three wood and one plank against a price of two and one: enough for a single purchase, which
    // leaves one wood and no plank.
    Bag().SetResourceAmountForPlayer(ResourceType::Wood, 3, "test");
    Bag().SetResourceAmountForPlayer(ResourceType::WoodenPlank, 1, "test");
    const auto roots = Engine::SceneFile::Parse("Supplies.json", kSupplies)
                           ->Instantiate(Engine::SceneManager::GetActiveScene(), nullptr);
    // The two counts and "Delivered" name object 1 as their parent, so they are the button's
    // children 0, 1 and 2, and only the button and the delivered counter are roots.
    ASSERT_EQ(roots.size(), 2u);
    const Engine::Transform& button = roots[0]->Transform();
    const auto counter = roots[1]->GetComponent<Engine::UI::RichTextLabel>();
    std::vector<std::string> written;
    // The event is static and tells of any counter; this scene has just one. `written` is declared
    // before the subscription, so it outlives the handler that refers to it.
    auto writes = Ui::Elements::BaseAnimatedCounter::Written().Subscribe(
        [&written](const Ui::Elements::BaseAnimatedCounter& each, bool) {
            written.push_back(each.CurrentText());
        });
    // The price appears with no click, taken from the file: 2 for wood and 1 for the plank.
    StepFrame();
    EXPECT_EQ(button.GetChild(0).SceneObject()->GetComponent<Engine::UI::RichTextLabel>()->Text(),
              "2");
    EXPECT_EQ(button.GetChild(1).SceneObject()->GetComponent<Engine::UI::RichTextLabel>()->Text(),
              "1");
    EXPECT_EQ(counter->Text(), "0");

    // One click sets off the whole chain: the price module pays from the bag and reports
    // SuccessPurchase, and the file's two calls then switch the view to sold and start the
    // counter.
    roots[0]->GetComponent<Loomwork::UI::LoomButton>()->OnClick.Raise();
    for (int frame = 0; frame < 20; ++frame) {
        StepFrame(0.05f);
    }
    EXPECT_EQ(Bag().GetResourceForPlayer(ResourceType::Wood), 1);
    EXPECT_EQ(Bag().GetResourceForPlayer(ResourceType::WoodenPlank), 0);
    // The sold look swaps the labels: the price count goes off, and "Delivered", inactive in the
    // file, comes on.
    EXPECT_FALSE(button.GetChild(0).SceneObject()->ActiveSelf());
    EXPECT_TRUE(button.GetChild(2).SceneObject()->ActiveSelf());
    // Each step up to three is written once. The starting "0" comes from the file and not from the
    // counter, so it is not in the list.
    EXPECT_EQ(written, (std::vector<std::string>{"1", "2", "3"}));
}

}  // namespace
}  // namespace Game
