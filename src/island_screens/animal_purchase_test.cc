/*
 * Drives the sheep purchase flow from end to end through scene objects. The fixture builds the
 * button and popup templates with their factories, then a farm and a trigger zone whose handler
 * links them. Each test moves a walker in and out of that zone, presses what appears and steps
 * frames so that the handler can react. Results are read from the save, the held Money, the
 * tracked events and the handler's current button and popup.
 */
#include "island_screens/animal_purchase.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "hud/resource_button_module.h"
#include "island_screens/island_screens_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "production/animals/farms.h"
#include "production/limited_resource_receiver.h"
#include "production/resource_collector.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/production_area.h"
#include "world/joystick.h"

namespace Game {
namespace {

// A sheep farm "Farm_A" of at most three animals at 500, 1500 and 3000 Money.
const std::string kFarmSettings = R"({
    "_farmSettings": {"_farmDescriptors": [{
        "_type": "Sheep", "_farmId": "Farm_A", "_maxCount": 3,
        "_prices": [{"_type": "Money", "_amount": 500}, {"_type": "Money", "_amount": 1500},
                    {"_type": "Money", "_amount": 3000}]}]}})";

// The farm's purchase zone at x = 10 with its button and popup factories, and the zones' walker.
class AnimalPurchaseTest : public Testing::BuildingScreensTest {
protected:
    // Settings, the event tracker and the component types come first, then the templates, and the
    // zone last, because its handler needs the farm.
    AnimalPurchaseTest() {
        StartScreens(kFarmSettings);
        QuillKitInternal::Testing::StartQuillKit();
        RegisterIslandScreensComponentTypes();
        Engine::ComponentTypes::Register<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        // The templates hang under an inactive object, so they stay out of the live scene
        // themselves.
        auto templates = Engine::SceneObject::Create("Templates");
        templates->SetActive(false);

        auto buttonObject = Element("SheepButton", templates->Transform());
        auto button = buttonObject->AddComponent<AnimalControlButton>();
        // The same animal type is set on the button template, the farm and the handler; keep the
        // three in step.
        button->SetType(AIAnimalType::Sheep);
        button->SetParts(buttonObject->AddComponent<Engine::UI::CanvasGroup>(),
                         buttonObject->AddComponent<Engine::UI::Button>());
        Engine::SceneObject::Create("Buttons")
            ->AddComponent<AnimalControlButtonFactory>()
            ->SetTemplates({button});

        auto popupObject = Element("AnimalPurchasePopup", templates->Transform());
        auto popup = popupObject->AddComponent<AnimalPurchasePopup>();
        popup->SetCanvasGroup(popupObject->AddComponent<Engine::UI::CanvasGroup>());
        popup->SetParts(
            Element("Counter", popupObject->Transform())->AddComponent<Engine::UI::UIText>(),
            PriceButton("BuySheep", popupObject->Transform()), {}, {});
        Engine::SceneObject::Create("Popups")
            ->AddComponent<AnimalPurchasePopupFactory>()
            ->SetTemplate(popup);

        auto farmObject = Engine::SceneObject::Create("Farm");
        auto house =
            Engine::SceneObject::Create("FarmHouse")->AddComponent<LimitedResourceReceiver>();
        // Has to equal the _farmId in kFarmSettings, which is also the id under which Sheep()
        // reads the count.
        house->SetProductId("Farm_A");
        farm = farmObject->AddComponent<WildFarm>();
        farm->SetFarmType(AIAnimalType::Sheep);
        farm->SetFarmResourceReceiver(house);

        auto zone = Engine::SceneObject::Create("Zone");
        // Kept inactive until the collider and the handler have their parts, so the handler is
        // never active half set up.
        zone->SetActive(false);
        zone->Transform().SetPosition({10, 0, 0});
        auto sphere = zone->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        // With the zone at x = 10 this covers x from 8 to 12: Walk(10) stands at its centre,
        // Walk(0) and Walk(-10) well outside.
        sphere->SetRadius(2);
        handler = zone->AddComponent<AnimalControlHandler>();
        handler->SetParts(Engine::Ref<Engine::SceneObject>::From(zone.Get()), AIAnimalType::Sheep,
                          farm);
        zone->SetActive(true);
        walker = Testing::CreateZoneWalker();
    }

    // Jumps straight to x, then runs three frames of 0.2 s, 0.6 s in all, for the zone and the
    // handler to respond.
    void Walk(float x) {
        walker->Transform().SetPosition({x, 0, 0});
        StepFrames(3, 0.2f);
    }

    // Reads the save rather than the farm object, so it shows what a purchase has stored.
    int Sheep() { return SaveArea<ProductionArea>(save)->GetAnimalCount("Farm_A"); }

