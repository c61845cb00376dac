/*
 * Runs the pet event screen in a small hand-built scene, and once in the shipped one, going
 * through PetServices as the world's trigger does. The fixture installs the services, a scripted
 * events controller and a setting that ties the dragon to a pass item, then registers the function
 * that builds the scene on each load. A test sets up the event first, calls WalkUp to open the
 * screen and let frames pass, then checks the screen's getters, the shared views and the item ids
 * recorded by the controller.
 */
#include "hero_screens/pets/pet_event_locked_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/game_event_looks.h"
#include "game/play/game_manager.h"
#include "hero_screens/pets/pet_screens_component_types.h"
#include "hero_screens/pets/pet_screens_services.h"
#include "level/pets/character_pet_controller.h"
#include "level/pets/pets_test_support.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_file.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/ui/canvas.h"
#include "publisher/quill_kit_test_support.h"
#include "testing/source_tree.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/screen_scene_test_support.h"
#include "ui/screens/ui_screen_layout.h"
#include "ui/widgets/loom_button.h"

namespace Game {
namespace {

using Id = CharacterPetSpawnPointId;
using Loomwork::UI::UIScreenLayout;

// A running event with its looks, its time left and the main screens it was asked to open.
class EventsController final : public IGameEventsController {
public:
    // These three calls have no effect here; they exist because the interface requires them.
    void TryReleaseChallengeMissions() override {}

    void UpdateEvents() override {}

    void Dispose() override {}

    bool IsEventActive() const override { return running; }

    // Null unless running is set, so that one flag turns the whole event on. The pointer leads to
    // the member itself, so looks edited by a test are seen by the next call.
    const GameEventLooks* GetActiveGameEventViewContent() const override {
        return running ? &content : nullptr;
    }

    Runtime::TimeSpan GetEventRemainingTime() const override { return remaining; }

    // Opens nothing and ignores the three flags; only the item id is kept, in order of the calls.
    void OpenEventScreen(bool, bool, bool, const std::string& itemId) override {
        openedItems.push_back(itemId);
    }

