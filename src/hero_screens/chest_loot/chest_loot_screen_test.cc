/*
 * Drives the chest loot screen through its scene with a hand-stepped clock and checks its phases,
 * cards, grants and closing. The fixture prepares settings, component types, the screen manager
 * and a chest; a test then fills a loot record, wraps it with WithLoot and opens the screen. From
 * there it either clicks and steps frame by frame, or lets PlayThrough run the whole flow. The
 * screen's callbacks write to counters in the fixture, while grants are read back from the current
 * save, so showing loot and granting it are checked apart.
 */
#include "hero_screens/chest_loot/chest_loot_screen.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "hero_screens/backpacks/backpack_screens_component_types.h"
#include "hero_screens/chest_loot/chest_loot_screen_action.h"
#include "hero_screens/chest_loot/chest_loot_screen_test_support.h"
#include "hero_screens/equipment_item_cards.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hero_screens/pets/pet_screens_component_types.h"
#include "hud/effects/flying_resources_vfx.h"
#include "hud/effects/hud_effects_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/ui_component_types.h"
#include "platform/runtime/console.h"
#include "production/loot_resource_indicator.h"
#include "production/production_component_types.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "save/equipment_area.h"
#include "store/rewards/products.h"
#include "store/rewards/products_helper.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using Phase = ChestLootScreen::Phase;
using enum ResourceType;

// The values leave no room for chance: the box has one slot with one element, and its amount runs
// from 3 to 3, so it holds 3 Stone. The sword's lowest rarity is Rare, which the grant test
// expects on the item in the save.
constexpr const char* kSettings = R"({
    "_inventorySettings": {"_inventoryItemEconomyDescriptors": [{"_id": "sword", "_type": "Weapon", "_minRarity": "Rare"}]},
    "_rewardChestsSettings": {"_chests": [{"_id": "box", "_slots": [{"_elements": [{"_weight": 1, "_resource": "Stone", "_amount": {"Min": 3, "Max": 3}, "_round": 0}]}]}]}})";

class ChestLootScreenTest : public Testing::BuildingsTest {
protected:
    ChestLootScreenTest() {
        Start(kSettings);
        StartEnglishTexts({});
        RegisterCurrentSaveQueries();
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Engine::Camera>();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        RegisterHeroScreensComponentTypes();
        RegisterBackpackCardComponentTypes();
        RegisterPetCardComponentTypes();
        RegisterLootResourceIndicatorComponentTypes();
        RegisterChestLootScreenComponentTypes();
        RegisterHudEffectsComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Testing::AddChestLootScreenScene();
        // A chest of the default tuning: it waits 0.85 s, jumps for 1 s and opens in 0.5 s.
        auto holder = Engine::SceneObject::Create("Chests");
        // The chest hangs under an inactive holder, so it is inactive in the hierarchy and serves
        // as a template without acting in the scene itself.
        holder->SetActive(false);
        auto object = Engine::SceneObject::Create("Chest");
        object->Transform().SetParent(&holder->Transform(), false);
        chest = object->AddComponent<ScreenLootChest>();
    }

    // The ShowLoot callback captures the fixture, so the count covers all screens opened within
    // one test.
    ChestLootScreen::Parameters WithLoot(ChestLootScreen::Loot loot) {
        ChestLootScreen::Parameters parameters;
        parameters.ScreenLootChestTemplate = chest;
        parameters.ShowLoot = [this] {
            ++lootShown;
        };
        parameters.Loot = std::move(loot);
        return parameters;
    }

    // Steps a single 1 ms frame after Show, enough for the screen to appear while the arrival's
    // timers have hardly moved. Tests can therefore count their own frames from about zero. The
    // returned reference may be empty, so callers assert it before use.
    Engine::Ref<ChestLootScreen> Open(ChestLootScreen::Parameters parameters) {
        ChestLootScreen::Show(std::move(parameters), [this](const auto& result) {
            ++closed;
            closedEmpty = result == nullptr;
        });
        StepFrames(1, 0.001f);
        return UIScreenLayout::FindScreen<ChestLootScreen>();
    }

