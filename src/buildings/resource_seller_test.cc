/*
 * Checks a resource seller from its settings record to the screen it opens and the button that
 * leads there. The fixture starts the zones with settings holding two seller records, and the
 * tests build the seller and its zone through NewSeller. What the seller asks for is read back as
 * lines of the trace, while the button is read from the handler after the hero walks. A test that
 * expects a button calls AddButtonFactory before walking in. The table tests start the zones again
 * for every case, so no case sees the trace of the one before.
 */
#include "buildings/resource_seller.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/upgrade_zone_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "world/entity_id.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// "pack" sells wood through the not-enough screen, "stall" stone through its own screen.
std::string SellerSettings() {
    std::string settings = Testing::kUpgradeSettings;
    // The sellers go in right behind the first brace, as the first member of the settings object;
    // the comma that ends the inserted text joins them to the members already there.
    settings.insert(settings.find('{') + 1, R"(
    "_resourceSellers": {"_sellers": [
        {"_id": "pack", "_useNotEnoughScreen": true, "_resourceNeeded": "Wood",
         "_notEnoughSettings": {"_headerKey": "seller_header", "_descriptionKey": "seller_text"}},
        {"_id": "stall", "_resourceNeeded": "Stone"}]},)");
    return settings;
}

class ResourceSellerTest : public Testing::UpgradeZonesTest {
protected:
    ResourceSellerTest() { StartZones(SellerSettings()); }

    // A seller named `id` with its button zone.
    void NewSeller(const std::string& id) {
        handler = NewZone<ResourceSellerButtonHandler>("SellerZone");
        auto object = Engine::SceneObject::Create("Seller");
        // The object stays inactive until its id and handler are set, so the seller is complete
        // when it first becomes active.
        object->SetActive(false);
        object->AddComponent<EntityId>()->SetId(id);
        seller = object->AddComponent<GameResourceSellerTrigger>();
        seller->SetButtonHandler(handler);
        object->SetActive(true);
        handler->SceneObject()->SetActive(true);
        StepFrame();
    }

    // The button templates of the default and the Halloween look.
    void AddButtonFactory() {
        auto templates = Engine::SceneObject::Create("SellerTemplates");
        templates->SetActive(false);
        std::vector<Engine::Ref<ResourceSellerButton>> buttons;
        // Sakura is left out on purpose: the test of the seasonal looks needs one look without a
        // template.
        for (ResourceSellerButtonStyle style :
             {ResourceSellerButtonStyle::Default, ResourceSellerButtonStyle::Halloween}) {
            // The name starts with the look, as in HalloweenSellerButton, so a test can tell from
            // a button's name which template it came from.
            auto object =
                Element(Runtime::EnumName(style) + "SellerButton", templates->Transform());
            auto root = Element("Root", object->Transform());
            auto button = object->AddComponent<ResourceSellerButton>();
            button->SetType(style);
            button->SetParts(root->AddComponent<Engine::UI::CanvasGroup>(),
                             object->AddComponent<Engine::UI::Button>());
            buttons.push_back(button);
        }
        Engine::SceneObject::Create("SellerButtons")
            ->AddComponent<ResourceSellerButtonFactory>()
            ->SetTemplates(buttons);
    }

    Engine::Ref<ResourceSellerButtonHandler> handler;
    Engine::Ref<GameResourceSellerTrigger> seller;
};

