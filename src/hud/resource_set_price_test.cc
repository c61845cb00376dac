/*
 * Runs the price components against a save bag and a live scene. The fixture installs tweens,
 * settings and a save before a case starts; the case then sets what the player holds, builds a
 * component and drives it through its own methods or a raised click. Results are read back from
 * the events heard, the colours, texts and active flags in the scene, and the amounts left in the
 * bag. Setting an amount after the component is built also tests that it follows the bag.
 */
#include "hud/resource_set_price.h"

#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/framework/loom_game_save_data.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/tween/tweens.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"

namespace Sunmeadow::UI {
namespace {

using Game::ResourceSet;
using Game::ResourceType;

// Differs from the white and black used as normal colours below, so a match proves that the
// shortfall colour was applied.
const Engine::Color kShortPrice{1, 0, 0, 1};

class ResourceSetPriceTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    // The provider loads its save before it is installed, so the cases find a current save area
    // from their first line on.
    ResourceSetPriceTest() {
        Engine::Tweens::Install();
        Game::Testing::InstallSettings("{}");
        auto provider = std::make_shared<Game::Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Game::Testing::InstallSaveProvider(provider);
    }

    // Dereferences the current save area directly, so it depends on the provider installed by the
    // constructor.
    static Game::ResourceStorageArea& Bag() {
        return *Game::CurrentSaveArea<Game::ResourceStorageArea>();
    }

    // Sets the total held rather than adding to it. Components already following the bag hear the
    // change, which the cases use to turn a shortfall into an affordable price.
    static void Hold(ResourceType type, int count) {
        Bag().SetResourceAmountForPlayer(type, count, "test");
    }

    static int Held(ResourceType type) { return Bag().GetResourceForPlayer(type); }

    // A button with `slots` indicators, each a text, an icon and a delta.
    Engine::Ref<ResourceSetButtonModule> Module(int slots) {
        const auto object = Engine::SceneObject::Create("PriceButton");
        // Kept inactive while it is assembled, so that the module is enabled only once its button
        // and indicators are in place.
        object->SetActive(false);
        _button = object->AddComponent<Loomwork::UI::LoomButton>();
        std::vector<ResourceSetButtonModule::Indicator> indicators;
        for (int slot = 0; slot < slots; ++slot) {
            // Each slot adds its children in the order text, icon, delta, so slot n owns children
            // 3n to 3n + 2 of the button. The check of hidden slots relies on this order.
            auto text = Engine::SceneObject::Create("Price", object->Transform());
            auto icon = Engine::SceneObject::Create("Icon", object->Transform());
            indicators.push_back({text->AddComponent<Engine::UI::RichTextLabel>(),
                                  icon->AddComponent<Engine::UI::Image>(),
                                  Engine::SceneObject::Create("Delta", object->Transform())});
        }
        auto module = object->AddComponent<ResourceSetButtonModule>();
        module->SetParts(_button, std::move(indicators), true, Engine::Color::White(), kShortPrice);
        object->SetActive(true);
        return module;
    }

