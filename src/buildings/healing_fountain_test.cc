/*
 * Drives real fountains with a hero moved by hand and frames stepped one at a time, then reads the
 * hero's health, the fountain's used flag and the floating button. Begin builds the shared world
 * and the hero; the constructor runs it once, and Restart runs it again for a second scenario
 * inside one test. Each scenario applies its Settings before it makes a fountain, and those that
 * expect a button also add the button factory and a level first. Interactions start and end
 * through the physics overlap alone, so a new position counts only after a frame has been stepped.
 */
#include "buildings/healing_fountain.h"

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "buildings/buildings_component_types.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/layers.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/physics/rigidbody.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tween_test_support.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/canvas_update_registry.h"
#include "platform/engine/ui/ui_component_types.h"
#include "publisher/quill_kit_game_config.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "save/save_test_support.h"
#include "settings/game_settings.h"
#include "settings/game_settings_loader.h"
#include "settings/game_settings_remote_config.h"
#include "testing/source_tree.h"
#include "world/location.h"

namespace Game {
namespace {

// Seconds per stepped frame. A heal lands on a whole frame, so the waits below stop about two
// frames before the timer or run about two past it, never exactly on it.
constexpr float kStep = 0.05f;

// Fountains of radius 1 and a hurt character with the hero's id outside them, with the built-in
// settings and layers, in manual time.
class HealingFountainTest : public ::testing::Test, public Engine::Testing::TweenTest {
protected:
    // Runs before each test body, as gtest builds a new fixture for every test.
    HealingFountainTest() { Begin(); }

    // Besides the registrations this installs a recording save provider, already loaded, and
    // replaces `health` with a new character.
    void Begin() {
        Engine::Layers::Load((SourceTree::Assets() / "engine" / "layers.json").string());
        GameSettingsLoader::RegisterBuiltInAsset();
        Engine::UI::CanvasUpdateRegistry::Install();
        Engine::UI::RegisterComponentTypes();
        Engine::Physics::RegisterComponentTypes();
        RegisterBuildingsComponentTypes();
        auto provider = std::make_shared<Testing::RecordingProvider>();
        provider->LoadOrCreate();
        Testing::InstallSaveProvider(provider);
        health = NewHealth();
    }

    // Hides the base Restart so that Begin always follows it. `health` is then another character
    // at full health, so a scenario that needs a hurt hero has to set the value again.
    void Restart() {
        Engine::Testing::TweenTest::Restart();
        Begin();
    }

    // Goes through the remote config path: the three values become JSON text, e.g. (2, false,
    // true) gives a timer of 2.000000, false and true. They are applied to the shared settings, so
    // a scenario states all three and relies on no defaults.
    static void Settings(float timer, bool forVideo, bool firstFree) {
        QuillKitInternal::QuillKitGameConfig config;
        config.RemoteConfigJson =
            R"({"_healingSettings": {"_healingFountainTimer": )" + std::to_string(timer)
            + R"(, "_healingFountainForVideo": )" + (forVideo ? "true" : "false")
            + R"(, "_firstHealingFountainForFree": )" + (firstFree ? "true" : "false") + "}}";
        GameSettingsRemoteConfig::Apply(GameSettings::Get(), config);
    }

    // The object is inactive while the location is added, so the location wakes on the last line,
    // as a loaded one would. A new level also starts with no fountain used, which the
    // first-for-free rule depends on.
    static void NewLevel() {
        auto object = Engine::SceneObject::Create("Level");
        object->SetActive(false);
        object->AddComponent<Location>();
        object->SetActive(true);
    }

    // Built inactive so that the fountain wakes with its collider, mask and parts in place. The
    // activation effect is left empty, so the heals in these tests also show that a fountain works
    // without one.
    static Engine::Ref<HealingFountain> NewFountain(const Engine::Vector3& at) {
        auto object = Engine::SceneObject::Create("Fountain");
        object->SetActive(false);
        object->Transform().SetPosition(at);
        auto sphere = object->AddComponent<Engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(1);
        auto fountain = object->AddComponent<HealingFountain>();
        fountain->SetTargetMask("Player");
        auto idle = Engine::SceneObject::Create("Idle", object->Transform());
        auto dial = Engine::SceneObject::Create("Dial", object->Transform())
                        ->AddComponent<ResourceReviveTimer>();
        fountain->SetParts(idle, {}, dial);
        object->SetActive(true);
        return fountain;
    }

