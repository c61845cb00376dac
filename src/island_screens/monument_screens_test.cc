#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "buildings/monument_trigger.h"
#include "hud/hud_widget_component_types.h"
#include "hud/notification_badge.h"
#include "hud/ui_fly_to_point.h"
#include "hud/ui_poof_fx.h"
#include "island_screens/island_screens_component_types.h"
#include "island_screens/island_screens_test_support.h"
#include "island_screens/monument_blueprint_screen.h"
#include "island_screens/monument_collection_screen.h"
#include "island_screens/monument_manager.h"
#include "island_screens/museum_screen.h"
#include "missions/guidance/hero_level_test_support.h"
#include "missions/guidance/island_gate.h"
#include "missions/guidance/not_enough.h"
#include "missions/story/island_missions_set.h"
#include "missions/story/mission_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/runtime/console.h"
#include "platform/runtime/format.h"
#include "production/resource_indicator.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/live_features_area.h"
#include "save/location_area.h"
#include "save/purchases_area.h"
#include "save/trade_port_area.h"
#include "settings/game_settings.h"
#include "testing/source_tree.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/tabs_control.h"
#include "world/location_setup_services.h"
#include "world/view/camera_test_support.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using ::testing::ElementsAre;

// Timber on the tile "tile_1" with two levels; StoneMining on no tile, one level; Healing hidden
// in the museum, its location the cave "Cave_1".
const std::string kMonuments = R"({"_monumentSettings": {
    "_productMonumentVisual": [{"_type": "Timber"}, {"_type": "StoneMining"}, {"_type": "Healing"}],
    "_monumentIdToOwnerTile": [{"_type": "Timber", "_ownerTileId": "tile_1"},
                               {"_type": "StoneMining", "_ownerTileId": ""},
                               {"_type": "Healing", "_ownerTileId": "tile_2"}],
    "_monumentDescriptors": [
        {"_type": "Timber", "_id": "Level_Monument_1", "_nameKey": "timber_key",
         "_upgrades": [
            {"_upgradePrice": {"_type": "Gold", "_count": 10},
             "_requiredFossils": {"_price": [{"_type": "FossilDinosaur1", "_count": 2},
                                             {"_type": "FossilDinosaur2", "_count": 1}]}},
            {"_upgradePrice": {"_type": "Gold", "_count": 20},
             "_requiredFossils": {"_price": [{"_type": "FossilDinosaur1", "_count": 3},
                                             {"_type": "FossilDinosaur2", "_count": 2}]}}],
         "_boosts": [{"_boostType": "WoodBonus", "_valueToMul": 1.05, "_showAsPercentageValue": true},
                     {"_boostType": "WoodBonus", "_valueToMul": 1.1, "_showAsPercentageValue": true}]},
        {"_type": "StoneMining", "_id": "Level_Monument_2",
         "_upgrades": [{"_upgradePrice": {"_type": "Gold", "_count": 15},
             "_requiredFossils": {"_price": [{"_type": "FossilDinosaur2", "_count": 2}]}}],
         "_boosts": [{"_boostType": "WoodBonus"}]},
        {"_type": "Healing", "_id": "Level_Monument_3", "_hideInMuseum": true,
         "_specialLocationName": "Cave_1",
         "_upgrades": [{"_requiredFossils": {"_price": [{"_type": "FossilDinosaur1", "_count": 9}]}}],
         "_boosts": [{"_boostType": "WoodBonus"}]}]}})";

class MonumentScreensTest : public Testing::BuildingScreensTest {
public:
    void Hold(ResourceType type, int count) { Give(type, count); }

protected:
    MonumentScreensTest() { StartMonuments(kMonuments); }

    void StartMonuments(const std::string& settings) {
        StartScreens(settings, {{"timber_key", "Timber"},
                                {"monument_bonus_description_key", "{0} then {1}"},
                                {"monument_level_key", "Level {0}"},
                                {"max_upgrade_description_key", "{0} at most"}});
        RegisterIslandScreensComponentTypes();
        RegisterHudWidgetComponentTypes();
        Engine::ComponentTypes::Register<NotificationBadge>();
        Engine::ComponentTypes::Register<ResourceIndicator>();
        Engine::ComponentTypes::Register<Engine::ParticleSystem>();
        Engine::ComponentTypes::Register<UIPoofFx>();
        Engine::ComponentTypes::Register<UIFlyToPoint>();
        QuillKitInternal::Testing::StartQuillKit();
        MonumentManager::Initialize();
        manager = MonumentManager::Get();
        Testing::AddShippedScreenScene<MuseumScreen>("MuseumScreen");
        Testing::AddShippedScreenScene<MonumentCollectionScreen>("MonumentCollectionScreen");
        Testing::AddShippedScreenScene<MonumentBlueprintScreen>("MonumentBlueprintScreen");
    }

