/*
 * Checks the ship cards and capacity rows against a real save and settings, with widgets built by
 * hand. NewCard and NewRow make small object trees that the tests search by name, and purchases
 * are made by pressing the price buttons found there. The results are read from three sides: the
 * saved levels, the money left, and a trace in which tracked events and the cards' own callbacks
 * stand in the order they came.
 */
#include "buildings/trade_port_views.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "hud/resource_button_module.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "save/current_save.h"
#include "save/trade_port_area.h"
#include "save/trade_port_ship_container.h"
#include "settings/game_settings.h"
#include "settings/trade_port_settings.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Four ships at 100, 200, 300 and 400 money; a capacity ladder of five levels (10 ... 50), the
// level n costing n x 50 money.
const std::string kPortSettings = R"({
    "_tradePortSettings": {
        "_shipSettings": [
            {"_id": "Ship_A", "_price": {"_type": "Money", "_count": 100}},
            {"_id": "Ship_B", "_price": {"_type": "Money", "_count": 200}},
            {"_id": "Ship_C", "_price": {"_type": "Money", "_count": 300}},
            {"_id": "Ship_D", "_price": {"_type": "Money", "_count": 400}}],
        "_shipUpgradeSettings": {"_capacityLevels": [
            {"_value": 10, "_price": {"_type": "Money", "_count": 0}},
            {"_value": 20, "_price": {"_type": "Money", "_count": 50}},
            {"_value": 30, "_price": {"_type": "Money", "_count": 100}},
            {"_value": 40, "_price": {"_type": "Money", "_count": 150}},
            {"_value": 50, "_price": {"_type": "Money", "_count": 200}}]}}})";

class TradePortViewsTest : public Testing::BuildingScreensTest {
protected:
    TradePortViewsTest() { StartScreens(kPortSettings); }

    // Leaves the row without a ladder: it has its parts, but shows no level until a card or a test
    // calls Initialize.
    Engine::Ref<TradePortUpgradeView> NewRow(Engine::Transform& parent) {
        auto object = Element("CapacityRow", parent);
        auto row = object->AddComponent<TradePortUpgradeView>();
        LadderUpgradeView::Parts parts;
        parts.description = Text("Description", object->Transform(), "value_change");
        parts.progressBar = Element("Bar", object->Transform())->AddComponent<Engine::UI::Image>();
        parts.priceButton = PriceButton("Upgrade", object->Transform());
        parts.disabledButton = Element("Disabled", object->Transform());
        row->SetParts(std::move(parts));
        return row;
    }

    // The object names are part of the contract with the tests, which look up paths such as
    // "BuyLayout/Buy". The frame image and its colours are left out, so each card here also runs
    // with a part missing.
    Engine::Ref<TradePortShipView> NewCard(const std::string& shipId, int index) {
        auto object = Engine::SceneObject::Create("Card_" + std::to_string(index));
        object->AddComponent<Engine::UI::RectTransform>();
        Engine::Transform& under = object->Transform();
        auto card = object->AddComponent<TradePortShipView>();
        TradePortShipView::Parts parts;
        parts.shipBuyLayout = Element("BuyLayout", under);
        parts.shipUpgradeLayout = Element("UpgradeLayout", under);
        parts.shipLockedLayout = Element("LockedLayout", under);
        parts.priceButton = PriceButton("Buy", parts.shipBuyLayout->Transform());
        parts.capacityView = NewRow(parts.shipUpgradeLayout->Transform());
        // Created directly under the card, so finding it later at "BuyLayout/Name" proves that the
        // card moved it.
        parts.shipName = Text("Name", under, "");
        parts.shipUnlockText = Text("Unlock", parts.shipLockedLayout->Transform(), "unlock_format");
        parts.shipImage = Element("Image", under)->AddComponent<Engine::UI::Image>();
        card->SetParts(std::move(parts));
        // Writes into the same trace as the tracked events, which lets a test check the order
        // between the two.
        card->OnSomethingPurchased = [this](TradePortShipView& view, bool ship) {
            trace->push_back("purchased " + view.ShipId() + " " + (ship ? "ship" : "upgrade"));
        };
        card->Initialize(shipId, index);
        return card;
    }

    // Reads the object's own flag and not its parents'. The name must exist under the card, since
    // the result of Find is used untested.
    static bool Active(const Engine::Transform& card, const char* name) {
        return card.Find(name)->SceneObject()->ActiveSelf();
    }

    // Reads the level from the save and not from the row, so a purchase that changed only the
    // display would be noticed.
    int Capacity(const std::string& shipId) {
        return SaveArea<TradePortArea>(save)
            ->GetTradePortShipContainer(shipId)
            .Capacity()
            .LevelIndex();
    }
};

