/*
 * Drives the pet popup from the hero's approach to the stored outcome, in a small scene put
 * together by hand. The fixture registers Build as the loader of the scene "PetVipScreen"; when
 * the popup is shown, Build fills `views` with the widgets the tests press or read. Results pass
 * through a recording service on their way to the base class, so a test can check the answer
 * itself and also its effect on the rider and the save. Frames must be stepped after an opening, a
 * press or an ad before its outcome is checked.
 */
#include "hero_screens/pets/pet_vip_screen.h"

#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/game_manager.h"
#include "hero_screens/pets/pet_screens_component_types.h"
#include "hero_screens/pets/pet_screens_services.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "level/pets/character_pet.h"
#include "level/pets/character_pet_controller.h"
#include "level/pets/pets_test_support.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/ui_screen_layout.h"
#include "world/object_layer.h"

namespace Game {
namespace {

using Id = CharacterPetSpawnPointId;
using Loomwork::UI::UIScreenLayout;

// The spawn point the tests walk up to. Results and the rider are compared with this whole id, the
// save and the shown model with its type alone.
constexpr Id kDragon1 = Id::Create(CharacterPetType::Dragon, 1);

// The pet screens' answers, recording the results they carry out.
class RecordingPetScreensServices final : public PetScreensServices {
public:
    // Keeps a copy first and then lets the base class act on the result, so the tests see real
    // changes to the hero and not just a log.
    void PetScreenResultAction(const PetScreenResult& result) override {
        results.push_back(result);
        PetScreensServices::PetScreenResultAction(result);
    }

    // In the order they were carried out, over the whole test: a second walk-up adds at index 1.
    std::vector<PetScreenResult> results;
};

class PetVipScreenTest : public Testing::PetsTest {
protected:
    PetVipScreenTest() {
        QuillKitInternal::Testing::StartQuillKit();
        RegisterPetScreensComponentTypes();
        // Installed before the level is loaded, so whatever asks for PetServices::Current() from
        // here on reaches the recorder.
        PetServices::SetCurrent(services);
        Engine::SceneObject::Create("GameManager")->AddComponent<GameManager>();
        LoadLevel();
        StepFrames(1);
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        Engine::SceneManager::AddSceneToApplication("PetVipScreen",
                                                    [this](Engine::Scene scene) { Build(scene); });
    }

    // The current services are set through a static call and would outlast the fixture, so they
    // are cleared for the next test.
    ~PetVipScreenTest() override { PetServices::SetCurrent(nullptr); }

    // Switching the root on is the last step, after SetParts and SetViews, so that the screen
    // finds its widgets when it wakes.
    void Build(Engine::Scene scene) {
        auto root = Loomwork::UI::NewScreenRoot("PetVipScreen", scene);
        Engine::Transform& under = root->Transform();
        auto element = [&under](const char* name) {
            return Engine::SceneObject::Create(name, under);
        };
        auto text = [&element](const char* name, const char* key) {
            auto object = element(name);
            object->AddComponent<Engine::UI::UIText>();
            auto module = object->AddComponent<Loomwork::Localization::LocalizedTextModule>();
            module->SetKey(key);
            return module;
        };
        // A test may open the screen twice, and each load builds new objects. Starting from an
        // empty set leaves no reference to a widget of the earlier screen.
        views = {};
        views.canvasGroup = element("Window")->AddComponent<Engine::UI::CanvasGroup>();
        views.titleText = text("Title", "pet_vip_screen_title_key");
        views.skillText = text("Skill", "pet_skill_key");
        views.getButton = element("GetButton")->AddComponent<Engine::UI::Button>();
        views.takeoffButton = element("TakeOffButton")->AddComponent<Engine::UI::Button>();
        views.closeButton = element("CloseButton")->AddComponent<Engine::UI::Button>();
        views.touchBlocker = element("TouchBlocker")->AddComponent<Engine::UI::Button>();
        views.ticketRewardedVideoButtonModule =
            element("TakeOffer")->AddComponent<TicketRewardedVideoButtonModule>();
        // Gives the offer the buttons it needs; the tests later end an ad on this same module.
        Testing::AddTicketAndAdButtons(*views.ticketRewardedVideoButtonModule);
        views.hero = element("Hero");
        views.characterAnimator = views.hero->AddComponent<Engine::Animator>();
        auto rider = Engine::SceneObject::Create("Rider", views.hero->Transform());
        views.characterPetController = rider->AddComponent<CharacterPetController>();
        views.characterPetController->SetParts(
            {}, {}, {}, Engine::SceneObject::Create("PetRoot", rider->Transform()));
        auto screen = root->AddComponent<PetVipScreen>();
        screen->SetParts(Loomwork::UI::QuietScreenParts());
        screen->SetViews(views);
        root->SetActive(true);
    }

    // The hero walks up to the dragon's spawn point; its screen pops in.
    Engine::Ref<PetVipScreen> WalkUp() {
        PetServices::Current().ShowPetVipScreen(kDragon1);
        // Four frames of 0.2 s make 0.8 s, time for the scene to load and the window to pop in, so
        // that a press counts.
        StepFrames(4, 0.2f);
        return UIScreenLayout::FindScreen<PetVipScreen>();
    }

    std::shared_ptr<PetsAndBackpacksArea> Pets() const {
        return CurrentSaveArea<PetsAndBackpacksArea>();
    }

