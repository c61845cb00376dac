// The shipped first scene started as the runner starts it, on a new save of the test's own: the
// services its host composes and what the first level finds of the built-in content.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "bootstrap/bootstrap.h"
#include "bootstrap/island_service_helpers.h"
#include "bootstrap/shipped_game.h"
#include "buildings/buildings_services.h"
#include "buildings/upgrade_controller.h"
#include "buildings/upgrade_screen.h"
#include "extensions/sound/audio_service.h"
#include "extensions/sound/sound_tarnger.h"
#include "extensions/sound/tarn_function_sound_tarnger.h"
#include "game/play/controller.h"
#include "game/play/controller_loom_binding.h"
#include "game/play/game_hud_manager.h"
#include "game/play/game_manager.h"
#include "game/play/game_manager_services.h"
#include "game/play/game_session.h"
#include "game/play/session_level_services.h"
#include "host/app_host/engine_cancellation_token_source.h"
#include "hud/effects/audio_point.h"
#include "hud/effects/feedbacks_library.h"
#include "hud/effects/flying_resources_vfx.h"
#include "hud/game/timer_button.h"
#include "hud/game/timer_icon.h"
#include "hud/message_bubbles.h"
#include "hud/splash_transition.h"
#include "hud/time_scale_manager.h"
#include "hud/tutorial_controller.h"
#include "level/zones/island_zone_services.h"
#include "liveops/app_review/app_review_service.h"
#include "liveops/offers/offers_service.h"
#include "missions/quests/quest_screen_view.h"
#include "missions/story/mission_services.h"
#include "offers/offer_services.h"
#include "platform/content/addressables.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/input/input_devices.h"
#include "platform/engine/input/input_system.h"
#include "platform/engine/input/player_input.h"
#include "platform/engine/layers.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/physics/capsule_collider.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_test_support.h"
#include "platform/engine/scoped_test_folders.h"
#include "platform/engine/sprite.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/canvas_update_registry.h"
#include "platform/runtime/console.h"
#include "platform/sdk/quill_kit_native.h"
#include "player/character_health.h"
#include "production/animals/animal_services.h"
#include "production/resource_storage.h"
#include "resources/equipment_item.h"
#include "resources/resource_set.h"
#include "save/current_save.h"
#include "save/equipment_area.h"
#include "save/game_save_data.h"
#include "save/purchases_area.h"
#include "save/resource_storage_area.h"
#include "settings/bullet_type.h"
#include "settings/game_settings.h"
#include "settings/game_settings_loader.h"
#include "settings/quest_settings.h"
#include "settings/quill_kit_app.h"
#include "testing/source_tree.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/localization/localized_text_module.h"
#include "ui/widgets/loom_button.h"
#include "world/gameplay_data.h"
#include "world/location.h"
#include "world/view/focus_camera_actions.h"
#include "world/view/hosted_service.h"
#include "world/view/paused_game_screen.h"

namespace Game {
namespace {

constexpr int kMaxStartFrames = 600;

class MainSceneTest : public ::testing::Test, public Engine::Testing::SceneTest {
protected:
    MainSceneTest() {
        Restart();
        Engine::ApplicationPaths::SetDataPath(SourceTree::Assets().string());
        Engine::Tweens::Install();
        Engine::UI::CanvasUpdateRegistry::Install();
        Engine::Layers::Load(Engine::Layers::ProjectFile());
        // A phone's screen, as its front end reports it: the console's many-finger trigger,
        // made as the game is composed, finds it.
        Engine::Input::InputDevices::AttachTouchscreen(10);
        ComposeShippedGame();
        GameSettingsLoader::RegisterBuiltInAsset();
        // The program installs the publisher SDK's native stand-in and starts the SDK before the
        // first scene; so does this scene's test (the host waits for the SDK).
        Sdk::QuillKitNative::Install();
        QuillKitApp::init("test-app-key");
    }

