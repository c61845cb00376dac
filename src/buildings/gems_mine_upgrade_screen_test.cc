/*
 * Drives the gems mine screen from its opening to its close against a hand-built scene, a real
 * ruby mine and a save, and checks what the player would see, hold and trigger. The fixture starts
 * the services and registers the scenes, a test adds the mine and opens the screen, and then steps
 * frames by hand so that fades, ticks and closes happen at known times. Presses and skips act on
 * the same objects that the screen holds, and their outside effects are read back from one shared
 * trace. State is set up before opening, since the page is built and painted from it then.
 */
#include "buildings/gems_mine_upgrade_screen.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/building_screens_test_support.h"
#include "buildings/offer_trader_test_support.h"
#include "buildings/skip_time_parameters.h"
#include "buildings/skip_time_screen.h"
#include "hud/resource_button_module.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/runtime/console.h"
#include "platform/runtime/enum_traits.h"
#include "production/limited_resource_receiver_base.h"
#include "production/resource_mine.h"
#include "production/resource_storage.h"
#include "production/special_resource_mine.h"
#include "save/current_save.h"
#include "save/missions_area.h"
#include "save/production_area.h"
#include "save/resource_mine_container.h"
#include "save/save_test_support.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "world/entity_id.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Ruby: production 1, 3 and 5 a cycle (levels 2 and 3 at 100 and 200 money), a single speed
// level of 2 hours, capacity 10 then 20; Crystal a single level of each. Ruby's skip header is 2
// hours, Crystal's 30 minutes.
const std::string kGemsSettings = R"({
    "_resourceFactoryAndMineSettings": {
        "_canSkipGemsMineTime": true,
        "_specialMineSettingsPresets": [{"_maxVersion": 1, "_settings": [
            {"_resourceType": "Ruby",
             "_productionLevels": [{"_value": 1},
                                   {"_value": 3, "_price": {"_type": "Money", "_count": 100}},
                                   {"_value": 5, "_price": {"_type": "Money", "_count": 200}}],
             "_speedLevels": [{"_value": 2}],
             "_capacityLevels": [{"_value": 10},
                                 {"_value": 20, "_price": {"_type": "Money", "_count": 50}}]},
            {"_resourceType": "Crystal",
             "_productionLevels": [{"_value": 1}], "_speedLevels": [{"_value": 1}],
             "_capacityLevels": [{"_value": 5}]}]}],
        "_specialMineTimeSkipSettings": {"_mineTimeSkipPreset": [
            {"_mineType": "Ruby", "_skipMinutes": 120},
            {"_mineType": "Crystal", "_skipMinutes": 30}]}},
    "_iapSettings": {
        "_gemsStoreBundleAfterMissionStart": "M1_Start", "_gemsStoreBundleToMissionStart": "M1_End",
        "_gemsStoreBundleAfterMissionStart2": "M2_Start", "_gemsStoreBundleToMissionStart2": "M2_End",
        "_gemsStoreBundleAfterMissionStart3": "M3_Start", "_gemsStoreBundleToMissionStart3": "M3_End"}})";

// The mine's unlock receiver, full unless the test says.
class UnlockReceiver final : public LimitedResourceReceiverBase {
public:
    // Open to the tests: turning it off before the screen opens makes the mine read as not
    // unlocked, with "00:00" and a full ring.
    bool full = true;

    bool IsFull() const override { return full; }
};

// Holds the scene's views, the mine's unlocker and the store recorder for one test. The usual
// order is StartGems (done by the constructor), AddRubyMine, changes to the save or the timer,
// then Open. A test that loops over cases calls StartGems again per case, so that money, mines and
// missions of the case before do not carry over.
class GemsMineUpgradeScreenTest : public Testing::BuildingScreensTest {
protected:
    GemsMineUpgradeScreenTest() { StartGems(); }

    // The current store services are set through a static call and would outlive the fixture, so
    // they are cleared before the next test starts.
    ~GemsMineUpgradeScreenTest() override { OfferTraderServices::SetCurrent(nullptr); }

    void StartGems() {
        // Comes first because the store recorder below is built over the trace that the screens'
        // setup shares.
        StartScreens(kGemsSettings);
        Engine::ComponentTypes::Register<ResourceIndicator>();
        // The recorder writes into the same trace as the other services, so a test can check store
        // openings in order with the rest of the events.
        store = std::make_shared<Testing::RecordingOfferTraderServices>(trace);
        OfferTraderServices::SetCurrent(store);
        // The builder runs when the scene is opened, not here. It reads `animatedElements` and
        // `glows` at that moment, so a test may set them at any point before Show.
        Engine::SceneManager::AddSceneToApplication(
            "GemsMineUpgradeScreen", [this](Engine::Scene scene) { BuildScreen(scene); });
        // The skip-time screen with no views: the test moves the timer and closes it.
        Engine::SceneManager::AddSceneToApplication("SkipTimeScreen", [](Engine::Scene scene) {
            auto root = Engine::SceneObject::Create("SkipTimeScreen", scene);
            // The root stays inactive while its parts are given, so the screen wakes with them
            // already in place.
            root->SetActive(false);
            root->AddComponent<Engine::UI::RectTransform>();
            root->AddComponent<Engine::UI::Canvas>();
            auto screen = root->AddComponent<SkipTimeScreen>();
            screen->SetParts(Loomwork::UI::QuietScreenParts());
            root->SetActive(true);
        });
    }