    bool running = false;
    GameEventLooks content;
    // One hour until a test says otherwise.
    Runtime::TimeSpan remaining = Runtime::TimeSpan::FromSeconds(3600);
    std::vector<std::string> openedItems;
};

// Owns the doubles and the scene's views. Every test starts with no event running and must set
// events->running before WalkUp to get one.
class PetEventLockedScreenTest : public Testing::PetsTest {
protected:
    // Services, events controller and settings are all in place before the level loads and runs
    // its first frame. The screen's scene is only registered here; it is built when a test opens
    // the screen.
    PetEventLockedScreenTest() {
        QuillKitInternal::Testing::StartQuillKit();
        RegisterPetScreensComponentTypes();
        PetServices::SetCurrent(services);
        // The manager shares the controller with the fixture, so changes a test makes through
        // events reach the screen at once.
        Engine::SceneObject::Create("GameManager")
            ->AddComponent<GameManager>()
            ->SetGameEventsController(events);
        // The only locked pet is the dragon. Its lock id, "dragon_pass", is the item the event
        // button is later expected to open.
        ApplySettings(R"({"_petSettings": {"_lockedPets": [
          {"_lockId": "dragon_pass", "_eventId": "xmas", "_type": "Dragon"}]}})");
        LoadLevel();
        StepFrames(1);
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // The builder runs on every load of the scene, so a second opening within one test gets
        // fresh objects.
        Engine::SceneManager::AddSceneToApplication("PetEventLockedScreen",
                                                    [this](Engine::Scene scene) { Build(scene); });
    }

    // The current services are global, so they are cleared here lest the next test find this
    // fixture's.
    ~PetEventLockedScreenTest() override { PetServices::SetCurrent(nullptr); }

    // Fills only the views the tests look at, plus those the screen needs to show a pet. The
    // description, the timer view, the frames and others stay empty, so these tests also cover a
    // partly configured screen.
    void Build(Engine::Scene scene) {
        auto root = Loomwork::UI::NewScreenRoot("PetEventLockedScreen", scene);
        Engine::Transform& under = root->Transform();
        auto element = [&under](const char* name) {
            return Engine::SceneObject::Create(name, under);
        };
        auto image = [&element](const char* name) {
            return element(name)->AddComponent<Engine::UI::Image>();
        };
        // Drops the references left by an earlier opening, whose scene is gone.
        views = {};
        views.canvasGroup = element("Window")->AddComponent<Engine::UI::CanvasGroup>();
        auto title = element("Title");
        title->AddComponent<Engine::UI::UIText>();
        views.titleText = title->AddComponent<Loomwork::Localization::LocalizedTextModule>();
        views.getButton = element("EventButton")->AddComponent<Engine::UI::Button>();
        views.closeButton = element("Close")->AddComponent<Engine::UI::Button>();
        views.bluredImageBackground = image("Blurred");
        views.topGradient = image("TopGradient");
        views.bottomGradient = image("BottomGradient");
        views.glow = image("Glow");
        views.gameEventBadge = image("Badge");
        views.headerGraphics._top = image("HeaderTop");
        views.headerGraphics._sides = {image("HeaderSide")};
        views.defaultHeaderContainer = element("DefaultHeader");
        views.logoRoot = element("LogoRoot");
        views.hero = element("Hero");
        views.characterAnimator = views.hero->AddComponent<Engine::Animator>();
        auto rider = Engine::SceneObject::Create("Rider", views.hero->Transform());
        // Neither zero nor the dragon entry's position, so a test can tell a rider left alone from
        // one that was reset or moved.
        rider->Transform().SetLocalPosition({0, 1, 0});
        views.characterPetController = rider->AddComponent<CharacterPetController>();
        views.characterPetController->SetParts(
            {}, {}, {}, Engine::SceneObject::Create("PetRoot", rider->Transform()));
        // Only the position flag is set: the entry asks for a move to {2, 0, 1} and not for its 90
        // degree turn.
        views.customSettingsViews = {{.PetType = CharacterPetType::Dragon,
                                      .LocalPosition = {2, 0, 1},
                                      .LocalRotation = {0, 90, 0},
                                      .IsChangePosition = true,
                                      .IsChangeRotation = false}};
        auto screen = root->AddComponent<PetEventLockedScreen>();
        screen->SetParts(Loomwork::UI::QuietScreenParts());
        screen->SetViews(views);
        // Comes last, so that the screen wakes with its parts and views already set.
        root->SetActive(true);
    }

    // The trigger's request for the pet.
    Engine::Ref<PetEventLockedScreen> WalkUp(CharacterPetType type) {
        // The same question the trigger asks first. While a screen is open or loading, a call for
        // another pet requests nothing and returns the screen that is already there.
        if (!PetServices::Current().IsPetEventLockedScreenOpen()) {
            PetServices::Current().ShowPetEventLockedScreen({.petType = Id::Create(type, 0),
                                                             .hasPet = true,
                                                             .freePet = true,
                                                             .requirements = "",
                                                             .time = 10});
        }
        // Four steps of 0.2 s, 0.8 s in all, cover the scene's load and the window's opening. If
        // no screen came up the returned reference is empty, hence the ASSERT_TRUE in the tests.
        StepFrames(4, 0.2f);
        return UIScreenLayout::FindScreen<PetEventLockedScreen>();
    }

    // Member initializers run before the constructor's body, so services and events exist by the
    // time the body hands them out.
    std::shared_ptr<PetScreensServices> services = std::make_shared<PetScreensServices>();
    std::shared_ptr<EventsController> events = std::make_shared<EventsController>();
    // The same references the screen was given, replaced at each Build. They let a test inspect
    // scene objects the screen has no getter for.
    PetEventLockedScreen::Views views;
};