    const MonumentDescriptor& Monument(MonumentType type) const {
        return *GameSettings::Get().GetMonumentDescriptor(type);
    }

    MonumentState State(MonumentType type) const { return manager->GetState(Monument(type)); }

    static std::shared_ptr<PurchasesArea> Purchases() { return CurrentSaveArea<PurchasesArea>(); }

    static void Build(const std::string& id, int level) {
        Purchases()->PurchaseBlueprintProduct(id);
        Purchases()->UseBlueprintProduct(id);
        MonumentsData& monuments = CurrentSaveArea<LiveFeaturesArea>()->Monuments();
        while (monuments.GetUpgradeLevel(id) < level) {
            monuments.Upgrade(id);
        }
    }

    static Engine::Ref<Engine::UI::Button> Button(const std::string& name) {
        return Testing::ShownButton(name);
    }

    static void Press(const std::string& name) {
        const Engine::Ref<Engine::UI::Button> button = Button(name);
        ASSERT_TRUE(button) << name;
        button->OnClick.Raise();
    }

    template <class TScreen>
    Engine::Ref<TScreen> Opened() {
        StepFrames(10, 0.05f);
        return UIScreenLayout::FindScreen<TScreen>();
    }

    static std::vector<std::string> Events(const std::string& name) {
        return Testing::TrackedEventTexts(name);
    }

    static std::vector<std::string> Counters(const MonumentResourcePanel& panel) {
        std::vector<std::string> shown;
        for (const auto& counter : panel.ShownCounters()) {
            shown.push_back(Runtime::EnumName(counter->Type()) + " '" + counter->CounterText() + "'"
                            + (counter->IsMissing() ? " missing" : ""));
        }
        return shown;
    }

    // The island "Level" with a camera following a point and Timber's zone at (10, 0, 0).
    void StartIslandWithTimbersZone() {
        camera = Testing::NewGameplayCamera();
        StepFrames(1, 0.1f);
        cameraTarget = Testing::NewCameraTarget({0, 0, 0});
        camera->SetTarget(cameraTarget.Get());
        StepFrames(10, 0.1f);
        island = Engine::SceneObject::Create("Level");
        const auto set = island->AddComponent<IslandMissionsSet>();
        const Engine::Ref<Engine::SceneObject> site =
            Engine::SceneObject::Create("TimberZone", island->Transform());
        site->Transform().SetPosition({10, 0, 0});
        const auto trigger = site->AddComponent<MonumentTrigger>();
        trigger->Set(MonumentType::Timber, {});
        set->SetMonuments({trigger});
    }

    // The alpha of the panel named `name` (a screen's fading part).
    static float PanelAlpha(const std::string& name) {
        for (const auto& group : Engine::FindObjectsByType<Engine::UI::CanvasGroup>()) {
            if (group->SceneObject()->Name() == name) {
                return group->Alpha();
            }
        }
        return -1;
    }

    // The world screen of Timber built at level 1, with the price and fossils of level 2.
    Engine::Ref<MonumentBlueprintScreen> OpenTimbersScreenWithItsLastUpgrade() {
        Build("Level_Monument_1", 1);
        Give(ResourceType::FossilDinosaur1, 3);
        Give(ResourceType::FossilDinosaur2, 2);
        Give(ResourceType::Gold, 20);
        MonumentBlueprintScreen::Show(
            MonumentBlueprintScreen::Parameters{.TargetMonumentType = MonumentType::Timber});
        return Opened<MonumentBlueprintScreen>();
    }

    // The camera is away with the panel `name` faded out, then back with the panel shown again.
    void ExpectTourWithPanelHidden(const std::string& name) {
        EXPECT_TRUE(camera->FocusActionActive());
        EXPECT_FLOAT_EQ(PanelAlpha(name), 0);
        StepFrames(100, 0.1f);
        EXPECT_FALSE(camera->FocusActionActive());
        EXPECT_FLOAT_EQ(PanelAlpha(name), 1);
    }

    std::shared_ptr<MonumentManager> manager;
    Engine::Ref<GameplayCamera> camera;
    Engine::Ref<Testing::TestCameraTarget> cameraTarget;
    Engine::Ref<Engine::SceneObject> island;
};

// The monument service's records, one line per call.
class RecordedMonumentServices final : public IMonumentServices {
public:
    RecordedMonumentServices() { IMonumentServices::SetCurrent(this); }

    ~RecordedMonumentServices() override { IMonumentServices::SetCurrent(nullptr); }