    // The island's ruby mine over the storage "RubyStore", switched on, with its unlocker.
    Engine::Ref<SpecialResourceMine> AddRubyMine() {
        // The switch is read from the save by the mine's id, so it is set before the mine wakes
        // under the id "RubyMine"; a mine that is switched off would read "00:00" and show no skip
        // button.
        SaveArea<ProductionArea>(save)->SetSpecialResourceMineActive("RubyMine", true);
        auto object = Engine::SceneObject::Create("RubyMine");
        object->SetActive(false);
        auto mine = object->AddComponent<ResourceMine>();
        mine->SetResourceType(ResourceType::Ruby);
        auto storageObject = Engine::SceneObject::Create("RubyStore", object->Transform());
        // Storage and mine have ids of their own, "RubyStore" and "RubyMine"; both are given while
        // the parent object is still inactive, so neither component wakes without one.
        auto storageId = storageObject->AddComponent<EntityId>();
        storageId->SetId("RubyStore");
        auto storage = storageObject->AddComponent<ResourceStorage>();
        storage->SetEntityId(storageId);
        mine->SetStorage(storage);
        auto id = object->AddComponent<EntityId>();
        id->SetId("RubyMine");
        unlocker = Engine::SceneObject::Create("Unlock", object->Transform())
                       ->AddComponent<UnlockReceiver>();
        auto special = object->AddComponent<SpecialResourceMine>();
        special->SetParts({.activeRoot = Engine::SceneObject::Create("On", object->Transform()),
                           .entityId = id,
                           .resourceMine = mine,
                           .unlocker = unlocker});
        object->SetActive(true);
        StepFrame(0.01f);
        // Registered after it has woken and run a frame. RubyTimer takes the front of this list,
        // so in these tests with a single mine it finds this one.
        screens->mines.push_back(special);
        return special;
    }

    // Gives the mine's live timer rather than a copy, so moving it changes the countdown on the
    // screen. AddRubyMine must have run first: front() on an empty list is undefined.
    ResourceMineContainer& RubyTimer() { return *screens->mines.front()->Mine()->Container(); }

    // Moves the game clock on by `seconds`.
    void Away(double seconds) { services->now = services->now.AddSeconds(seconds); }

    // Runs 0.3 s after Show, enough for the scene to load and, with no animated elements, for the
    // countdown to start. Tests of the opening itself call Show directly, as these frames would
    // run past the fades' starts. The result is empty if no such screen is open by then.
    Engine::Ref<GemsMineUpgradeScreen> Open(GemsMineUpgradeScreen::Input input = {}) {
        GemsMineUpgradeScreen::Show(std::move(input));
        StepFrames(3, 0.1f);
        return Loomwork::UI::UIScreenLayout::FindScreen<GemsMineUpgradeScreen>();
    }

    // Finds the text by the child names that BuildScreen gives a line ("Description", "Level") and
    // returns it as shown, after localization. Index 0 is production, 1 speed and 2 capacity.
    std::string Line(int index, const char* part) const {
        return Shown(lines[static_cast<std::size_t>(index)]
                         ->Transform()
                         .Find(part)
                         ->SceneObject()
                         ->GetComponent<Loomwork::Localization::LocalizedTextModule>());
    }

    // Reads the part's own active flag, which does not depend on whether its parents are active.
    bool LineShows(int index, const char* part) const {
        return lines[static_cast<std::size_t>(index)]
            ->Transform()
            .Find(part)
            ->SceneObject()
            ->ActiveSelf();
    }

    // Presses the price button through its module, so the purchase takes the same path as a tap:
    // price check, payment, saved level and events.
    void Press(int line) {
        lines[static_cast<std::size_t>(line)]
            ->Transform()
            .Find("Buy")
            ->SceneObject()
            ->GetComponent<Sunmeadow::UI::ResourceButtonModuleLegacy>()
            ->Press();
    }

    // Joins the one-character texts in their order, so the five symbols can be compared with the
    // whole countdown, such as "01:30".
    std::string Symbols() const {
        std::string text;
        for (const auto& symbol : views.timerSymbols) {
            text += symbol->Text();
        }
        return text;
    }

    // Closes the open skip-time screen and lets its close and the skip animation run.
    void CloseSkipScreen() {
        Engine::Ref<SkipTimeScreen> skip =
            Loomwork::UI::UIScreenLayout::FindScreen<SkipTimeScreen>();
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // to its own checks.
        ASSERT_TRUE(skip);
        skip->Close(nullptr);
        // The 1.5 s cover the skip screen's close, the countdown's run to its new value and the
        // glow before the loot, so a caller sees the finished state.
        StepFrames(15, 0.1f);
    }