    // As the program ends: work still waiting under the global token (the offer wall's
    // reachability polls, the clock's retries) unwinds while its owners are alive; left
    // suspended when the process state is reset, its frames and their registrations on the
    // token would hold each other and never be freed.
    // The composition's registrations go with it: left behind, the next test's save would
    // open the island's screens.
    ~MainSceneTest() override {
        Halden::Threading::EngineCancellationTokenSource::CancelGlobal();
        WithdrawShippedGame();
    }

    // Loads "Main" and steps frames until its host has run; false when it did not.
    bool Start() {
        static_cast<void>(Engine::SceneManager::LoadSceneAsync("Main"));
        for (int frame = 0; frame < kMaxStartFrames; ++frame) {
            StepFrame(1.0f / 60);
            if (const Runtime::Task<>& run = Bootstrap::HostRun(); run && run.IsCompleted()) {
                return run.IsCompletedSuccessfully();
            }
        }
        return false;
    }

    // Steps frames until `done` holds; false when it did not within the start-up's frames.
    bool StepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < kMaxStartFrames && !done(); ++frame) {
            StepFrame(1.0f / 60);
        }
        return done();
    }

    // The save's folder; the game reads the shipped assets.
    Engine::ScopedTestFolders _folders;
};

// The sound manager of the first scene wakes before the host composes its audio service, which
// is then the manager's, and the level's ant enemies are built-in content, downloaded as it
// starts and loaded as their template; nothing of it is a warning or an error. The app review
// service runs over the publisher SDK's review module; the offers inbox, without a provider yet,
// is ready and disabled.
TEST_F(MainSceneTest, TheHostPlaysThroughTheSoundManagerAndTheLevelHasItsEnemies) {
    Runtime::ConsoleCapture console;
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Loomwork::AppReviewService::Instance()->IsReady());
    EXPECT_TRUE(Loomwork::AppReviewService::Instance()->IsEnabled());
    EXPECT_TRUE(Loomwork::Offers::OffersService::Instance().IsReady());
    EXPECT_FALSE(Loomwork::Offers::OffersService::Instance().IsEnabled());

    const auto sound = Tarn::SoundTarnger::SoundTarnger::Instance();
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->Mixer());
    EXPECT_TRUE(sound->Listener());
    EXPECT_TRUE(sound->IsActiveAndEnabled());
    const std::shared_ptr<Loomwork::IAudioService> audio = Loomwork::AudioService::Instance();
    ASSERT_NE(std::dynamic_pointer_cast<Loomwork::TarnFunctionSoundTarnger>(audio), nullptr);
    audio->SetMuteMusic(true);
    EXPECT_TRUE(sound->MuteMusic());

    const auto location = Location::Instance();
    ASSERT_TRUE(location);
    for (int frame = 0; frame < 60 && !location->HasFullEnemySet(); ++frame) {
        StepFrame(1.0f / 60);
    }
    EXPECT_TRUE(location->HasFullEnemySet());
    // The template as the enemies' factory would copy it: a character to hit, on the mesh.
    const Content::AsyncOperationHandle ant = Content::Addressables::LoadAssetAsync("AntEnemy");
    StepFrame(1.0f / 60);
    ASSERT_TRUE(ant.IsDone());
    const auto antObject = ant.Result().As<Engine::SceneObject>();
    ASSERT_TRUE(antObject);
    const auto health = antObject->GetComponent<CharacterHealth>();
    ASSERT_TRUE(health);
    EXPECT_EQ(health->Id(), "Enemy");
    EXPECT_TRUE(antObject->GetComponent<Engine::NavMeshAgent>());
    EXPECT_TRUE(antObject->GetComponent<Engine::CapsuleCollider>());
    Content::Addressables::Release(ant);
    for (const Runtime::ConsoleEntry& entry : console.Entries()) {
        EXPECT_EQ(entry.type, Runtime::LogType::Log) << entry.message;
    }
}