    // The name must be that of an existing child under the screen's root, because the lookup's
    // result is used directly.
    static Engine::Ref<Engine::UI::Button> Button(const ChestLootScreen& screen, const char* name) {
        return screen.SceneObject()
            ->Transform()
            .Find(name)
            ->SceneObject()
            ->GetComponent<Engine::UI::Button>();
    }

    // Reads the child's own active flag, not that of its parents.
    static bool Shown(const ChestLootScreen& screen, const char* name) {
        return screen.SceneObject()->Transform().Find(name)->SceneObject()->ActiveSelf();
    }

    static float ShadeAlpha(const ChestLootScreen& screen) {
        return screen.SceneObject()
            ->Transform()
            .Find("Shade")
            ->SceneObject()
            ->GetComponent<Engine::UI::CanvasGroup>()
            ->Alpha();
    }

    // Raises the click event directly, without asking whether the button is shown. That lets a
    // test press the same button twice in a row, even if the first press has hidden it.
    static void Click(const ChestLootScreen& screen, const char* name) {
        Button(screen, name)->OnClick.Raise();
    }

    // Through the arrival, the opening, the flight and the hiding, with the clock stepped.
    void PlayThrough(ChestLootScreen& screen) {
        // Three simulated seconds outlast the 0.85 s wait plus the 1 s jump, so the Open press
        // meets a chest that is ready. The later steps leave the same margin for the flight and
        // the hiding; a press that came too early would find the screen in another phase.
        StepFrames(300, 0.01f);
        Click(screen, "Open");
        StepFrames(300, 0.01f);
        Click(screen, "Continue");
        StepFrames(300, 0.01f);
    }

    // Counts what the save holds, not the cards on the screen.
    int EquipmentCount() {
        return static_cast<int>(CurrentSaveArea<EquipmentArea>()->GetInventory().size());
    }

    Engine::Ref<ScreenLootChest> chest;
    int lootShown = 0;
    // Counts the results received, so a test can tell a single close from a repeated one.
    int closed = 0;
    // Set when the result was null, which is how the screen answers after a normal run.
    bool closedEmpty = false;
};

TEST_F(ChestLootScreenTest, TheChestArrivesOpensOnceAndTheCardsFlyToTheirSlots) {
    ChestLootScreen::Loot loot;
    loot.Resources = {{Wood, 5}, {Stone, 0}, {Gold, 2}};
    loot.LuckyResources = {Gold};
    loot.EquipmentItems = {std::make_shared<EquipmentItem>("sword", ItemRarity::Epic, 3)};
    const Engine::Ref<ChestLootScreen> screen = Open(WithLoot(std::move(loot)));
    ASSERT_TRUE(screen);
    // The item first, then the resources that count: no card for a zero count.
    ASSERT_EQ(screen->Cards().size(), 3u);
    // The items' cards come before those of the resources, whatever order the record was filled
    // in.
    EXPECT_EQ(screen->Cards()[0].first->GetComponent<EquipmentItemCard>()->ItemID(), "sword");
    EXPECT_EQ(screen->CurrentPhase(), Phase::Arriving);

    StepFrames(70, 0.01f);  // 0.7 s: the shade waits 0.8 s before its fade
    EXPECT_EQ(ShadeAlpha(*screen), 0);
    // At 0.7 s the chest's 0.85 s wait has not run out, so it is still preparing its jump.
    EXPECT_EQ(screen->Chest()->LastState(), "PrepareJump");
    // Brings the clock to about 2.7 s, past the end of the jump at 1.85 s and past the shade's
    // fade.
    StepFrames(200, 0.01f);
    EXPECT_FLOAT_EQ(ShadeAlpha(*screen), 1);
    EXPECT_EQ(screen->CurrentPhase(), Phase::ReadyToOpen);
    EXPECT_EQ(screen->Chest()->LastState(), "Idle");
    EXPECT_TRUE(Shown(*screen, "Open"));
    EXPECT_FALSE(Shown(*screen, "TapToSkip"));

    Click(*screen, "Open");
    // No frame passes between the two presses, so the second one meets an opening that has already
    // begun and must not disturb it.
    Click(*screen, "Open");
    EXPECT_EQ(screen->Chest()->LastState(), "Open");
    StepFrames(150, 0.01f);
    EXPECT_EQ(screen->CurrentPhase(), Phase::ReadyToClose);
    EXPECT_TRUE(Shown(*screen, "Continue"));
    EXPECT_FALSE(Shown(*screen, "Open"));
    // A landed card has been moved under its slot and has grown to full size; both are checked, as
    // a card could be in place but still scaled.
    for (const auto& [card, product] : screen->Cards()) {
        EXPECT_EQ(card->Transform().Parent()->SceneObject()->Name(), "Slot");
        EXPECT_FLOAT_EQ(card->Transform().LocalScale().x, 1);
    }

    Click(*screen, "Continue");
    // A repeated press must not end the screen twice: the loot callback and the close are each
    // expected once below.
    Click(*screen, "Continue");
    StepFrames(200, 0.01f);
    EXPECT_EQ(lootShown, 1);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(closedEmpty);
    // Shown only: nothing was asked to be granted.
    EXPECT_EQ(Held(Wood), 0);
    EXPECT_EQ(EquipmentCount(), 0);
}

