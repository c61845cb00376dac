/*
 * Opens the loot screen, and the raid log that leads to it, from the real scene file and checks
 * what a player would see and get. The fixture sets up settings, texts, component types and a
 * screen manager, and the tests then move time by hand to stop just before or after a delay, so
 * the step counts are part of what is checked. Cards are read back as short strings in grid order,
 * which lets one comparison cover kind, id, count and order. The log tests reuse the fixture and
 * raise the drop controllers' events directly in place of a raid.
 */
#include "hero_screens/loot/loot_screen.h"

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "extensions/core/string_extensions.h"
#include "hero_screens/backpacks/backpack_screens_component_types.h"
#include "hero_screens/hero_screens_component_types.h"
#include "hero_screens/loot/loot_logger.h"
#include "hud/hud_widget_component_types.h"
#include "hud/loot_chest.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/animator.h"
#include "platform/engine/component_types.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/ui_component_types.h"
#include "production/arena_drop_controller.h"
#include "production/enemy_drop_controllers.h"
#include "production/production_component_types.h"
#include "save/arena_hub_area.h"
#include "save/current_save.h"
#include "save/current_save_queries.h"
#include "settings/resource_extensions.h"
#include "store/rewards/products.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"
#include "ui/widgets/rewarded_video_button_module.h"
#include "world/view/palette.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using enum ResourceType;

// Bonus loot: 5 to 10 Gold, 2 to 3 runes of any kind, the orb as the lucky extra.
std::string Settings(bool bonus) {
    // The JSON is cut in two around the bonus flag. "cap" and "sack" are the only equipment and
    // backpack ids described here, which is what makes "ghost_blade" an unknown item in the log
    // test.
    return std::string(
               R"({"_inventorySettings": {"_inventoryItemEconomyDescriptors": [{"_id": "cap", "_type": "Helmet"}]},
        "_backpackSettings": {"_backpacks": [{"_id": "sack", "_rarity": "Common"}]},
        "_arenaSettings": {"_enableBonusLoot": )")
           + (bonus ? "true" : "false") + R"(, "_bonusLootSetup": {
            "_resources": [{"_resource": "Gold", "_count": {"Min": 5, "Max": 10}},
                           {"_resource": "RuneUnspecified", "_count": {"Min": 2, "Max": 3}}],
            "_resourcesQueue": [{"_resource": "OrbUncommon", "_count": {"Min": 1, "Max": 1}, "_chance": 0.3}]}}})";
}

class LootScreenTest : public Testing::BuildingsTest {
protected:
    // The bonus is on by default, so the log tests see the button too; the bonus test calls Begin
    // again to get a process without it.
    LootScreenTest() { Begin(true); }

