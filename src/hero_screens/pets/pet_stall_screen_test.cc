/*
 * Drives the pet stall screen in a hand-built scene and checks its cards, selection, buttons and
 * results. The fixture registers a scene under the stall's name. Showing the stall through the pet
 * services runs Build, which fills `views` and wakes the screen. Tests then press buttons by
 * raising the events in `views` and read the outcome from the screen, `results`, the event
 * controller or the save area. Settings and the running event have to be in place before WalkIn,
 * since the cards are checked right after it.
 */
#include "hero_screens/pets/pet_stall_screen.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/play/game_manager.h"
#include "hero_screens/pets/pet_screens_component_types.h"
#include "hero_screens/pets/pet_screens_services.h"
#include "hud/ticket_rewarded_video_test_support.h"
#include "level/pets/character_pet_controller.h"
#include "level/pets/pets_test_support.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/json_codec.h"
#include "publisher/quill_kit_test_support.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/game_settings.h"
#include "ui/screens/built_in_screen_manager.h"
#include "ui/screens/screen_scene.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {
namespace {

using Id = CharacterPetSpawnPointId;
using Loomwork::UI::UIScreenLayout;
using State = PetCard::State;
using Type = CharacterPetType;

// A running event whose main screen the test sees opened.
class StallEventsController final : public IGameEventsController {
public:
    void TryReleaseChallengeMissions() override {}

    void UpdateEvents() override {}

    void Dispose() override {}

    // An empty id stands for no running event, so a test starts one by setting `eventId` alone.
    bool IsEventActive() const override { return !eventId.empty(); }

    std::string ActiveEventId() const override { return eventId; }

    // The stall's request must come with all three flags false; one true flag fails the calling
    // test, whichever it is.
    void OpenEventScreen(bool openedByGame, bool autoOpen, bool eventStart,
                         const std::string& itemId) override {
        EXPECT_FALSE(openedByGame || autoOpen || eventStart);
        openedItems.push_back(itemId);
    }