    // The references that the screen was given, kept so that tests can press and read the same
    // objects. They are replaced whenever the scene is built again, so they must be read after
    // Open.
    GemsMineUpgradeScreen::Views views;
    std::vector<Engine::Ref<GemsMineUpgradeView>> lines;
    Engine::Ref<UnlockReceiver> unlocker;
    std::shared_ptr<Testing::RecordingOfferTraderServices> store;
    // The page's elements that fade in one after another (none unless a test asks).
    int animatedElements = 0;
    // The screen's glow and the production line's (none unless a test asks).
    bool glows = false;
    Engine::Ref<Engine::UI::CanvasGroup> screenGlow;
    Engine::Ref<Engine::UI::CanvasGroup> lineGlow;

private:
    // Puts the canvas group on the same object as the glow component and returns the group, since
    // its alpha tells a test whether the glow is flashing.
    static Engine::Ref<Engine::UI::CanvasGroup> Glow(Engine::Transform& under) {
        auto object = Element("Glow", under);
        auto group = object->AddComponent<Engine::UI::CanvasGroup>();
        object->AddComponent<UIBaid>()->SetCanvasGroup(group);
        return group;
    }

    void BuildScreen(Engine::Scene scene) {
        auto root = Loomwork::UI::NewScreenRoot("GemsMineUpgradeScreen", scene);
        Engine::Transform& under = root->Transform();
        // Both members outlive a build. Without the reset, a second opening in one test would
        // append its tabs and lines after the old ones, and the fixed indexes used by the tests
        // would point at dead objects.
        views = {};
        lines.clear();
        views.shade = Element("Shade", under)->AddComponent<Engine::UI::Image>();
        views.canvasGroup = Element("Panel", under)->AddComponent<Engine::UI::CanvasGroup>();
        views.caption = Element("Caption", under)->AddComponent<Engine::UI::CanvasGroup>();
        for (int i = 0; i < animatedElements; ++i) {
            views.animatedElements.push_back(Element("Animated" + std::to_string(i), under)
                                                 ->AddComponent<Engine::UI::CanvasGroup>());
        }
        views.chestOfferButton = Element("GemsPack", under)->AddComponent<Engine::UI::Button>();
        views.resourceIndicatorsParent = Element("PackRewards", under);
        // The template sits under the same parent as the icons made from it, so the screen has to
        // hide it; the offer test checks that and counts the active icons alone.
        views.resourceIndicatorTemplate =
            Element("RewardIcon", views.resourceIndicatorsParent->Transform())
                ->AddComponent<ResourceIndicator>();
        views.timerTitle = Element("TimerTitle", under);
        views.timerReadyTitle = Element("ReadyTitle", under);
        views.tabButtonsRoot = Element("Tabs", under);
        // Tests pick tabs by position: index 2 is Ruby and index 3 is Crystal. A change of this
        // order breaks those presses.
        for (ResourceType type : {ResourceType::Sapphire, ResourceType::Emerald, ResourceType::Ruby,
                                  ResourceType::Crystal}) {
            auto tabObject = Element(Runtime::EnumName(type), views.tabButtonsRoot->Transform());
            auto tab = tabObject->AddComponent<GemsMineUpgradeTab>();
            tab->SetType(type);
            tab->SetParts(tabObject->AddComponent<Engine::UI::Button>(), {});
            views.tabs.push_back(tab);
        }
        // The order is fixed by the screen, which takes its first three lines as production, speed
        // and capacity.
        for (const char* name : {"Production", "Speed", "Capacity"}) {
            auto object = Element(name, under);
            auto line = object->AddComponent<GemsMineUpgradeView>();
            LadderUpgradeView::Parts parts;
            parts.description = Text("Description", object->Transform(), "value_change");
            parts.levelText = Text("Level", object->Transform(), "level_format");
            parts.priceButton = PriceButton("Buy", object->Transform());
            parts.disabledButton = Element("Disabled", object->Transform());
            line->SetParts(std::move(parts));
            // `lines` is still empty on the first pass alone, so the glow goes to the production
            // line.
            if (glows && lines.empty()) {
                lineGlow = Glow(object->Transform());
                line->SetGlow(lineGlow->SceneObject()->GetComponent<UIBaid>());
            }
            views.lines.push_back(line);
            lines.push_back(line);
        }
        views.closeButton = Element("Close", under)->AddComponent<Engine::UI::Button>();
        views.skipButton = Element("Skip", under)->AddComponent<Engine::UI::Button>();
        // Gives the skip button something to fade; the test of its pop reads this group's alpha.
        views.skipButton->SceneObject()->AddComponent<Engine::UI::CanvasGroup>();
        views.searchButton = Element("Search", under)->AddComponent<Engine::UI::Button>();
        views.timerFillImage = Element("Ring", under)->AddComponent<Engine::UI::Image>();
        // Five symbols hold "hh:mm" with its colon, one character in each.
        for (int i = 0; i < 5; ++i) {
            views.timerSymbols.push_back(
                Element("Symbol" + std::to_string(i), under)->AddComponent<Engine::UI::UIText>());
        }
        views.skipTimeHeader = Text("SkipHeader", under, "skip_header");
        if (glows) {
            screenGlow = Glow(under);
            views.baidEffectImage = screenGlow->SceneObject()->GetComponent<UIBaid>();
        }
        auto screen = root->AddComponent<GemsMineUpgradeScreen>();
        screen->SetParts(Loomwork::UI::QuietScreenParts());
        // SetViews takes its argument by value, so views added to the member after this call would
        // not reach the screen. The references in the copy still point to the same objects.
        screen->SetViews(views);
        root->SetActive(true);
    }
};

