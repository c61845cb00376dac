/*
 * Drives the hint popups and the battle-pass banner through stepped frames and checks answers,
 * camera targets and visibility. One fixture serves a popup built in code under the glyphs scene
 * name, another runs the banner alone against a season with a chosen start, and the last test
 * opens the shipped scene files. Scenes and the screen manager must be registered before a Show,
 * and frames must be stepped after a Show or a press, because loading and the pop animations take
 * time.
 */
#include "hero_screens/raid_hub/hub_resource_hint_screen.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_test_support.h"
#include "buildings/raid_hub_triggers.h"
#include "hero_screens/raid_hub/raid_hub_screens_component_types.h"
#include "level/travel/ship_gate.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/horizontal_or_vertical_layout_group.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/pass_seasons_area.h"
#include "save/save_test_support.h"
#include "testing/source_tree.h"
#include "ui/screens/back_button_handler.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/location.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using Result = ResourceHintResult;

// Holds the buttons of the popup opened last. Build runs at each load of the scene and refills
// them, so a test that presses place buttons opens the popup through Open, which empties the list
// first.
class HubResourceHintScreenTest : public Testing::BuildingsTest {
protected:
    HubResourceHintScreenTest() {
        Start("{}");
        Engine::Tweens::Install();
        Engine::UI::RegisterComponentTypes();
        RegisterRaidHubScreensComponentTypes();
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // Only registers the scene. Build runs when a Show loads it, and again for each popup a
        // loop opens.
        Engine::SceneManager::AddSceneToApplication("GlyphsHintScreen",
                                                    [this](Engine::Scene scene) { Build(scene); });
    }

    void Build(Engine::Scene scene) {
        auto root = Loomwork::UI::NewScreenRoot("GlyphsHintScreen", scene);
        Engine::Transform& under = root->Transform();
        HubResourceHintScreen::Views views;
        views.shade = Element("Shade", under)->AddComponent<Engine::UI::Image>();
        views.canvasGroup = Element("Body", under)->AddComponent<Engine::UI::CanvasGroup>();
        touchBlocker = Element("TouchBlocker", under)->AddComponent<Loomwork::UI::LoomButton>();
        closeButton = Element("CloseButton", under)->AddComponent<Loomwork::UI::LoomButton>();
        views.touchBlocker = touchBlocker;
        views.closeButton = closeButton;
        views.titleLayoutGroup =
            Element("Title", under)->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        // An empty entry among the places, as a scene may hold one.
        views.hintControls.push_back({});
        // placeButtons[0] becomes the raids portal and placeButtons[1] the shards store. The empty
        // entry above has no button, so the indices in hintControls are one higher.
        for (const Result place : {Result::ShowRaidsPortal, Result::ShowShardsStore}) {
            const auto object = Element(std::string(Runtime::EnumName(place)), under);
            auto button = object->AddComponent<Loomwork::UI::LoomButton>();
            auto control = object->AddComponent<ResourceHintControl>();
            control->SetParts(place, button);
            placeButtons.push_back(button);
            views.hintControls.push_back(control);
        }
        // The banner variant is used without SetBanner, so its OnLoaded returns right after the
        // base load and the tests see the plain popup's behaviour.
        auto screen = root->AddComponent<HintWithBattlePassScreen>();
        screen->SetParts(Loomwork::UI::QuietScreenParts());
        screen->SetViews(std::move(views));
        // Comes last, so that the controls have their buttons and the screen its views by the time
        // the root is switched on.
        root->SetActive(true);
    }

    // Clears what the former popup left. Build appends to placeButtons, so without the clear index
    // 0 would still be a button of a popup already closed.
    Engine::Ref<HubResourceHintScreen> Open() {
        answer.reset();
        placeButtons.clear();
        HubResourceHintScreen::Show(HubResourceHintScreen::GlyphsSceneName,
                                    [this](const Result& result) { answer = result; });
        // Four frames of 0.2 s make 0.8 s, longer than the 0.3 s of OpenSeconds, so the popup is
        // fully open and takes presses on return.
        StepFrames(4, 0.2f);
        return UIScreenLayout::FindScreen<HubResourceHintScreen>();
    }

    // A level of that name holding a Location and the objects `fill` places.
    void OnLevel(
        const std::string& level,
        const std::function<void(Engine::Scene)>& fill = [](Engine::Scene) {}) {
        // fill is captured by value because it is called when the level loads, not here.
        Engine::SceneManager::AddSceneToApplication(level, [fill](Engine::Scene scene) {
            // OnBaseIsland asks this Location for its level name, which the tests expect to match
            // the scene's name.
            Engine::SceneObject::Create("Location", scene)->AddComponent<Location>();
            fill(scene);
        });
        (void)Engine::SceneManager::LoadSceneAsync(level);
        // The load is asynchronous, so the level's objects can be looked up only after some
        // frames.
        StepFrames(2, 0.1f);
    }