    // A member initializer, so the services exist before the constructor body installs them.
    std::shared_ptr<RecordingPetScreensServices> services =
        std::make_shared<RecordingPetScreensServices>();
    // Empty until the first walk-up, and replaced by the next one: read it only after WalkUp.
    PetVipScreen::Views views;
};

// A first pet is free: only the get button shows. The model rides the dragon in the layer the
// model camera draws; taking it gives the hero the dragon, and the walk away during the close
// keeps the take.
TEST_F(PetVipScreenTest, AFreePetIsTakenWithTheGetButtonAndTheHeroRidesIt) {
    Engine::Ref<PetVipScreen> screen = WalkUp();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->Parameters().FreePet);
    EXPECT_TRUE(screen->GetButtonShown());
    EXPECT_FALSE(views.ticketRewardedVideoButtonModule->SceneObject()->ActiveSelf());
    EXPECT_EQ(views.titleText->Key(), "pet_vip_screen_title_key");
    const Engine::Ref<CharacterPet>& model = views.characterPetController->CharacterPetModel();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->PetType(), CharacterPetType::Dragon);
    EXPECT_FALSE(model->Enabled());
    EXPECT_EQ(model->SceneObject()->Layer(), ObjectLayer::Render3Dto2D());

    views.getButton->OnPointerClick({});
    // Comes straight after the press with no frame in between, so the close that the press began
    // is still running. A single result, Get, shows that this second close was ignored.
    PetServices::Current().ClosePetScreens();
    StepFrames(6, 0.2f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<PetVipScreen>());
    ASSERT_EQ(services->results.size(), 1u);
    EXPECT_EQ(services->results[0].action, PetScreenResult::Action::Get);
    EXPECT_EQ(services->results[0].pet, kDragon1);
    // This `rider` is the one the fixture inherits, not the local object of that name in Build,
    // which only carries the model on the screen.
    EXPECT_EQ(rider->PetType(), kDragon1);
    EXPECT_EQ(Pets()->PlayerCharacterPet(), CharacterPetType::Dragon);
    EXPECT_FALSE(Pets()->FreePetWasGotten()) << "the spawn point does not use up the free pet";
}

// Once the free pet is used a pet costs an ad or a ticket: a skipped ad leaves the screen open,
// a watched one takes the pet.
TEST_F(PetVipScreenTest, APaidPetTakesAWatchedAd) {
    // Marked before the screen opens, so that it opens in its paid form: get button hidden, offer
    // shown.
    Pets()->SetFreePetWasGotten(true);
    Engine::Ref<PetVipScreen> screen = WalkUp();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->GetButtonShown());
    ASSERT_TRUE(views.ticketRewardedVideoButtonModule->SceneObject()->ActiveSelf());
    EXPECT_EQ(views.ticketRewardedVideoButtonModule->AdsPlacement(), "ad_rewarded_get_pet");
    EXPECT_EQ(views.ticketRewardedVideoButtonModule->TicketPlacement(), "GetPet");
    Testing::EndAd(*views.ticketRewardedVideoButtonModule, false);
    // A close would be over within these 0.8 s, so finding the screen afterwards shows that the
    // skipped ad started none.
    StepFrames(4, 0.2f);
    EXPECT_TRUE(UIScreenLayout::FindScreen<PetVipScreen>());
    EXPECT_TRUE(services->results.empty());

    // The same offer ends a second ad, so a skipped one must leave it usable. The single result
    // below comes from this ad alone.
    Testing::EndAd(*views.ticketRewardedVideoButtonModule, true);
    StepFrames(6, 0.2f);
    ASSERT_EQ(services->results.size(), 1u);
    EXPECT_EQ(services->results[0].action, PetScreenResult::Action::Get);
    EXPECT_EQ(rider->PetType(), kDragon1);
}

// With a pet the title says so; take-off takes it off; walking away closes with nothing.
TEST_F(PetVipScreenTest, WithAPetTheTitleChangesAndTakeOffRemovesIt) {
    // The hero arrives with a pig at the dragon's spawn point: HasPet is about what the hero
    // already has, not about the pet on offer.
    TakePet(Id::Create(CharacterPetType::Pig, 2));
    StepFrames(2);
    Engine::Ref<PetVipScreen> screen = WalkUp();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->Parameters().HasPet);
    EXPECT_EQ(views.titleText->Key(), "has_pet_screen_title_key");
    views.takeoffButton->OnPointerClick({});
    StepFrames(4, 0.2f);
    ASSERT_EQ(services->results.size(), 1u);
    EXPECT_EQ(services->results[0].action, PetScreenResult::Action::TakeOff);
    EXPECT_FALSE(offerController->HasActive());

    // Opens a new screen after the take-off; the first result stays in the list, so this visit's
    // answer is the second.
    ASSERT_TRUE(WalkUp());
    PetServices::Current().ClosePetScreens();
    StepFrames(4, 0.2f);
    EXPECT_FALSE(UIScreenLayout::FindScreen<PetVipScreen>());
    ASSERT_EQ(services->results.size(), 2u);
    // Walking away is reported too, as DoNothing, rather than leaving the list unchanged.
    EXPECT_EQ(services->results[1].action, PetScreenResult::Action::DoNothing);
}

}  // namespace
}  // namespace Game
