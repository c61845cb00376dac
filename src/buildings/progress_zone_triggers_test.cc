// The locked-item, monument and intro-zone triggers.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "buildings/locked_item_trigger.h"
#include "buildings/monument_trigger.h"
#include "buildings/track_player_enter_event_trigger.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/player_prefs.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/ui_text.h"
#include "production/limited_resource_receiver_base.h"
#include "production/resource_collector.h"
#include "save/current_save.h"
#include "save/live_features_area.h"
#include "save/purchases_area.h"
#include "save/save_test_support.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Two monuments of the settings: the sword in the stone and the healing fountain; camera focuses
// of 2 s.
const std::string kMonumentSettings = R"({"_monumentSettings": {"_monumentDescriptors": [
    {"_id": "Monument_Sword", "_type": "SwordInStone"},
    {"_id": "Monument_Healing", "_type": "Healing"}]},
    "_missionSettings": {"_tutorialCameraFocusTime": 2}})";

// A reward source switched by hand. `Set` raises StateChanged even when the value stays the same,
// which lets a test repeat "active" and check that nothing comes back.
class TestSource final : public IRewardSource {
public:
    bool IsActive() const override { return active; }

    std::string SourceLocalizedName() const override { return "Harvest festival"; }

    void Set(bool value) {
        // Stored before the event is raised, so a listener that asks IsActive from its handler
        // gets the new state.
        active = value;
        StateChanged.Raise();
    }

    bool active = true;
};

// A receiver that a test fills in one call, with no resources delivered. `full` is set before the
// event for the same reason as in TestSource.
class TestReceiver final : public LimitedResourceReceiverBase {
public:
    bool IsFull() const override { return full; }

    void Build() {
        full = true;
        Full.Raise();
    }

    bool full = false;
};

// The hero as the intro zones see it.
class TestHero final : public PlayerCharacterTarget {};

RUNTIME_TYPE_NAME(TestHero, "Game.Tests.TestHero");

class ProgressZonesTest : public Testing::BuildingScreensTest {
protected:
    // Members are constructed before this body runs, so StartZones already works inside the test's
    // own folders.
    ProgressZonesTest() { StartZones(); }

    // The preferences live in a folder of the test's own.
    Engine::ScopedTestFolders folders;

    // Builds the screens, the popup factory and the walker. A test may call it again to play the
    // next run of the game: `folders` is left alone, so stored preferences carry over.
    void StartZones(const std::string& settings = kMonumentSettings) {
        StartScreens(settings);
        Engine::Physics::RegisterComponentTypes();
        auto templates = Engine::SceneObject::Create("Templates");
        // The popup below is a pattern for the factory, not one on show, so its parent is switched
        // off.
        templates->SetActive(false);
        auto popupObject = Element("LockedItemPopup", templates->Transform());
        auto popup = popupObject->AddComponent<LockedItemPopup>();
        popup->SetCanvasGroup(popupObject->AddComponent<Engine::UI::CanvasGroup>());
        Engine::SceneObject::Create("Popups")->AddComponent<LockedItemPopupFactory>()->SetTemplate(
            popup);
        // One walker carries both the collector and the hero, so the same Walk sets off resource
        // zones and intro zones alike.
        collector = Testing::CreateZoneWalker();
        collector->SceneObject()->AddComponent<TestHero>();
    }

    // Makes a zone at x = 10 with a trigger sphere of radius 2, so it reaches from 8 to 12:
    // Walk(10) stands inside, Walk(0) and Walk(-10) outside. Zones made in one test overlap
    // completely.
    template <class T>
    Engine::Ref<T> NewZone(const std::function<void(T&)>& setUp = {}) {
        auto zone = Engine::SceneObject::Create("Zone");
        // Off until `setUp` has run, so the trigger already has its settings when the zone is
        // activated.
        zone->SetActive(false);
        zone->Transform().SetPosition({10, 0, 0});
        auto sphere = zone->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(2);
        auto trigger = zone->template AddComponent<T>();
        if (setUp) {
            setUp(*trigger);
        }
        zone->SetActive(true);
        return trigger;
    }

    // The walker jumps to `x` without crossing the points between; the frames after it give
    // physics time to report the zones entered and left.
    void Walk(float x) {
        collector->Transform().SetPosition({x, 0, 0});
        StepFrames(3, 0.2f);
    }