    RecordedMonumentServices(const RecordedMonumentServices&) = delete;
    RecordedMonumentServices& operator=(const RecordedMonumentServices&) = delete;

    void TrackMonumentBlueprintPurchase(
        std::string_view monumentId,
        const std::vector<std::pair<ResourceType, int>>& price) override {
        std::string line = "buy " + std::string(monumentId);
        for (const auto& [type, count] : price) {
            line += " " + Runtime::EnumName(type) + " " + std::to_string(count);
        }
        calls.push_back(line);
    }

    void TrackMonumentBuildOrUpgrade(std::string_view monumentId, int level,
                                     std::string_view source, bool built, int /*sinceLast*/,
                                     int /*sinceAvailable*/, int /*sinceAny*/) override {
        calls.push_back("build " + std::string(monumentId) + " level " + std::to_string(level)
                        + " from " + std::string(source) + (built ? " built" : ""));
    }

    std::vector<std::string> calls;
};

// The state over the save's marks, the tile and the stock, in the rule's order.
TEST_F(MonumentScreensTest, TheStateFollowsTheBlueprintTheTileAndTheFossils) {
    struct Case {
        const char* name;
        MonumentType type;
        std::function<void(MonumentScreensTest&)> save;
        MonumentState state;
    };

    using enum MonumentState;
    const Case cases[] = {
        {"nothing at all", MonumentType::Timber, [](auto&) {}, Locked},
        {"an empty tile id is never locked", MonumentType::StoneMining, [](auto&) {}, Unbuilt},
        {"the tile bought", MonumentType::Timber,
         [](auto&) { Purchases()->PurchaseProduct("tile_1", false); }, Unbuilt},
        {"one fossil of the level", MonumentType::Timber,
         [](auto& test) { test.Hold(ResourceType::FossilDinosaur2, 1); }, Unbuilt},
        {"crafted, not used, every fossil held", MonumentType::Timber,
         [](auto& test) {
             Purchases()->PurchaseBlueprintProduct("Level_Monument_1");
             test.Hold(ResourceType::FossilDinosaur1, 5);
             test.Hold(ResourceType::FossilDinosaur2, 5);
         },
         Unbuilt},
        {"used without the purchase mark", MonumentType::Timber,
         [](auto&) { Purchases()->UseBlueprintProduct("Level_Monument_1"); }, Locked},
        {"built, the next fossils short", MonumentType::Timber,
         [](auto& test) {
             Build("Level_Monument_1", 1);
             test.Hold(ResourceType::FossilDinosaur1, 3);
             test.Hold(ResourceType::FossilDinosaur2, 1);
         },
         BuiltNoUpgrade},
        {"built, the next fossils held", MonumentType::Timber,
         [](auto& test) {
             Build("Level_Monument_1", 1);
             test.Hold(ResourceType::FossilDinosaur1, 3);
             test.Hold(ResourceType::FossilDinosaur2, 2);
         },
         BuiltCanUpgrade},
        {"the saved level at the count", MonumentType::Timber,
         [](auto&) {
             CurrentSaveArea<LiveFeaturesArea>()->Monuments().Upgrade("Level_Monument_1");
             CurrentSaveArea<LiveFeaturesArea>()->Monuments().Upgrade("Level_Monument_1");
         },
         MaxLevel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartMonuments(kMonuments);
        c.save(*this);
        EXPECT_EQ(State(c.type), c.state);
    }
}

// One object answers under both names, a second launch changes nothing, and Deinit drops the
// badge's listeners; the badge counts only monuments below their top.
TEST_F(MonumentScreensTest, OneManagerAndABadgeForMonumentsBelowTheirTop) {
    MonumentManager::Initialize();
    EXPECT_EQ(MonumentManager::Get(), manager);
    EXPECT_EQ(Halden::Ioc::GetService<IMonumentLocator>(Halden::AppHost::ServiceContainer()).get(),
              static_cast<IMonumentLocator*>(manager.get()));

    EXPECT_FALSE(manager->HasAnyMonumentToProgress());
    Give(ResourceType::FossilDinosaur2, 2);
    EXPECT_TRUE(manager->HasAnyMonumentToProgress());  // StoneMining
    Build("Level_Monument_2", 1);
    EXPECT_FALSE(manager->HasAnyMonumentToProgress());  // the only one at its top

    int heard = 0;
    const Runtime::ScopedSubscription listener =
        MonumentManager::MonumentCrafted().Subscribe([&heard](MonumentType) { ++heard; });
    MonumentManager::Deinit();
    MonumentManager::MonumentCrafted().Raise(MonumentType::Timber);
    EXPECT_EQ(heard, 0);
}

// The camera tour: nothing without the island's set; an unvisited special location runs only
// onUnknown; a monument whose zone stands here, with no camera, hides nothing.
TEST_F(MonumentScreensTest, TheLocationTourRunsItsCallbacksOnlyWhenItMoves) {
    std::vector<std::string> calls;
    const auto show = [&](MonumentType type) {
        calls.clear();
        manager->ShowMonumentLocation(
            type, [&] { calls.emplace_back("unknown"); }, [&] { calls.emplace_back("start"); },
            [&] { calls.emplace_back("return"); });
        return calls;
    };
    EXPECT_THAT(show(MonumentType::Healing), ElementsAre());

    Engine::Ref<Engine::SceneObject> island = Engine::SceneObject::Create("Level");
    const auto set = island->AddComponent<IslandMissionsSet>();
    EXPECT_THAT(show(MonumentType::Healing), ElementsAre("unknown"));
    EXPECT_THAT(show(MonumentType::Timber), ElementsAre());  // no zone, no ship
    EXPECT_FALSE(manager->IsMonumentAtTheCurrentLocation(MonumentType::Timber));
    Runtime::ConsoleCapture console;
    EXPECT_THAT(show(MonumentType::Sun), ElementsAre());
    EXPECT_THAT(console.Messages(), ElementsAre("MonumentDescriptor not found for type Sun"));
}

// A zone on the island: the camera flies there for the tutorial time; onStartShow runs as the
// focus starts and onReturn once when the camera is back, or once when the focus is cut short.
TEST_F(MonumentScreensTest, AMonumentOnTheIslandIsTouredAndReturnsOnce) {
    StartIslandWithTimbersZone();
    std::vector<std::string> calls;
    const auto show = [&] {
        manager->ShowMonumentLocation(
            MonumentType::Timber, [&] { calls.emplace_back("unknown"); },
            [&] { calls.emplace_back("start"); }, [&] { calls.emplace_back("return"); });
    };
    EXPECT_TRUE(manager->IsMonumentAtTheCurrentLocation(MonumentType::Timber));
    show();
    EXPECT_THAT(calls, ElementsAre("start"));
    EXPECT_TRUE(camera->FocusActionActive());
    StepFrames(80, 0.1f);
    EXPECT_FALSE(camera->FocusActionActive());
    EXPECT_THAT(calls, ElementsAre("start", "return"));

    calls.clear();
    show();
    StepFrames(5, 0.1f);
    camera->StopFocusRoutine();
    StepFrames(80, 0.1f);
    EXPECT_THAT(calls, ElementsAre("start", "return"));

    // Without a camera nothing hides and nothing waits for a return.
    calls.clear();
    Engine::Object::Destroy(camera->SceneObject().Get());
    StepFrames(1, 0.1f);
    show();
    StepFrames(80, 0.1f);
    EXPECT_THAT(calls, ElementsAre());
}

// A gate and a ship of the island, leading to `target`.
class IslandGateTo final : public IslandGate {
public:
    const std::string& TargetLevel() const override { return target; }

    bool IsExit() const override { return false; }

    std::string target;
};

class IslandShipTo final : public IslandShipGate {
public:
    const std::string& TargetLevel() const override { return target; }

    bool IsExit() const override { return false; }

    bool IsRaidShip() const override { return false; }

    std::string target;
};

// A visited special location: the camera flies to the island's gate to it, else to the ship
// nearest to the hero.
TEST_F(MonumentScreensTest, AVisitedPlaceIsTouredAtItsGateElseAtTheNearestShip) {
    const auto hero = std::make_shared<Testing::HeroServices>();
    Testing::StartHeroLevel(hero, "Level");
    StepFrames(3, 0.05f);
    StartIslandWithTimbersZone();
    const auto set = IslandMissionsSet::Instance();
    ASSERT_TRUE(set);
    const auto place = [&]<class T>(const std::string& name, float x) {
        const Engine::Ref<Engine::SceneObject> object =
            Engine::SceneObject::Create(name, island->Transform());
        object->Transform().SetPosition({x, 0, 0});
        return object->AddComponent<T>();
    };
    const auto farShip = place.operator()<IslandShipTo>("FarShip", 60);
    const auto nearShip = place.operator()<IslandShipTo>("NearShip", -30);
    const auto gate = place.operator()<IslandGateTo>("CaveGate", 30);
    gate->target = "Cave_1";
    set->SetGates({}, {farShip, nearShip}, {});
    CurrentSaveArea<LocationArea>()->SetIslandWasVisitedValue("Cave_1", true);

    const auto touredTo = [&] {
        int started = 0;
        manager->ShowMonumentLocation(MonumentType::Healing, {}, [&started] { ++started; }, {});
        StepFrames(15, 0.1f);
        const float x = camera->Transform().Position().x;
        StepFrames(80, 0.1f);
        EXPECT_EQ(started, 1);
        return x;
    };
    EXPECT_NEAR(touredTo(), camera->CalculatePosition({-30, 0, 0}).x, 0.5f);
    set->SetGates({}, {farShip, nearShip}, {gate});
    EXPECT_NEAR(touredTo(), camera->CalculatePosition({30, 0, 0}).x, 0.5f);
    LocationSetupServices::SetCurrent(nullptr);
}

// The museum's records: every monument not locked with its level and state, the hidden one too
// once a fossil of it is held.
TEST_F(MonumentScreensTest, TheMuseumRecordListsTheMonumentsNotLocked) {
    manager->Analytics().TrackMuseumScreenOpened();
    Build("Level_Monument_1", 1);
    Give(ResourceType::FossilDinosaur1, 3);
    Give(ResourceType::FossilDinosaur2, 2);
    manager->Analytics().TrackMuseumScreenOpened();
    EXPECT_THAT(
        Events("museum_screen_open"),
        ElementsAre(
            R"({"monuments":[{"name":"Level_Monument_2","level":0,"state":"Unbuilt"}]})",
            R"({"monuments":[{"name":"Level_Monument_1","level":1,"state":"BuiltCanUpgrade"},{"name":"Level_Monument_2","level":0,"state":"Unbuilt"},{"name":"Level_Monument_3","level":0,"state":"Unbuilt"}]})"));
}

// With every monument locked the record's list is empty.
TEST_F(MonumentScreensTest, TheMuseumRecordOfOnlyLockedMonumentsIsEmpty) {
    StartMonuments(R"({"_monumentSettings": {
        "_monumentIdToOwnerTile": [{"_type": "Timber", "_ownerTileId": "tile_1"}],
        "_monumentDescriptors": [{"_type": "Timber", "_id": "Level_Monument_1",
            "_upgrades": [{"_upgradePrice": {"_type": "Gold", "_count": 10}}]}]}})");
    manager->Analytics().TrackMuseumScreenOpened();
    EXPECT_THAT(Events("museum_screen_open"), ElementsAre(R"({"monuments":[]})"));
}