    Engine::Ref<Loomwork::UI::LoomButton> touchBlocker;
    Engine::Ref<Loomwork::UI::LoomButton> closeButton;
    std::vector<Engine::Ref<Loomwork::UI::LoomButton>> placeButtons;
    // Empty until the popup answers, which keeps no answer yet apart from an answer of None.
    std::optional<Result> answer;
};

// Each way out answers once: a place with that place, the close button, the touch blocker and
// the back button with None; a second press before the close ends changes nothing.
TEST_F(HubResourceHintScreenTest, EachWayOutAnswersOnce) {
    struct Case {
        const char* name;
        std::function<void()> press;
        Result expected;
    };

    // The table is filled before a popup exists. The lambdas look up the buttons when called, so
    // each row presses those of the popup its own pass has opened.
    const Case cases[] = {
        {"portal", [this] { placeButtons[0]->OnClick.Raise(); }, Result::ShowRaidsPortal},
        {"shards store", [this] { placeButtons[1]->OnClick.Raise(); }, Result::ShowShardsStore},
        {"close button", [this] { closeButton->OnClick.Raise(); }, Result::None},
        {"touch blocker", [this] { touchBlocker->OnClick.Raise(); }, Result::None},
        {"back button",
         [] {
             Loomwork::BackButtonPressedEventArgs args;
             UIScreenLayout::FindScreen<HubResourceHintScreen>()->OnBackButtonPressed(args);
         },
         Result::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Open());
        c.press();
        // A late press on the raids portal. In the four rows that expect something else, a close
        // that let the last press win would answer ShowRaidsPortal and fail.
        placeButtons[0]->OnClick.Raise();
        // 0.8 s again, longer than the 0.2 s of CloseSeconds; the answer is given only after the
        // pop-out.
        StepFrames(4, 0.2f);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, c.expected);
        EXPECT_FALSE(UIScreenLayout::FindScreen<HubResourceHintScreen>());
    }
}

// While the body pops in it takes no input: the back button is held by the screen and nothing
// closes.
TEST_F(HubResourceHintScreenTest, BackButtonWhileOpeningIsSuppressed) {
    // Calls Show directly, since Open would step past the opening animation.
    HubResourceHintScreen::Show(HubResourceHintScreen::GlyphsSceneName,
                                [this](const Result& result) { answer = result; });
    // One frame of 0.01 s loads the popup but leaves it far from the end of its 0.3 s pop-in.
    StepFrames(1, 0.01f);
    const auto screen = UIScreenLayout::FindScreen<HubResourceHintScreen>();
    ASSERT_TRUE(screen);
    Loomwork::BackButtonPressedEventArgs args;
    screen->OnBackButtonPressed(args);
    EXPECT_EQ(args.Result(), Loomwork::BackButtonPressedEventResult::Suppress);
    // Enough time for a close to finish if the press had started one, so the missing answer below
    // means that none began.
    StepFrames(4, 0.2f);
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(UIScreenLayout::FindScreen<HubResourceHintScreen>());
}

// In the hub each place finds its trigger; None finds nothing.
TEST_F(HubResourceHintScreenTest, EachPlaceFindsItsTriggerInTheHub) {
    // Filled by the callback below while OnLevel steps its frames, then read by the loop.
    std::vector<std::pair<Result, Engine::Ref<Engine::SceneObject>>> places;
    OnLevel("Hub", [&places](Engine::Scene scene) {
        // tag is a null pointer that only carries a type: remove_pointer_t turns it into the
        // component to add, and it is never dereferenced.
        auto add = [&](Result result, auto tag) {
            const auto object =
                Engine::SceneObject::Create(std::string(Runtime::EnumName(result)), scene);
            object->AddComponent<std::remove_pointer_t<decltype(tag)>>();
            places.emplace_back(result, object);
        };
        add(Result::ShowRaidsPortal, static_cast<GlyphSelectionScreenTrigger*>(nullptr));
        add(Result::ShowRebornPlate, static_cast<SphereRebornScreenTrigger*>(nullptr));
        add(Result::ShowHubTrader, static_cast<SpheresStoreScreenTrigger*>(nullptr));
        add(Result::ShowShardsStore, static_cast<RaidOrbsShardsShopScreenTrigger*>(nullptr));
        // A ship stands in the hub too, so the checks below also show that it is not taken in
        // place of a trigger, nor for None.
        Engine::SceneObject::Create("Ship", scene)->AddComponent<RaidHubShipMarker>();
    });
    for (const auto& [result, object] : places) {
        SCOPED_TRACE(Runtime::EnumName(result));
        EXPECT_EQ(HubResourceHintScreen::GetTargetHintObject(result), object);
    }
    EXPECT_FALSE(HubResourceHintScreen::GetTargetHintObject(Result::None));
    // 9 is no member of the enum and falls to the default case of PlaceOf.
    EXPECT_FALSE(HubResourceHintScreen::GetTargetHintObject(static_cast<Result>(9)));
}