TEST_F(GemsMineUpgradeScreenTest, TheLinesShowTheSavedLevelsValuesAndPricesOrTheMaximum) {
    AddRubyMine();
    // Saved levels count from 0: index 1 is level 2 with a value of 3, and the line offers index
    // 2, a value of 5 for 200 money. Speed and capacity are left at index 0.
    SaveArea<ProductionArea>(save)->SpecialMineProduction().SetLevelIndex(ResourceType::Ruby, 1);
    auto screen = Open({.Resource = ResourceType::Ruby});
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Placement(), "rare_gems_upgrade_screen");
    EXPECT_FALSE(views.tabButtonsRoot->ActiveSelf());

    EXPECT_EQ(Line(0, "Level"), "Lv. 2");
    EXPECT_EQ(Line(0, "Description"), "<color=#f84a58>3</color> to <color=#1bc200>5</color>");
    EXPECT_EQ(lines[0]->Price().Count(), 200);
    // A one-level track: the maximum at once, the disabled button instead of the price.
    EXPECT_EQ(Line(1, "Description"), LadderUpgradeView::MaxText);
    EXPECT_FALSE(LineShows(1, "Buy"));
    EXPECT_TRUE(LineShows(1, "Disabled"));
    EXPECT_EQ(Line(2, "Level"), "Lv. 1");
    EXPECT_EQ(Line(2, "Description"), "<color=#f84a58>10</color> to <color=#1bc200>20</color>");
    EXPECT_EQ(Shown(views.skipTimeHeader), "Skip 2 hours");
}

TEST_F(GemsMineUpgradeScreenTest, BuyingALevelRaisesTheSavedTrackAndReportsIt) {
    AddRubyMine();
    Give(ResourceType::Money, 250);
    Open({.Resource = ResourceType::Ruby});
    // Drops what the opening recorded, because the ElementsAre check below wants the exact list of
    // events of the two purchases.
    trace->clear();

    Press(0);
    EXPECT_EQ(
        SaveArea<ProductionArea>(save)->SpecialMineProduction().GetLevelIndex(ResourceType::Ruby),
        1);
    // Level 2 costs 100 of the 250 money, which leaves 150; the capacity level bought next takes
    // another 50.
    EXPECT_EQ(Held(ResourceType::Money), 150);
    Press(2);
    EXPECT_EQ(
        SaveArea<ProductionArea>(save)->SpecialMineCapacity().GetLevelIndex(ResourceType::Ruby), 1);
    // Events name the level as the player sees it, so saved index 1 is reported as level 2, and
    // the log entry comes before the detailed one for each purchase.
    EXPECT_THAT(*trace, ElementsAre("event log UpgradeCrystalMine Ruby Production",
                                    "special_mine_upgrade Ruby Production 2 100 Money",
                                    "event log UpgradeCrystalMine Ruby Capacity",
                                    "special_mine_upgrade Ruby Capacity 2 50 Money"));
    EXPECT_EQ(Line(0, "Level"), "Lv. 2");
    // The mine follows the new capacity.
    EXPECT_EQ(screens->mines.front()->Mine()->Storage()->GetResourceLimit(), 20);

    // Short of the next production level: the not-enough flow, and nothing bought.
    Press(0);
    // After spending 100 and 50, the player holds 100 money while production level 3 costs 200.
    // The press therefore leads to the not-enough flow, and the saved index stays at 1.
    EXPECT_THAT(*trace, Contains("not enough Money 100 Rare_gems_upgrade"));
    EXPECT_EQ(
        SaveArea<ProductionArea>(save)->SpecialMineProduction().GetLevelIndex(ResourceType::Ruby),
        1);
}