// The grid pads to a multiple of four, four more when full; a placeholder fills 0, not 0 / 0.
TEST_F(MonumentScreensTest, TheGridPadsItsCellsToRowsOfFour) {
    for (const auto& [monuments, cells] : {std::pair{3, 4}, {4, 8}, {8, 12}, {9, 12}}) {
        SCOPED_TRACE(monuments);
        static const char* const kTypes[] = {"SwordInStone", "Healing", "StoneMining",
                                             "Fruit",        "Tavern",  "IronMining",
                                             "MilitaryTent", "Timber",  "Sun"};
        std::string list;
        for (int i = 0; i < monuments; ++i) {
            list += std::string(i == 0 ? "" : ",") + R"({"_type": ")" + kTypes[i]
                    + R"(", "_id": "m)" + std::to_string(i) + R"("})";
        }
        StartMonuments(R"({"_monumentSettings": {"_monumentDescriptors": [)" + list + "]}}");
        MuseumScreen::Show();
        const auto museum = Opened<MuseumScreen>();
        ASSERT_TRUE(museum);
        const auto tab = museum->Tabs().front().Section.As<MuseumTab>();
        ASSERT_TRUE(tab);
        EXPECT_EQ(tab->Grid()->Data().size(), static_cast<std::size_t>(cells));
        EXPECT_EQ(tab->Grid()->Data().back()->Type(), MonumentType::None);
    }
}