// A place not loaded leads to the hub's ship on the base island, and to nothing in the hub, where
// the camera is left alone.
TEST_F(HubResourceHintScreenTest, APlaceNotLoadedLeadsToTheShipOnlyOnTheBaseIsland) {
    // Set anew by each level that loads, so it refers to the ship of the latest one.
    Engine::Ref<Engine::SceneObject> ship;
    const auto withShip = [&ship](Engine::Scene scene) {
        ship = Engine::SceneObject::Create("RaidHubShip", scene);
        ship->AddComponent<RaidHubShipMarker>();
    };
    OnLevel("Level", withShip);
    EXPECT_EQ(HubResourceHintScreen::GetTargetHintObject(Result::ShowRebornPlate), ship);
    EXPECT_EQ(HubResourceHintScreen::GetTargetHintObject(Result::ShowShardsStore), ship);
    // The ship is loaded and this is the base island, yet None must not lead to it.
    EXPECT_FALSE(HubResourceHintScreen::GetTargetHintObject(Result::None));

    // The same ship under another level name, so the name alone makes the difference.
    OnLevel("Hub", withShip);
    EXPECT_FALSE(HubResourceHintScreen::GetTargetHintObject(Result::ShowRaidsPortal));
    // Without a target this returns before it asks for the camera. There is nothing to compare;
    // the call only has to come back.
    HubResourceHintScreen::PostProcessResult(Result::ShowRaidsPortal);
}

// Pass A of 7 days; its season started `daysAgo` days before the clock's now.
class BattlePassHintControlTest : public Testing::BuildingsTest {
protected:
    // Holds the time lookups until the test answers them.
    class DeferredTime final : public Testing::RecordingServices {
    public:
        void
        TryGetServerTime(std::function<void(std::optional<Runtime::DateTime>)> answer) override {
            pending.push_back(std::move(answer));
        }

        // The parked answers in the order they were asked for. Nothing calls them until a test
        // does.
        std::vector<std::function<void(std::optional<Runtime::DateTime>)>> pending;
    };

    // Starts the services and the save afresh, so each call gives a season of its own. With
    // daysAgo 6.5 the season began six and a half days before now and is on its seventh day.
    void StartSeason(double daysAgo) {
        // The seven empty entries give the pass its 7 days.
        Start(R"({"_battlePassSettings": {"_isEnabled": true,
            "_battlePasses": [{"_passID": "A", "_passNameKey": "pass_a_name",
                               "_entries": [{}, {}, {}, {}, {}, {}, {}]}]}})");
        // Server and device clocks are made equal, so the season's age is the same by either.
        services->serverTime = services->deviceNow;
        AreaOf<PassSeasonsArea>(*save).GetBattlePassSeason("A").Start(
            services->deviceNow.AddDays(-daysAgo));
    }

    // The banner gets neither a name nor a button, so Initialize also runs its paths for missing
    // parts. The count starts at zero here, before Initialize can raise anything.
    Engine::Ref<BattlePassHintControl> Banner() {
        const auto object = Engine::SceneObject::Create("Banner");
        auto banner = object->AddComponent<BattlePassHintControl>();
        changes = 0;
        // Kept in a member so that it lasts beyond this function; a new banner's subscription
        // replaces the former one.
        subscription = banner->AvailabilityChanged.Subscribe([this] { ++changes; });
        return banner;
    }

    int changes = 0;
    Runtime::ScopedSubscription subscription;
};

// The banner shows a season on its pass's days, and stays hidden past them: on day 8 of a pass
// of 7 days the season is over.
TEST_F(BattlePassHintControlTest, ShowsOnlyASeasonWithinItsPassDays) {
    struct Case {
        double daysAgo;
        bool shown;
    };

    // 0.5 is on day 1 and 6.5 on day 7, the last one shown; 7.5 is on day 8 and past the end.
    for (const Case c : {Case{0.5, true}, Case{6.5, true}, Case{7.5, false}}) {
        SCOPED_TRACE(c.daysAgo);
        StartSeason(c.daysAgo);
        const auto banner = Banner();
        banner->Initialize();
        EXPECT_EQ(banner->SceneObject()->ActiveSelf(), c.shown);
        EXPECT_EQ(banner->Season() != nullptr, c.shown);
        // Initialize raises once in either case, and a season that is shown adds a second raise.
        EXPECT_EQ(changes, c.shown ? 2 : 1);
    }
}