TEST_F(GemsMineUpgradeScreenTest, TheCountdownReadsTheMinesTimerWhileItWorks) {
    struct Case {
        const char* name;
        double elapsed;
        bool unlocked;
        bool full;
        std::string text;
        float ring;
        bool timeLeft;
    };

    // The ruby mine counts two hours a cycle (a cycle that ran out is credited by the mine at
    // once, so only a mine that stopped reads a run-out countdown).
    const std::vector<Case> cases = {
        {"a quarter of the cycle", 1800, true, false, "01:30", 0.25f, true},
        {"not unlocked", 1800, false, false, "00:00", 1, false},
        {"storage full", 1800, true, true, "00:00", 1, false},
    };
    // Each pass starts from new services and a new mine, since a filled storage or a closed
    // unlocker from one case would change the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartGems();
        auto mine = AddRubyMine();
        unlocker->full = c.unlocked;
        // A limit of 1 and one added ruby fill the storage, which stops the mine although its
        // timer still has time left.
        if (c.full) {
            mine->Mine()->Storage()->SetResourceLimit(1);
            (void)mine->Mine()->Storage()->AddResource(ResourceType::Ruby, 1);
        }
        // Sets 1800 s as elapsed in a cycle of 7200 s. That leaves 5400 s, painted as "01:30", and
        // the ring shows the elapsed share, 1800 / 7200 = 0.25. In the stopped cases the same
        // timer value is ignored and the ring is full.
        RubyTimer().UpdateLastIterationTime(c.elapsed);
        auto screen = Open({.Resource = ResourceType::Ruby});
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->TimerText(), c.text);
        EXPECT_EQ(Symbols(), c.text);
        EXPECT_FLOAT_EQ(views.timerFillImage->FillAmount(), c.ring);
        EXPECT_EQ(views.timerTitle->ActiveSelf(), c.timeLeft);
        EXPECT_EQ(views.timerReadyTitle->ActiveSelf(), !c.timeLeft);
        EXPECT_EQ(screen->IsSkipButtonVisible(), c.timeLeft);
        // One mine alone never offers the search.
        EXPECT_FALSE(screen->IsSearchButtonVisible());
    }
}

TEST_F(GemsMineUpgradeScreenTest, TheOverviewOffersTheSearchOnceTheCountdownIsOver) {
    auto mine = AddRubyMine();
    auto screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Placement(), "library");
    // With no mine type in the input, the overview starts at Crystal, although its tab is the last
    // one in the list.
    EXPECT_EQ(screen->GemsMineUpgradeType(), ResourceType::Crystal);
    EXPECT_EQ(Shown(views.skipTimeHeader), "Skip 30 min");
    views.tabs[2]->Button()->OnClick.Raise();
    EXPECT_EQ(screen->GemsMineUpgradeType(), ResourceType::Ruby);
    EXPECT_TRUE(views.tabs[2]->IsActive());
    EXPECT_FALSE(views.tabs[3]->IsActive());
    EXPECT_EQ(Shown(views.skipTimeHeader), "Skip 2 hours");
    // The new page's buttons follow its countdown once it starts.
    EXPECT_FALSE(screen->IsSkipButtonVisible());
    // With no animated elements the countdown has no delay, so the next frame paints it and brings
    // the skip button in.
    StepFrame(0.1f);
    EXPECT_TRUE(screen->IsSkipButtonVisible());
    EXPECT_FALSE(screen->IsSearchButtonVisible());

    // The mine's storage fills up: within a second the countdown reads over.
    mine->Mine()->Storage()->SetResourceLimit(1);
    (void)mine->Mine()->Storage()->AddResource(ResourceType::Ruby, 1);
    // The countdown is painted once a second, so 1.2 s are sure to include a tick after the
    // storage filled up.
    StepFrames(12, 0.1f);
    EXPECT_EQ(screen->TimerText(), "00:00");
    EXPECT_TRUE(screen->IsSearchButtonVisible());
    EXPECT_FALSE(screen->IsSkipButtonVisible());
    views.searchButton->OnClick.Raise();
    EXPECT_THAT(*trace, Contains("focus mine Ruby"));
}