TEST_F(ResourceSellerTest, TheRecordChoosesTheSellersScreen) {
    struct Case {
        const char* name;
        std::string id;
        bool notEnoughOpen;
        // The whole trace expected after the tap; empty when no screen may open.
        std::vector<std::string> shown;
    };

    // In the pack's line, Wood, seller_header and seller_text come from the record in
    // SellerSettings.
    const std::vector<Case> cases = {
        {"the live event's seller screen", "stall", false, {"seller screen stall"}},
        {"the not-enough screen",
         "pack",
         false,
         {"seller not enough pack resource_seller Wood Seller_NotEnoughScreen "
          "ad_rewarded_resource_seller resource_seller seller_header seller_text"}},
        {"not while a not-enough screen is open", "pack", true, {}},
        {"a seller without a record", "nobody", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartZones(SellerSettings());
        // The capture starts before the seller exists, so the exact match below covers creation
        // and tap together: one report in all, not one for each.
        Runtime::ConsoleCapture console;
        NewSeller(c.id);
        buildings->notEnoughScreenOpen = c.notEnoughOpen;
        seller->OnInteract();
        EXPECT_EQ(*trace, c.shown);
        EXPECT_EQ(seller->Settings() == nullptr, c.id == "nobody");
        const std::vector<std::string> errors = console.Messages();
        if (c.id == "nobody") {
            EXPECT_THAT(errors, ElementsAre("Resource seller 'nobody' has no seller settings."));
        }
    }
}

TEST_F(ResourceSellerTest, BoughtPickupsOnlyFlyToTheHero) {
    NewSeller("pack");
    seller->OnInteract();
    // The seller hands over this callback when it opens the not-enough screen; without it the
    // calls below would have nothing to run.
    ASSERT_TRUE(buildings->sellerNotEnoughClosed);
    // Drops the line written by the opening, so the exact comparisons see only what the callback
    // adds.
    trace->clear();
    // A screen closed without a purchase passes an empty list and sends nothing.
    buildings->sellerNotEnoughClosed({}, "resource_seller");
    EXPECT_THAT(*trace, IsEmpty());
    buildings->sellerNotEnoughClosed(
        {ResourceSet::Create(ResourceType::Wood, 3), ResourceSet::Create(ResourceType::Stone, 2)},
        "resource_seller_pack");
    // One line for each set bought, in the order of the list, with the amount and the placement
    // passed to the callback.
    EXPECT_THAT(*trace, ElementsAre("credited pickups Wood 3 resource_seller_pack",
                                    "credited pickups Stone 2 resource_seller_pack"));
    EXPECT_EQ(Held(ResourceType::Wood), 0);  // the screen credited them, not the seller
}

TEST_F(ResourceSellerTest, TheZonesButtonPassesATapToAnActiveSellerWithARecord) {
    struct Case {
        const char* name;
        std::string id;
        bool sellerActive;
        bool hideOnClicked;
        bool button;
    };

    const std::vector<Case> cases = {
        {"a seller", "stall", true, false, true},
        {"a seller whose button hides on a tap", "stall", true, true, true},
        {"an inactive seller", "stall", false, false, false},
        {"a seller without a record", "nobody", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartZones(SellerSettings());
        AddButtonFactory();
        NewSeller(c.id);
        handler->SetDoHideOnClicked(c.hideOnClicked);
        // The seller is switched off only after NewSeller has set it up, so the zone itself is
        // active and just the seller's state withholds the button.
        seller->SceneObject()->SetActive(c.sellerActive);
        Walk(10);
        ASSERT_EQ(static_cast<bool>(handler->Button()), c.button);
        if (!c.button) {
            continue;
        }
        EXPECT_EQ(handler->Button()->Type(), ResourceSellerButtonStyle::Default);
        // Raising the event stands in for the player's tap.
        handler->Button()->Processed.Raise();
        EXPECT_THAT(*trace, Contains("seller screen stall"));
        // With hideOnClicked the tap itself removes the button; otherwise it stays until the hero
        // leaves.
        EXPECT_EQ(static_cast<bool>(handler->Button()), !c.hideOnClicked);
        // For the button already hidden by the tap, this also checks that leaving does not bring
        // it back.
        Walk(-10);
        EXPECT_FALSE(handler->Button());
    }
}

TEST_F(ResourceSellerTest, TheButtonComesInTheSellersSeasonalLook) {
    struct Case {
        const char* name;
        ResourceSellerButtonStyle style;
        bool button;
    };

    const std::vector<Case> cases = {
        {"the default look", ResourceSellerButtonStyle::Default, true},
        {"the Halloween look", ResourceSellerButtonStyle::Halloween, true},
        {"a look without a template", ResourceSellerButtonStyle::Sakura, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartZones(SellerSettings());
        AddButtonFactory();
        NewSeller("stall");
        seller->SetButtonHandlerStyle(c.style);
        // The template is looked up as the hero walks in, so the capture has to start before that.
        Runtime::ConsoleCapture console;
        Walk(10);
        ASSERT_EQ(static_cast<bool>(handler->Button()), c.button);
        if (!c.button) {
            EXPECT_THAT(console.Messages(),
                        Contains("Factory Game.ResourceSellerButtonFactory has no template with "
                                 "index Sakura"));
            continue;
        }
        EXPECT_EQ(handler->Button()->Type(), c.style);
        // Finding the look's name at position 0 means that the object's name starts with it.
        EXPECT_EQ(handler->Button()->SceneObject()->Name().rfind(Runtime::EnumName(c.style), 0),
                  0U);
        // A pooled button of one look is not handed out for another.
        const Engine::Ref<ResourceSellerButton> first = handler->Button();
        Walk(-10);
        // Both looks used here have templates, so the second walk must give a button, and a
        // different one from the first.
        seller->SetButtonHandlerStyle(c.style == ResourceSellerButtonStyle::Default
                                          ? ResourceSellerButtonStyle::Halloween
                                          : ResourceSellerButtonStyle::Default);
        Walk(10);
        ASSERT_TRUE(handler->Button());
        EXPECT_NE(handler->Button(), first);
        EXPECT_EQ(handler->Button()->Type(), seller->Type());
    }
}

}  // namespace
}  // namespace Game