    // Reads the zone's own flag, which is what the triggers switch, whatever its parents' state.
    static bool Shown(const Engine::Component& zone) { return zone.SceneObject()->ActiveSelf(); }

    Engine::Ref<ResourceCollector> collector;
};

// Showing needs three things at once: synced rewards, an active source and a blueprint not yet
// bought. The test changes them one after another.
TEST_F(ProgressZonesTest, ALockedItemShowsWhileItsSourceRunsUntilItsBlueprintIsBought) {
    auto source = std::make_shared<TestSource>();
    screens->rewardSources["Item_Lantern"] = source;
    auto item = NewZone<LockedItemTrigger>(
        [](LockedItemTrigger& zone) { zone.Set("Item_Lantern", "lantern_locked_key", {}); });
    // Hidden until the rewards handler has synced.
    EXPECT_FALSE(Shown(*item));
    // The flag goes up before the event, so a handler that checks it finds the rewards synced.
    screens->rewardsSynced = true;
    screens->RewardsSynced.Raise();
    EXPECT_TRUE(Shown(*item));

    Walk(10);
    ASSERT_TRUE(item->Popup());
    EXPECT_EQ(item->Popup()->SourceName(), "Harvest festival");
    EXPECT_EQ(item->Popup()->DescriptionKey(), "lantern_locked_key");
    // The source stops while the hero stands there: popup and item go; it comes back with it.
    source->Set(false);
    // No frame is stepped between `Set` and these checks, so the zone has to answer the event
    // itself, not a later update.
    EXPECT_FALSE(item->Popup());
    EXPECT_FALSE(Shown(*item));
    source->Set(true);
    EXPECT_TRUE(Shown(*item));

    // Bought elsewhere: hidden for good, whatever the source does.
    SaveArea<PurchasesArea>(save)->PurchaseBlueprintProduct("Item_Lantern");
    EXPECT_FALSE(Shown(*item));
    // The source was active already; raising its event once more tries to bring the bought item
    // back.
    source->Set(true);
    EXPECT_FALSE(Shown(*item));
}

// The description's "{0}" is the source's name in double quotes; a text without one shows no
// name, and one that is no pattern shows as it is. The search button asks for the source.
TEST_F(ProgressZonesTest, ALockedItemsPopupNamesItsSourceAndItsSearchButtonLeadsThere) {
    auto source = std::make_shared<TestSource>();
    screens->rewardSources["Item_Lantern"] = source;
    // Set without raising the event: the zones below are created afterwards and find the flag
    // already up.
    screens->rewardsSynced = true;
    auto factory = LockedItemPopupFactory::Instance();
    ASSERT_TRUE(factory);
    auto templ = factory->Template();
    // The text and the button go onto the template before the first walk, as the popups are
    // expected to carry them.
    templ->SetDescription(
        Element("Description", templ->Transform())->AddComponent<Engine::UI::UIText>(),
        Element("Search", templ->Transform())->AddComponent<Loomwork::UI::LoomButton>());

    // No localization runs here: each key shows as its own text.

    struct Case {
        std::string key;
        std::string text;
    };

    // One pattern with a placeholder, one without, and one with an unclosed brace, which must come
    // through unchanged instead of failing.
    for (const Case& c :
         {Case{"Found at {0}", "Found at \"Harvest festival\""},
          Case{"Locked for now", "Locked for now"}, Case{"Found at {", "Found at {"}}) {
        SCOPED_TRACE(c.key);
        auto item = NewZone<LockedItemTrigger>(
            [&c](LockedItemTrigger& zone) { zone.Set("Item_Lantern", c.key, {}); });
        Walk(10);
        ASSERT_TRUE(item->Popup());
        EXPECT_EQ(item->Popup()->Description()->Text(), c.text);
        // Each zone is left and destroyed before the next is made at the same place, so every
        // round starts with the walker outside and a single zone there.
        Walk(0);
        Engine::Object::Destroy(item->SceneObject().Get());
    }
    auto item = NewZone<LockedItemTrigger>(
        [](LockedItemTrigger& zone) { zone.Set("Item_Lantern", "Found at {0}", {}); });
    Walk(10);
    ASSERT_TRUE(item->Popup());
    // Called directly instead of pressing the button; what counts is that the item's own id is
    // passed on.
    item->Popup()->TryOpenLockedSource();
    EXPECT_EQ(screens->openedLockedSources, std::vector<std::string>{"Item_Lantern"});
}

