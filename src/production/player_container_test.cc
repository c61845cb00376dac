#include "production/player_container.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "extensions/sound/sound_services_test_support.h"
#include "hero_screens/container_screen.h"
#include "host/app_host/app_host.h"
#include "host/app_host/app_host_action_extensions.h"
#include "host/ioc/service_container.h"
#include "platform/engine/physics/box_collider.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/scene_manager.h"
#include "production/production_test_support.h"
#include "save/game_save_data.h"
#include "ui/screens/back_button_controller.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/screens/user_input_service.h"
#include "world/gameplay_data.h"

namespace Game {
namespace {

using Loomwork::UI::UIScreenLayout;
using ::testing::ElementsAre;

class PlayerContainerTest : public Testing::ProductionTest {
protected:
    PlayerContainerTest() {
        Loomwork::UI::Testing::AddQuietScreenScene<ContainerScreen>("ContainerScreen");
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        RunHost();
    }

    ~PlayerContainerTest() override { UIScreenLayout::SetScreenManager(nullptr); }

    // A chest of trigger size 2 at x = `x` over "ContainerStorage", with its model's animator
    // unless told otherwise; enabled after the capacity value is set when `capacity` is given.
    Engine::Ref<PlayerContainer> NewContainer(std::optional<float> capacity, bool animated = true,
                                              float x = 0) {
        if (capacity) {
            values->PlayerContainer().SetValue(*capacity);
        }
        auto object = Engine::SceneObject::Create("Chest");
        object->SetActive(false);
        object->Transform().SetPosition({x, 0, 0});
        auto box = object->AddComponent<Engine::BoxCollider>();
        box->SetSize({2, 2, 2});
        box->SetIsTrigger(true);
        auto container = object->AddComponent<PlayerContainer>();
        container->SetResourceStorage(NewStorage("ContainerStorage", &object->Transform()));
        if (animated) {
            animator = Engine::SceneObject::Create("Model", object->Transform())
                           ->AddComponent<Engine::Animator>();
            container->SetAnimator(animator);
        }
        object->SetActive(true);
        return container;
    }

    // The hero's collector: a kinematic body with a sphere, away from every chest.
    Engine::Ref<ResourceCollector> NewHero() {
        auto object = Engine::SceneObject::Create("Hero");
        object->Transform().SetPosition({50, 0, 0});
        object->AddComponent<Engine::SphereCollider>()->SetRadius(0.5f);
        object->AddComponent<Engine::Rigidbody>()->SetIsKinematic(true);
        auto collector = object->AddComponent<ResourceCollector>();
        collector->SetId("Player");
        return collector;
    }

    // The host of the screens: sound services and the user input, whose back-button chain lists
    // the open screens.
    void RunHost() {
        auto builder = Halden::AppHost::CreateDefault();
        Halden::AppHostActionExtensions::AddConfigureAction(
            *builder, Halden::AppHostLayer::CommonServiceModules,
            Halden::AppHostAction::Callback("Tests.Services", [this](Halden::IAppHost& host) {
                Loomwork::Testing::RegisterSoundServices(host, _audio, _haptics);
                auto input = std::make_shared<Loomwork::CommonUserInputService>();
                Loomwork::UserInputServiceConfig config;
                config.SetBackButtonController(std::make_shared<Loomwork::BackButtonController>());
                input->Run(config);
                Halden::Ioc::CreateService(host.ServiceContainer(), input)
                    .ExclusivelyBindTo<Loomwork::IUserInputService>()
                    .AsSingleton();
            }));
        _host = builder->Build();
        ASSERT_TRUE(_host->RunAsync({}).IsCompletedSuccessfully());
    }

    static void MoveTo(const Engine::Component& mover, float x) {
        mover.Transform().SetPosition({x, 0, 0});
        StepFrame(0.02f);
    }

    static void StepFrames(int count) {
        for (int i = 0; i < count; ++i) {
            StepFrame(0.02f);
        }
    }

    // The lid's triggers fired so far, by name.
    std::vector<std::string> Lid() const {
        std::vector<std::string> names;
        for (int hash : animator->FiredTriggers()) {
            names.push_back(hash == Engine::Animator::StringToHash("Open")    ? "Open"
                            : hash == Engine::Animator::StringToHash("Close") ? "Close"
                                                                              : "?");
        }
        return names;
    }

    static int OpenScreens() {
        int open = 0;
        for (const auto& screen : UIScreenLayout::Screens()) {
            open += std::dynamic_pointer_cast<ContainerScreen>(screen) != nullptr ? 1 : 0;
        }
        return open;
    }