    // A fresh process with or without the bonus loot switched on.
    void Begin(bool bonus) {
        Start(Settings(bonus));
        StartEnglishTexts({{"loot_bonus_key", "Bonus loot"}, {"arena_loot_title", "Raid loot"}});
        RegisterCurrentSaveQueries();
        Engine::Tweens::Install();
        // The scene file names its components by type, so these registrations have to come before
        // the scene is instantiated. A new component in LootScreen.json needs its type registered
        // here as well.
        Engine::UI::RegisterComponentTypes();
        Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
        Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedTextModule>();
        Engine::ComponentTypes::Register<Loomwork::UI::RewardedVideoButtonModule>();
        Engine::ComponentTypes::Register<TicketRewardedVideoButtonModule>();
        RegisterHeroScreensComponentTypes();
        RegisterBackpackCardComponentTypes();
        RegisterLootResourceIndicatorComponentTypes();
        RegisterLootScreensComponentTypes();
        // The bonus chest the shipped screen names.
        Engine::ComponentTypes::Register<Engine::Animator>();
        Engine::ComponentTypes::Register<Engine::ParticleSystem>();
        RegisterHudWidgetComponentTypes();
        // Each Begin installs a new manager, so the second pass of the bonus test does not open
        // its screen on the first pass's manager.
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication("LootScreen", [](Engine::Scene scene) {
            const auto roots = Engine::SceneFile::Read(
                                   (SourceTree::Assets() / "scenes" / "LootScreen.json").string())
                                   ->Instantiate(scene, nullptr);
            // The screen is taken from the first root without a check, so the scene file has to
            // keep the LootScreen component on that object.
            roots.front()->GetComponent<LootScreen>()->SetParts(
                Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
        });
    }

    Engine::Ref<LootScreen> Open(LootScreen::Parameters parameters) {
        LootScreen::Show(std::move(parameters), [this](const auto& result) {
            ++closed;
            closedEmpty = result == nullptr;
        });
        // One tiny frame lets the screen load while using up almost none of the reveal, so the
        // tests can count their delays from about zero. The result may be empty, hence the
        // ASSERT_TRUE after each call.
        StepFrames(1, 0.001f);
        return UIScreenLayout::FindScreen<LootScreen>();
    }

    // "Equipment cap", "Backpack sack", "Gold 5 lucky" per card, in order.
    static std::vector<std::string> Cards(const LootScreen& screen) {
        // An item with none of the five card components adds no string, so it shows up as a
        // missing entry in the comparison.
        std::vector<std::string> cards;
        for (const auto& item : screen.Items()) {
            if (const auto equipment = item->GetComponent<EquipmentItemCard>()) {
                cards.push_back("Equipment " + equipment->ItemID());
            } else if (const auto backpack = item->GetComponent<BackpackCard>()) {
                cards.push_back("Backpack "
                                + (backpack->ID() ? *backpack->ID() : std::string("?")));
            } else if (const auto outfit = item->GetComponent<WardrobeItemCard>()) {
                cards.push_back("Outfit " + outfit->OutfitId());
            } else if (const auto skin = item->GetComponent<BuildingSkinCard>()) {
                cards.push_back("Skin " + skin->SkinId());
            } else if (const auto resource = item->GetComponent<LootResourceIndicator>()) {
                // The lucky state is read from the mark's own active flag, so the resource card
                // needs a child of exactly this name.
                const bool lucky = item->Transform().Find("LuckyMark")->SceneObject()->ActiveSelf();
                cards.push_back(std::string(Runtime::EnumName(resource->GetResourceType())) + " "
                                + std::to_string(resource->Count()) + (lucky ? " lucky" : ""));
            }
        }
        return cards;
    }

    // Reads the text through the scene path rather than TitleText(), so it also checks that the
    // view is the one under the panel. Rich-text tags are included, which is why some tests search
    // for a part of it.
    static std::string Title(const LootScreen& screen) {
        return screen.SceneObject()
            ->Transform()
            .Find("Panel/Title")
            ->SceneObject()
            ->GetComponent<Engine::UI::UIText>()
            ->Text();
    }

    static float TapAlpha(const LootScreen& screen) {
        return screen.SceneObject()
            ->Transform()
            .Find("Panel/TapToContinue")
            ->SceneObject()
            ->GetComponent<Engine::UI::UIText>()
            ->Color()
            .a;
    }

    // Counts the closings of screens opened through Open; the log tests open theirs through the
    // logger and count in logClosed instead.
    int closed = 0;
    bool closedEmpty = false;
};

TEST_F(LootScreenTest, TheCardsComeInTheirOrderAndATapCloses) {
    LootScreen::Parameters parameters;
    parameters.Title = "Rewards";
    // Zero and negative counts get no card, so Stone and Gold drop out. Crystal is on the lucky
    // list without being a reward and adds nothing, and the product's Ruby comes last and unmarked
    // although Ruby is on that list.
    parameters.Resources = {{Wood, 3}, {Stone, 0}, {Gold, -2}, {Ruby, 5}};
    parameters.LuckyResources = {Ruby, Crystal};
    parameters.Backpacks = {"sack"};
    parameters.EquipmentItems = {std::make_shared<EquipmentItem>("cap", ItemRarity::Common, 1)};
    parameters.Product = std::make_shared<ResourceProduct>(Ruby, 2);
    auto screen = Open(parameters);
    ASSERT_TRUE(screen);
    EXPECT_EQ(Cards(*screen), (std::vector<std::string>{"Equipment cap", "Backpack sack", "Wood 3",
                                                        "Ruby 5 lucky", "Ruby 2"}));
    EXPECT_FALSE(screen->IsBonusButtonShown());

    // Closed to taps until the last card has started its bounce, 0.5 s for five.
    EXPECT_FALSE(screen->CanClose());
    // This early call has to be ignored; if it closed the screen, the checks on CanClose below
    // would not hold. Four steps then reach 0.4 s, short of the 0.5 s, and two more pass it.
    screen->InvokeClosing();
    StepFrames(4, 0.1f);
    EXPECT_FALSE(screen->CanClose());
    EXPECT_FLOAT_EQ(TapAlpha(*screen), 0);
    StepFrames(2, 0.1f);
    EXPECT_TRUE(screen->CanClose());
    // The tap text fades in from 0.7 s after that.
    StepFrames(6, 0.1f);
    EXPECT_FLOAT_EQ(TapAlpha(*screen), 0);
    StepFrames(6, 0.1f);
    EXPECT_FLOAT_EQ(TapAlpha(*screen), 1);

    // The click goes through the button itself to prove that it is wired to the closing. The
    // direct call after it arrives while the screen is already closing and must not run the
    // callback twice.
    screen->SceneObject()
        ->Transform()
        .Find("TouchBlocker")
        ->SceneObject()
        ->GetComponent<Engine::UI::Button>()
        ->OnClick.Raise();
    screen->InvokeClosing();
    StepFrames(3, 0.1f);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(closedEmpty);
}

// Outfits and building skins follow the backpacks, before the resources, one card per id that
// is not empty; an outfit product shows its outfit's card.
TEST_F(LootScreenTest, OutfitsAndSkinsComeBetweenBackpacksAndResources) {
    LootScreen::Parameters parameters;
    parameters.Backpacks = {"sack"};
    // The empty id stands first here and last among the skins, so skipping one may neither end the
    // list nor leave a gap.
    parameters.WardrobeItems = {"", "hero_tunic_gold"};
    parameters.BuildingSkins = {"mill_gold", ""};
    parameters.Resources = {{Wood, 3}};
    parameters.Product = std::make_shared<OutfitProduct>("princess_hair_bun", nullptr);
    auto screen = Open(parameters);
    ASSERT_TRUE(screen);
    EXPECT_EQ(Cards(*screen),
              (std::vector<std::string>{"Backpack sack", "Outfit hero_tunic_gold", "Skin mill_gold",
                                        "Wood 3", "Outfit princess_hair_bun"}));
}

TEST_F(LootScreenTest, WithoutCardsATapClosesAtOnce) {
    LootScreen::Parameters parameters;
    // A zero count leaves the grid empty, and with no cards to wait for a single short step is
    // enough to allow the tap.
    parameters.Resources = {{Wood, 0}};
    auto screen = Open(parameters);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(Cards(*screen).empty());
    StepFrames(1, 0.01f);
    EXPECT_TRUE(screen->CanClose());
}

// The bonus shows only when asked and set up; gained once, it is in the storage at once, then,
// once the bonus chest has opened (its clip's event 0.9 s in) and the flash is over, on the
// screen under its title, the chest gone; the button is gone for good.
TEST_F(LootScreenTest, TheBonusIsGrantedOnceAndShownInPlace) {
    // The pass with the bonus comes last on purpose: its process and open screen are what the rest
    // of the test works on.
    for (const bool bonus : {false, true}) {
        Begin(bonus);
        LootScreen::Parameters parameters;
        parameters.ShowBonusLootButton = true;
        parameters.Resources = {{Wood, 3}};
        auto screen = Open(parameters);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->IsBonusButtonShown(), bonus);
    }
    auto screen = UIScreenLayout::FindScreen<LootScreen>();
    ASSERT_TRUE(screen);
    // A use that ended without a reward leaves the button in place and grants nothing, so the
    // player can try again.
    screen->OnBonusLootUseCompleted(false, false);
    EXPECT_TRUE(screen->IsBonusButtonShown());
    EXPECT_EQ(Held(Gold), 0);