// The launch registers the time scale's manager, through which the pause screen stops game time
// and lets it run again; the feedback library's built-in records play through the scene's sound
// manager, and a projectile's sound on an audio point of the scene's factory.
TEST_F(MainSceneTest, TheLaunchedGamePausesThroughItsTimeScaleAndPlaysItsFeedbacks) {
    ASSERT_TRUE(Start());
    ASSERT_TRUE(HostedService<TimeScaleManager>());
    auto pause = Engine::SceneObject::Create("Pause");
    pause->SetActive(false);
    pause->AddComponent<PausedGameScreen>();
    pause->SetActive(true);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0);
    pause->SetActive(false);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);

    std::vector<std::string> played;
    const Runtime::ScopedSubscription started = Engine::AudioSource::Started().Subscribe(
        [&played](Engine::AudioSource&, const Engine::AudioClip& clip) {
            played.push_back(clip.Name());
        });
    const Engine::Ref<FeedbacksLibrary>& library = FeedbacksLibrary::Instance();
    ASSERT_TRUE(library);
    library->PlayResourceCollect(ResourceType::Money);
    library->PlayResourceSpend(ResourceType::Money);
    library->PlayCreateProjectile(BulletType::Arrow, {1, 0, 1});
    EXPECT_EQ(played, (std::vector<std::string>{"CoinCollect", "Purchase", "BowRelease"}));
    const Engine::Ref<AudioPointFactory>& points = AudioPointFactory::Instance();
    ASSERT_TRUE(points);
    EXPECT_EQ(points->ActiveProducts().size(), 1U);
}

// The first scene holds the game HUD: its curtain takes each style's look, the announcer shows
// its words, and resources fly from a screen to the storage through the HUD's factories.
TEST_F(MainSceneTest, TheGameHudCoversWithItsCurtainAnnouncesAndFliesResources) {
    ASSERT_TRUE(Start());
    const Engine::Ref<GameHudManager> hud = GameHudManager::Instance();
    ASSERT_TRUE(hud);
    const Engine::Ref<SplashTransition>& splash = hud->LoadingSplash();
    ASSERT_TRUE(splash && splash->Background());
    EXPECT_FALSE(splash->Visible());
    hud->ShowTransitionSplash(SplashTransition::ViewStyle::Raid, nullptr);
    ASSERT_TRUE(StepUntil([&splash] { return splash->Background()->Fade() == 1; }));
    ASSERT_TRUE(splash->Background()->Pattern());
    EXPECT_EQ(splash->Background()->Pattern()->Name(), "PatternRaid");
    EXPECT_FLOAT_EQ(splash->Background()->Speed(), 0.6f);
    hud->HideTransitionSplash(nullptr);
    ASSERT_TRUE(StepUntil([&splash] { return !splash->Background()->Enabled(); }));

    ASSERT_TRUE(hud->Announcer());
    hud->Announcer()->ShowGood();
    EXPECT_FALSE(hud->Announcer()->Text().empty());

    // The timer icons stand in their row under the header.
    const Engine::Transform* row = hud->TimerIconsRoot();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->SceneObject()->Name(), "TimerIconsRow");

    const auto save = GameSaveData::Instance();
    const std::string storage(ResourceStorage::PlayerStorageName);
    const int before = save->GetResource(storage, ResourceType::Stone);
    int landed = 0;
    const std::vector<ResourceSet> sets{ResourceSet::Create(ResourceType::Stone, 4)};
    FlyingResourcesVfx::CreateSet(
        {0, 0, 0},
        [](ResourceType) {
            return Engine::Vector3{200, 900, 0};
        },
        "chest_loot", true, 2, [&landed] { ++landed; }, sets);
    ASSERT_TRUE(StepUntil([&landed] { return landed == 2; }));
    EXPECT_EQ(save->GetResource(storage, ResourceType::Stone), before + 4);
}

