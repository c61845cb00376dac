/*
 * Walks a hero in and out of trigger zones and checks which screens, scene loads and floating
 * buttons follow. The fixture builds button templates, their two factories and a hero with two
 * colliders; a test then makes a zone with NewZone, moves the hero with Enter and Leave, and
 * clicks through Press. Most outcomes are read from the shared trace, an ordered list of text
 * entries, while `screens` plays the player's side by closing screens and answering raid entries.
 * StartTriggers has to run before a zone is made, and a test that checks several cases calls it
 * again for a fresh start.
 */
#include "buildings/screen_opening_triggers.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "buildings/gems_mine_upgrade_screen.h"
#include "buildings/raid_hub_triggers.h"
#include "buildings/shop_screen.h"
#include "buildings/trade_port_info_screen.h"
#include "platform/engine/component_types.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "production/resource_collector.h"
#include "save/caves_area.h"
#include "save/current_save.h"
#include "save/islands_area.h"
#include "save/location_area.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "settings/seeded_random.h"
#include "ui/screens/screen_scene_test_support.h"
#include "world/location.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Clans on; four arena levels; the level "Level" lists two blueprint missions around another.
const std::string kTriggerSettings = R"({
    "_clansSettings": {"_isEnabled": true},
    "_arenaSettings": {"_arenaLevelList": [
        {"_sceneName": "Arena_0"}, {"_sceneName": "Arena_1"}, {"_sceneName": "Arena_2"},
        {"_sceneName": "Arena_3"}]},
    "_missionSettings": {"_missions": [
        {"_levelName": "Level", "_missions": ["M1_Blueprint_Saw", "M2_Talk", "M3_Blueprint_Oven"]}]}})";

// A badge that counts its calls.
class CountingBadge final : public SettlementControlButtonNotificationBase {
public:
    // Runs when a button is taken for a visit, so a pooled button that is used twice counts two.
    void Initialize() override { ++initializations; }

    // Runs when the button goes back to the pool.
    void Clear() override { ++clears; }

    // Runs as the button shows and again when its screen closes while the button stays.
    void UpdateState() override { ++updates; }

    int initializations = 0;
    int updates = 0;
    int clears = 0;
};

RUNTIME_TYPE_NAME(CountingBadge, "Game.Tests.CountingBadge");

// A zone of the trade port's information screen.
class InfoScreenZone final : public ScreenTrigger<TradePortInfoScreen> {};

// NewZone names the zone's object by its runtime type, and this line gives that name for a type
// declared in the test.
RUNTIME_TYPE_NAME(InfoScreenZone, "Game.Tests.InfoScreenZone");

// The constructor already starts the scene with kTriggerSettings, so a test calls StartTriggers
// itself only for other settings or for a fresh start between cases. Exact trace checks after such
// a restart rely on the trace beginning empty.
class ScreenOpeningTriggersTest : public Testing::BuildingScreensTest {
protected:
    ScreenOpeningTriggersTest() { StartTriggers(); }