// Without a running event: the pet's title, the scene's own look, no timer and no event button.
TEST_F(PetEventLockedScreenTest, WithoutAnEventTheScreenKeepsItsLookAndOffersNoEvent) {
    Engine::Ref<PetEventLockedScreen> screen = WalkUp(CharacterPetType::Dragon);
    ASSERT_TRUE(screen);
    // The title's key is the pet type's name in lower case plus "_key": Dragon gives "dragon_key"
    // and XmasSleigh gives "xmassleigh_key".
    EXPECT_EQ(screen->TitleText()->Key(), "dragon_key");
    EXPECT_FALSE(screen->EventButtonShown());
    EXPECT_TRUE(screen->DefaultHeaderShown());
    EXPECT_TRUE(views.bluredImageBackground->SceneObject()->ActiveSelf());
    EXPECT_FALSE(screen->Timer());
    EXPECT_EQ(screen->PetController()->PetType(), Id::Create(CharacterPetType::Dragon, 0));
    EXPECT_EQ(screen->PetController()->Transform().LocalPosition(), (Engine::Vector3{2, 0, 1}))
        << "the dragon's view entry moves it";
    // The controller's pet model is expected to be switched off while the pet is on show here.
    EXPECT_FALSE(views.characterPetController->CharacterPetModel()->Enabled());

    // Closes the way the world does as the hero walks away. The frames that follow matter: until
    // the close is done the screen still counts as open, and WalkUp would not ask for the pig.
    PetServices::Current().ClosePetEventLockedScreen();
    StepFrames(4, 0.2f);
    EXPECT_FALSE(PetServices::Current().IsPetEventLockedScreenOpen());
    ASSERT_TRUE(WalkUp(CharacterPetType::Pig));
    // This second opening rebuilt the scene, so views now points at a new rider, one the dragon's
    // entry never moved.
    EXPECT_EQ(views.characterPetController->Transform().LocalPosition(), (Engine::Vector3{0, 1, 0}))
        << "a pet without a view entry stays where the scene put it";
}

