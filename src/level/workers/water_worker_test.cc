/*
 * Walks a hero in and out of a water worker's hiring zone by hand and checks what then shows, what
 * the save holds and what the services were told. The fixture's Begin() builds the world with the
 * zone switched off; a test calls Enable() to unlock it, Enter() to bring the player and Leave()
 * to take the player away. The screen's scene is built when the screen is opened, which fills the
 * shared views, so they can be pressed from then on. Time passes through stepped frames, while the
 * worker's bought activity runs on the save's clock.
 */
#include "level/workers/water_worker.h"

#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "buildings/buildings_services.h"
#include "host/app_host/app_host.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "level/workers/workers_test_support.h"
#include "level/zones/water_zones.h"
#include "platform/engine/material.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/skinned_mesh_renderer.h"
#include "platform/engine/ui/canvas.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/ui/ui_component_types.h"
#include "save/current_save.h"
#include "save/player_storage.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "save/trade_port_area.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/helpers.h"

namespace Game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Seconds in a frame. Ten such frames make 0.5 s, enough for the screen's 0.2 s fade to end, and
// three make 0.15 s, in which a closing screen is still fading.
constexpr float kStep = 0.05f;

// Writes the calls down as text in the order they come, so that a test compares the whole log and
// also notices a call too many.
class WaterWorkerServices final : public BuildingsServices {
public:
    void TrackWaterWorkerScreenOpened() override { log.emplace_back("water_worker_screen_open"); }

    void UseWaterWorker(bool video) override {
        log.push_back(std::string("use_water_worker ") + (video ? "video" : "price"));
    }

    // Neither callback is run, so being short of a resource leaves just a line in the log. With 20
    // Gold against a price of 50 that line ends in "Gold 30 Water_worker".
    void NotEnoughSomething(ResourceType type, int missing, const std::string& placement,
                            const NotEnoughCallback&, const NotEnoughCallback&) override {
        log.push_back("not enough " + Runtime::EnumName(type) + " " + std::to_string(missing) + " "
                      + placement);
    }

    std::vector<std::string> log;
};

class TestHero final : public PlayerCharacterTarget {};

// The built-in settings (30 minutes for a video, 60 for 50 Gold, a popup every 10 minutes), an
// idle water worker with its zone (still disabled), the screen's scene and the button's factory.
class WaterWorkerTest : public Testing::WorkersTest {
protected:
    // The base constructor has already run its own Begin(), so the component types, the ground and
    // the gameplay data are there to build on.
    WaterWorkerTest() { Begin(); }

    // Runs before the base destructor destroys the scene. Both pointers are static and would
    // otherwise carry this test's objects into the next one.
    ~WaterWorkerTest() override {
        BuildingsServices::SetCurrent(nullptr);
        Loomwork::UI::UIScreenLayout::SetScreenManager(nullptr);
    }

    // The base destroys the old scene first, so the earlier zone and worker are gone before
    // Begin() creates new ones with the same names and id.
    void Restart() {
        Testing::WorkersTest::Restart();
        Begin();
    }