TEST_F(GemsMineUpgradeScreenTest, AFullSkipOfOneMinePaysItsYieldAndShowsTheLoot) {
    struct Case {
        const char* name;
        ResourceType input;
        int paid;
        bool loot;
    };

    const std::vector<Case> cases = {
        {"single mine", ResourceType::Ruby, 1, true},
        {"overview", ResourceType::None, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartGems();
        AddRubyMine();
        std::vector<bool> closed;
        auto screen = Open({.Resource = c.input, .OnClosed = [&closed](bool full) {
                                closed.push_back(full);
                            }});
        ASSERT_TRUE(screen);
        // The overview opens at Crystal and needs this change to reach the ruby mine; for the
        // single mine it selects the same type again.
        screen->TabButton(ResourceType::Ruby);
        trace->clear();

        screen->OnSkipButtonClicked();
        StepFrames(3, 0.1f);
        // Ends the timer directly, in place of a purchase, because the skip screen here has no
        // views. The gems screen learns of it when the skip screen closes.
        TimeContainerSkipTimeParameters(RubyTimer(), "test", {}).Complete();
        CloseSkipScreen();
        EXPECT_TRUE(screen->FullTimeSkipped());
        // The yield is that of production level 1, one ruby. The overview reports the full skip as
        // well but moves nothing to the player.
        EXPECT_EQ(Held(ResourceType::Ruby), c.paid);
        EXPECT_EQ(std::find(trace->begin(), trace->end(), "loot Ruby 1") != trace->end(), c.loot);

        screen->Close();
        StepFrames(5, 0.1f);
        // ElementsAre with one value also proves that OnClosed ran exactly once; the 0.5 s above
        // outlast the close animation.
        EXPECT_THAT(closed, ElementsAre(true));
    }
}

TEST_F(GemsMineUpgradeScreenTest, TheGlowFlashesOverABoughtLineAndBeforeTheLoot) {
    glows = true;
    StartGems();
    AddRubyMine();
    Give(ResourceType::Money, 250);
    auto screen = Open({.Resource = ResourceType::Ruby});
    ASSERT_TRUE(screen);
    Press(0);
    EXPECT_GT(lineGlow->Alpha(), 0);
    // 0.45 s are enough for the line's flash to fade out completely.
    StepFrames(9, 0.05f);
    EXPECT_EQ(lineGlow->Alpha(), 0);

    screen->OnSkipButtonClicked();
    StepFrames(3, 0.1f);
    TimeContainerSkipTimeParameters(RubyTimer(), "test", {}).Complete();
    // Closed by hand instead of with CloseSkipScreen, whose 1.5 s would run past the flash that
    // the test wants to catch.
    Loomwork::UI::UIScreenLayout::FindScreen<SkipTimeScreen>()->Close(nullptr);
    // The bought production level yields 3 a cycle.
    const auto looted = [this] {
        return std::find(trace->begin(), trace->end(), "loot Ruby 3") != trace->end();
    };
    // Stops at the first frame in which the glow shows, so the times below count from the start of
    // the flash. The limit of 60 frames, 3 s, keeps a glow that never comes from hanging the test.
    for (int frame = 0; frame < 60 && screenGlow->Alpha() == 0; ++frame) {
        StepFrame(0.05f);
    }
    ASSERT_GT(screenGlow->Alpha(), 0);  // the countdown ran out: the glow flashes first
    EXPECT_FALSE(looted());
    // 0.25 s into the flash the loot must still wait; the three frames that follow bring it to 0.4
    // s.
    StepFrames(5, 0.05f);
    EXPECT_FALSE(looted());
    StepFrames(3, 0.05f);  // past its 0.33 s
    EXPECT_EQ(screenGlow->Alpha(), 0);
    EXPECT_TRUE(looted());
}

TEST_F(GemsMineUpgradeScreenTest, ALaterPartialSkipReportsNoFullSkipOnClose) {
    AddRubyMine();
    std::vector<bool> closed;
    auto screen = Open({.Resource = ResourceType::Ruby, .OnClosed = [&closed](bool full) {
                            closed.push_back(full);
                        }});
    ASSERT_TRUE(screen);

    screen->OnSkipButtonClicked();
    StepFrames(3, 0.1f);
    TimeContainerSkipTimeParameters(RubyTimer(), "test", {}).Complete();
    CloseSkipScreen();
    // The recorded callback is the loot screen's close. It is checked before the call because an
    // empty one cannot be called, and running it stands for the player dismissing the loot.
    ASSERT_TRUE(screens->lootClosed);
    screens->lootClosed();

    screen->OnSkipButtonClicked();
    StepFrames(3, 0.1f);
    EXPECT_THAT(*trace, Contains("skip_time_screen 120 rare_gems_skip_ruby_timer"));
    // Ten minutes off a two-hour cycle leave the countdown running, so this skip must clear the
    // flag that the full skip before it had set.
    TimeContainerSkipTimeParameters(RubyTimer(), "test", {}).SkipMinutes(10);
    CloseSkipScreen();
    EXPECT_FALSE(screen->FullTimeSkipped());
    screen->Close();
    StepFrames(5, 0.1f);
    EXPECT_THAT(closed, ElementsAre(false));
}

TEST_F(GemsMineUpgradeScreenTest, AMineTypeWithoutSettingsClosesTheScreen) {
    // The settings hold Ruby and Crystal but no Sapphire, so the screen finds no levels to show
    // and closes by itself.
    auto screen = Open({.Resource = ResourceType::Sapphire});
    StepFrames(5, 0.1f);
    EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<GemsMineUpgradeScreen>());
    (void)screen;
}