// Checks both places where a tap cuts an animation short. After each tap the end state is read
// without stepping a frame, so the skip has to finish everything within the click itself.
TEST_F(ChestLootScreenTest, TapsSkipTheArrivalAndTheFlight) {
    ChestLootScreen::Loot loot;
    loot.Resources = {{Wood, 5}, {Gold, 2}};
    const Engine::Ref<ChestLootScreen> screen = Open(WithLoot(std::move(loot)));
    ASSERT_TRUE(Shown(*screen, "TapToSkip"));
    Click(*screen, "TapToSkip");
    EXPECT_EQ(screen->CurrentPhase(), Phase::ReadyToOpen);
    // The fade had not even begun, so full alpha here shows that the skip also completes the
    // shade.
    EXPECT_EQ(ShadeAlpha(*screen), 1);
    EXPECT_EQ(screen->Chest()->LastState(), "Idle");
    EXPECT_TRUE(Shown(*screen, "Open"));

    Click(*screen, "Open");
    // At 0.55 s the cards are only about 0.05 s into their flight, which leaves something to skip.
    StepFrames(55, 0.01f);  // the content leaves the chest after 0.5 s
    ASSERT_EQ(screen->CurrentPhase(), Phase::FlyingOut);
    ASSERT_TRUE(Shown(*screen, "TapToSkip"));
    Click(*screen, "TapToSkip");
    EXPECT_EQ(screen->CurrentPhase(), Phase::ReadyToClose);
    // The skip puts the chest straight into its opened state, while a plain press leaves it in
    // "Open" to play the opening.
    EXPECT_EQ(screen->Chest()->LastState(), "OpenedState");
    EXPECT_TRUE(Shown(*screen, "Continue"));
    for (const auto& [card, product] : screen->Cards()) {
        EXPECT_EQ(card->Transform().Parent()->SceneObject()->Name(), "Slot");
    }
}

// Each due product is granted once, with the record's placement: by its icon as it lands, or
// at the continue press when no icon can fly (no icon factory, no counters asked for, a target
// function that gives none).
struct InFlightCase {
    // Becomes the suffix of the test's name, so it has to be made of letters, digits and
    // underscores, without spaces.
    const char* name;
    // False leaves the flying counters unrequested, even though an icon factory is present.
    bool createCounters;
    // True installs a target function that returns null for each resource.
    bool noTarget;
    // False leaves the scene without the object that supplies the flying icons.
    bool iconFactory;
};

class ChestLootScreenGrantTest : public ChestLootScreenTest,
                                 public ::testing::WithParamInterface<InFlightCase> {};