    // Into the zone, and the button pressed: the popup.
    Engine::Ref<AnimalPurchasePopup> OpenPopup() {
        Walk(10);
        // An ASSERT can't be used in a function that returns a value, so the tests assert on the
        // returned popup themselves.
        EXPECT_TRUE(handler->Button());
        handler->Button()->ClickButton()->OnClick.Raise();
        StepFrames(3, 0.2f);
        return handler->Popup();
    }

    Engine::Ref<WildFarm> farm;
    Engine::Ref<AnimalControlHandler> handler;
    Engine::Ref<ResourceCollector> walker;
};

// One sheep is owned, so the next costs the second price: 1600 - 1500 leaves 100, too little for
// the third at 3000.
TEST_F(AnimalPurchaseTest, TheButtonOpensThePopupWhichBuysTheNextAnimalAtItsPrice) {
    SaveArea<ProductionArea>(save)->SetAnimalCount("Farm_A", 1);
    Give(ResourceType::Money, 1600);
    const auto popup = OpenPopup();
    ASSERT_TRUE(popup);
    // Button and popup take turns: while the popup stands, the button is gone.
    EXPECT_FALSE(handler->Button());
    EXPECT_EQ(popup->CounterText(), "1 / 3");
    EXPECT_EQ(popup->PriceButton()->Amount(), 1500);
    EXPECT_EQ(popup->PriceButton()->Placement(), "Sheep");

    popup->PriceButton()->Press();
    EXPECT_EQ(Sheep(), 2);
    EXPECT_EQ(Held(ResourceType::Money), 100);
    EXPECT_EQ(popup->CounterText(), "2 / 3");
    EXPECT_EQ(popup->PriceButton()->Amount(), 3000);
    // Two of three animals still leave one to buy, so the popup stays and moves on to the next
    // price.
    EXPECT_TRUE(handler->Popup());
    const auto events = QuillKitInternal::Testing::TrackedEvents("farm_factory_upgrade");
    ASSERT_EQ(events.size(), 1u);
    // Equals the number of sheep after the purchase, not before it.
    EXPECT_EQ(events[0].param1, 2);
    EXPECT_EQ(events[0].extra1, "Farm_A");
    EXPECT_EQ(events[0].extra2, "None");

    // Too little for the next: nothing bought.
    popup->PriceButton()->Press();
    EXPECT_EQ(Sheep(), 2);
    EXPECT_EQ(Held(ResourceType::Money), 100);
    // Walking off takes the popup away, and with it its hold on the place.
    Walk(0);
    EXPECT_FALSE(handler->Popup());
}

// Starts one short of the limit with exactly the third price in hand, so the purchase leaves 0
// Money.
TEST_F(AnimalPurchaseTest, TheLastAnimalClosesThePopupAndAFullFarmShowsNoButton) {
    SaveArea<ProductionArea>(save)->SetAnimalCount("Farm_A", 2);
    Give(ResourceType::Money, 3000);
    auto popup = OpenPopup();
    ASSERT_TRUE(popup);
    // A press that lands while the popup hides buys nothing: the price comes back.
    popup->Hide();
    popup->PriceButton()->Press();
    EXPECT_EQ(Sheep(), 2);
    EXPECT_EQ(Held(ResourceType::Money), 3000);
    // One second for the hiding to finish. The walker is still in the zone and the farm is not
    // full, so the button returns.
    StepFrames(5, 0.2f);
    ASSERT_TRUE(handler->Button());

    popup = OpenPopup();
    ASSERT_TRUE(popup);
    popup->PriceButton()->Press();
    EXPECT_EQ(Sheep(), 3);
    EXPECT_EQ(Held(ResourceType::Money), 0);
    StepFrames(3, 0.2f);
    EXPECT_FALSE(handler->Popup());
    EXPECT_FALSE(handler->Button());

    // Leaving and entering again shows that a full farm offers no button on a fresh visit either,
    // not just right after the popup closed.
    Walk(-10);
    Walk(10);
    EXPECT_FALSE(handler->Button());
}

// Buys nothing, so neither Money nor sheep are set up.
TEST_F(AnimalPurchaseTest, LeavingTakesBothAwayAndThePopupHidingByItselfBringsTheButtonBack) {
    auto popup = OpenPopup();
    ASSERT_TRUE(popup);
    // The stick pressed and let go: the popup goes by itself, the button comes back.
    popup->OnJoystickPointerDown(true);
    popup->OnJoystickPointerDown(false);
    StepFrames(5, 0.2f);
    EXPECT_FALSE(handler->Popup());
    EXPECT_TRUE(handler->Button());

    popup = OpenPopup();
    ASSERT_TRUE(popup);
    // Unlike the stick case above, the walker is now outside. Walk and the extra frames give 1.6
    // s, enough to catch a button that comes back late.
    Walk(-10);
    StepFrames(5, 0.2f);
    EXPECT_FALSE(handler->Popup());
    EXPECT_FALSE(handler->Button());
}

}  // namespace
}  // namespace Game