TEST_F(GemsMineUpgradeScreenTest, TheOpeningFadesTheElementsInOneAfterAnotherBeforeTheCountdown) {
    AddRubyMine();
    // Set after the constructor has registered the scene, which works because the scene is built
    // at Show.
    animatedElements = 3;
    // Open would step 0.3 s, past the start of the last element, so this test shows the screen
    // itself and takes small frames.
    GemsMineUpgradeScreen::Show({.Resource = ResourceType::Ruby});
    StepFrame(0.01f);
    auto screen = Loomwork::UI::UIScreenLayout::FindScreen<GemsMineUpgradeScreen>();
    ASSERT_TRUE(screen);
    // The panel takes no input and the caption waits until the panel has come in.
    EXPECT_FALSE(views.canvasGroup->Interactable());
    EXPECT_FLOAT_EQ(views.caption->Alpha(), 0);
    for (const auto& element : views.animatedElements) {
        EXPECT_FLOAT_EQ(element->Alpha(), 0);
    }

    // Element k starts after 0.05 (k + 1) s; the countdown, and with it the skip button, after
    // the last one's start (0.2 s).
    StepFrames(6, 0.02f);
    // About 0.13 s have passed: element 0 started at 0.05 s and is on its way in, while element 2
    // waits for 0.15 s. The next five frames reach 0.23 s, past the countdown's start at 0.2 s.
    EXPECT_GT(views.animatedElements[0]->Alpha(), 0);
    EXPECT_FLOAT_EQ(views.animatedElements[2]->Alpha(), 0);
    EXPECT_FALSE(screen->IsSkipButtonVisible());
    StepFrames(5, 0.02f);
    EXPECT_TRUE(screen->IsSkipButtonVisible());
    StepFrames(10, 0.1f);
    EXPECT_TRUE(views.canvasGroup->Interactable());
    EXPECT_FLOAT_EQ(views.caption->Alpha(), 1);
    EXPECT_FLOAT_EQ(views.canvasGroup->Alpha(), 1);
    for (const auto& element : views.animatedElements) {
        EXPECT_FLOAT_EQ(element->Alpha(), 1);
    }

    // Closing fades the caption out with the shade; OnClosed comes after 0.3 s.
    screen->Close();
    // Input goes off in the call to Close itself, before any frame, so a second tap cannot act on
    // a closing page.
    EXPECT_FALSE(views.canvasGroup->Interactable());
    StepFrames(2, 0.1f);
    EXPECT_GT(views.caption->Alpha(), 0);
    ASSERT_TRUE(Loomwork::UI::UIScreenLayout::FindScreen<GemsMineUpgradeScreen>());
    // This makes 0.5 s since Close, beyond the 0.3 s of its animation; at 0.2 s the screen still
    // had to be there.
    StepFrames(3, 0.1f);
    EXPECT_FALSE(Loomwork::UI::UIScreenLayout::FindScreen<GemsMineUpgradeScreen>());
}