TEST_F(TradePortViewsTest, CardsAreBoughtInOrderAndUpgradedOnceBought) {
    // Two ships bought puts the four cards on both sides of the limit: 0 and 1 lie below it, 2 is
    // at it and 3 above it.
    SaveArea<TradePortArea>(save)->PortProduction().SetLevelIndex(2);
    std::vector<Engine::Ref<TradePortShipView>> cards;
    const char* ids[] = {"Ship_A", "Ship_B", "Ship_C", "Ship_D"};
    for (int i = 0; i < 4; ++i) {
        cards.push_back(NewCard(ids[i], i));
    }
    using State = TradePortShipView::State;
    std::vector<State> states;
    for (const auto& card : cards) {
        states.push_back(card->CurrentState());
    }
    EXPECT_THAT(states, ElementsAre(State::Upgrade, State::Upgrade, State::Buy, State::Locked));

    // Each state shows its layout; the name sits first in the buy layout for both Buy and
    // Upgrade, and counts from 1.
    const struct {
        int card;
        bool buy, upgrade, locked;
    } layouts[] = {{0, false, true, false}, {2, true, false, false}, {3, false, false, true}};

    // Card 1 is left out, being in the same state as card 0.
    for (const auto& c : layouts) {
        const Engine::Transform& card = cards[static_cast<std::size_t>(c.card)]->Transform();
        EXPECT_EQ(Active(card, "BuyLayout"), c.buy) << c.card;
        EXPECT_EQ(Active(card, "UpgradeLayout"), c.upgrade) << c.card;
        EXPECT_EQ(Active(card, "LockedLayout"), c.locked) << c.card;
    }
    const Engine::Transform* name = cards[2]->Transform().Find("BuyLayout/Name");
    ASSERT_NE(name, nullptr);
    // The buy button was put into this layout before the name came, so place 0 shows that the name
    // was moved to the front and not just added.
    EXPECT_EQ(name->GetSiblingIndex(), 0);
    EXPECT_EQ(
        Shown(name->SceneObject()->GetComponent<Loomwork::Localization::LocalizedTextModule>()),
        "Ship 3");
    // The same number as on the card before, reached another way: card 2 shows its index plus one,
    // while card 3 shows its bare index, the ships needed first.
    EXPECT_EQ(Shown(cards[3]
                        ->Transform()
                        .Find("LockedLayout/Unlock")
                        ->SceneObject()
                        ->GetComponent<Loomwork::Localization::LocalizedTextModule>()),
              "After ship 3");
}

TEST_F(TradePortViewsTest, BuyingTheNextShipRaisesThePortsLevelAndBuyingCapacityTheShips) {
    // Enough for the ship at 200 and the first capacity level at 50, which leaves 50, too little
    // for the level after that at 100.
    Give(ResourceType::Money, 300);
    // One ship bought: Ship_A can be upgraded and Ship_B is the next to buy.
    SaveArea<TradePortArea>(save)->PortProduction().SetLevelIndex(1);
    auto bought = NewCard("Ship_A", 0);
    auto next = NewCard("Ship_B", 1);

    next->Transform()
        .Find("BuyLayout/Buy")
        ->SceneObject()
        ->GetComponent<Sunmeadow::UI::ResourceButtonModuleLegacy>()
        ->Press();
    EXPECT_EQ(SaveArea<TradePortArea>(save)->PortProduction().LevelIndex(), 2);
    EXPECT_EQ(Held(ResourceType::Money), 100);
    // The card changed within the press itself, with no call to UpdateView from the test.
    EXPECT_EQ(next->CurrentState(), TradePortShipView::State::Upgrade);

    auto row = bought->Transform()
                   .Find("UpgradeLayout/CapacityRow")
                   ->SceneObject()
                   ->GetComponent<TradePortUpgradeView>();
    row->Transform()
        .Find("Upgrade")
        ->SceneObject()
        ->GetComponent<Sunmeadow::UI::ResourceButtonModuleLegacy>()
        ->Press();
    // The capacity level belongs to Ship_A alone; the port's level, raised by the ship before, is
    // a separate one.
    EXPECT_EQ(Capacity("Ship_A"), 1);
    EXPECT_EQ(Held(ResourceType::Money), 50);
    EXPECT_EQ(row->LevelIndex(), 1);
    // The whole trace is compared, so any further report would fail here. In both purchases the
    // tracked event comes before the card's callback, and the upgrade is reported with its new
    // level, 1.
    EXPECT_THAT(*trace, ElementsAre("trade_port_ship_purchased Ship_B", "purchased Ship_B ship",
                                    "trade_port_ship_upgrade Ship_A 1 Capacity",
                                    "purchased Ship_A upgrade"));

    // Short of the next level's 100: the not-enough flow for the rest, nothing paid.
    row->Transform()
        .Find("Upgrade")
        ->SceneObject()
        ->GetComponent<Sunmeadow::UI::ResourceButtonModuleLegacy>()
        ->Press();
    // The 50 is what is missing, 100 less the 50 held, and not the amount held, though the two are
    // equal here. Contains is used because the four earlier entries are still in the trace.
    EXPECT_THAT(*trace, Contains("not enough Money 50 Trade_ship_upgrade"));
    EXPECT_EQ(Capacity("Ship_A"), 1);
    EXPECT_EQ(Held(ResourceType::Money), 50);
}