    // Builds the screens first, then the factories and the hero on top of them. The collector, the
    // badge map and the load counters are all assigned again here, so a Ref or count taken before
    // a second call must not be used after it.
    void StartTriggers(const std::string& settings = kTriggerSettings) {
        StartScreens(settings);
        Engine::Physics::RegisterComponentTypes();
        Engine::ComponentTypes::Register<CountingBadge>();
        auto templates = Engine::SceneObject::Create("Templates");
        // Buttons under an inactive parent stay inactive themselves, so the templates never show;
        // zones float copies made by the factory.
        templates->SetActive(false);
        // One template per kind, each with its badge.
        std::vector<Engine::Ref<SettlementControlButton>> settlementTemplates;
        // Goes through the enum itself, so a new control type gets a template without a change
        // here. The object's name is the member's name plus "Button", for example "MuseumButton",
        // which a later test looks for.
        for (const auto& member : Runtime::EnumMembers<SettlementControlButton::ControlType>()) {
            auto settlement =
                Button<SettlementControlButton>(std::string(member.name) + "Button", *templates);
            settlement->SetType(member.value);
            // The template's own badge is kept so that a test can tell it from the badge on the
            // copy: the copy's counts go up while this one stays at 0.
            templateBadges[member.value] = settlement->SceneObject()->AddComponent<CountingBadge>();
            settlement->SetNotificationControl(templateBadges[member.value]);
            settlementTemplates.push_back(settlement);
        }
        Engine::SceneObject::Create("SettlementButtons")
            ->AddComponent<SettlementControlButtonFactory>()
            ->SetTemplates(settlementTemplates);
        Engine::SceneObject::Create("FlagButtons")
            ->AddComponent<FlagNameScreenButtonFactory>()
            ->SetTemplate(Button<FlagNameScreenButton>("FlagButton", *templates));
        // The hero carries two colliders, each entering a zone on its own.
        auto hero = Engine::SceneObject::Create("Hero");
        // Starts well outside the zones, which sit at x 10, so making a zone does not count as a
        // visit.
        hero->Transform().SetPosition({-10, 0, 0});
        // The tests move the hero by setting its position, so the body is kinematic and not driven
        // by forces.
        hero->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        hero->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        // A child of the hero, so it moves along with it. The second collider makes each visit
        // raise two entries, which is how the tests show that a zone opens one screen and floats
        // one button.
        Engine::SceneObject::Create("Head", hero->Transform())
            ->AddComponent<Engine::SphereCollider>()
            ->SetRadius(0.3f);
        collector = hero->AddComponent<ResourceCollector>();
        collector->SetId("Player");
        // Set to zero with each start, so counts from an earlier start do not leak into the next.
        // The registered scene only counts its loads and builds no screen.
        shopScreenLoads = 0;
        Engine::SceneManager::AddSceneToApplication("ShopScreen",
                                                    [this](Engine::Scene) { ++shopScreenLoads; });
        gemsScreenLoads = 0;
        Engine::SceneManager::AddSceneToApplication("GemsMineUpgradeScreen",
                                                    [this](Engine::Scene) { ++gemsScreenLoads; });
    }

    // Builds the least a button needs: a canvas group on a child "Root" and the clickable button
    // on the object itself. It works for both button kinds because each has a SetParts that takes
    // these two.
    template <class T>
    static Engine::Ref<T> Button(const std::string& name, Engine::SceneObject& parent) {
        auto object = Element(name, parent.Transform());
        auto root = Element("Root", object->Transform());
        auto button = object->AddComponent<T>();
        button->SetParts(root->AddComponent<Engine::UI::CanvasGroup>(),
                         object->AddComponent<Engine::UI::Button>());
        return button;
    }

    // A zone of radius 2 at x 10, set up by `setUp` while inactive.
    template <class T>
    Engine::Ref<T> NewZone(const std::function<void(T&)>& setUp = {}) {
        auto zone = Engine::SceneObject::Create(std::string(Runtime::TypeOf<T>()->Name()));
        // Inactive until the collider, the trigger and `setUp` are done, so the trigger does not
        // become active half configured.
        zone->SetActive(false);
        zone->Transform().SetPosition({10, 0, 0});
        auto sphere = zone->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        // Centred on x 10, the zone reaches from x 8 to x 12: the hero is inside at 10 and at 9,
        // and far outside at -10.
        sphere->SetRadius(2);
        auto trigger = zone->template AddComponent<T>();
        if (setUp) {
            setUp(*trigger);
        }
        zone->SetActive(true);
        return trigger;
    }

    // Jumps straight to x without passing the points between, then steps three frames of 0.2
    // seconds, so that physics reports the change and the zone can react before the test goes on.
    void Walk(float x) {
        collector->Transform().SetPosition({x, 0, 0});
        StepFrames(3, 0.2f);
    }

    void Enter() { Walk(10); }

    void Leave() { Walk(-10); }

    // Raises the click event directly, with no pointer input. The assertion stops only this
    // function when the button is null; the test itself goes on with the failure recorded.
    template <class T>
    static void Press(const Engine::Ref<T>& button) {
        ASSERT_TRUE(button);
        button->ClickButton()->OnClick.Raise();
    }

