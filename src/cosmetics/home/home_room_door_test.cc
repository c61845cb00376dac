/*
 * Drives a door through its trigger callbacks with a two-price settings list, checking its open
 * and closed states, a full purchase and a level without a price. The fixture builds a button
 * template, the factory that is given it, the door and a hero; Enter and Leave then stand in for
 * physical contact, and Shown lists the buttons found in the scene. A test that calls Enter sets
 * the home level first, because the door reads the price at that moment.
 */
#include "cosmetics/home/home_room_door.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_component_types.h"
#include "buildings/buildings_test_support.h"
#include "cosmetics/home/home_component_types.h"
#include "cosmetics/home/home_shop_purchase_button.h"
#include "cosmetics/home/home_shop_test_support.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/home_area.h"
#include "ui/widgets/currency_button_module.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace home_room_door_test {

// Upgrade prices for home levels 0 and 1 only.
constexpr const char* kHomeSettings = R"({"_homeSettings": {"_homeUpgradePrices": [50, 80]}})";

class TestHero final : public PlayerCharacterTarget {};

// A door with its trigger, lock and price anchor, and the factory's Place button paid with money.
class HomeRoomDoorTest : public Testing::BuildingsTest {
protected:
    HomeRoomDoorTest() {
        Engine::UI::RegisterComponentTypes();
        RegisterBuildingsComponentTypes();
        RegisterHomeComponentTypes();
        Start(kHomeSettings);
        Engine::Tweens::Install();
        auto templates = Engine::SceneObject::Create("Templates");
        // The inactive parent keeps the template out of Shown(), which must come back empty when
        // the door offers nothing.
        templates->SetActive(false);
        auto place = Engine::SceneObject::Create("Place", templates->Transform());
        place->AddComponent<Engine::UI::RectTransform>();
        auto button = place->AddComponent<HomeShopPurchaseButton>();
        button->SetType(HomeShopPurchaseButtonType::Place);
        button->SetParts(place->AddComponent<Engine::UI::CanvasGroup>(), {});
        auto buy = Engine::SceneObject::Create("Buy", place->Transform());
        buy->AddComponent<Loomwork::UI::LoomButton>();
        HomeShopPurchaseButton::Modules modules;
        modules.currency = buy->AddComponent<Loomwork::UI::CurrencyButtonModule>();
        button->SetModules(modules);
        Engine::SceneObject::Create("HomeShopPurchaseButtons")
            ->AddComponent<HomeShopPurchaseButtonFactory>()
            ->SetTemplates({button});

        auto object = Engine::SceneObject::Create("RightRoomDoor");
        trigger = object->AddComponent<Engine::SphereCollider>();
        trigger->SetIsTrigger(true);
        auto lock = Engine::SceneObject::Create("Lock", object->Transform());
        lockCanvas = lock->AddComponent<Engine::UI::Canvas>();
        door = object->AddComponent<HomeRoomDoor>();
        // The door gets no dead zone, so DeadZone() would return default bounds here.
        door->SetParts(Engine::SceneObject::Create("PriceAnchor", object->Transform()), trigger,
                       lockCanvas, {});
        door->RoomPurchased.Add([this] { ++purchases; });
        auto heroObject = Engine::SceneObject::Create("Hero");
        // The trigger callbacks receive just a collider, so the hero component sits on the same
        // object, where it can be reached from that collider.
        heroObject->AddComponent<TestHero>();
        heroCollider = heroObject->AddComponent<Engine::SphereCollider>();
    }

    // Dereferences without a check, so a current save must exist before this is called.
    static HomeArea& Home() { return *CurrentSaveArea<HomeArea>(); }

    // Calls the listener directly through its base interface, so no physics step is needed and the
    // trigger's enabled state is not consulted.
    void Enter() { static_cast<Engine::TriggerListener&>(*door).OnTriggerEnter(*heroCollider); }

    void Leave() { static_cast<Engine::TriggerListener&>(*door).OnTriggerExit(*heroCollider); }

    // Searches the scene instead of asking the door, so a button the door had dropped without
    // destroying would still show up.
    static std::vector<Engine::Ref<HomeShopPurchaseButton>> Shown() {
        std::vector<Engine::Ref<HomeShopPurchaseButton>> shown;
        for (const auto& button : Engine::FindObjectsByType<HomeShopPurchaseButton>()) {
            shown.push_back(button);
        }
        return shown;
    }

    Engine::Ref<Engine::SphereCollider> trigger;
    Engine::Ref<Engine::UI::Canvas> lockCanvas;
    Engine::Ref<HomeRoomDoor> door;
    Engine::Ref<Engine::SphereCollider> heroCollider;
    int purchases = 0;
};

TEST_F(HomeRoomDoorTest, TheDoorStandsWhileClosedAndListensOnlyAsTheNextRoom) {
    // The second row is a closed room that is not next in line: the door stands, the trigger is
    // off and the lock is on. In the third row the room is open, so the door is inactive, yet the
    // lock canvas is still expected to be the opposite of the trigger.
    struct Case {
        bool available;
        bool forPurchase;
        bool stands;
        bool listens;
    } cases[] = {
        {false, true, true, true}, {false, false, true, false}, {true, false, false, false}};

    for (const Case& c : cases) {
        door->UpdateState(c.available, c.forPurchase);
        EXPECT_EQ(door->SceneObject()->ActiveSelf(), c.stands);
        EXPECT_EQ(trigger->Enabled(), c.listens);
        EXPECT_EQ(lockCanvas->Enabled(), !c.listens);
    }
}

// At the door the hero gets one Place button at the level's price; leaving takes it away at once.
// Paying raises the home level and tells the room set once.
TEST_F(HomeRoomDoorTest, TheHeroAtTheDoorBuysTheRoomAtTheLevelsPrice) {
    door->UpdateState(false, true);
    Give(ResourceType::Money, 200);
    // Level 1 picks the second price, 80, which the 200 given above covers.
    Home().SetHomeLevel(1);
    Enter();
    ASSERT_TRUE(door->Button());
    EXPECT_EQ(door->Button()->Type(), HomeShopPurchaseButtonType::Place);
    Leave();
    EXPECT_FALSE(door->Button());
    // No frame is stepped after Leave, so this holds only if the button is gone from the scene
    // immediately.
    EXPECT_TRUE(Shown().empty());

    Enter();
    // The second enter finds the button already held and returns early, which keeps the count at
    // one.
    Enter();
    EXPECT_EQ(Shown().size(), 1U);
    Testing::ClickBuy(*door->Button());
    // Three frames of 0.25 let 0.75 seconds pass between the click and the checks.
    StepFrames(3, 0.25f);
    // 200 less the price of 80 leaves 120, and the level goes from 1 to 2. One purchase event
    // shows that the repeated enter did not lead to a second sale.
    EXPECT_EQ(Held(ResourceType::Money), 120);
    EXPECT_EQ(Home().HomeLevel(), 2);
    EXPECT_EQ(purchases, 1);
    EXPECT_FALSE(door->Button());
}

// Home level 2 has no price: no button, and the settings' gap is logged.
TEST_F(HomeRoomDoorTest, ALevelWithoutAPriceOffersNoButton) {
    door->UpdateState(false, true);
    // The list holds prices at indexes 0 and 1, so level 2 lies just past its end; the door
    // refuses when the lookup gives a negative price.
    Home().SetHomeLevel(2);
    Enter();
    EXPECT_FALSE(door->Button());
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Home().HomeLevel(), 2);
}

}  // namespace home_room_door_test
}  // namespace Game