    // Set by Module(), so a case must call that before raising a click; another call replaces it.
    Engine::Ref<Loomwork::UI::LoomButton> _button;
};

// Gold is the third set and has only two indicators before it, yet it is paid as well: 30 - 20
// leaves 10 wood, 10 - 5 leaves 5 stone and 5 - 2 leaves 3 gold.
TEST_F(ResourceSetPriceTest, AClickChargesEverySetEvenPastTheIndicators) {
    Hold(ResourceType::Wood, 30);
    Hold(ResourceType::Stone, 10);
    Hold(ResourceType::Gold, 5);
    const auto module = Module(2);
    int purchases = 0;
    auto bought = module->SuccessPurchase.Subscribe([&purchases] { ++purchases; });
    module->Initialize({ResourceSet::Create(ResourceType::Wood, 20),
                        ResourceSet::Create(ResourceType::Stone, 5),
                        ResourceSet::Create(ResourceType::Gold, 2)},
                       "test");
    _button->OnClick.Raise();
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(Held(ResourceType::Wood), 10);
    EXPECT_EQ(Held(ResourceType::Stone), 5);
    EXPECT_EQ(Held(ResourceType::Gold), 3);
}

TEST_F(ResourceSetPriceTest, SpareIndicatorsHideAndAShortfallNamesTheFirstSetAndSpendsNothing) {
    Hold(ResourceType::Wood, 20);
    Hold(ResourceType::Stone, 3);
    const auto module = Module(3);
    std::vector<std::pair<ResourceType, int>> missing;
    auto notEnough = module->NotEnough.Subscribe(
        [&missing](ResourceType type, int count) { missing.emplace_back(type, count); });
    bool affordable = true;
    auto updated =
        module->PriceUpdated.Subscribe([&affordable](bool value) { affordable = value; });
    module->Initialize({ResourceSet::Create(ResourceType::Wood, 10)}, "test");
    EXPECT_TRUE(affordable);
    // The second price replaces the first and needs a slot that the one-set price had hidden, so
    // the refresh must show slots again as well as hide them. Wood is covered, 20 held for 10, but
    // stone is not, 3 held for 5.
    module->Initialize(
        {ResourceSet::Create(ResourceType::Wood, 10), ResourceSet::Create(ResourceType::Stone, 5)},
        "test");
    EXPECT_FALSE(affordable);
    _button->OnClick.Raise();
    // The event carries the full count of the set, 5, not the 2 that are missing. Wood comes first
    // in the price but is affordable, so it is not named.
    EXPECT_EQ(missing, (std::vector<std::pair<ResourceType, int>>{{ResourceType::Stone, 5}}));
    EXPECT_EQ(Held(ResourceType::Wood), 20);
    EXPECT_EQ(Held(ResourceType::Stone), 3);
    // The third slot, its delta with it, stays hidden; the amounts take the shortfall colour.
    std::vector<bool> active;
    const Engine::Transform& root = module->SceneObject()->Transform();
    for (int index = 0; index < root.ChildCount(); ++index) {
        active.push_back(root.GetChild(index).SceneObject()->ActiveSelf());
    }
    // Nine flags for three slots of three children: the first six belong to the wood and stone
    // slots, the last three to the spare one.
    EXPECT_EQ(active, (std::vector<bool>{true, true, true, true, true, true, false, false, false}));
    // Enough stone arrives: the view follows the bag.
    Hold(ResourceType::Stone, 5);
    // No Initialize call comes between, so the new value can only come from the module's own
    // refresh. Holding exactly the price, 5 for 5, is enough.
    EXPECT_TRUE(affordable);
}

// Either set of 10 fits into the 15 held, but together they need 20. Checking the sets one by one
// would let the click through, so the counts must be summed by type before anything is spent.
TEST_F(ResourceSetPriceTest, ATypeListedTwiceNeedsTheSumOfItsCounts) {
    Hold(ResourceType::Wood, 15);
    const auto module = Module(2);
    std::vector<std::pair<ResourceType, int>> missing;
    auto notEnough = module->NotEnough.Subscribe(
        [&missing](ResourceType type, int count) { missing.emplace_back(type, count); });
    module->Initialize(
        {ResourceSet::Create(ResourceType::Wood, 10), ResourceSet::Create(ResourceType::Wood, 10)},
        "test");
    _button->OnClick.Raise();
    EXPECT_EQ(missing.size(), 1u);
    EXPECT_EQ(Held(ResourceType::Wood), 15);
}

// The order of the setup matters: Initialize collects the outlines, so the outline is added first,
// and SetColors shows only at the next refresh, which Initialize then makes. With a price of 10,
// holding 5 is short and holding 12 is not.
TEST_F(ResourceSetPriceTest, APriceLabelTakesTheShortfallColoursOfItsResourceOnly) {
    Hold(ResourceType::Wood, 5);
    const auto object = Engine::SceneObject::Create("Price");
    const auto text = object->AddComponent<Engine::UI::RichTextLabel>();
    const auto outline = object->AddComponent<Engine::UI::Outline>();
    const auto price = object->AddComponent<ResourcePriceModule>();
    price->SetPriceText(text);
    const Engine::Color normal = Engine::Color::White();
    const Engine::Color outlineNormal = Engine::Color::Black();
    price->SetColors(normal, kShortPrice, outlineNormal, kShortPrice);
    price->Initialize(ResourceType::Wood, 10);
    EXPECT_EQ(text->Color(), kShortPrice);
    EXPECT_EQ(outline->EffectColor(), kShortPrice);
    Hold(ResourceType::Wood, 12);
    EXPECT_EQ(text->Color(), normal);
    EXPECT_EQ(outline->EffectColor(), outlineNormal);
    // Type None follows nothing.
    price->Initialize(ResourceType::None, 10);
    const Engine::Color shown = text->Color();
    // An amount of 0 would turn the label to the shortfall colour if it still followed wood at a
    // price of 10.
    Hold(ResourceType::Wood, 0);
    EXPECT_EQ(text->Color(), shown);
}

TEST_F(ResourceSetPriceTest, TheButtonsLooksGreyOnlyTheIconsWhenNotAvailable) {
    const auto object = Engine::SceneObject::Create("Button");
    const auto top = object->AddComponent<Engine::UI::Image>();
    const auto icon =
        Engine::SceneObject::Create("Icon", object->Transform())->AddComponent<Engine::UI::Image>();
    const auto priceLabel = Engine::SceneObject::Create("Price", object->Transform());
    const auto soldLabel = Engine::SceneObject::Create("Sold", object->Transform());
    const auto view = object->AddComponent<ResourceSetButtonView>();
    const auto grey = Engine::Material::Create("Grey");
    view->SetParts(top, {}, {}, {icon}, grey);
    // Each look names only its main colour, which the top part takes; secondary and stroke stay
    // white, and the parts that would use them are left empty.
    view->SetLooks({Engine::Color::Green()}, {Engine::Color::Red()}, {Engine::Color::Blue()});
    view->SetLabels({priceLabel}, {soldLabel});

    view->SetNotAvailable();
    EXPECT_EQ(top->Color(), Engine::Color::Red());
    // Materials are compared by identity: the icon must hold a new object, neither the source nor
    // the default, while the top part keeps the default.
    const Engine::Ref<Engine::Material> copy = icon->Material();
    EXPECT_NE(copy.Get(), grey.Get());
    EXPECT_NE(copy.Get(), Engine::UI::Graphic::DefaultMaterial().Get());
    EXPECT_EQ(top->Material().Get(), Engine::UI::Graphic::DefaultMaterial().Get());
    EXPECT_TRUE(priceLabel->ActiveSelf());
    EXPECT_FALSE(soldLabel->ActiveSelf());
    // Sold is entered from not available on purpose: the icon then holds the grey copy, so keeping
    // it can be told apart from a reset to the default material, which only SetActive makes here.
    view->SetSold();
    EXPECT_EQ(top->Color(), Engine::Color::Blue());
    EXPECT_EQ(icon->Material().Get(), copy.Get());  // the icons keep their material
    EXPECT_FALSE(priceLabel->ActiveSelf());
    EXPECT_TRUE(soldLabel->ActiveSelf());
    view->SetActive();
    EXPECT_EQ(top->Color(), Engine::Color::Green());
    EXPECT_EQ(icon->Material().Get(), Engine::UI::Graphic::DefaultMaterial().Get());
    view->SetNotAvailable();
    EXPECT_EQ(icon->Material().Get(), copy.Get());  // one copy, made once
}

// The icon is left empty, so Init must also work with an amount label alone.
TEST_F(ResourceSetPriceTest, APriceViewShowsItsAmountShort) {
    const auto object = Engine::SceneObject::Create("PriceView");
    const auto value = object->AddComponent<Engine::UI::RichTextLabel>();
    const auto view = object->AddComponent<PriceView>();
    view->SetParts({}, value);
    view->Init(ResourceSet::Create(ResourceType::Ruby, 1500));
    EXPECT_EQ(value->Text(), "1.5K");
}

}  // namespace
}  // namespace Sunmeadow::UI