// The HUD holds the tutorial layer and the bubbles: the hero button's tutorial shades the
// screen around the button and points at it until the button is pressed; an info bubble stands
// over its anchor until it is hidden, one at a time there, and the hero's animal bubble shows
// the kind's icon from the factory's table.
TEST_F(MainSceneTest, TheHudsTutorialLayerPointsAtTheHeroButtonAndBubblesStandOverTheirAnchors) {
    ASSERT_TRUE(Start());
    const Engine::Ref<TutorialController>& tutorials = TutorialController::Instance();
    ASSERT_TRUE(tutorials && tutorials->Shade());
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    ASSERT_TRUE(manager && manager->CurrentSession());
    Engine::Ref<Loomwork::UI::LoomButton> hero;
    for (const auto& button : Engine::FindObjectsByType<Loomwork::UI::LoomButton>(
             Engine::FindObjectsInactive::Include)) {
        if (button->SceneObject()->Name() == "HeroButton") {
            hero = button;
        }
    }
    ASSERT_TRUE(hero);
    std::vector<std::optional<std::string>> pointer;
    const Runtime::ScopedSubscription shown = ClickTutorial::Changed().Subscribe(
        [&pointer](const std::optional<std::string>& target) { pointer.push_back(target); });
    SessionLevelServices::Current().ShowHeroButtonTutorial(hero);
    EXPECT_TRUE(GameManagerServices::Current().AnyTutorialActive());
    ASSERT_FALSE(pointer.empty());
    EXPECT_EQ(pointer.back(), std::optional<std::string>("HeroButton"));
    EXPECT_FLOAT_EQ(tutorials->Shade()->TargetAlpha(), 0.7f);
    hero->OnClick.Raise();
    EXPECT_EQ(pointer.back(), std::nullopt);
    EXPECT_TRUE(StepUntil([] { return !GameManagerServices::Current().AnyTutorialActive(); }));

    int bubbles = 0;
    const Runtime::ScopedSubscription counted =
        MessageInfo::Shown().Subscribe([&bubbles](const MessageInfo&) { ++bubbles; });
    const Engine::Ref<MessageInfoFactory>& factory = MessageInfoFactory::Instance();
    ASSERT_TRUE(factory);
    auto anchor = Engine::SceneObject::Create("Anchor");
    BuildingsServices::Current().ShowMessageBubble(anchor->Transform(), "storehouse_full_key", {});
    BuildingsServices::Current().ShowMessageBubble(anchor->Transform(), "storehouse_full_key", {});
    EXPECT_EQ(bubbles, 2);
    EXPECT_EQ(factory->ActiveProducts().size(), 2U);  // the first one is still going
    BuildingsServices::Current().HideMessageBubble(anchor->Transform());
    EXPECT_TRUE(StepUntil([&factory] { return factory->ActiveProducts().empty(); }));
    AnimalServices::Current().ShowAnimalMessage(AIAnimalType::Sheep);
    ASSERT_EQ(factory->ActiveProducts().size(), 1U);
    const Engine::Ref<MessageInfo> sheep = factory->ActiveProducts().front();
    EXPECT_EQ(sheep->Type(), MessageInfoType::Icon);
    ASSERT_TRUE(sheep->IconImage()->Sprite());
    EXPECT_EQ(sheep->IconImage()->Sprite()->Name(), "Sheep");
    AnimalServices::Current().HideAnimalMessage();
    EXPECT_TRUE(StepUntil([&factory] { return factory->ActiveProducts().empty(); }));
}