    // The trace from here on.
    std::vector<std::string> Since(std::size_t mark) const {
        return {trace->begin() + static_cast<std::ptrdiff_t>(mark), trace->end()};
    }

    Engine::Ref<ResourceCollector> collector;
    // The badges on the templates, not on the buttons shown. To reach a shown one, ask the
    // button's scene object for its CountingBadge.
    std::map<SettlementControlButton::ControlType, Engine::Ref<CountingBadge>> templateBadges;
    int shopScreenLoads = 0;
    int gemsScreenLoads = 0;
};

// Each case compares the whole trace and not just its last entry, so a second opening, a missing
// close or any stray entry fails it.
TEST_F(ScreenOpeningTriggersTest, PlainZonesOpenTheirScreenOnceAndCloseItOnLeave) {
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string shown;
        std::string closed;
    };

    SaveArea<ResourceStorageArea>(save)->SetIsMultiConverterEnabled(true);
    const std::vector<Case> cases = {
        {"exchange shells",
         [this] {
             // The order of the list carries through to the screen: Shell, Gold gives "Shell
             // Gold". The caption is not set here; the trigger supplies it, and the plain exchange
             // in the next case has none.
             NewZone<ChangeScreenTrigger>([](ChangeScreenTrigger& zone) {
                 zone.SetResourceTypes({ResourceType::Shell, ResourceType::Gold},
                                       ResourceType::Money);
             });
         },
         "show ExchangeShellScreen(ResourceTypes=Shell Gold, ResourceTypeToConvert=Money, "
         "CaptionText=change_shells_key)",
         "close ExchangeShellScreen"},
        {"exchange",
         [this] {
             NewZone<ExchangeScreenTrigger>([](ExchangeScreenTrigger& zone) {
                 zone.SetResourceTypes({ResourceType::Crystal}, ResourceType::Ruby);
             });
         },
         "show ExchangeScreen(ResourceTypes=Crystal, ResourceTypeToConvert=Ruby)",
         "close ExchangeScreen"},
        {"monument", [this] { NewZone<MonumentBlueprintScreenTrigger>(); },
         "show MonumentBlueprintScreen", "close MonumentBlueprintScreen"},
        {"trade port", [this] { NewZone<TradePortUpgradeScreenTrigger>(); },
         "show TradePortUpgradeScreen", "close TradePortUpgradeScreen"},
        {"equipment", [this] { NewZone<UpgradeEquipmentScreenTrigger>(); },
         "show ItemsUpgradeScreen", "close ItemsUpgradeScreen"},
        {"map board", [this] { NewZone<MapScreenTrigger>(); }, "show MapScreen", "close MapScreen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartTriggers();
        // Set after the restart and before the hero walks in, because the shell exchange depends
        // on the converter.
        SaveArea<ResourceStorageArea>(save)->SetIsMultiConverterEnabled(true);
        c.make();
        Enter();
        // The hero's second collider, and walking in again while the screen is open, open no
        // second screen.
        Walk(9);
        EXPECT_THAT(*trace, ElementsAre(c.shown));
        Leave();
        EXPECT_THAT(*trace, ElementsAre(c.shown, c.closed));
    }
}

// Covers both ways past the converter check: the flag in the save for the market, and the force
// setting on the zone for the shell exchange.
TEST_F(ScreenOpeningTriggersTest, TheMarketAndShellExchangeWaitForTheMultiConverter) {
    auto shop = NewZone<ShopScreenTrigger>();
    Enter();
    EXPECT_EQ(shopScreenLoads, 0);
    Leave();

    // Enabled while the hero is outside, so the load that follows comes from a new entry.
    SaveArea<ResourceStorageArea>(save)->SetIsMultiConverterEnabled(true);
    Enter();
    EXPECT_EQ(shopScreenLoads, 1);
    // A screen that never comes (its scene holds no screen) leaves the zone waiting until the
    // hero leaves; the next visit asks again.
    Walk(9);
    EXPECT_EQ(shopScreenLoads, 1);
    Leave();
    Enter();
    EXPECT_EQ(shopScreenLoads, 2);

    StartTriggers();
    // The save's flag is not set after this restart, so the force setting alone lets the screen
    // open. No resource types are given either, which is why only the start of the trace entry is
    // matched.
    NewZone<ChangeScreenTrigger>(
        [](ChangeScreenTrigger& zone) { zone.SetForceMultyConverter(true); });
    Enter();
    EXPECT_THAT(*trace, Contains(::testing::StartsWith("show ExchangeShellScreen")));
}