    // The floating button's factory: a template with its canvas group and ticket-or-ad module.
    static void AddButtonFactory() {
        // The inactive parent keeps the template out of the active hierarchy; otherwise
        // ShownButton would find the template itself and report a button when none is shown.
        auto templates = Engine::SceneObject::Create("ButtonTemplates");
        templates->SetActive(false);
        auto object = Engine::SceneObject::Create("HealButton", templates->Transform());
        auto button = object->AddComponent<HealingFountainButton>();
        button->SetParts(object->AddComponent<Engine::UI::CanvasGroup>(), {});
        auto module = object->AddComponent<TicketRewardedVideoButtonModule>();
        Testing::AddTicketAndAdButtons(*module);
        button->SetModule(module);
        Engine::SceneObject::Create("ButtonFactory")
            ->AddComponent<HealingFountainButtonFactory>()
            ->SetTemplate(button);
    }

    // Starts at x = 20, clear of the fountains at 0 and 10: with radii 1 and 0.3 they touch only
    // within 1.3 units. The body is kinematic, so it stays where MoveTo puts it.
    static Engine::Ref<CharacterHealth> NewHealth() {
        auto object = Engine::SceneObject::Create("Hero");
        object->Transform().SetPosition({20, 0, 0});
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.3f);
        auto health = object->AddComponent<CharacterHealth>();
        health->SetParameters(100);
        return health;
    }

    // The frame after the move lets physics notice the entry or exit. That frame can count towards
    // a charge as well.
    void MoveTo(const Engine::Vector3& at) const {
        health->Transform().SetPosition(at);
        StepFrame(kStep);
    }

    // The small tolerance absorbs rounding in the summed steps, which could otherwise add a frame:
    // 0.2 seconds is 4 frames and 1.9 is 38.
    static void Run(float seconds) {
        for (float done = 0; done < seconds - 1e-4f; done += kStep) {
            StepFrame(kStep);
        }
    }

    // The button over the fountain, when one is shown.
    static Engine::Ref<HealingFountainButton> ShownButton() {
        // The search may also meet buttons that are switched off, so only one active in the
        // hierarchy counts. With two buttons shown it returns whichever comes first.
        for (const auto& button : Engine::FindObjectsByType<HealingFountainButton>()) {
            if (button->SceneObject()->ActiveInHierarchy()) {
                return button;
            }
        }
        return {};
    }