// A running event dresses the screen: its logo in place of the header, no blurred image and so
// no gradients, its colours; the timer follows the event's time left; the event button opens the
// event on the pet's lock and closes.
TEST_F(PetEventLockedScreenTest, TheRunningEventDressesTheScreenAndLeadsToItsPass) {
    events->running = true;
    auto logo = Engine::SceneObject::Create("XmasLogo");
    logo->SetActive(false);
    events->content.hudIcon = Engine::Sprite::Create("xmas_badge", Engine::Rect{0, 0, 1, 1});
    events->content.LockedPetScreenColorScheme.LogoTemplate = logo;
    // Glow and header side get different pure colours, so a mix-up between the two would show.
    events->content.LockedPetScreenColorScheme.GlowColor = {1, 0, 0, 1};
    events->content.LockedPetScreenColorScheme.HeaderSideColor = {0, 1, 0, 1};
    Engine::Ref<PetEventLockedScreen> screen = WalkUp(CharacterPetType::Dragon);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(PetServices::Current().IsPetEventLockedScreenOpen());
    EXPECT_TRUE(screen->EventButtonShown());
    EXPECT_FALSE(screen->DefaultHeaderShown());
    // One child means the logo was placed once.
    EXPECT_EQ(views.logoRoot->Transform().ChildCount(), 1);
    EXPECT_FALSE(views.bluredImageBackground->SceneObject()->ActiveSelf());
    EXPECT_FALSE(views.topGradient->SceneObject()->ActiveSelf());
    EXPECT_FALSE(views.bottomGradient->SceneObject()->ActiveSelf());
    EXPECT_EQ(views.glow->Color(), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(views.headerGraphics._sides[0]->Color(), (Engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(views.gameEventBadge->Sprite(), events->content.hudIcon);
    ASSERT_TRUE(screen->Timer());
    // Changed while the screen is open. A timer that merely counted down from the opening value
    // would still be near 3600 seconds after these two short frames, so reading 1800 shows that it
    // keeps asking the controller.
    events->remaining = Runtime::TimeSpan::FromSeconds(1800);
    StepFrames(2, 0.1f);
    EXPECT_EQ(screen->Timer()->TimeSpan(), Runtime::TimeSpan::FromSeconds(1800));

    // Raises the click directly, with no pointer input involved.
    views.getButton->OnClick.Raise();
    StepFrames(4, 0.2f);
    // Exactly one entry: the event was opened once, on the dragon's lock id.
    EXPECT_EQ(events->openedItems, (std::vector<std::string>{"dragon_pass"}));
    EXPECT_FALSE(UIScreenLayout::FindScreen<PetEventLockedScreen>());
}

TEST_F(PetEventLockedScreenTest, TheTriggerNeverOpensASecondScreen) {
    // Calls the service directly and lets no frame pass, so the next check sees the state in which
    // the scene has only been requested.
    PetServices::Current().ShowPetEventLockedScreen(
        {.petType = Id::Create(CharacterPetType::Dragon, 0),
         .hasPet = true,
         .freePet = true,
         .requirements = "",
         .time = 10});
    EXPECT_TRUE(PetServices::Current().IsPetEventLockedScreenOpen()) << "open while it loads";
    StepFrames(4, 0.2f);
    // The pig is never requested, because WalkUp finds a screen open. What it returns is the
    // dragon's screen, as the checks below confirm.
    ASSERT_TRUE(WalkUp(CharacterPetType::Pig));
    EXPECT_EQ(Engine::FindObjectsByType<PetEventLockedScreen>().size(), 1u);
    EXPECT_EQ(UIScreenLayout::FindScreen<PetEventLockedScreen>()->Parameters().petType.type,
              CharacterPetType::Dragon);
}

// The shipped scene: the sleigh sits where its view entry puts it; with no event running there is
// no event button and the default header stays.
TEST_F(PetEventLockedScreenTest, TheShippedSceneShowsTheSleighInItsPlace) {
    // The scene file names its components by type, so the button's type has to be registered
    // before the file is read.
    Engine::ComponentTypes::Register<Loomwork::UI::LoomButton>();
    // Takes the place of the fixture's builder under the same scene name and must come before
    // WalkUp, which triggers the load. Build does not run in this test, so views stays empty and
    // the checks go through the screen's getters.
    Engine::SceneManager::AddSceneToApplication("PetEventLockedScreen", [](Engine::Scene scene) {
        const auto roots =
            Engine::SceneFile::Read(
                (SourceTree::Assets() / "scenes" / "PetEventLockedScreen.json").string())
                ->Instantiate(scene, nullptr);
        roots.front()->GetComponent<PetEventLockedScreen>()->SetParts(
            Loomwork::UI::Testing::QuietScreenParts(*roots.front()));
    });
    Engine::Ref<PetEventLockedScreen> screen = WalkUp(CharacterPetType::XmasSleigh);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->TitleText()->Key(), "xmassleigh_key");
    EXPECT_FALSE(screen->EventButtonShown());
    EXPECT_TRUE(screen->DefaultHeaderShown());
    ASSERT_TRUE(screen->PetController());
    // These numbers come from the sleigh's view entry in the scene file; moving the sleigh there
    // means changing them here.
    EXPECT_EQ(screen->PetController()->Transform().LocalPosition(),
              (Engine::Vector3{0, -0.2f, 0.4f}));
    // Closed from the screen's side this time; the service has to notice that as well as a close
    // of its own.
    screen->Close();
    StepFrames(4, 0.2f);
    EXPECT_FALSE(PetServices::Current().IsPetEventLockedScreenOpen());
}

}  // namespace
}  // namespace Game