// Until the player first moves the stick the island waits: no HUD, and the island actions queued
// meanwhile wait too. The first move runs the level through the game manager.
TEST_F(MainSceneTest, TheFirstStickMoveRunsTheLevelShowsTheHudAndPlaysTheQueuedActions) {
    ASSERT_TRUE(Start());
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    ASSERT_TRUE(manager);
    ASSERT_TRUE(manager->CurrentSession());
    const auto hud =
        manager->CurrentSession()->SceneObject()->GetComponent<Engine::UI::CanvasGroup>();
    ASSERT_TRUE(hud);
    const Engine::Ref<Location>& location = Location::Instance();
    ASSERT_TRUE(location && location->PlayerCharacter());
    bool focused = false;
    QueueIslandAction(std::make_shared<FocusCameraAction>(
        location->PlayerCharacter()->SceneObject(), 0.0f, 0.1f, [&focused] { focused = true; }));
    for (int frame = 0; frame < 30; ++frame) {
        StepFrame(1.0f / 60);
    }
    EXPECT_FALSE(manager->IsLevelRunning());
    EXPECT_EQ(hud->Alpha(), 0);
    EXPECT_FALSE(focused);

    // The stick as a thumb holds it, never quite still: the hero rises on the first move and
    // the level runs on a move once it stands.
    int frame = 0;
    EXPECT_TRUE(StepUntil([&] {
        Engine::Input::InputSystem::SetValue("<Gamepad>/leftStick",
                                             {++frame % 2 == 0 ? 0.1f : -0.1f, 1});
        return manager->IsLevelRunning();
    }));
    Engine::Input::InputSystem::SetValue("<Gamepad>/leftStick", {0, 0});

    EXPECT_EQ(hud->Alpha(), 1);
    EXPECT_TRUE(StepUntil([&focused] { return focused; }));
}

// The gamepad's controller stands beside the game manager, whose launch hands it the input
// actions: the first stick move puts the player on the gamepad, and the west button presses the
// HUD's inventory button through its binding, which the session switches off and on.
TEST_F(MainSceneTest, TheGamepadPressesTheHudsButtonsThroughTheirBindings) {
    ASSERT_TRUE(Start());
    const auto& controller = Loomwork::ControllerInput::Controller::Instance();
    ASSERT_TRUE(controller && controller->PlayerInput());
    EXPECT_EQ(controller->PlayerInput()->CurrentControlScheme(), "Touch");
    // The stick as a thumb holds it until the level runs and the HUD shows its buttons.
    int frame = 0;
    Engine::Ref<Loomwork::ControllerInput::ControllerLoomBinding> inventory;
    ASSERT_TRUE(StepUntil([&] {
        Engine::Input::InputSystem::SetValue("<Gamepad>/leftStick",
                                             {++frame % 2 == 0 ? 0.1f : -0.1f, 1});
        for (const auto& binding :
             Engine::FindObjectsByType<Loomwork::ControllerInput::ControllerLoomBinding>()) {
            if (binding->SceneObject()->Name() == "InventoryButton") {
                inventory = binding;
            }
        }
        return static_cast<bool>(inventory);
    }));
    Engine::Input::InputSystem::SetValue("<Gamepad>/leftStick", {0, 0});
    EXPECT_EQ(controller->PlayerInput()->CurrentControlScheme(), "Gamepad");
    EXPECT_TRUE(inventory->Icon()->Enabled());
    int clicks = 0;
    inventory->LoomButton()->OnClick.Add([&clicks] { ++clicks; });
    SessionLevelServices::Current().SetGamepadBindingEnabled(inventory->LoomButton(), false);
    Engine::Input::InputSystem::Press("<Gamepad>/buttonWest");
    Engine::Input::InputSystem::Release("<Gamepad>/buttonWest");
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(inventory->Icon()->Enabled());
    SessionLevelServices::Current().SetGamepadBindingEnabled(inventory->LoomButton(), true);
    Engine::Input::InputSystem::Press("<Gamepad>/buttonWest");
    Engine::Input::InputSystem::Release("<Gamepad>/buttonWest");
    EXPECT_EQ(clicks, 1);
    // The press opens the carried resources' screen, whose scene loads before the test ends:
    // a load cut short would leave its task suspended.
    EXPECT_TRUE(StepUntil([] { return !Engine::SceneManager::HasPendingOperations(); }));
}