    Engine::Ref<CharacterHealth> health;
};

TEST_F(HealingFountainTest, TheChargeWaitsWhileTheHeroIsFullAndHealsOnceAfterTheTimer) {
    Settings(2, false, true);
    auto fountain = NewFountain({0, 0, 0});
    MoveTo({0, 0, 0});
    // Longer than the timer of 2, so a charge that ran at full health would already have used the
    // fountain up.
    Run(3);
    EXPECT_FALSE(fountain->Used());
    health->SetValue(40);
    // 1.9 seconds after the hurt the charge is still short of 2; the 0.2 that follow bring it to
    // 2.1.
    Run(1.9f);
    EXPECT_FLOAT_EQ(health->Value(), 40);
    Run(0.2f);
    EXPECT_FLOAT_EQ(health->Value(), 100);
    EXPECT_TRUE(fountain->Used());
    // Used for good.
    health->SetValue(40);
    MoveTo({20, 0, 0});
    MoveTo({0, 0, 0});
    Run(3);
    EXPECT_FLOAT_EQ(health->Value(), 40);
}

TEST_F(HealingFountainTest, LeavingPartWayStartsTheChargeAgainFromZeroAndATimerOfZeroHealsAtOnce) {
    Settings(2, false, true);
    auto fountain = NewFountain({0, 0, 0});
    health->SetValue(40);
    MoveTo({0, 0, 0});
    // Had the 1.6 seconds survived the exit, the 1.85 after the return would make 3.45 and heal.
    // Starting from 0 they reach about 1.9 with the entry frame, and the last 0.25 carry the
    // charge past 2.
    Run(1.6f);
    MoveTo({20, 0, 0});
    MoveTo({0, 0, 0});
    Run(1.85f);
    EXPECT_FLOAT_EQ(health->Value(), 40);
    Run(0.25f);
    EXPECT_FLOAT_EQ(health->Value(), 100);

    Restart();
    Settings(0, false, true);
    NewFountain({0, 0, 0});
    health->SetValue(40);
    MoveTo({0, 0, 0});
    StepFrame(kStep);
    EXPECT_FLOAT_EQ(health->Value(), 100);
}

TEST_F(HealingFountainTest, UnderTheAdSettingsOnlyAWatchedUseHealsAndTheFirstFountainMayBeFree) {
    for (const bool firstFree : {true, false}) {
        SCOPED_TRACE(firstFree ? "the first fountain of the level is free" : "none is free");
        // A new world for each pass, so that neither the first pass's used fountains nor its shown
        // button reach the second.
        Restart();
        Settings(0, true, firstFree);
        AddButtonFactory();
        NewLevel();
        auto first = NewFountain({0, 0, 0});
        auto second = NewFountain({10, 0, 0});
        health->SetValue(40);
        MoveTo({0, 0, 0});
        StepFrame(kStep);
        // With the timer at 0 a free fountain heals within these two frames; one that is not free
        // puts up a button and stays unused.
        EXPECT_EQ(first->Used(), firstFree);
        if (firstFree) {
            EXPECT_FALSE(ShownButton());
            health->SetValue(40);
        }
        if (!firstFree) {
            // The first fountain's button has to pop out before the hero reaches the second, or
            // ShownButton could return the wrong one.
            MoveTo({20, 0, 0});
            Run(0.3f);
        }
        MoveTo({10, 0, 0});
        const Engine::Ref<HealingFountainButton> button = ShownButton();
        ASSERT_TRUE(button);
        EXPECT_EQ(button->Module()->AdsPlacement(), "ad_rewarded_healing_fountain_button");
        EXPECT_EQ(button->Module()->TicketPlacement(), "HealingFountain");
        Testing::EndAd(*button->Module(), false);  // a skipped ad heals nothing
        EXPECT_FLOAT_EQ(health->Value(), 40);
        EXPECT_EQ(button->Module()->State(), TicketAdState::Ads);
        // A ticket arriving while the button is up switches it from the ad to the ticket at once,
        // with no frame stepped between.
        CurrentSaveArea<ResourceStorageArea>()->SetTickets(1, "test");
        EXPECT_EQ(button->Module()->State(), TicketAdState::Ticket);
        Testing::ClickTicket(*button->Module());
        EXPECT_FLOAT_EQ(health->Value(), 100);
        EXPECT_EQ(CurrentSaveArea<ResourceStorageArea>()->GetTickets(), 0);
        EXPECT_TRUE(second->Used());
        Run(0.5f);
        EXPECT_FALSE(ShownButton());
    }
}

TEST_F(HealingFountainTest, TheButtonPopsInAndOutWhileTheGameIsPaused) {
    Settings(0, true, false);
    AddButtonFactory();
    NewLevel();
    NewFountain({0, 0, 0});
    MoveTo({0, 0, 0});
    // Paused only after the entry frame, so the fountain has already met the hero and just the
    // pop-in is left to run.
    Engine::Time::SetTimeScale(0);
    Run(0.35f);
    const Engine::Ref<HealingFountainButton> button = ShownButton();
    ASSERT_TRUE(button);
    EXPECT_FLOAT_EQ(button->VisualRoot()->Alpha(), 1);
    health->Transform().SetPosition({20, 0, 0});
    Engine::Time::SetTimeScale(1);
    // One frame at normal speed lets the exit register; the pop-out then has to finish within 0.2
    // seconds of paused frames.
    StepFrame(kStep);
    Engine::Time::SetTimeScale(0);
    Run(0.2f);
    EXPECT_FALSE(ShownButton());
}

}  // namespace
}  // namespace Game