TEST_F(ScreenOpeningTriggersTest, AScreenZoneOpensItsScreenOnceAndClosesItOnLeave) {
    int loads = 0;
    // Registers a loadable scene for the screen and counts its loads. The callback holds a
    // reference to the local counter, so the counter is declared before it.
    Loomwork::UI::Testing::AddQuietScreenScene<TradePortInfoScreen>(
        "TradePortInfoScreen", [&loads](TradePortInfoScreen&, Engine::SceneObject&) { ++loads; });
    NewZone<InfoScreenZone>();
    // Both of the hero's colliders enter before the screen has loaded: one screen.
    Enter();
    EXPECT_EQ(loads, 1);
    ASSERT_TRUE(InfoScreenZone::GetCurrentScreen());
    Leave();
    EXPECT_FALSE(InfoScreenZone::GetCurrentScreen());

    // A screen of the kind already open: the zone opens none, and leaving closes that one.
    TradePortInfoScreen::Show();
    // Lets the screen finish loading before the hero arrives, so the zone meets one that is
    // already open. The count of 2 below is one load from the first visit and one from this Show;
    // the zone adds none.
    StepFrame(0.01f);
    Enter();
    EXPECT_EQ(loads, 2);
    Leave();
    EXPECT_FALSE(InfoScreenZone::GetCurrentScreen());
}

TEST_F(ScreenOpeningTriggersTest, SettlementButtonsOpenTheirBuildingsScreen) {
    // The library: one button for both of the hero's colliders; a press opens the gem mines'
    // overview; leaving takes the button away.
    auto library = NewZone<SettlementLibraryTrigger>();
    Enter();
    ASSERT_TRUE(library->ControlButton());
    EXPECT_EQ(SettlementControlButtonFactory::Instance()->ActiveProducts().size(), 1U);
    Press(library->ControlButton());
    // The press only asks for the scene; a frame has to pass before its load is counted.
    StepFrame();
    EXPECT_EQ(gemsScreenLoads, 1);
    Leave();
    StepFrames(3, 0.2f);
    EXPECT_FALSE(library->ControlButton());

    // The museum: its badge refreshes as the button shows and when its screen closes while the
    // button stays.
    StartTriggers();
    auto museum = NewZone<SettlementMuseumTrigger>([](SettlementMuseumTrigger& zone) {
        zone.SetType(SettlementControlButton::ControlType::Museum);
    });
    Enter();
    Press(museum->ControlButton());
    EXPECT_THAT(*trace, ElementsAre("show MuseumScreen"));
    screens->Closed("MuseumScreen");
    // the template's badge is not the button's
    EXPECT_EQ(templateBadges[SettlementControlButton::ControlType::Museum]->updates, 0);
    // Taken from the button on show, whose badge is a different object from the template's checked
    // just above.
    const auto shownBadge = museum->ControlButton()->SceneObject()->GetComponent<CountingBadge>();
    screens->ShowScreen({"Other"}, {});
    Press(museum->ControlButton());
    screens->Closed("MuseumScreen");
    // One update as the button appeared and one for each of the two closings of the museum make 3.
    // Opening "Other" in between adds none.
    EXPECT_EQ(shownBadge->updates, 3);
}