// Rewards are synced here, so the missing entry in `rewardSources` is the one thing left that can
// keep the item hidden.
TEST_F(ProgressZonesTest, ALockedItemNoSourceKnowsStaysHidden) {
    screens->rewardsSynced = true;
    auto item = NewZone<LockedItemTrigger>(
        [](LockedItemTrigger& zone) { zone.Set("Item_Unknown", "unknown_key", {}); });
    EXPECT_FALSE(Shown(*item));
}

TEST_F(ProgressZonesTest, ABuiltMonumentOpensItsScreenAndReportsTheTimesSinceEarlierBuilds) {
    std::vector<Engine::Ref<TestReceiver>> receivers;
    // Each monument gets a receiver of its own, stored in order of creation: index 0 is the
    // sword's, index 1 the healing fountain's.
    const auto monument = [&](MonumentType type) {
        auto receiver = Engine::SceneObject::Create("Receiver")->AddComponent<TestReceiver>();
        receivers.push_back(receiver);
        return NewZone<MonumentTrigger>([&](MonumentTrigger& zone) { zone.Set(type, receiver); });
    };
    auto sword = monument(MonumentType::SwordInStone);
    auto healing = monument(MonumentType::Healing);
    Walk(10);
    EXPECT_THAT(*trace, IsEmpty());  // not built yet
    Walk(-10);

    // The first monument ever: -1 for any earlier monument; upgrading was never available.
    receivers[0]->Build();
    // The second build comes 90.7 + 30 = 120.7 s after the first and 30 s after its upgrade became
    // available. The trace expects 30 and 120, so times are cut to whole seconds, not rounded to
    // 121.
    services->now = services->now.AddSeconds(90.7);
    SaveArea<LiveFeaturesArea>(save)->Monuments().MonumentUpgradeStartAvailable("Monument_Healing");
    services->now = services->now.AddSeconds(30);
    receivers[1]->Build();
    EXPECT_THAT(*trace, ElementsAre("monument Monument_Sword 1 monument 1 0 -1 -1",
                                    "monument Monument_Healing 1 monument 1 0 30 120"));
    trace->clear();

    // Both zones cover the same spot; with this one off, only the sword's screen can open.
    healing->SceneObject()->SetActive(false);
    Walk(10);
    EXPECT_THAT(*trace,
                ElementsAre("show MonumentBlueprintScreen(TargetMonumentType=SwordInStone)"));
    Walk(-10);
    EXPECT_EQ(trace->back(), "close MonumentBlueprintScreen");
    // A scene event points the camera at it.
    sword->TryShowMonument();
    // "Zone" is the object name NewZone gives, and the 2 seconds come from
    // `_tutorialCameraFocusTime` in the settings above.
    EXPECT_EQ(trace->back(), "focus Zone 2.000000");
}

TEST_F(ProgressZonesTest, EachIntroZoneReportsOncePerDeviceAcrossRuns) {
    const auto zone = [this](PlayerEnterZoneEventType type) {
        return NewZone<TrackPlayerEnterEventTrigger>(
            [type](TrackPlayerEnterEventTrigger& trigger) { trigger.SetZoneEventType(type); });
    };
    zone(PlayerEnterZoneEventType::IntroZone1);
    Walk(10);
    Walk(-10);
    Walk(10);
    // Two entries, one report: the second Walk(10) adds nothing.
    EXPECT_THAT(*trace, ElementsAre("intro Intro_Level_Zone_1_Passed"));
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("INTRO_LEVEL_ZONE_1_PASSED"), 1);

    // The next run of the game, in the same folders.
    StartZones();
    // Zone 1's flag is still stored from the run before, so of the two overlapping zones only zone
    // 9 reports.
    zone(PlayerEnterZoneEventType::IntroZone1);
    zone(PlayerEnterZoneEventType::IntroZone9);
    Walk(10);
    EXPECT_THAT(*trace, ElementsAre("intro intro_4_island_pier_zone_9_passed"));
    // Looks up the mapping alone, with no zone built or entered.
    EXPECT_EQ(
        TrackPlayerEnterEventTrigger::EventOf(PlayerEnterZoneEventType::IntroZone8).preferenceFlag,
        "INTRO_4_ISLAND_PIER_ZONE_8_PASSED");
}

}  // namespace
}  // namespace Game