    std::string eventId;
    // One entry per opening, in call order, so a comparison with a one-element list also proves
    // the event opened just once.
    std::vector<std::string> openedItems;
};

// Every test gets a fresh set of services, settings and event controller; what a test changes
// afterwards is the order, the event id or the save.
class PetStallScreenTest : public Testing::PetsTest {
protected:
    PetStallScreenTest() {
        QuillKitInternal::Testing::StartQuillKit();
        RegisterPetScreensComponentTypes();
        PetServices::SetCurrent(std::make_shared<PetScreensServices>());
        // The manager shares `events` with the fixture, so an id set later in a test body is seen
        // by the game. Members are initialised before this body runs, so the pointer is already
        // filled here.
        Engine::SceneObject::Create("GameManager")
            ->AddComponent<GameManager>()
            ->SetGameEventsController(events);
        // Describes six pets, more than the default order uses, so a test can put Lion and Griffin
        // in the stall by changing the order alone.
        Runtime::PopulateFromJsonText(
            R"({"_petContentDescriptors": [{"_type": "Pig"}, {"_type": "Unicorn"},
               {"_type": "Dragon"}, {"_type": "Lion"}, {"_type": "Griffin"},
               {"_type": "XmasSleigh"}]})",
            Runtime::RecordRef(GameSettings::Get().EditPetSettings()));
        // The default stall: three selectable pets and, while no event runs, a locked sleigh as
        // the fourth card.
        UseOrder(R"(["Pig", "Unicorn", "Dragon", "XmasSleigh"])");
        LoadLevel();
        StepFrames(1);
        UIScreenLayout::SetScreenManager(std::make_shared<Loomwork::UI::BuiltInScreenManager>());
        // The callback captures the fixture and builds a new scene whenever this one is loaded,
        // which is what lets a test walk in twice.
        Engine::SceneManager::AddSceneToApplication("PetStallScreen",
                                                    [this](Engine::Scene scene) { Build(scene); });
    }

    // The current services are global state, so they are cleared here rather than left for the
    // next test.
    ~PetStallScreenTest() override { PetServices::SetCurrent(nullptr); }

    // `order` is spliced into the settings as raw text and so must be a complete JSON array. The
    // sleigh's lock is written again with each call: its lock id is "xmas_sleigh" and its event id
    // "xmas", two different strings that the event test tells apart.
    static void UseOrder(const std::string& order) {
        ApplySettings(R"({"_petSettings": {"_lockedPets": [
          {"_lockId": "xmas_sleigh", "_eventId": "xmas", "_type": "XmasSleigh"}],
          "_petStallScreenOrder": )"
                      + order + "}}");
    }

    void Build(Engine::Scene scene) {
        auto root = Loomwork::UI::NewScreenRoot("PetStallScreen", scene);
        Engine::Transform& under = root->Transform();
        auto element = [](const char* name, Engine::Transform& parent) {
            return Engine::SceneObject::Create(name, parent);
        };
        // Puts the plain text and its localizing module on the same object and returns the module,
        // whose key the tests read.
        auto text = [&element, &under](const char* name) {
            auto object = element(name, under);
            object->AddComponent<Engine::UI::UIText>();
            return object->AddComponent<Loomwork::Localization::LocalizedTextModule>();
        };
        // Drops the references of an earlier walk-in, so nothing from the previous scene lingers
        // in `views`.
        views = {};
        views.canvasGroup = element("Window", under)->AddComponent<Engine::UI::CanvasGroup>();
        // The free button and the ticket module both hang under this group, so switching the group
        // off hides the two together whatever their own active flags say.
        views.premiumButtonGroup = element("Premium", under);
        views.getFreeButton = element("GetFree", views.premiumButtonGroup->Transform())
                                  ->AddComponent<Engine::UI::Button>();
        views.ticketRewardedVideoButtonModule =
            element("TakeOffer", views.premiumButtonGroup->Transform())
                ->AddComponent<TicketRewardedVideoButtonModule>();
        Testing::AddTicketAndAdButtons(*views.ticketRewardedVideoButtonModule);
        views.takeoffButton = element("TakeOff", under)->AddComponent<Engine::UI::Button>();
        views.goToEventButton = element("GoToEvent", under)->AddComponent<Engine::UI::Button>();
        views.closeButton = element("Close", under)->AddComponent<Engine::UI::Button>();
        views.selectPetButtons = element("Arrows", under);
        views.selectPreviousPetButton = element("Previous", views.selectPetButtons->Transform())
                                            ->AddComponent<Engine::UI::Button>();
        views.selectNextPetButton = element("Next", views.selectPetButtons->Transform())
                                        ->AddComponent<Engine::UI::Button>();
        views.description = text("Description");
        views.timeIcons = {element("TimeIcon", under)};
        views.particlesVip = element("Particles", under)->AddComponent<Engine::ParticleSystem>();
        // The resting rate that the drag test expects to be multiplied and then restored.
        views.particlesVip->SetRateOverTime({.constantMin = 2, .constantMax = 5});
        views.dragRotate = element("ModelView", under)->AddComponent<Loomwork::UI::DragRotate>();
        views.hero = element("Hero", under);
        views.characterAnimator = views.hero->AddComponent<Engine::Animator>();
        // The rider is a child of the hero and the pet root a child of the rider, so the pet moves
        // with the hero model.
        auto rider = element("Rider", views.hero->Transform());
        views.characterPetController = rider->AddComponent<CharacterPetController>();
        views.characterPetController->SetParts({}, {}, {}, element("PetRoot", rider->Transform()));
        auto scroll = element("Cards", under);
        views.petSelectionScrollRect = scroll->AddComponent<Engine::UI::ScrollRect>();
        auto content = element("Content", scroll->Transform());
        views.petSelectionScrollRect->SetContent(
            content->AddComponent<Engine::UI::RectTransform>());
        auto card = element("PetCard", under);
        // The source card is switched off before its components go on, so it doesn't appear as a
        // card of its own beside those the screen lists.
        card->SetActive(false);
        auto cardPart = [&element, &card](const char* name) {
            return element(name, card->Transform());
        };
        views.petCardSource = card->AddComponent<PetCard>();
        views.petCardSource->SetViews(
            {.canvasGroup = card->AddComponent<Engine::UI::CanvasGroup>(),
             .rectTransform = card->AddComponent<Engine::UI::RectTransform>(),
             .itemOutline = cardPart("Outline")->AddComponent<Engine::UI::Image>(),
             .itemBack = cardPart("Back")->AddComponent<Engine::UI::Image>(),
             .icon = cardPart("Icon")->AddComponent<Engine::UI::Image>(),
             .lockIcon = cardPart("Lock")->AddComponent<Engine::UI::Image>(),
             .button = card->AddComponent<Engine::UI::Button>(),
             .lockedStateIcon = cardPart("Marker")->AddComponent<Engine::UI::UIText>(),
             .lockedStateIconMessage =
                 cardPart("Message")->AddComponent<Engine::UI::CanvasGroup>()});
        auto screen = root->AddComponent<PetStallScreen>();
        screen->SetParts(Loomwork::UI::QuietScreenParts());
        screen->SetViews(views);
        // Activation comes last: whatever runs as the screen wakes finds its parts and views
        // already handed over.
        root->SetActive(true);
    }

    // The hero walks into the stall riding `currentPet`; its screen pops in.
    Engine::Ref<PetStallScreen> WalkIn(Id currentPet = Id::None()) {
        // Results of successive walk-ins pile up in one list, so the second visit's result is
        // `results[1]`.
        PetServices::Current().ShowPetStallScreen(
            currentPet, [this](const PetScreenResult& result) { results.push_back(result); });
        // Four steps of 0.2 give the scene time to load and the window time to pop in; the tests
        // use the same wait after a close.
        StepFrames(4, 0.2f);
        // The reference is empty when no such screen is open, hence the assertion after each
        // walk-in.
        return UIScreenLayout::FindScreen<PetStallScreen>();
    }

    // Reduces the cards to their pets in display order, so one comparison checks number, order and
    // duplicates.
    static std::vector<Type> CardTypes(const PetStallScreen& screen) {
        std::vector<Type> types;
        for (const Engine::Ref<PetCard>& card : screen.Cards()) {
            types.push_back(card->PetType());
        }
        return types;
    }

    std::shared_ptr<PetsAndBackpacksArea> Pets() const {
        return CurrentSaveArea<PetsAndBackpacksArea>();
    }

    std::shared_ptr<StallEventsController> events = std::make_shared<StallEventsController>();
    // Holds the parts of the latest Build; after a second walk-in it refers to the new screen.
    PetStallScreen::Views views;
    std::vector<PetScreenResult> results;
};