// The first opening shows the tutorial; its button writes the save's flag, and the next opening
// shows none. The hidden, locked monument tours nowhere here and leaves the museum shown.
TEST_F(MonumentScreensTest, TheMuseumShowsItsTutorialOnce) {
    MuseumScreen::Show();
    auto museum = Opened<MuseumScreen>();
    ASSERT_TRUE(museum);
    EXPECT_TRUE(museum->Tutorial()->IsShown());
    Press("TutorialOk");
    StepFrames(10, 0.05f);
    EXPECT_FALSE(museum->Tutorial()->IsShown());
    EXPECT_TRUE(CurrentSaveArea<TradePortArea>()->MuseumTutorialWasShown());
    Press("Healing");
    StepFrames(2, 0.05f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<MonumentCollectionScreen>());
    museum->Close();
    StepFrames(10, 0.05f);

    MuseumScreen::Show();
    museum = Opened<MuseumScreen>();
    ASSERT_TRUE(museum);
    EXPECT_FALSE(museum->Tutorial()->IsShown());
}

// A tab record without its button is skipped: the first record with one opens its section, and
// the section of the skipped record opens only with its own button.
TEST_F(MonumentScreensTest, AMuseumTabRecordWithoutAButtonIsIgnored) {
    std::ifstream shipped(SourceTree::Assets() / "scenes" / "MuseumScreen.json");
    std::stringstream text;
    text << shipped.rdbuf();
    std::string scene = text.str();
    const std::string tabs = R"("_tabs": [)";
    const std::size_t at = scene.find(tabs);
    ASSERT_NE(at, std::string::npos);
    scene.insert(at + tabs.size(), R"({"Section": 91004}, )");
    const std::shared_ptr<const Engine::SceneFile> file =
        Engine::SceneFile::Parse("MuseumScreen", scene);
    Engine::SceneManager::AddSceneToApplication("MuseumScreen", [file](Engine::Scene target) {
        Testing::InstantiateQuietScreen<MuseumScreen>(*file, target);
    });
    MuseumScreen::Show();
    const auto museum = Opened<MuseumScreen>();
    ASSERT_TRUE(museum);
    const auto& records = museum->Tabs();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_FALSE(records[0].Tab);
    EXPECT_TRUE(records[1].Tab->IsSelected());
    EXPECT_TRUE(records[1].Section->SceneObject()->ActiveSelf());
    EXPECT_FALSE(records[2].Tab->IsSelected());
    EXPECT_FALSE(records[2].Section->SceneObject()->ActiveSelf());
    Press("RecyclerTab");
    EXPECT_FALSE(records[1].Section->SceneObject()->ActiveSelf());
    EXPECT_TRUE(records[2].Section->SceneObject()->ActiveSelf());
}