    screen->OnBonusLootUseCompleted(true, true);
    EXPECT_FALSE(screen->IsBonusButtonShown());
    EXPECT_FALSE(screen->CanClose());
    const int gold = Held(Gold);
    EXPECT_GE(gold, 5);
    EXPECT_LE(gold, 10);
    // The first bonus of a save brings the lucky orb.
    EXPECT_EQ(Held(OrbUncommon), 1);
    EXPECT_TRUE(CurrentSaveArea<ArenaHubArea>()->IsBonusLootCollected());
    // The unspecified runes are rolled into concrete kinds, so only the sum over all kinds is
    // known to be 2 or 3.
    int runes = 0;
    for (const ResourceType rune : ResourceExtensions::RunesList) {
        runes += Held(rune);
    }
    EXPECT_GE(runes, 2);
    EXPECT_LE(runes, 3);

    // A second completion changes nothing.
    screen->OnBonusLootUseCompleted(true, true);
    // The smallest roll adds 5 Gold, so a second grant could not go unnoticed here.
    EXPECT_EQ(Held(Gold), gold);

    const Engine::Ref<LootChest> chest = screen->BonusChest();
    ASSERT_TRUE(chest);
    // Compares addresses, so the chest must hang directly under that very root object.
    EXPECT_EQ(&chest->Transform().Parent()->SceneObject()->Transform(),
              screen->SceneObject()->Transform().Find("BonusChestRoot"));
    const auto vfx = chest->SceneObject()->GetComponentsInChildren<Engine::ParticleSystem>();
    ASSERT_EQ(vfx.size(), 1u);
    // Eight steps make 0.8 s, short of the clip's event at 0.9 s: the chest is up, its particles
    // are still and the old title stands. The next four reach 1.2 s, past 0.9 s plus the flash's
    // 0.2 s.
    StepFrames(8, 0.1f);
    EXPECT_TRUE(chest->SceneObject()->ActiveSelf());
    EXPECT_FALSE(vfx.front()->IsPlaying());
    EXPECT_EQ(Title(*screen).find("Bonus loot"), std::string::npos);
    StepFrames(4, 0.1f);  // the opening, then the flash's 0.2 s
    EXPECT_TRUE(vfx.front()->IsPlaying());
    EXPECT_FALSE(chest->SceneObject()->ActiveSelf());
    // The flag counts inactive objects as well: the chest was hidden rather than destroyed, and
    // the second completion made no other.
    EXPECT_EQ(screen->SceneObject()->GetComponentsInChildren<LootChest>(true).size(), 1u);
    const std::vector<std::string> cards = Cards(*screen);
    ASSERT_FALSE(cards.empty());
    // The lucky extra comes before the regular resources. Only the first two cards are compared
    // because the rune kinds after them vary.
    EXPECT_EQ(cards.front(), "OrbUncommon 1 lucky");
    EXPECT_EQ(cards[1], "Gold " + std::to_string(gold));
    EXPECT_NE(Title(*screen).find("Bonus loot"), std::string::npos);
    StepFrames(20, 0.1f);
    EXPECT_FALSE(screen->IsBonusButtonShown());
    EXPECT_TRUE(screen->CanClose());
}