// The missions' alerts and the quest screen open in the shipped game: the alert of a key from
// the built-in alerts prefab, and the quest screen from its built-in scene, which the player
// leaves without the quest.
TEST_F(MainSceneTest, TheMissionsAlertsAndTheQuestScreenOpenInTheShippedGame) {
    ASSERT_TRUE(Start());
    MissionServices& missions = MissionServices::Current();
    missions.ShowMessage("not_enough_money_key", 0.8f);
    EXPECT_TRUE(StepUntil([] {
        for (const auto& text :
             Engine::FindObjectsByType<Loomwork::Localization::LocalizedTextModule>()) {
            if (text->Key() == "not_enough_money_key") {
                return true;
            }
        }
        return false;
    }));

    const auto& quests = GameSettings::Get().GetQuestSettings().Quests();
    ASSERT_FALSE(quests.empty());
    std::optional<bool> taken;
    missions.ShowQuestScreen(quests.front(), "Level_Settler_01",
                             [&taken](bool accepted) { taken = accepted; });
    Engine::Ref<QuestScreenView> screen;
    ASSERT_TRUE(StepUntil([&screen] {
        screen = Loomwork::UI::UIScreenLayout::FindScreen<QuestScreenView>();
        return screen && screen->IsActive();
    }));
    screen->GetViews().noButton->OnClick.Raise();
    ASSERT_TRUE(StepUntil([&taken] { return taken.has_value(); }));
    EXPECT_FALSE(*taken);
    EXPECT_FALSE(missions.IsQuestScreenOpen());
}

// The gameplay values follow the save's equipment: a sword equipped after the start raises the
// hero's attack power by its boost.
TEST_F(MainSceneTest, EquipmentBoostsReachTheGameplayValues) {
    ASSERT_TRUE(Start());
    const Engine::Ref<GameplayData>& values = GameplayData::Instance();
    ASSERT_TRUE(values);
    const float before = values->AttackPower().Value();

    const std::shared_ptr<GameSaveData> save = CurrentSave();
    auto sword = std::make_shared<EquipmentItem>("wooden_sword_new", ItemRarity::Common, 1);
    SaveArea<EquipmentArea>(save)->CollectItem(sword, "test", true);
    SaveArea<EquipmentArea>(save)->EquipItem(sword);

    EXPECT_FLOAT_EQ(values->AttackPower().Value(), before + 2);
}

// The first scene's upgrade controller is bound to the save as the game starts: an axe level
// bought right away is applied to the save (delayed upgrades are off by default).
TEST_F(MainSceneTest, TheUpgradeControllerIsBoundToTheSaveFromTheStart) {
    ASSERT_TRUE(Start());
    const Engine::Ref<UpgradeController>& upgrades = UpgradeController::Instance();
    ASSERT_TRUE(upgrades);
    const auto save = CurrentSaveArea<PurchasesArea>();
    int applied = 0;
    const Runtime::ScopedSubscription subscription = upgrades->UpgradeApplied.Subscribe(
        [&applied](UpgradeType, const std::string&) { ++applied; });
    const int before = save->GetUpgradeLevelContainer("", UpgradeType::Axe).LevelIndex();

    EXPECT_TRUE(upgrades->AddLevel("", UpgradeType::Axe));

    EXPECT_EQ(applied, 1);
    EXPECT_EQ(save->GetUpgradeLevelContainer("", UpgradeType::Axe).LevelIndex(), before + 1);
}

