/*
 * Checks the exchange rows and the currency button against a test save, with button presses raised
 * in code. The fixture starts the services with one rate of each kind, both at a price of 3, and
 * builds rows on a root object that is created on first use. The row test reads the balances, the
 * recorded service calls and the feedback trace after one press. The currency test changes the
 * saved amount step by step and looks at the button's state and front colour after the changes.
 */
#include "buildings/exchange_elements.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/buildings_component_types.h"
#include "buildings/buildings_test_support.h"
#include "host/framework/loom_game_save_data.h"
#include "hud/resource_button_module.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/layout_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "settings/shop_settings.h"

namespace Game {
namespace {

using ::testing::Contains;

class ExchangeElementsTest : public Testing::BuildingsTest {
protected:
    // Each test begins with a started environment; the row test calls Restart again for each of
    // its cases.
    ExchangeElementsTest() { Restart(); }

    // Crystals to rubies and shells to gold, 3 each.
    void Restart() {
        Start(R"({"_shopSettings": {
            "_gemsExchanges": [{"_typeFrom": "Crystal", "_typeTo": "Ruby", "_price": 3}],
            "_shellsExchanges": [{"_typeFrom": "Shell", "_typeTo": "Gold", "_price": 3}]}})");
        Engine::UI::RegisterComponentTypes();
        RegisterBuildingsComponentTypes();
    }

    // A row of T with its priced button.
    template <class T>
    Engine::Ref<T> NewRow() {
        auto object = Element("Row", *rootTransform());
        object->SetActive(false);  // the priced button listens from its enable
        auto price = object->AddComponent<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        price->SetParts(object->AddComponent<Loomwork::UI::LoomButton>(), {});
        auto row = object->AddComponent<T>();
        // The row gets no icon, so InitializeRate runs here without setting one.
        row->SetParts({}, price);
        object->SetActive(true);
        return row;
    }

    Engine::Transform* rootTransform() {
        // The root is made on demand, so clearing it is enough to have the next element placed
        // under a new screen.
        if (!root) {
            root = Engine::SceneObject::Create("Screen");
        }
        return &root->Transform();
    }

    static void Press(Engine::Behaviour& row) {
        // Raises the click event directly, without any pointer input. The lookup by the base
        // Button type finds the LoomButton that NewRow added.
        row.SceneObject()->GetComponent<Engine::UI::Button>()->OnClick.Raise();
    }

    Engine::Ref<Engine::SceneObject> root;
};

TEST_F(ExchangeElementsTest, ARowBuysOneUnitForItsPriceOrAlerts) {
    struct Case {
        const char* name;
        bool shell;
        int held;
        int heldAfter;
        int boughtAfter;
        bool alert;
    };

    // The price is 3 throughout. Holding 5 leaves 5 - 3 = 2 and buys one unit, and holding exactly
    // 3 leaves 0 and still buys. Holding 2 or 0 buys nothing, leaves the balance alone and raises
    // the alert.
    const std::vector<Case> cases = {
        {"crystals for a ruby", false, 5, 2, 1, false},
        {"too few crystals", false, 2, 2, 0, true},
        {"shells for gold", true, 3, 0, 1, false},
        {"too few shells", true, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Drops the previous case's screen, so that its row does not stay in use after the
        // restart.
        root = {};
        const ResourceType from = c.shell ? ResourceType::Shell : ResourceType::Crystal;
        const ResourceType to = c.shell ? ResourceType::Gold : ResourceType::Ruby;
        Give(from, c.held);
        if (c.shell) {
            auto row = NewRow<ExchangeShellElement>();
            row->Initialize(GameSettings::Get().GetShopSettings().GetShellsExchangeRates().at(0));
            Press(*row);
        } else {
            auto row = NewRow<ExchangeElement>();
            row->Initialize(GameSettings::Get().GetShopSettings().GetGemsExchangeRate().at(0));
            Press(*row);
        }
        EXPECT_EQ(Held(from), c.heldAfter);
        EXPECT_EQ(Held(to), c.boughtAfter);
        // The alert is looked for in both outcomes: it must be there when the player is short and
        // absent after a purchase.
        EXPECT_EQ(std::find(services->calls.begin(), services->calls.end(),
                            "ShowAlert not_enough_resources_key 0.800000")
                      != services->calls.end(),
                  c.alert);
        EXPECT_THAT(*trace, Contains(c.alert ? "click feedback"
                                             : "spend feedback " + Runtime::EnumName(from)));
    }
}

TEST_F(ExchangeElementsTest, TheCurrencyButtonIsActiveWhileTheCostIsHeld) {
    // Only the front layer is set, so the repaints below also pass through the two empty back
    // layers.
    CurrencyButtonView::Look look;
    look.view = Element("Front", *rootTransform())->AddComponent<Engine::UI::Image>();
    look.activeFrontColor = Engine::Color::Green();
    look.inactiveFrontColor = Engine::Color::Red();
    auto button = Element("Button", *rootTransform());
    auto view = button->AddComponent<CurrencyButtonView>();
    view->SetLook(look);
    // The balance has to be in place before Init, which reads it to choose the first state.
    ASSERT_TRUE(SaveArea<Loomwork::LoomGameSaveData>(save)->SetCurrency(1, 50, "test"));

    view->Init(1, 50);  // the cost held exactly
    EXPECT_TRUE(view->IsActive());
    // Laid out at once, for the price's new width.
    ASSERT_FALSE(Engine::UI::LayoutRebuilder::ForcedRebuilds().empty());
    EXPECT_EQ(Engine::UI::LayoutRebuilder::ForcedRebuilds().back(),
              button->GetComponent<Engine::UI::RectTransform>());
    // One below the cost of 50 switches the button off through the change event, without another
    // Init.
    ASSERT_TRUE(SaveArea<Loomwork::LoomGameSaveData>(save)->SetCurrency(1, 49, "test"));
    EXPECT_FALSE(view->IsActive());
    EXPECT_EQ(look.view->Color(), Engine::Color::Red());
    // 100 would cover the cost, but it is held in currency 0 while the button is priced in
    // currency 1, so the button stays inactive.
    ASSERT_TRUE(SaveArea<Loomwork::LoomGameSaveData>(save)->SetCurrency(
        0, 100, "test"));  // another currency
    EXPECT_FALSE(view->IsActive());
    ASSERT_TRUE(SaveArea<Loomwork::LoomGameSaveData>(save)->SetCurrency(1, 60, "test"));
    EXPECT_TRUE(view->IsActive());
    EXPECT_EQ(look.view->Color(), Engine::Color::Green());
}

}  // namespace
}  // namespace Game