// The raid's loot log over the level's chest, boss and enemy drops.
class LootLoggerTest : public LootScreenTest {
protected:
    // The base constructor has already run Begin(true), so types, settings and scene are ready.
    // The drop controllers exist before the logger, and a frame passes before any test raises a
    // drop.
    LootLoggerTest() {
        auto drops = Engine::SceneObject::Create("Drops");
        arena = drops->AddComponent<ArenaDropController>();
        bosses = drops->AddComponent<BossEnemyDropController>();
        enemies = drops->AddComponent<ResourceEnemyDropController>();
        logger = Engine::SceneObject::Create("LootLog")->AddComponent<LootLogger>();
        StepFrames(1, 0.01f);
    }

    // The log's screen, or none when it opened nothing.
    Engine::Ref<LootScreen> Show() {
        logger->ShowLootLog([this] { ++logClosed; });
        StepFrames(1, 0.001f);
        return UIScreenLayout::FindScreen<LootScreen>();
    }

    // The one-second wait outlasts the reveal of a few cards, since a closing asked for earlier is
    // ignored; the steps after it let the closing finish.
    void Tap(LootScreen& screen) {
        StepFrames(10, 0.1f);
        screen.InvokeClosing();
        StepFrames(3, 0.1f);
    }

    Engine::Ref<ArenaDropController> arena;
    Engine::Ref<BossEnemyDropController> bosses;
    Engine::Ref<ResourceEnemyDropController> enemies;
    Engine::Ref<LootLogger> logger;
    int logClosed = 0;
};