TEST_F(TradePortViewsTest, TheCapacityRowShowsItsLevelValuesAndPrice) {
    // The level is an index from 0. An empty description is not checked, and the price is compared
    // only where the button is expected to be enabled; elsewhere a count of 0 is expected.
    struct Case {
        const char* name;
        UpgradeMineType type;
        int level;
        float fill;
        std::string description;
        bool priceShown;
        bool priceEnabled;
        int price;
    };

    // Index 1 is the second of five levels, so the bar stands at 2 / 5 = 0.4, the text goes from
    // its value 20 to the next one's 30, and the price is the next level's 100. Index 4 is the
    // fifth: the bar is full, and with no next level the disabled button takes the place of the
    // price.
    const std::vector<Case> cases = {
        {"level 2 of 5", UpgradeMineType::Capacity, 1, 0.4f,
         "<color=#f84a58>20</color> to <color=#1bc200>30</color>", true, true, 100},
        {"the last level", UpgradeMineType::Capacity, 4, 1, LadderUpgradeView::MaxText, false,
         false, 0},
        // No kind reads no level: the bar keeps its start.
        {"no kind", UpgradeMineType::None, 4, 1, "", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts the screens afresh and builds its own row, so no widget is carried over
        // from the case before.
        StartScreens(kPortSettings);
        SaveArea<TradePortArea>(save)->GetTradePortShipContainer("Ship_A").Capacity().SetLevelIndex(
            c.level);
        auto root = Engine::SceneObject::Create("Root");
        auto row = NewRow(root->Transform());
        // The row is used here without a card, which allows the None type; a card always asks for
        // Capacity.
        row->Initialize(
            "Ship_A",
            GameSettings::Get().GetTradePortSettings().GetShipUpgradeSettings().CapacityLevels(),
            c.type);
        const Engine::Transform& under = row->Transform();
        EXPECT_FLOAT_EQ(
            under.Find("Bar")->SceneObject()->GetComponent<Engine::UI::Image>()->FillAmount(),
            c.fill);
        if (!c.description.empty()) {
            EXPECT_EQ(Shown(under.Find("Description")
                                ->SceneObject()
                                ->GetComponent<Loomwork::Localization::LocalizedTextModule>()),
                      c.description);
        }
        EXPECT_EQ(Active(under, "Upgrade"), c.priceShown);
        EXPECT_EQ(Active(under, "Disabled"), !c.priceShown);
        // No money is given in this test, yet the first case expects an enabled button: being able
        // to pay plays no part in it.
        EXPECT_EQ(row->IsPriceButtonEnabled(), c.priceEnabled);
        EXPECT_EQ(row->Price().Count(), c.priceEnabled ? c.price : 0);
    }
}

TEST_F(TradePortViewsTest, AShipWithoutADescriptorLeavesItsCardUnset) {
    // Ship_Z is not in the settings, so Initialize returns once it has stored the id and index.
    auto card = NewCard("Ship_Z", 0);
    const auto button = card->Transform()
                            .Find("BuyLayout/Buy")
                            ->SceneObject()
                            ->GetComponent<Sunmeadow::UI::ResourceButtonModuleLegacy>();
    // The button has its parts but was never given a price, as that step comes after the search
    // for the descriptor.
    EXPECT_FALSE(button->HasPrice());
    const auto row = card->Transform()
                         .Find("UpgradeLayout/CapacityRow")
                         ->SceneObject()
                         ->GetComponent<TradePortUpgradeView>();
    // None is the value a row starts with. A card that had gone on to set up its row would have
    // made it Capacity.
    EXPECT_EQ(row->UpgradeType(), UpgradeMineType::None);
}

}  // namespace
}  // namespace Game