// Both zones stand in the same place, so a single Enter starts both and the factory must keep
// their kinds apart. The library zone is given no type and still gets the Library button.
TEST_F(ScreenOpeningTriggersTest, EachKindFloatsTheButtonOfItsOwnTemplate) {
    using ControlType = SettlementControlButton::ControlType;
    auto library = NewZone<SettlementLibraryTrigger>();
    auto museum = NewZone<SettlementMuseumTrigger>(
        [](SettlementMuseumTrigger& zone) { zone.SetType(ControlType::Museum); });
    Enter();
    ASSERT_TRUE(library->ControlButton());
    ASSERT_TRUE(museum->ControlButton());
    EXPECT_EQ(library->ControlButton()->Type(), ControlType::Library);
    EXPECT_EQ(museum->ControlButton()->Type(), ControlType::Museum);
    // Looks for the template's name at position 0, that is, as a prefix, so the copy may carry a
    // suffix.
    EXPECT_EQ(museum->ControlButton()->SceneObject()->Name().rfind("MuseumButton", 0), 0U);
    // Held across the visit to prove reuse: the second visit must return this same object, with
    // its badge initialized a second time.
    const Engine::Ref<SettlementControlButton> firstMuseumButton = museum->ControlButton();
    const auto shownBadge = firstMuseumButton->SceneObject()->GetComponent<CountingBadge>();
    EXPECT_EQ(shownBadge->initializations, 1);

    // Back in the pool the badge is cleared; the next visit takes each kind's pooled button.
    Leave();
    EXPECT_EQ(shownBadge->clears, 1);
    EXPECT_EQ(SettlementControlButtonFactory::Instance()->ActiveProducts().size(), 0U);
    Enter();
    EXPECT_EQ(museum->ControlButton(), firstMuseumButton);
    EXPECT_EQ(library->ControlButton()->Type(), ControlType::Library);
    EXPECT_EQ(shownBadge->initializations, 2);

    // A kind without a template floats nothing and says so.
    StartTriggers();
    // Replaces the templates StartTriggers has just set. Clans are on in kTriggerSettings, so the
    // clan zone gets as far as asking the factory for a button.
    SettlementControlButtonFactory::Instance()->SetTemplates({});
    // Must exist before the hero enters, since the message is written during that visit.
    Runtime::ConsoleCapture console;
    auto clan = NewZone<ClanSettlementBuildingTrigger>(
        [](ClanSettlementBuildingTrigger& zone) { zone.SetType(ControlType::Clan); });
    Enter();
    EXPECT_FALSE(clan->ControlButton());
    EXPECT_THAT(console.Messages(),
                Contains("Factory Game.SettlementControlButtonFactory has no template with index "
                         "Clan"));
}