// Three things are due: 5 Wood, a sword and a product of 2 Gold. The way they are granted differs
// between the cases, but the save must end up the same in all four.
TEST_P(ChestLootScreenGrantTest, ProductsDueInFlightAreGrantedExactlyOnce) {
    ChestLootScreen::Loot loot;
    loot.Resources = {{Wood, 5}};
    loot.EquipmentItems = {std::make_shared<EquipmentItem>("sword", ItemRarity::Epic, 3)};
    loot.Product = ProductsHelper::GetProduct(RewardType::Resource, Gold, std::string(), 2, 0);
    // Asks the screen to grant the loot; without this flag the first test sees the cards shown and
    // the save unchanged.
    loot.IsGiveResourceInFlyingCounters = true;
    loot.IsCreateFlyingCounters = GetParam().createCounters;
    // In the other cases the function stays at its default, so the screen finds the targets by its
    // own means.
    if (GetParam().noTarget) {
        loot.GetResourceTarget = [](ResourceType) -> Engine::Transform* {
            return nullptr;
        };
    }
    loot.Placement = "MineMiniGame";
    if (GetParam().iconFactory) {
        auto factory = Engine::SceneObject::Create("FlyingResourcesVfxFactory");
        auto holder = Engine::SceneObject::Create("Templates", factory->Transform());
        // The icon's template stays under an inactive holder, so only icons made from it are
        // active in the scene.
        holder->SetActive(false);
        auto icon = Engine::SceneObject::Create("Icon", holder->Transform());
        auto vfx = icon->AddComponent<FlyingResourcesVfx>();
        vfx->SetParts(icon->AddComponent<Engine::UI::Image>());
        factory->AddComponent<FlyingResourcesVfxFactory>()->SetTemplate(vfx);
    }
    int landings = 0;
    // Kept in a named variable because the subscription ends with it. It is declared after the
    // counter, so it is gone before the counter it refers to.
    const Runtime::ScopedSubscription landed =
        FlyingResourcesVfx::Landed().Subscribe([&landings](ResourceType, int) { ++landings; });
    const Engine::Ref<ChestLootScreen> screen = Open(WithLoot(std::move(loot)));
    PlayThrough(*screen);
    const InFlightCase& flight = GetParam();
    // One landing for each due thing when all three conditions hold: "ByTheirIcons" gives 3. Each
    // of the other cases breaks one condition and gives 0, so its grants can only come from the
    // continue press.
    EXPECT_EQ(landings, flight.iconFactory && flight.createCounters && !flight.noTarget ? 3 : 0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Held(Wood), 5);
    EXPECT_EQ(Held(Gold), 2);
    // The item passed is granted as a new item of its id at the catalogue's lowest rarity.
    const auto& items = CurrentSaveArea<EquipmentArea>()->GetInventory();
    // Stops the test here if the item is missing or was granted twice, before the list is indexed.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->Id(), "sword");
    EXPECT_EQ(items[0]->Rarity(), ItemRarity::Rare);
    // The item was passed at level 3, so a stored level of 1 shows that the grant did not keep the
    // passed object.
    EXPECT_EQ(items[0]->StoredLevel(), 1);
}