TEST_F(GemsMineUpgradeScreenTest, TheSkipButtonPopsInAndShrinksAwayWithTheCountdown) {
    auto mine = AddRubyMine();
    auto screen = Open({.Resource = ResourceType::Ruby});
    ASSERT_TRUE(screen);
    Engine::UI::Button& skip = *views.skipButton;
    auto fade = skip.SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    // A fresh pop: from nothing over 1.1 and 0.85 to its size in 0.6 s, faded in in 0.1 s.
    screen->TabButton(ResourceType::Ruby);
    float largest = 0;
    // Frames of 5 ms sample the pop finely enough to catch its peak, and 200 of them cover 1 s,
    // longer than the whole animation.
    for (int frame = 0; frame < 200; ++frame) {
        StepFrame(0.005f);
        largest = std::max(largest, skip.Transform().LocalScale().x);
    }
    EXPECT_TRUE(skip.SceneObject()->ActiveSelf());
    // The peak must lie clearly above the final size, which proves the overshoot, and may pass 1.1
    // by no more than rounding.
    EXPECT_GT(largest, 1.04f);
    EXPECT_LT(largest, 1.101f);
    EXPECT_FLOAT_EQ(skip.Transform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(fade->Alpha(), 1);

    // The countdown ends: the button takes no taps while it shrinks away in 0.1 s.
    mine->Mine()->Storage()->SetResourceLimit(1);
    (void)mine->Mine()->Storage()->AddResource(ResourceType::Ruby, 1);
    bool tappableWhileShown = false;
    bool hiding = false;
    // 1.2 s of small frames include the next tick of the countdown and then the shrinking.
    // `hiding` stays set once the screen counts the button as hidden, so taps are checked from
    // that moment until the object goes inactive.
    for (int frame = 0; frame < 60 && skip.SceneObject()->ActiveSelf(); ++frame) {
        StepFrame(0.02f);
        hiding = hiding || !screen->IsSkipButtonVisible();
        tappableWhileShown = tappableWhileShown
                             || (hiding && skip.SceneObject()->ActiveSelf() && skip.Interactable());
    }
    EXPECT_FALSE(screen->IsSkipButtonVisible());
    EXPECT_FALSE(skip.SceneObject()->ActiveSelf());
    EXPECT_FALSE(tappableWhileShown);
    EXPECT_TRUE(skip.Interactable());  // ready for its next show

    // A tab change hides the buttons and the countdown brings the skip back at once, in big
    // frames too: the hide's end does not switch the new show off.
    mine->Mine()->Storage()->SetResourceLimit(10);
    // With a limit of 10 and one ruby stored the mine works again, and within 1.2 s a tick brings
    // the skip button back.
    StepFrames(12, 0.1f);
    ASSERT_TRUE(skip.SceneObject()->ActiveSelf());
    screen->TabButton(ResourceType::Ruby);
    // A frame of 0.5 s is longer than the 0.1 s shrink, so the end of the hide and the start of
    // the new show fall close together; a late hide would leave the button inactive.
    StepFrames(3, 0.5f);
    EXPECT_TRUE(screen->IsSkipButtonVisible());
    EXPECT_TRUE(skip.SceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(skip.Transform().LocalScale().x, 1);
}

StoreScreenRewardSettings Reward(ResourceType type, int amount) {
    StoreScreenRewardSettings reward;
    reward.ResourceType = type;
    reward.Amount = amount;
    return reward;
}

TEST_F(GemsMineUpgradeScreenTest, TheGemsPackOfTheOpenMissionWindowIsOffered) {
    struct Case {
        const char* name;
        std::vector<std::string> started;
        std::vector<IAPStoreBundleType> inStore;
        std::string productId;  // empty: no offer
    };

    const std::vector<Case> cases = {
        {"no window open", {}, {IAPStoreBundleType::GemsPack}, ""},
        {"the first window", {"M1_Start"}, {IAPStoreBundleType::GemsPack}, "gems_pack_1"},
        {"the first window closed", {"M1_Start", "M1_End"}, {IAPStoreBundleType::GemsPack}, ""},
        {"the first window's bundle not in the store: the second window",
         {"M1_Start", "M2_Start"},
         {IAPStoreBundleType::GemsPack2},
         "gems_pack_2"},
        {"the third window", {"M3_Start"}, {IAPStoreBundleType::GemsPack3}, "gems_pack_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartGems();
        AddRubyMine();
        for (const std::string& mission : c.started) {
            // A state value of 1 makes a mission count as started. The same value on the end
            // mission closes the window, as in the third case.
            SaveArea<MissionsArea>(save)->SetMissionStateValue(mission, 1);
        }
        int n = 1;
        for (IAPStoreBundleType type : {IAPStoreBundleType::GemsPack, IAPStoreBundleType::GemsPack2,
                                        IAPStoreBundleType::GemsPack3}) {
            if (std::find(c.inStore.begin(), c.inStore.end(), type) != c.inStore.end()) {
                store->bundles[type] = IAPStoreBundleSettings{
                    .type = type,
                    .productId = "gems_pack_" + std::to_string(n),
                    .rewards = {Reward(ResourceType::Ruby, 20), Reward(ResourceType::Gold, 300)}};
            }
            // Counts up for bundles outside the store too, so the number in a product id stays
            // that of its window: GemsPack2 alone still gives "gems_pack_2".
            ++n;
        }
        auto screen = Open();
        ASSERT_TRUE(screen);
        const bool offered = !c.productId.empty();
        EXPECT_EQ(views.chestOfferButton->SceneObject()->ActiveSelf(), offered);
        if (!offered) {
            continue;
        }
        // One icon per reward beside the hidden template.
        std::vector<std::string> rewards;
        // The `false` leaves inactive objects out, so the hidden template is not taken for a
        // reward.
        for (const auto& icon :
             views.resourceIndicatorsParent->GetComponentsInChildren<ResourceIndicator>(false)) {
            rewards.push_back(Runtime::EnumName(icon->GetResourceType()) + " "
                              + std::to_string(icon->Count()));
        }
        EXPECT_THAT(rewards, ElementsAre("Ruby 20", "Gold 300"));
        EXPECT_FALSE(views.resourceIndicatorTemplate->SceneObject()->ActiveSelf());
        trace->clear();
        views.chestOfferButton->OnClick.Raise();
        // "library" is the placement of the overview that Open showed, and the product id tells
        // the store which bundle to go to.
        EXPECT_THAT(*trace, ElementsAre("store library " + c.productId));
    }
}

TEST_F(GemsMineUpgradeScreenTest, TheActiveTabTakesItsColoursAndRisesUnderItsActiveParent) {
    AddRubyMine();
    auto screen = Open();
    ASSERT_TRUE(screen);
    const Engine::Ref<GemsMineUpgradeTab>& ruby = views.tabs[2];
    auto back = Element("Back", ruby->Transform())->AddComponent<Engine::UI::Image>();
    auto raised = Element("RaisedTabs", screen->Transform());
    // The active parent stands 50 higher than the row, so the height check after the press reads
    // the tab's position within its new parent.
    raised->Transform().SetPosition({0, 50, 0});
    const Engine::Color active{1, 0.5f, 0, 1};
    // The light back layer is left out on purpose: a tab has to change state with the layers it
    // was given.
    ruby->SetLook({.back = back,
                   .backColor = Engine::Color::White(),
                   .activeBackColor = active,
                   .parentActive = raised});

    ruby->Button()->OnClick.Raise();
    EXPECT_EQ(back->Color(), active);
    EXPECT_EQ(ruby->Transform().Parent(), &raised->Transform());
    EXPECT_FLOAT_EQ(ruby->Transform().LocalPosition().y, 0);

    // Selecting Crystal makes Ruby inactive: it takes back its normal colour, returns to the
    // parent it woke under and drops to its default start height of -12.
    views.tabs[3]->Button()->OnClick.Raise();
    EXPECT_EQ(back->Color(), Engine::Color::White());
    EXPECT_EQ(ruby->Transform().Parent(), &views.tabButtonsRoot->Transform());
    EXPECT_FLOAT_EQ(ruby->Transform().LocalPosition().y, -12);
}

}  // namespace
}  // namespace Game