// One card per pet in the stall's order, even for a pet listed twice, named after its pet; the
// first is selected and the arrows show only above four selectable pets.
TEST_F(PetStallScreenTest, TheCardsFollowTheStallsOrderOncePerPet) {
    UseOrder(R"(["Pig", "Dragon", "Pig", "Unicorn", "XmasSleigh"])");
    Engine::Ref<PetStallScreen> screen = WalkIn();
    ASSERT_TRUE(screen);
    // Five entries give four cards: the second Pig is dropped and the first keeps its place.
    EXPECT_EQ(CardTypes(*screen),
              (std::vector{Type::Pig, Type::Dragon, Type::Unicorn, Type::XmasSleigh}));
    EXPECT_EQ(screen->Cards()[3]->PetState(), State::Locked);
    EXPECT_EQ(screen->Cards()[3]->SceneObject()->Name(), "PetCard_XmasSleigh");
    // The locked sleigh has a card but is no choice, which leaves three pets to select.
    EXPECT_EQ(screen->AvailablePetsToSelect(),
              (std::vector{Type::Pig, Type::Dragon, Type::Unicorn}));
    EXPECT_EQ(screen->SelectedPetType(), Type::Pig);
    EXPECT_TRUE(screen->Cards()[0]->IsSelected());
    EXPECT_FALSE(screen->Cards()[1]->IsSelected());
    EXPECT_EQ(screen->PetController()->PetType(), Id::Create(Type::Pig, 0));
    EXPECT_FALSE(screen->ArrowsShown());
    EXPECT_FALSE(views.timeIcons[0]->ActiveSelf());
    // The first screen has to finish closing before the next walk-in, so that the lookup there
    // finds the new one.
    screen->Close();
    StepFrames(4, 0.2f);

    // None of these five is locked, so all are selectable and the count passes four; the three of
    // the first visit did not.
    UseOrder(R"(["Pig", "Unicorn", "Dragon", "Lion", "Griffin"])");
    screen = WalkIn();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->ArrowsShown());
}