// The two conditions act at different moments: the setting decides whether a button floats at all,
// and whether the clans can be entered decides only what a press does. So the middle case shows a
// button that opens nothing.
TEST_F(ScreenOpeningTriggersTest, TheClanHouseAsksTheClansAndTheSettings) {
    struct Case {
        const char* name;
        bool clansEnabled;
        bool canEnter;
        bool button;
        bool opened;
    };

    const std::vector<Case> cases = {
        {"clans off in the settings", false, true, false, false},
        {"clans cannot be entered", true, false, true, false},
        {"clans open", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartTriggers(c.clansEnabled ? kTriggerSettings
                                     : R"({"_clansSettings": {"_isEnabled": false}})");
        screens->clansOpen = c.canEnter;
        auto clan = NewZone<ClanSettlementBuildingTrigger>([](ClanSettlementBuildingTrigger& zone) {
            zone.SetType(SettlementControlButton::ControlType::Clan);
        });
        Enter();
        EXPECT_EQ(static_cast<bool>(clan->ControlButton()), c.button);
        if (clan->ControlButton()) {
            Press(clan->ControlButton());
        }
        // With clans off nothing may have been traced, so the emptiness check comes before back().
        EXPECT_EQ(!trace->empty() && trace->back() == "clans screen", c.opened);
    }
}

// The blueprints are handed over as Oven, Kiln, Saw. The level lists M1 (Saw), M2 and M3 (Oven),
// so the screen gets "Saw Oven": sorted by mission, with Kiln left out because M9 is not among the
// level's missions.
TEST_F(ScreenOpeningTriggersTest, TheResearchLabListsItsBlueprintsInTheLevelsMissionOrder) {
    Engine::Ref<SettlementResearchLabTrigger> lab;
    std::vector<Engine::Ref<ResearchLabBlueprint>> blueprints;
    Engine::SceneManager::AddSceneToApplication("Level", [&](Engine::Scene scene) {
        Engine::SceneObject::Create("Location", scene)->AddComponent<Location>();
        auto holder = Engine::SceneObject::Create("Blueprints", scene);
        for (const auto& [product, blueprint, mission] :
             std::vector<std::tuple<std::string, std::string, std::string>>{
                 {"Oven", "OvenBlueprint", "M3_Blueprint_Oven"},
                 {"Kiln", "KilnBlueprint", "M9_Blueprint_Kiln"},
                 {"Saw", "SawBlueprint", "M1_Blueprint_Saw"}}) {
            auto entry = Engine::SceneObject::Create(product, holder->Transform())
                             ->AddComponent<ResearchLabBlueprint>();
            entry->Set(product, blueprint, mission);
            blueprints.push_back(entry);
        }
    });
    (void)Engine::SceneManager::LoadSceneAsync("Level", Engine::LoadSceneMode::Additive);
    // The scene's callback fills `blueprints` while it loads, so this frame has to pass before the
    // zone is given the list.
    StepFrame();
    lab = NewZone<SettlementResearchLabTrigger>([&](SettlementResearchLabTrigger& zone) {
        zone.SetType(SettlementControlButton::ControlType::ResearchLab);
        zone.SetBlueprints(blueprints);
    });
    Enter();
    Press(lab->ControlButton());
    EXPECT_THAT(*trace, ElementsAre("show ResearchLabScreen(Blueprints=Saw Oven)"));
    Leave();

    // Every blueprint bought: no button.
    for (const char* id : {"OvenBlueprint", "KilnBlueprint", "SawBlueprint"}) {
        // Purchases go by the blueprint's id, the second argument of Set, and not by the product's
        // name.
        SaveArea<PurchasesArea>(save)->PurchaseBlueprintProduct(id);
    }
    StepFrames(3, 0.2f);
    Enter();
    EXPECT_FALSE(lab->ControlButton());
}

// Both zones ask for their screen to be hidden on leaving, but only the orb shards shop obeys;
// `hiddenOnLeave` records that difference. The screen opens on entry without a press, and the
// button serves to bring it back after it was closed.
TEST_F(ScreenOpeningTriggersTest, ZonesWithAButtonOpenAtOnceAndTheButtonReopens) {
    struct Case {
        const char* name;
        std::function<void()> make;
        std::string screen;
        bool hiddenOnLeave;
    };

    const std::vector<Case> cases = {
        {"ascension behind the raid loader",
         [this] {
             NewZone<ItemAscensionScreenTrigger>([](ItemAscensionScreenTrigger& zone) {
                 zone.SetType(SettlementControlButton::ControlType::Ascension);
                 zone.SetHideScreenOnEndInteraction(true);  // its hide does nothing
             });
         },
         "ItemsAscensionScreen", false},
        {"orb shards shop",
         [this] {
             NewZone<RaidOrbsShardsShopScreenTrigger>([](RaidOrbsShardsShopScreenTrigger& zone) {
                 zone.SetType(SettlementControlButton::ControlType::OrbsShardsShop);
                 zone.SetHideScreenOnEndInteraction(true);
             });
         },
         "RaidOrbsShardsShopScreen", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartTriggers();
        c.make();
        Enter();
        ASSERT_TRUE(screens->IsScreenOpen(c.screen));
        EXPECT_THAT(*trace, Contains("haptic 4"));
        screens->Closed(c.screen, 2);
        const auto& buttons = SettlementControlButtonFactory::Instance()->ActiveProducts();
        // Two colliders entered, yet one button floats. The assertion also keeps front() from
        // being called on an empty list.
        ASSERT_EQ(buttons.size(), 1U);
        Press(Engine::Ref<SettlementControlButton>(buttons.front()));
        EXPECT_TRUE(screens->IsScreenOpen(c.screen));
        Leave();
        EXPECT_EQ(screens->IsScreenOpen(c.screen), !c.hiddenOnLeave);
    }
    // The ascension's result names a hub object for the camera.
    EXPECT_THAT(*trace, Not(Contains("hint 2")));
}

// With another screen open this zone does nothing at all, not even the haptic, unlike the glyph
// altar, which still plays it.
TEST_F(ScreenOpeningTriggersTest, TheHealingShopWaitsForEveryScreenToClose) {
    NewZone<RaidHealShopScreenTrigger>([](RaidHealShopScreenTrigger& zone) {
        zone.SetType(SettlementControlButton::ControlType::HealthPotionsShop);
    });
    screens->ShowScreen({"StoreScreen"}, {});
    Enter();
    EXPECT_FALSE(screens->IsScreenOpen("RaidHealShopScreen"));
    EXPECT_THAT(*trace, Not(Contains("haptic 4")));
    Leave();
    // Closed only after the hero has left, so it is the next entry that opens the shop.
    screens->Closed("StoreScreen");
    Enter();
    EXPECT_TRUE(screens->IsScreenOpen("RaidHealShopScreen"));
}

// An index within the four levels of kTriggerSettings is used as it is: 2 travels to Arena_2. An
// index past the end, such as 7, is replaced by a random draw from the list.
TEST_F(ScreenOpeningTriggersTest, TheGlyphAltarTakesTheHeroToAnArena) {
    struct Case {
        const char* name;
        int index;
        int expected;  // -1: the generator's draw
    };

    const std::vector<Case> cases = {{"index 2 is the third level", 2, 2},
                                     {"index 7 draws from the generator's source", 7, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartTriggers();
        screens->arenaIndex = c.index;
        auto returnPoint = Engine::SceneObject::Create("Return");
        returnPoint->Transform().SetPosition({4, 0, 2});
        NewZone<GlyphSelectionScreenTrigger>(
            [&](GlyphSelectionScreenTrigger& zone) { zone.SetReturnPoint(returnPoint); });
        Enter();
        ASSERT_TRUE(screens->raidEntryClosed);
        screens->AnswerRaidEntry({.confirmed = true});
        // Repeats the expected draw: the seed is the same 7 as the case's index, and 4 is the
        // number of arena levels. A generator used before the draw would give another value, so it
        // is made anew for each case.
        SeededRandom generator(7);
        const int expected = c.expected >= 0 ? c.expected : generator.Next(0, 4);
        EXPECT_THAT(*trace,
                    ElementsAre("haptic 4", "show GlyphSelectionScreen behind the raid loader",
                                "interstitial ad_interstitial_arena_in", "arena index Default",
                                "dungeon selection 0 0 0 1",
                                "travel Arena_" + std::to_string(expected) + " Default",
                                "island event island_exit"));
        // The save holds the return point and not x 10, where the hero stood when he set off.
        EXPECT_EQ(SaveArea<LocationArea>(save)->GetCurrentPosition(false, {}),
                  Engine::Vector3(4, 0, 2));
    }
}

// The settings switch the dungeon selection on in both cases; `dungeonSelection` then decides
// between offering the choice and going straight to Arena_0. Neither path asks for an arena index,
// unlike the test before.
TEST_F(ScreenOpeningTriggersTest, TheGlyphAltarOffersTheDungeonChoiceOrTheFirstArenaWhenUnlocked) {
    struct Case {
        const char* name;
        bool selectionUnlocked;
        std::vector<std::string> after;
    };

    const std::vector<Case> cases = {
        {"the dungeon selection",
         true,
         {"show DungeonSelectionScreen", "island event island_exit"}},
        {"the first arena",
         false,
         {"dungeon selection 0 0 0 1", "visit Arena_0", "travel Arena_0 Default",
          "island event island_exit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartTriggers(R"({"_arenaSettings": {"_isDungeonSelectionAvailable": true,
            "_arenaLevelList": [{"_sceneName": "Arena_0"}, {"_sceneName": "Arena_1"}]}})");
        screens->dungeonSelection = c.selectionUnlocked;
        NewZone<GlyphSelectionScreenTrigger>();
        Enter();
        // Taken before the answer, whose first entry is the interstitial. With the haptic and the
        // opened screen already traced, size 2 gives mark 3, so Since starts right after the
        // interstitial.
        const std::size_t mark = trace->size() + 1;  // after the interstitial
        screens->AnswerRaidEntry({.confirmed = true});
        EXPECT_EQ(Since(mark), c.after);
    }
}

TEST_F(ScreenOpeningTriggersTest, TheGlyphAltarShowsHintsAndRefusesOverAnotherScreen) {
    NewZone<GlyphSelectionScreenTrigger>();
    screens->ShowScreen({"StoreScreen"}, {});
    // A refused entry leaves the zone ready to try again, so the second collider plays its own
    // haptic. When the screen does open, the haptic is traced once.
    Enter();
    // The haptic plays for each of the hero's colliders; no screen opens.
    EXPECT_THAT(*trace, ElementsAre("show StoreScreen", "haptic 4", "haptic 4"));
    Leave();
    screens->Closed("StoreScreen");
    Enter();
    ASSERT_TRUE(screens->raidEntryClosed);
    // Not confirmed, so the hero does not travel; the result number is passed on to the hint, 3
    // giving "hint 3".
    screens->AnswerRaidEntry({.confirmed = false, .resourceHintResult = 3});
    EXPECT_EQ(trace->back(), "hint 3");
}

// The saved index counts from 0 and the screen's level from 1, so index 4 shows Level=5. The arena
// is chosen separately: arenaIndex 1 leads to Arena_1, travelled to as a SpecialRaid.
TEST_F(ScreenOpeningTriggersTest, ThePortalEntersTheNextSpecialRaid) {
    SaveArea<CavesArea>(save)->SetSpecialArenaLevelIndex(4);
    screens->arenaIndex = 1;
    NewZone<HeroRaidPortalEnteringScreenTrigger>();
    Enter();
    ASSERT_TRUE(screens->raidEntryClosed);
    screens->AnswerRaidEntry({.confirmed = true});
    EXPECT_THAT(*trace, ElementsAre("haptic 4", "show HeroRaidStartScreen(Level=5)",
                                    "interstitial ad_interstitial_special_arena_in",
                                    "arena index SpecialRaid", "dungeon selection 0 0 0 1",
                                    "travel Arena_1 SpecialRaid", "island event island_exit"));
}

TEST_F(ScreenOpeningTriggersTest, TheFlagScreenRenamesTheIslandOfItsOpening) {
    std::vector<std::string> events;
    // Reads the name back inside the handler, so the entry also proves that the new name was
    // stored before the event was raised.
    SaveArea<IslandsArea>(save)->IslandNameUpdated.Add(
        [&] { events.push_back("name " + SaveArea<IslandsArea>(save)->GetIslandName("Level")); });
    SaveArea<IslandsArea>(save)->FlagUpdated.Add([&] { events.push_back("flag"); });
    auto flag = NewZone<HavenloftScreenTrigger>();
    Enter();
    Press(flag->Button());
    ASSERT_TRUE(screens->flagClosed);

    // The last field marks the screen as cancelled: the name and flag given with it are dropped
    // and neither event fires.
    FlagNameData cancelled{"Ignored", FlagDataContainer{}, true};
    screens->flagClosed(cancelled);
    EXPECT_THAT(events, IsEmpty());

    // The player travels while the screen is open: the island of the opening is renamed.
    SaveArea<LocationArea>(save)->SetCurrentLocation("Hub", TravelType::HubGate);
    FlagDataContainer redFlag;
    redFlag.SetData("1 2 3 4 5");
    // The name event comes before the flag event, and both changes land on "Level", where the
    // screen was opened, although the current location is now "Hub".
    screens->flagClosed({"Palm Bay", redFlag, false});
    EXPECT_THAT(events, ElementsAre("name Palm Bay", "flag"));
    EXPECT_EQ(SaveArea<IslandsArea>(save)->GetIslandFlagData("Level").ToString(),
              redFlag.ToString());
    EXPECT_EQ(SaveArea<IslandsArea>(save)->GetIslandName("Level"), "Palm Bay");
}

}  // namespace
}  // namespace Game