TEST_F(LootLoggerTest, TheLogSumsTheDropsListsEveryKnownItemAndEmptiesOnceShown) {
    // Wood adds up across controllers, 5 + 7 + 3 = 15, while equipment is listed once per drop, so
    // "cap" from the chest and from the enemy gives two cards.
    bosses->OnResourcesDropped.Raise({{Wood, 5}});
    bosses->OnResourcesDropped.Raise({{Wood, 7}, {Gold, 2}});
    arena->OnChestContentDropped.Raise({"cap", "ghost_blade"}, {{Wood, 3}});
    enemies->OnEquipmentDropped.Raise("cap");

    auto screen = Show();
    ASSERT_TRUE(screen);
    // Every drop of a known item is listed, in order; an id without a descriptor is left out.
    EXPECT_EQ(Cards(*screen),
              (std::vector<std::string>{"Equipment cap", "Equipment cap", "Wood 15", "Gold 2"}));
    EXPECT_TRUE(screen->IsBonusButtonShown());
    EXPECT_EQ(Title(*screen),
              Tarn::Extensions::StringExtensions::ColorizeRich("Raid loot", Palette::LootYellow));
    EXPECT_EQ(logClosed, 0);
    // The log keeps its content while the screen is open and empties only once it has closed.
    EXPECT_EQ(logger->Resources().size(), 2u);

    Tap(*screen);
    EXPECT_EQ(logClosed, 1);
    EXPECT_TRUE(logger->Resources().empty());
    EXPECT_TRUE(logger->Equipment().empty());

    // Shown and emptied, the log has nothing more to show.
    EXPECT_FALSE(Show());
    EXPECT_EQ(logClosed, 2);
}

TEST_F(LootLoggerTest, NothingDroppedCallsBackAtOnceWithoutAScreen) {
    logger->ShowLootLog([this] { ++logClosed; });
    EXPECT_EQ(logClosed, 1);
    // The extra frames would reveal a screen opened late or a second callback.
    StepFrames(2, 0.1f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<LootScreen>());
    EXPECT_EQ(logClosed, 1);
}

// A logger switched off hears nothing, switched back on it listens again; sums saturate.
TEST_F(LootLoggerTest, ASwitchedBackOnLogListensAgainAndItsSumsSaturate) {
    // Drops raised while the logger is off are lost, not queued: after it is switched on, the list
    // holds just the one "cap" raised later.
    logger->SceneObject()->SetActive(false);
    bosses->OnResourcesDropped.Raise({{Wood, 5}});
    enemies->OnEquipmentDropped.Raise("cap");
    EXPECT_TRUE(logger->Resources().empty());
    EXPECT_TRUE(logger->Equipment().empty());

    logger->SceneObject()->SetActive(true);
    // The sum is already at the largest int, so the 5 Wood that follow would overflow a plain
    // addition; the total has to stay at the limit.
    bosses->OnResourcesDropped.Raise({{Wood, std::numeric_limits<int>::max()}});
    arena->OnChestContentDropped.Raise({"cap"}, {{Wood, 5}});
    EXPECT_EQ(logger->Resources().at(Wood), std::numeric_limits<int>::max());
    EXPECT_EQ(logger->Equipment(), std::vector<std::string>{"cap"});
}

}  // namespace
}  // namespace Game