// The arrows step through the selectable pets and wrap both ways; a locked card shows its
// message and keeps the selection.
TEST_F(PetStallScreenTest, StepsWrapAndALockedCardOnlyShowsItsMessage) {
    Engine::Ref<PetStallScreen> screen = WalkIn();
    ASSERT_TRUE(screen);
    // Selectable pets are Pig, Unicorn, Dragon. Back from Pig at 0 wraps to Dragon at 2, forward
    // wraps to 0 again, and one more step reaches Unicorn at 1. The sleigh is never stopped at.
    // Raising the event directly works though three pets are too few for the arrows to show.
    views.selectPreviousPetButton->OnClick.Raise();
    EXPECT_EQ(screen->SelectedPetType(), Type::Dragon);
    views.selectNextPetButton->OnClick.Raise();
    EXPECT_EQ(screen->SelectedPetType(), Type::Pig);
    views.selectNextPetButton->OnClick.Raise();
    EXPECT_EQ(screen->SelectedPetType(), Type::Unicorn);

    const Engine::Ref<PetCard>& locked = screen->Cards()[3];
    ASSERT_EQ(locked->PetState(), State::Locked);
    locked->Button()->OnClick.Raise();
    EXPECT_TRUE(locked->LockedStateMessageShown());
    EXPECT_EQ(screen->SelectedPetType(), Type::Unicorn);
    // Choosing another card also takes the locked card's message away.
    screen->Cards()[0]->Button()->OnClick.Raise();
    EXPECT_EQ(screen->SelectedPetType(), Type::Pig);
    EXPECT_FALSE(locked->LockedStateMessageShown());
}

// While its event runs the event's pet shows the lock and offers the way to the event instead of
// a take; going there opens the event on the pet's item and closes.
TEST_F(PetStallScreenTest, TheRunningEventsPetLeadsToTheEvent) {
    // Matches the `_eventId` of the sleigh's lock and must be set before the stall opens.
    events->eventId = "xmas";
    Engine::Ref<PetStallScreen> screen = WalkIn();
    ASSERT_TRUE(screen);
    // The running event moves the sleigh from the last place to the second, behind the first pet
    // of the order.
    ASSERT_EQ(CardTypes(*screen),
              (std::vector{Type::Pig, Type::XmasSleigh, Type::Unicorn, Type::Dragon}));
    EXPECT_EQ(views.description->Key(), "pet_vip_screen_description_text");
    EXPECT_FALSE(screen->GoToEventButtonShown());
    EXPECT_TRUE(screen->PremiumButtonsShown());

    const Engine::Ref<PetCard>& sleigh = screen->Cards()[1];
    ASSERT_EQ(sleigh->PetState(), State::EventLocked);
    EXPECT_TRUE(sleigh->LockIcon()->Enabled());
    // Unlike a Locked card, an EventLocked one can be selected, and only then do the buttons and
    // the description change.
    sleigh->Button()->OnClick.Raise();
    EXPECT_EQ(screen->SelectedPetType(), Type::XmasSleigh);
    EXPECT_TRUE(screen->GoToEventButtonShown());
    EXPECT_FALSE(screen->PremiumButtonsShown());
    EXPECT_EQ(views.description->Key(), "pass_event_to_get_pet_text");

    views.goToEventButton->OnClick.Raise();
    StepFrames(4, 0.2f);
    EXPECT_EQ(events->openedItems, (std::vector<std::string>{"xmas_sleigh"})) << "the lock id";
    // Leaving for the event still reports one result, and it changes nothing about the hero's pet.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].action, PetScreenResult::Action::DoNothing);
}