// A locked monument whose zone stands on the island: its cell sends the camera there, the museum
// fading out meanwhile and back once the camera has returned; no collection opens.
TEST_F(MonumentScreensTest, ALockedMonumentsCellToursToItsZone) {
    CurrentSaveArea<TradePortArea>()->SetMuseumTutorialWasShown(true);
    StartIslandWithTimbersZone();
    MuseumScreen::Show();
    ASSERT_TRUE(Opened<MuseumScreen>());
    ASSERT_EQ(State(MonumentType::Timber), MonumentState::Locked);
    EXPECT_FLOAT_EQ(PanelAlpha("MuseumPanel"), 1);
    Press("Timber");
    StepFrames(10, 0.05f);
    ExpectTourWithPanelHidden("MuseumPanel");
    EXPECT_FALSE(UIScreenLayout::FindScreen<MonumentCollectionScreen>());
}

// Timber's card with 1 of 2 FossilDinosaur1 and the FossilDinosaur2 it needs: the missing one as
// "1/2", the held one bare; crafting takes the price and the fossils, records the blueprint at
// level 1 and leaves only the button that shows the site. The arrows go round the pages that are
// neither hidden nor locked.
TEST_F(MonumentScreensTest, TheCollectionCraftsTimbersBlueprint) {
    Purchases()->PurchaseProduct("tile_1", false);
    Give(ResourceType::FossilDinosaur1, 1);
    Give(ResourceType::FossilDinosaur2, 1);
    Give(ResourceType::Gold, 12);
    MonumentCollectionScreen::Show(MonumentCollectionScreen::Input(MonumentType::None));
    const auto collection = Opened<MonumentCollectionScreen>();
    ASSERT_TRUE(collection);
    const Engine::Ref<MonumentsSection>& section = collection->Section();
    const auto& carousel = section->Carousel();
    EXPECT_EQ(carousel->Data().size(), 2u);
    EXPECT_EQ(carousel->GetCurrentHolder()->Descriptor()->Type(), MonumentType::Timber);
    EXPECT_THAT(Counters(*carousel->ResourcePanel()),
                ElementsAre("FossilDinosaur1 '1/2' missing", "FossilDinosaur2 '1'"));
    EXPECT_TRUE(section->ShowsNeedFossils());
    EXPECT_FALSE(section->ShowsCraft());

    Press("Right");
    EXPECT_EQ(carousel->GetCurrentHolder()->Descriptor()->Type(), MonumentType::StoneMining);
    EXPECT_THAT(Counters(*carousel->ResourcePanel()), ElementsAre("FossilDinosaur2 '1/2' missing"));
    Press("Right");
    EXPECT_EQ(carousel->GetCurrentHolder()->Descriptor()->Type(), MonumentType::Timber);
    EXPECT_EQ(carousel->ResourcePanel()->ShownCounters().size(), 2u);

    Give(ResourceType::FossilDinosaur1, 1);
    section->UpdateScreen();
    ASSERT_TRUE(section->ShowsCraft());
    EXPECT_EQ(section->PriceText(), "10");
    Press("Craft");
    StepFrames(70, 0.05f);
    EXPECT_EQ(Held(ResourceType::Gold), 2);
    EXPECT_EQ(Held(ResourceType::FossilDinosaur1), 0);
    EXPECT_EQ(Held(ResourceType::FossilDinosaur2), 0);
    EXPECT_TRUE(Purchases()->IsProductBlueprintPurchased("Level_Monument_1"));
    EXPECT_EQ(manager->GetUpgradeLevel(Monument(MonumentType::Timber)), 1);
    EXPECT_TRUE(section->ShowsCrafted());
    EXPECT_FALSE(section->ShowsCraft() || section->ShowsNeedFossils());
    EXPECT_EQ(carousel->GetCurrentHolder()->LevelText(), "Level 1");
    EXPECT_EQ(carousel->GetCurrentHolder()->BonusText(),
              "<color=#f84a58>+5%</color> then <color=#07ba25>+10%</color>");
    // Opened on no monument, the first move only ends the first focus.
    EXPECT_THAT(Events("monument_screen_open"),
                ElementsAre(R"({"name":"Level_Monument_1","level":0,"source":"monument_list"})"));
}