// The season's answer comes after the banner has gone: nothing is touched.
TEST_F(BattlePassHintControlTest, AnAnswerAfterTheBannerWentDoesNothing) {
    StartSeason(1);
    auto deferred = std::make_shared<DeferredTime>();
    // Swapped in after StartSeason, which does its set-up through the fixture's own services. From
    // here on a time lookup waits in pending.
    GameSaveServices::SetCurrent(deferred);
    auto banner = Banner();
    banner->Initialize();
    // Makes sure the lookup is really waiting, since the test calls the first pending answer
    // later.
    ASSERT_EQ(deferred->pending.size(), 1u);
    Engine::Object::Destroy(banner->SceneObject().Get());
    // The destruction takes effect with the frame; after it the reference tests as empty.
    StepFrame();
    EXPECT_FALSE(banner);
    // Runs the banner's lookup callback with its owner gone, which must stop at the test of self.
    deferred->pending.front()(services->deviceNow);
    // The one change is the raise at the end of Initialize, made while the banner still existed.
    EXPECT_EQ(changes, 1);
    // Puts the fixture's services back, as the deferred ones belong to this test alone.
    GameSaveServices::SetCurrent(services);
}

// Adds nothing of its own, because the test repeats the whole set-up for each place.
class ShippedHintScenesTest : public Testing::BuildingsTest {};

// The shipped popups: each place button of a scene answers the place the scene gives it.
TEST_F(ShippedHintScenesTest, EachPlaceButtonAnswersItsPlace) {
    struct Case {
        const char* scene;
        std::vector<Result> places;
    };

    // The shipped glyphs popup is checked for the raids portal alone, unlike the popup built in
    // code above, which also has the shards store.
    const Case cases[] = {
        {HubResourceHintScreen::AscensionSpheresSceneName,
         {Result::ShowRebornPlate, Result::ShowHubTrader}},
        {HubResourceHintScreen::AscensionShardsSceneName,
         {Result::ShowRaidsPortal, Result::ShowShardsStore}},
        {HubResourceHintScreen::GlyphsSceneName, {Result::ShowRaidsPortal}},
    };
    for (const Case& c : cases) {
        // A press closes the popup, so each place needs a fresh start and a popup of its own.
        for (const Result place : c.places) {
            SCOPED_TRACE(std::string(c.scene) + " " + std::string(Runtime::EnumName(place)));
            Start("{}");
            Engine::Tweens::Install();
            Engine::UI::RegisterComponentTypes();
            Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
            Engine::ComponentTypes::Register<Loomwork::Localization::LocalizedRichTextUIModule>();
            // The component types have to be registered before the scene file is read, since its
            // objects are built from them.
            RegisterRaidHubScreensComponentTypes();
            UIScreenLayout::SetScreenManager(
                std::make_shared<Loomwork::UI::BuiltInScreenManager>());
            const std::string scene = c.scene;
            // The name is copied into the callback, which reads the file when the scene loads.
            Engine::SceneManager::AddSceneToApplication(scene, [scene](Engine::Scene loaded) {
                for (const auto& root :
                     Engine::SceneFile::Read(
                         (SourceTree::Assets() / ("scenes/" + scene + ".json")).string())
                         ->Instantiate(loaded, nullptr)) {
                    // Takes each root object of the file to carry the screen.
                    root->GetComponent<HubResourceHintScreen>()->SetParts(
                        Loomwork::UI::QuietScreenParts());
                }
            });
            std::optional<Result> answer;
            HubResourceHintScreen::Show(scene,
                                        [&answer](const Result& result) { answer = result; });
            StepFrames(4, 0.2f);
            const auto screen = UIScreenLayout::FindScreen<HubResourceHintScreen>();
            ASSERT_TRUE(screen);
            bool pressed = false;
            for (const auto& control :
                 screen->SceneObject()->GetComponentsInChildren<ResourceHintControl>(true)) {
                // The control does not give out its button, so the press goes to the LoomButton on
                // the same object. The scene must keep the two together for this to work.
                if (control->Result() == place) {
                    control->SceneObject()
                        ->GetComponent<Loomwork::UI::LoomButton>()
                        ->OnClick.Raise();
                    pressed = true;
                }
            }
            // A scene that has no control for the place fails here, and not later as a missing
            // answer.
            ASSERT_TRUE(pressed);
            StepFrames(4, 0.2f);
            // Compares an optional with a place, so a popup that never answered fails as well.
            EXPECT_EQ(answer, place);
        }
    }
}

}  // namespace
}  // namespace Game