    Engine::Ref<GameplayData> values =
        Engine::SceneObject::Create("Values")->AddComponent<GameplayData>();
    Engine::Ref<Engine::Animator> animator;
    std::shared_ptr<Loomwork::Testing::RecordingAudioService> _audio =
        std::make_shared<Loomwork::Testing::RecordingAudioService>();
    std::shared_ptr<Loomwork::Testing::RecordingHapticService> _haptics =
        std::make_shared<Loomwork::Testing::RecordingHapticService>();
    std::shared_ptr<Halden::IAppHost> _host;
};

TEST_F(PlayerContainerTest, TheCapacityLimitsTheStorageAndTheModelShowsHowFullItIs) {
    struct Case {
        const char* name;
        float capacity;
        int stored;
        bool animated;
        int expectedLimit;
        std::optional<float> expectedValue;
    };

    const std::vector<Case> cases{
        {"half full", 10.9f, 5, true, 10, 0.5f},
        {"full", 10, 10, true, 10, 0.999f},
        {"held past a lowered capacity", 4, 6, true, 4, 0.999f},
        {"empty", 20, 0, true, 20, 0.0f},
        {"no capacity", 0, 3, true, 0, std::nullopt},
        {"no model", 10, 5, false, 10, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        values = Engine::SceneObject::Create("Values")->AddComponent<GameplayData>();
        animator = {};
        static_cast<void>(
            save->AddResource("ContainerStorage", ResourceType::Wood, c.stored, "test", true));
        auto container = NewContainer(c.capacity, c.animated);
        EXPECT_EQ(container->GetResourceStorage()->GetResourceLimit(), c.expectedLimit);
        if (!c.animated) {
            continue;
        }
        const int value = Engine::Animator::StringToHash("Value");
        if (c.expectedValue) {
            EXPECT_FLOAT_EQ(animator->GetFloat(value), *c.expectedValue);
        } else {
            EXPECT_EQ(animator->GetFloat(value), 0);
            animator->SetFloat(value, -1);
            static_cast<void>(save->AddResource("ContainerStorage", ResourceType::Wood, 1, "test"));
            EXPECT_EQ(animator->GetFloat(value), -1);  // never written
        }
    }
}

TEST_F(PlayerContainerTest, FollowsTheCapacityAndTheStoredResourcesWhileEnabled) {
    auto container = NewContainer(8);
    const int value = Engine::Animator::StringToHash("Value");
    static_cast<void>(save->AddResource("ContainerStorage", ResourceType::Stone, 2, "test"));
    EXPECT_FLOAT_EQ(animator->GetFloat(value), 0.25f);
    values->PlayerContainer().SetValue(16);
    EXPECT_EQ(container->GetResourceStorage()->GetResourceLimit(), 16);

    container->SetEnabled(false);
    values->PlayerContainer().SetValue(32);
    static_cast<void>(save->AddResource("ContainerStorage", ResourceType::Stone, 2, "test"));
    EXPECT_EQ(container->GetResourceStorage()->GetResourceLimit(), 16);
    EXPECT_FLOAT_EQ(animator->GetFloat(value), 0.25f);

    container->SetEnabled(true);
    EXPECT_EQ(container->GetResourceStorage()->GetResourceLimit(), 32);
    EXPECT_FLOAT_EQ(animator->GetFloat(value), 0.125f);
}

TEST_F(PlayerContainerTest, WalkingUpOpensOneScreenAndWalkingOffClosesIt) {
    NewContainer(10);
    auto hero = NewHero();
    MoveTo(*hero, 0);
    StepFrames(5);
    EXPECT_EQ(OpenScreens(), 1);
    EXPECT_THAT(Lid(), ElementsAre("Open"));

    // Leaving closes the open screen, and its closing closes the lid once more.
    MoveTo(*hero, 50);
    StepFrames(5);
    EXPECT_EQ(OpenScreens(), 0);
    EXPECT_THAT(Lid(), ElementsAre("Open", "Close", "Close"));
}

TEST_F(PlayerContainerTest, AScreenOpenAlreadyIsNotOpenedAgainNorIsTheLid) {
    NewContainer(10);
    ContainerScreen::Show();
    StepFrames(5);
    ASSERT_EQ(OpenScreens(), 1);
    auto hero = NewHero();
    MoveTo(*hero, 0);
    StepFrames(5);
    EXPECT_EQ(OpenScreens(), 1);
    EXPECT_TRUE(Lid().empty());
}

TEST_F(PlayerContainerTest, ClosingTheScreenByItsButtonClosesTheLid) {
    NewContainer(10);
    auto hero = NewHero();
    MoveTo(*hero, 0);
    StepFrames(5);
    UIScreenLayout::FindScreen<ContainerScreen>()->Close(nullptr);
    StepFrames(5);
    EXPECT_EQ(OpenScreens(), 0);
    EXPECT_THAT(Lid(), ElementsAre("Open", "Close"));
}

TEST_F(PlayerContainerTest, AScreenStillOpeningWhenTheHeroLeavesIsClosedAsItArrives) {
    NewContainer(10);
    auto hero = NewHero();
    MoveTo(*hero, 0);
    MoveTo(*hero, 50);
    ASSERT_EQ(OpenScreens(), 0);  // still loading
    StepFrames(10);
    EXPECT_EQ(OpenScreens(), 0);
    EXPECT_FALSE(UIScreenLayout::FindScreen<ContainerScreen>());

    // Back before it arrives: the coming screen stays.
    MoveTo(*hero, 0);
    MoveTo(*hero, 50);
    MoveTo(*hero, 0);
    StepFrames(10);
    EXPECT_EQ(OpenScreens(), 1);
}

}  // namespace
}  // namespace Game