// The first case meets all conditions, and each of the others changes exactly one of them, so a
// failing name points at its cause.
INSTANTIATE_TEST_SUITE_P(Cases, ChestLootScreenGrantTest,
                         ::testing::Values(InFlightCase{"ByTheirIcons", true, false, true},
                                           InFlightCase{"WithoutIcons", true, false, false},
                                           InFlightCase{"WithoutCounters", false, false, true},
                                           InFlightCase{"WithoutATarget", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChestLootScreenTest, AChestProductShowsItsContentAndAnEmptyLootStillCloses) {
    ChestLootScreen::Loot loot;
    loot.Product = ProductsHelper::GetProduct(RewardType::Chest, None, "box", 1, 0);
    // The null entry must be skipped: it adds no card, and the box's content remains the only one.
    loot.ProductsList = {nullptr};
    const Engine::Ref<ChestLootScreen> screen = Open(WithLoot(std::move(loot)));
    ASSERT_EQ(screen->Cards().size(), 1u);
    EXPECT_EQ(screen->Cards()[0].first->GetComponent<LootResourceIndicator>()->Count(), 3);
    // The card carries the product found inside the box, with an amount of 3, and not the chest
    // product, whose amount is 1.
    EXPECT_EQ(screen->Cards()[0].second->Amount(), 3);

    PlayThrough(*screen);
    EXPECT_EQ(closed, 1);
    // An empty loot record: no card, the flow still ends.
    const Engine::Ref<ChestLootScreen> empty = Open(WithLoot({}));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Cards().empty());
    PlayThrough(*empty);
    // The counter runs on from the first screen, so 2 means that each of the two screens closed
    // once.
    EXPECT_EQ(closed, 2);
}

// A logo template is copied under the logo image, which shows only then.
TEST_F(ChestLootScreenTest, TheLogoImageShowsACopyOfTheGivenLogoAndOnlyThen) {
    const auto look = Engine::SceneObject::Create("Look");
    look->SetActive(false);
    const auto logo = Engine::SceneObject::Create("FairLogo", look->Transform());
    // The run with a logo comes first, so the second run also shows that no logo is left over from
    // the screen before.
    for (const bool withLogo : {true, false}) {
        ChestLootScreen::Parameters parameters = WithLoot({});
        if (withLogo) {
            parameters.Logo = logo;
        }
        const Engine::Ref<ChestLootScreen> screen = Open(std::move(parameters));
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->ShownLogo(), withLogo ? "FairLogo" : "") << withLogo;
        const Engine::Transform* holder = screen->Transform().Find("Logo");
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->SceneObject()->ActiveSelf(), withLogo);
        const Engine::Transform* copy = holder->Find("FairLogo");
        ASSERT_EQ(copy != nullptr, withLogo);
        if (copy != nullptr) {
            // The source logo sits under an inactive parent, so an active copy must have been
            // placed under the screen's own holder.
            EXPECT_TRUE(copy->SceneObject()->ActiveInHierarchy());
            EXPECT_NE(copy->SceneObject(), logo);
        }
        // Closes the screen before the next round, so that the next lookup finds the newly opened
        // one.
        PlayThrough(*screen);
    }
    EXPECT_EQ(closed, 2);
}

TEST_F(ChestLootScreenTest, WithoutAChestItGrantsWhatWasDueReportsTheLootAndCloses) {
    ChestLootScreen::Loot loot;
    loot.Resources = {{Wood, 4}};
    loot.IsGiveResourceInFlyingCounters = true;
    loot.Placement = "MineMiniGame";
    ChestLootScreen::Parameters parameters = WithLoot(std::move(loot));
    parameters.ScreenLootChestTemplate = {};
    // Has to exist before the screen opens, since the message is written during the frames that
    // follow.
    Runtime::ConsoleCapture console;
    Open(std::move(parameters));
    // Only about 0.05 s passes and no button is pressed: with no chest there is no arrival to wait
    // for, and the screen ends by itself.
    StepFrames(5, 0.01f);
    EXPECT_EQ(
        std::ranges::count(console.Messages(), "The chest loot screen was opened without a chest."),
        1);
    // The grant does not depend on the animation, so the 4 Wood arrive although no card has flown.
    EXPECT_EQ(Held(Wood), 4);
    EXPECT_EQ(lootShown, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(ChestLootScreenTest, TheIslandActionCompletesWhenTheScreenCloses) {
    ChestLootScreen::Loot loot;
    loot.Resources = {{Wood, 1}};
    auto action = std::make_shared<ChestLootScreenAction>(WithLoot(std::move(loot)));
    EXPECT_EQ(action->Type(), GameSessionActionType::ChestLootScreenAction);
    EXPECT_TRUE(action->AllowMultipleAction());
    action->Execute();
    // The action shows the screen itself, so this does the short frame that Open would otherwise
    // do.
    StepFrames(1, 0.001f);
    const Engine::Ref<ChestLootScreen> screen = UIScreenLayout::FindScreen<ChestLootScreen>();
    ASSERT_TRUE(screen);
    // Showing the screen is not enough to complete the action, which stays open until the result
    // comes.
    EXPECT_FALSE(action->IsCompleted());
    PlayThrough(*screen);
    EXPECT_TRUE(action->IsCompleted());
}

}  // namespace
}  // namespace Game