// The level carries the timer icons' factory: the offers' and the water workers' seams show their
// icons in the HUD's row, each kind from its own template.
TEST_F(MainSceneTest, TheTimedOffersAndTheWaterWorkersShowTheirIconsInTheLevelsRow) {
    ASSERT_TRUE(Start());
    const Engine::Ref<TimerIconFactory>& factory = TimerIconFactory::Instance();
    ASSERT_TRUE(factory);
    for (TimerIconType type :
         {TimerIconType::PlayerBoost, TimerIconType::Pet, TimerIconType::Backpack,
          TimerIconType::AnimalForm, TimerIconType::WarerWorker, TimerIconType::Timer}) {
        EXPECT_TRUE(factory->GetTemplate(type)) << Runtime::EnumName(type);
    }
    OfferServices::Current().CreateTimerIcon(TimerIconType::PlayerBoost, {}, 30,
                                             [] { return 30.0f; });
    IslandZoneServices::Current().CreateWaterWorkerTimerIcon(120, 45);
    StepFrame(0.5f);
    ASSERT_EQ(factory->ActiveProducts().size(), 2u);
    const Engine::Ref<GameHudManager> hud = GameHudManager::Instance();
    ASSERT_TRUE(hud && hud->TimerIconsRoot());
    for (const Engine::Ref<TimerIcon>& icon : factory->ActiveProducts()) {
        EXPECT_TRUE(icon->IsShown());
        EXPECT_FLOAT_EQ(icon->SceneObject()->GetComponent<Engine::UI::CanvasGroup>()->Alpha(), 1);
        EXPECT_EQ(icon->Transform().Parent(), hud->TimerIconsRoot());
    }
    const Engine::Ref<TimerButtonFactory>& buttons = TimerButtonFactory::Instance();
    ASSERT_TRUE(buttons);
    for (TimerIconType type :
         {TimerIconType::PlayerBoost, TimerIconType::Pet, TimerIconType::Backpack,
          TimerIconType::AnimalForm, TimerIconType::WarerWorker, TimerIconType::Timer}) {
        EXPECT_TRUE(buttons->GetTemplate(type)) << Runtime::EnumName(type);
    }
    const Engine::Ref<TimerIcon>& boost = factory->ActiveProducts().front();
    EXPECT_EQ(boost->Type(), TimerIconType::PlayerBoost);
    EXPECT_NEAR(boost->CurrentTime(), 30, 1);
}

// The town hall's upgrade screen, as shipped, carries the reward button: a new save's tickets pay
// the screen's money reward, after which the button counts the settings' minute down.
TEST_F(MainSceneTest, TheShippedTownHallScreensRewardButtonPaysForATicket) {
    ASSERT_TRUE(Start());
    UpgradeScreen::Parameters parameters;
    parameters.UpgradeType = UpgradeType::TownHall;
    parameters.ScreenType = UpgradeScreenTriggerType::TownHall;
    UpgradeScreen::Show(parameters);
    ASSERT_TRUE(StepUntil([] {
        return static_cast<bool>(Loomwork::UI::UIScreenLayout::FindScreen<UpgradeScreen>());
    }));
    StepFrames(3, 1.0f / 60);  // the screen fills itself once its scene has loaded
    const auto screen = Loomwork::UI::UIScreenLayout::FindScreen<UpgradeScreen>();
    const auto rewards = screen->SceneObject()->GetComponentsInChildren<TimerRewardedButton>();
    ASSERT_EQ(rewards.size(), 1U);
    const Engine::Ref<TimerRewardedButton>& reward = rewards.front();
    ASSERT_EQ(reward->State(), TimerRewardedButtonState::RewardButton);
    const std::shared_ptr<ResourceStorageArea> storage = CurrentSaveArea<ResourceStorageArea>();
    const int tickets = storage->GetTickets();
    ASSERT_GT(tickets, 0);
    const int money = storage->GetResourceForPlayer(ResourceType::Money);
    const auto pay =
        screen->SceneObject()->GetComponentsInChildren<TicketRewardedVideoButtonModule>();
    ASSERT_EQ(pay.size(), 1U);
    ASSERT_EQ(pay.front()->State(), TicketAdState::Ticket);
    pay.front()->TicketButton()->OnClick.Raise();
    EXPECT_EQ(storage->GetTickets(), tickets - 1);
    EXPECT_EQ(storage->GetResourceForPlayer(ResourceType::Money),
              money + screen->GetRewardButtonValue());
    EXPECT_EQ(CurrentSaveArea<PurchasesArea>()->UpgradeScreenMoneyRewardUseCount(), 1);
    EXPECT_EQ(reward->State(), TimerRewardedButtonState::Timer);
    EXPECT_FLOAT_EQ(reward->TimeLeft(), 60);
}

}  // namespace
}  // namespace Game