// Crafting from the collection reports the blueprint with its price and fossils, then tours to
// the site: the collection fades out while the camera is away and back once it has returned.
TEST_F(MonumentScreensTest, ACraftedBlueprintIsReportedAndToursToItsSite) {
    RecordedMonumentServices services;
    StartIslandWithTimbersZone();
    Purchases()->PurchaseProduct("tile_1", false);
    Give(ResourceType::FossilDinosaur1, 2);
    Give(ResourceType::FossilDinosaur2, 1);
    Give(ResourceType::Gold, 10);
    MonumentCollectionScreen::Show(MonumentCollectionScreen::Input(MonumentType::Timber));
    ASSERT_TRUE(Opened<MonumentCollectionScreen>());
    EXPECT_FLOAT_EQ(PanelAlpha("CollectionPanel"), 1);
    Press("Craft");
    EXPECT_THAT(services.calls,
                ElementsAre("buy Level_Monument_1 Gold 10 FossilDinosaur1 2 FossilDinosaur2 1"));
    StepFrames(70, 0.05f);
    ExpectTourWithPanelHidden("CollectionPanel");
    EXPECT_TRUE(UIScreenLayout::FindScreen<MonumentCollectionScreen>());
}

// The card's fossil row: the same list again replays nothing; another list (shorter or longer)
// replays the counters in place, grows the row and hides the counters past it.
TEST_F(MonumentScreensTest, TheFossilRowReplaysOnlyAnotherList) {
    Purchases()->PurchaseProduct("tile_1", false);
    MonumentCollectionScreen::Show(MonumentCollectionScreen::Input(MonumentType::Timber));
    const auto collection = Opened<MonumentCollectionScreen>();
    ASSERT_TRUE(collection);
    const auto& carousel = collection->Section()->Carousel();
    const auto scales = [&] {
        std::vector<float> shown;
        for (const auto& counter : carousel->ResourcePanel()->ShownCounters()) {
            const Engine::Transform* container = counter->Transform().Find("Container");
            shown.push_back(container != nullptr ? container->LocalScale().x : -1);
        }
        return shown;
    };
    EXPECT_THAT(scales(), ElementsAre(1, 1));
    carousel->GetCurrentHolder()->UpdateState();
    EXPECT_THAT(scales(), ElementsAre(1, 1));

    Press("Right");  // StoneMining: one fossil
    EXPECT_THAT(Counters(*carousel->ResourcePanel()), ElementsAre("FossilDinosaur2 '0/2' missing"));
    EXPECT_THAT(scales(), ElementsAre(0));
    StepFrames(20, 0.05f);
    EXPECT_THAT(scales(), ElementsAre(1));

    Press("Right");  // Timber again: the hidden counter comes back
    EXPECT_THAT(Counters(*carousel->ResourcePanel()),
                ElementsAre("FossilDinosaur1 '0/2' missing", "FossilDinosaur2 '0/1' missing"));
    StepFrames(20, 0.05f);
    EXPECT_THAT(scales(), ElementsAre(1, 1));
}