// With `eventId` empty the press must not reach OpenEventScreen, yet the screen still closes and
// reports its result.
TEST_F(PetStallScreenTest, GoingToTheEventWithoutOneOnlyCloses) {
    Engine::Ref<PetStallScreen> screen = WalkIn();
    ASSERT_TRUE(screen);
    views.goToEventButton->OnClick.Raise();
    StepFrames(4, 0.2f);
    EXPECT_TRUE(events->openedItems.empty());
    EXPECT_FALSE(UIScreenLayout::FindScreen<PetStallScreen>());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].action, PetScreenResult::Action::DoNothing);
}

// The free take records the free pet once; a pet that is not free asks for an ad or a ticket.
TEST_F(PetStallScreenTest, TheFreeTakeRecordsTheFreePetAndTakesTheSelectedPet) {
    int freePets = 0;
    // The subscription is kept in a local so that it keeps counting until the test ends.
    auto gotten = Pets()->FreePetGotten.Subscribe([&freePets] { ++freePets; });
    Engine::Ref<PetStallScreen> screen = WalkIn();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->Parameters().FreePet);
    EXPECT_TRUE(screen->GetFreeButtonShown());
    EXPECT_FALSE(views.ticketRewardedVideoButtonModule->SceneObject()->ActiveSelf());
    EXPECT_FALSE(screen->TakeOffButtonShown());
    // One step back from Pig wraps to Dragon, which shows that the take follows the selection and
    // not the first card.
    views.selectPreviousPetButton->OnClick.Raise();
    views.getFreeButton->OnClick.Raise();
    // The second press arrives while the screen is already closing; it must add neither a second
    // record nor a second result.
    views.getFreeButton->OnClick.Raise();
    StepFrames(4, 0.2f);
    EXPECT_TRUE(Pets()->FreePetWasGotten());
    EXPECT_EQ(freePets, 1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].action, PetScreenResult::Action::Get);
    EXPECT_EQ(results[0].pet, Id::Create(Type::Dragon, 0));

    // The free pet is now recorded in the save, so this visit offers the ad or ticket instead.
    screen = WalkIn(Id::Create(Type::Dragon, 0));
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->Parameters().FreePet);
    EXPECT_FALSE(screen->GetFreeButtonShown());
    EXPECT_TRUE(views.ticketRewardedVideoButtonModule->SceneObject()->ActiveSelf());
    Testing::EndAd(*views.ticketRewardedVideoButtonModule, true);
    StepFrames(4, 0.2f);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].action, PetScreenResult::Action::Get);
    // The new screen starts from its first card, so Pig is taken and not the Dragon the hero
    // rides.
    EXPECT_EQ(results[1].pet, Id::Create(Type::Pig, 0));
}

TEST_F(PetStallScreenTest, DraggingTheModelSpeedsThePremiumParticlesTwentyTimes) {
    ASSERT_TRUE(WalkIn());
    views.dragRotate->OnDrag({});
    // Both ends of the range scale: 2 * 20 = 40 and 5 * 20 = 100.
    views.dragRotate->Rotated.Raise(3);
    EXPECT_EQ(views.particlesVip->RateOverTime(),
              (Engine::ParticleSystem::RateRange{.constantMin = 40, .constantMax = 100}));
    // Ending the drag must bring back the rates set in Build, not leave the raised ones.
    views.dragRotate->OnEndDrag({});
    EXPECT_EQ(views.particlesVip->RateOverTime(),
              (Engine::ParticleSystem::RateRange{.constantMin = 2, .constantMax = 5}));
}

}  // namespace
}  // namespace Game