    void Begin() {
        // The screens find the user-input service through the application host.
        _host = Halden::AppHost::CreateDefault()->Build();
        // A fatal assertion needs a function that returns void, which is one reason the setup is
        // not written in the constructor. On failure it leaves Begin() at this point.
        ASSERT_TRUE(_host->RunAsync({}).IsCompletedSuccessfully());
        Engine::UI::RegisterComponentTypes();
        StrokeMaterial::RegisterBuiltIns();
        buildings = std::make_shared<WaterWorkerServices>();
        BuildingsServices::SetCurrent(buildings);
        Loomwork::UI::UIScreenLayout::SetScreenManager(
            std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // Registers a builder under the scene's name instead of building the screen now; the scene
        // exists once the screen is loaded.
        Engine::SceneManager::AddSceneToApplication(
            "WaterWorkerScreen", [this](Engine::Scene scene) { BuildScreen(scene); });
        timers = Engine::SceneObject::Create("Session")->AddComponent<WaterWorkerTimerController>();

        auto templates = Engine::SceneObject::Create("Templates");
        // Switched off before the button is added below it, so that the template's own components
        // are not enabled in the scene.
        templates->SetActive(false);
        auto object = Engine::SceneObject::Create("WaterWorkerButton", templates->Transform());
        object->AddComponent<Engine::UI::RectTransform>();
        auto button = object->AddComponent<WaterWorkerButton>();
        button->SetParts(object->AddComponent<Engine::UI::CanvasGroup>(),
                         object->AddComponent<Engine::UI::Button>());
        Engine::SceneObject::Create("Buttons")
            ->AddComponent<WaterWorkerButtonFactory>()
            ->SetTemplate(button);

        // The id is the key under which the save keeps the bought activity; ActivityLeft() reads
        // the same one.
        worker = NewInactiveWorker("WaterWorker_1", {0, 0, 0},
                                   AIResourceCollectorType::WaterCollector, ResourceType::Water);
        trigger = NewTrigger();
        // The hero is not moved into the zone: Enter() and Leave() hand its collider to the zone,
        // and the TestHero beside it marks it as the player.
        auto hero = Engine::SceneObject::Create("Hero");
        heroCollider = hero->AddComponent<Engine::SphereCollider>();
        hero->AddComponent<TestHero>();
    }

    // The object is off before the component is added, so OnEnable, and with it the wait for the
    // unlocking, starts when the test switches the zone on.
    Engine::Ref<WaterWorkerScreenTrigger> NewTrigger() {
        auto object = Engine::SceneObject::Create("WaterWorkerZone");
        object->SetActive(false);
        auto zone = object->AddComponent<WaterWorkerScreenTrigger>();
        // With no anchor given, Anchor() falls back to the zone's own transform.
        zone->SetParts({}, worker);
        return zone;
    }

    // Builds the smallest screen that can sell: panel, video and price buttons, close button and
    // model. The views left unset, such as the time texts, may be missing.
    void BuildScreen(Engine::Scene scene) {
        auto root = Engine::SceneObject::Create("WaterWorkerScreen", scene);
        // Kept off until the parts and views are set, so that the screen does not wake without
        // them.
        root->SetActive(false);
        root->AddComponent<Engine::UI::RectTransform>();
        root->AddComponent<Engine::UI::Canvas>();
        root->AddComponent<Engine::UI::CanvasGroup>();
        auto panel = Engine::SceneObject::Create("Panel", root->Transform());
        panel->AddComponent<Engine::UI::RectTransform>();
        views.canvasGroup = panel->AddComponent<Engine::UI::CanvasGroup>();
        views.videoButton = panel->AddComponent<TicketRewardedVideoButtonModule>();
        Testing::AddTicketAndAdButtons(*views.videoButton);
        auto price = Engine::SceneObject::Create("Price", panel->Transform());
        price->AddComponent<Engine::UI::RectTransform>();
        views.priceButton = price->AddComponent<Sunmeadow::UI::ResourceButtonModuleLegacy>();
        views.priceButton->SetParts(price->AddComponent<Loomwork::UI::LoomButton>(), {});
        auto close = Engine::SceneObject::Create("Close", panel->Transform());
        close->AddComponent<Engine::UI::RectTransform>();
        views.closeButton = close->AddComponent<Engine::UI::Button>();
        views.model = Engine::SceneObject::Create("Model", panel->Transform());
        auto body = Engine::SceneObject::Create("Body", views.model->Transform());
        // An inactive body shows that the outline is also replaced on hidden parts of the model.
        body->SetActive(false);
        body->AddComponent<Engine::SkinnedMeshRenderer>()->SetSharedMaterials(
            {Engine::Material::Create("Worker_Stroke")});
        auto screen = root->AddComponent<WaterWorkerScreen>();
        Loomwork::UI::UIScreenBase::Parts quiet;
        quiet.openedHaptic = Loomwork::HapticFeedbackType::None;
        quiet.muteOpenSfx = true;
        screen->SetParts(quiet);
        screen->SetViews(views);
        root->SetActive(true);
    }

    // The material in the outline slot of the screen's worker model.
    std::string ModelOutline() const {
        // The argument true includes inactive children; without it the switched-off body would not
        // be found and the index would be out of range.
        return views.model->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(true)[0]
            ->SharedMaterials()[0]
            ->Name();
    }

    // Tests as false when no such screen is open.
    static Engine::Ref<WaterWorkerScreen> Screen() {
        return Loomwork::UI::UIScreenLayout::FindScreen<WaterWorkerScreen>();
    }

    // Three frames are enough to unlock the zone: a single one of 0.05 s is longer than the 0.02 s
    // within which the first test sees its physics step.
    void Enable() {
        trigger->SceneObject()->SetActive(true);
        StepFrames(3, kStep);
    }

    void Enter() {
        static_cast<Engine::TriggerListener&>(*trigger).OnTriggerEnter(*heroCollider);
        StepFrames(3, kStep);
    }

    // Steps no frames, unlike Enter(), so a test can leave in the middle of the closing animation
    // and check what changes at once.
    void Leave() { static_cast<Engine::TriggerListener&>(*trigger).OnTriggerExit(*heroCollider); }

    void Give(ResourceType type, int count) {
        (void)SaveArea<ResourceStorageArea>(save)->AddResource(
            std::string(PlayerStorage::kPlayerStorageId), type, count, "test", true);
    }

    int Held(ResourceType type) {
        return SaveArea<ResourceStorageArea>(save)->GetResource(
            std::string(PlayerStorage::kPlayerStorageId), type);
    }

    // In seconds: the 30 minutes of a video read as 1800.
    double ActivityLeft() {
        return SaveArea<TradePortArea>(save)->GetWorkerActivityTime("WaterWorker_1");
    }

    std::shared_ptr<WaterWorkerServices> buildings;
    Engine::Ref<WaterWorkerTimerController> timers;
    Engine::Ref<AIResourceCollector> worker;
    Engine::Ref<WaterWorkerScreenTrigger> trigger;
    Engine::Ref<Engine::SphereCollider> heroCollider;
    // Filled by BuildScreen() and replaced each time it runs, so after a second opening they
    // belong to the new screen.
    WaterWorkerScreen::Views views;

private:
    std::shared_ptr<Halden::IAppHost> _host;
};

TEST_F(WaterWorkerTest, TheZoneStaysLockedUntilAPhysicsStepAndAFrameAfterItWasEnabled) {
    trigger->SceneObject()->SetActive(true);
    EXPECT_TRUE(trigger->ScreenLocked());
    StepFrame(0.01f);  // no physics step yet
    EXPECT_TRUE(trigger->ScreenLocked());
    static_cast<Engine::TriggerListener&>(*trigger).OnTriggerEnter(*heroCollider);
    StepFrame(0.01f);  // the physics step
    // The worker is idle and no popup is held back, yet the lock alone turns the popup into a
    // button.
    EXPECT_TRUE(trigger->Button());
    EXPECT_FALSE(Screen());
    StepFrame(0.01f);
    EXPECT_FALSE(trigger->ScreenLocked());

    // Switched off it locks again and takes its button away.
    trigger->SceneObject()->SetActive(false);
    EXPECT_TRUE(trigger->ScreenLocked());
    EXPECT_FALSE(trigger->Button());
}

// The minutes of a case also tell its outcome: 0 means no purchase and a screen still open, 60
// means that the price was taken. With 70 Gold the price leaves 20; the video leaves the Gold as
// it was.
TEST_F(WaterWorkerTest, AVideoOrThePriceBuysItsMinutesOfWork) {
    struct Case {
        const char* name;
        int gold;
        bool video;
        double minutes;
        std::vector<std::string> log;
    };

    const std::vector<Case> cases = {
        {"a watched video", 0, true, 30, {"water_worker_screen_open", "use_water_worker video"}},
        {"the price", 70, false, 60, {"water_worker_screen_open", "use_water_worker price"}},
        {"short of the price",
         20,
         false,
         0,
         {"water_worker_screen_open", "not enough Gold 30 Water_worker"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Give(ResourceType::Gold, c.gold);
        Enable();
        Enter();
        ASSERT_TRUE(Screen());
        EXPECT_EQ(ModelOutline(), StrokeMaterial::TransparentPath);
        // The automatic opening itself starts the cooldown, before anything is bought.
        EXPECT_TRUE(timers->HasPopupCooldown());
        if (c.video) {
            Testing::EndAd(*views.videoButton, true);
        } else {
            views.priceButton->Press();
        }
        // Lets the fade finish, as the minutes are added when the screen has closed.
        StepFrames(10, kStep);
        EXPECT_NEAR(ActivityLeft(), c.minutes * 60, 1e-3);
        EXPECT_EQ(buildings->log, c.log);
        // Short of the price the screen stays open and nothing is taken.
        EXPECT_EQ(static_cast<bool>(Screen()), c.minutes == 0);
        EXPECT_EQ(Held(ResourceType::Gold), c.minutes == 60 ? c.gold - 50 : c.gold);
    }
}

TEST_F(WaterWorkerTest, APurchaseOutlivesALeaveAndTheNextVisitWithinTheCooldownShowsTheButton) {
    Enable();
    Enter();
    ASSERT_TRUE(Screen());
    Testing::EndAd(*views.videoButton, true);
    // The leave asks for a close without a purchase while the one with 30 minutes is under way;
    // the first must win.
    Leave();  // during the closing animation
    StepFrames(10, kStep);
    EXPECT_FALSE(Screen());
    EXPECT_NEAR(ActivityLeft(), 30 * 60, 1e-3);

    // A working worker shows nothing.
    Enter();
    EXPECT_FALSE(Screen());
    EXPECT_FALSE(trigger->Button());
    Leave();

    // Its time over, the popup is still held back: the button opens the screen on a tap.
    clock->deviceNow = clock->deviceNow.AddSeconds(30 * 60 + 1);
    Enter();
    EXPECT_FALSE(Screen());
    ASSERT_TRUE(trigger->Button());
    // A tap opens the screen in spite of the cooldown, which holds back just the automatic popup.
    trigger->Button()->ClickButton()->OnClick.Raise();
    StepFrames(3, kStep);
    ASSERT_TRUE(Screen());
    EXPECT_FALSE(trigger->Button());
    // Closed without buying while inside: the button is back.
    views.closeButton->OnClick.Raise();
    StepFrames(10, kStep);
    EXPECT_FALSE(Screen());
    EXPECT_TRUE(trigger->Button());
    Leave();
    EXPECT_FALSE(trigger->Button());
    // The opening by the button is tracked like the automatic one, and closing without buying adds
    // no line.
    EXPECT_THAT(buildings->log, ElementsAre("water_worker_screen_open", "use_water_worker video",
                                            "water_worker_screen_open"));
}

TEST_F(WaterWorkerTest, AWaterWorkerSwitchedOffInTheSettingsTurnsItselfOff) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        Restart();
        // Must come before the component is added: the object is active, so OnEnable reads the
        // setting as soon as the component is there.
        Testing::InstallSettings(
            std::string(R"({"_resourceCollectorSettings": {"_waterWorkerEnabled": )")
            + (enabled ? "true" : "false") + "}}");
        auto object = Engine::SceneObject::Create("WaterWorker");
        object->AddComponent<UnlockableWaterWorker>();
        EXPECT_EQ(object->ActiveSelf(), enabled);
    }
}

}  // namespace
}  // namespace Game