// The guidance the island answers: the hint screen's request, and its closing.
class HintScreens final : public MissionServices {
public:
    void ShowResourcesHintScreen(const ResourcesHintRequest& request,
                                 std::function<void(ResourcesHintScreenHintType)> closed) override {
        requests.push_back(Runtime::EnumName(request.Resource) + " "
                           + std::to_string(request.RequiredCount) + " " + request.ProductId);
        close = std::move(closed);
    }

    std::vector<std::string> requests;
    std::function<void(ResourcesHintScreenHintType)> close;
};

// A missing fossil's magnifier asks the guidance for what is missing, under the card's
// placement; the card hears the guidance's end, also once its screen has closed.
TEST_F(MonumentScreensTest, AMissingFossilAsksTheGuidanceForTheRest) {
    auto hints = std::make_shared<HintScreens>();
    MissionServices::SetCurrent(hints);
    Purchases()->PurchaseProduct("tile_1", false);
    Give(ResourceType::FossilDinosaur1, 1);
    MonumentCollectionScreen::Show(MonumentCollectionScreen::Input(MonumentType::Timber));
    const auto collection = Opened<MonumentCollectionScreen>();
    ASSERT_TRUE(collection);
    const auto& panel = collection->Section()->Carousel()->ResourcePanel();
    for (const auto& counter : panel->ShownCounters()) {
        for (const auto& button : Engine::FindObjectsByType<Engine::UI::Button>()) {
            if (button->SceneObject()->Name() == "FindFossil"
                && button->Transform().Parent()->Parent() == &counter->Transform()) {
                button->OnClick.Raise();
            }
        }
    }
    EXPECT_THAT(hints->requests, ElementsAre("FossilDinosaur1 1 monument_blueprint_craft",
                                             "FossilDinosaur2 1 monument_blueprint_craft"));
    collection->Close();
    StepFrames(10, 0.05f);
    ASSERT_TRUE(hints->close);
    hints->close(ResourcesHintScreenHintType::None);
    MissionServices::SetCurrent(nullptr);
}

// The world screen: the upgrade's price, the upgrade to the top level hides both buttons, the
// card then shows only icons; an unknown type closes at once, and the model goes with the screen.
TEST_F(MonumentScreensTest, TheMonumentScreenUpgradesToTheTop) {
    const auto screen = OpenTimbersScreenWithItsLastUpgrade();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->ShowsUpgrade());
    EXPECT_EQ(screen->PriceText(), "20");
    Press("Upgrade");
    StepFrames(70, 0.05f);
    EXPECT_EQ(manager->GetState(Monument(MonumentType::Timber)), MonumentState::MaxLevel);
    EXPECT_FALSE(screen->ShowsUpgrade() || screen->ShowsNotEnoughFossils());
    EXPECT_THAT(Counters(*screen->ResourcePanel()),
                ElementsAre("FossilDinosaur1 ''", "FossilDinosaur2 ''"));
    // The texts are redrawn for the new level, not left at the one they opened with.
    ASSERT_TRUE(screen->Card());
    EXPECT_EQ(screen->Card()->LevelText(), "Level 2");
    const Engine::Ref<Engine::SceneObject> model = screen->Model();
    ASSERT_TRUE(model);
    screen->Close();
    StepFrames(10, 0.05f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<MonumentBlueprintScreen>());
    EXPECT_FALSE(model);

    Runtime::ConsoleCapture console;
    MonumentBlueprintScreen::Show(MonumentBlueprintScreen::Parameters{});
    StepFrames(10, 0.05f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<MonumentBlueprintScreen>());
    EXPECT_EQ(console.Entries().size(), 1u);
}

// The world screen's upgrade reports the next level with the source "monument"; leaving while
// the card plays its effect closes the screen and takes the model with it.
TEST_F(MonumentScreensTest, TheMonumentScreenReportsItsUpgradeAndClosesDuringTheEffect) {
    RecordedMonumentServices services;
    const auto screen = OpenTimbersScreenWithItsLastUpgrade();
    ASSERT_TRUE(screen);
    EXPECT_THAT(Events("monument_screen_open"),
                ElementsAre(R"({"name":"Level_Monument_1","level":1,"source":"monument"})"));
    Press("Upgrade");
    EXPECT_THAT(services.calls, ElementsAre("build Level_Monument_1 level 2 from monument built"));
    const Engine::Ref<Engine::SceneObject> model = screen->Model();
    ASSERT_TRUE(model);
    StepFrames(2, 0.05f);
    screen->Close();
    StepFrames(80, 0.05f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<MonumentBlueprintScreen>());
    EXPECT_FALSE(model);
    EXPECT_EQ(manager->GetUpgradeLevel(Monument(MonumentType::Timber)), 2);
}

}  // namespace
}  // namespace Game
