/*
 * Checks the pet list against a table of orders, events and unlocked locks, then runs whole stalls
 * in a small scene. The stall fixture registers recording screens that store each closing
 * callback, so a test closes a screen by calling the stored callback itself. A stall reads the
 * settings when it is enabled, so a test applies them before it makes the stall.
 */
#include "level/pets/pet_stall.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "buildings/buildings_component_types.h"
#include "game/play/game_manager.h"
#include "level/pets/pets_test_support.h"
#include "platform/engine/physics/sphere_collider.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/rect_transform.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"

namespace Game {
namespace {

using Testing::PetsTest;
using State = PetCardState;

// Each case sets its settings, running event and unlocked locks, then compares the whole list, so
// both the order and the card states count. A new save after each case keeps its unlocks from
// reaching the next one.
TEST_F(PetsTest, TheStallListsItsFirstPetTheEventsPetTheOpenPetsAndThenTheLockedOnes) {
    constexpr auto Pig = CharacterPetType::Pig;
    constexpr auto Dragon = CharacterPetType::Dragon;
    constexpr auto Lion = CharacterPetType::Lion;
    constexpr auto Sleigh = CharacterPetType::XmasSleigh;

    // The order is JSON text put into the settings as it stands, the event is the running event's
    // id or empty for none, and unlocked holds lock ids such as "sleigh", not pet names.
    struct Case {
        const char* name;
        const char* order;
        const char* event;
        std::vector<std::string> unlocked;
        std::vector<PetStall::PetState> expected;
    };

    // In the locked xmas case the sleigh is last in the order but comes second, because the event
    // step takes it out of the remaining pets. Dragon has no lock and follows as Default, while
    // Lion's closed lock leaves it for the end.
    const Case cases[] = {
        {"an empty order", "[]", "xmas", {}, {}},
        {"no event",
         R"(["Pig", "Dragon", "Lion", "XmasSleigh"])",
         "",
         {},
         {{Pig, State::Default},
          {Dragon, State::Default},
          {Lion, State::Locked},
          {Sleigh, State::Locked}}},
        {"the event's pet still locked",
         R"(["Pig", "Dragon", "Lion", "XmasSleigh"])",
         "xmas",
         {},
         {{Pig, State::Default},
          {Sleigh, State::EventLocked},
          {Dragon, State::Default},
          {Lion, State::Locked}}},
        {"the event's pet unlocked",
         R"(["Pig", "Dragon", "Lion", "XmasSleigh"])",
         "xmas",
         {"sleigh"},
         {{Pig, State::Default},
          {Sleigh, State::Default},
          {Dragon, State::Default},
          {Lion, State::Locked}}},
        {"an event without a pet, a lock unlocked earlier",
         R"(["Pig", "Lion", "Dragon", "XmasSleigh"])",
         "summer",
         {"lion"},
         {{Pig, State::Default},
          {Lion, State::Default},
          {Dragon, State::Default},
          {Sleigh, State::Locked}}},
        {"the event's pet leads the order",
         R"(["XmasSleigh", "Pig"])",
         "xmas",
         {},
         {{Sleigh, State::Default}, {Sleigh, State::EventLocked}, {Pig, State::Default}}},
    };
    // The game manager keeps this one controller for all the cases; just the active id changes
    // between them.
    const auto events = std::make_shared<Testing::FakePetEventsController>();
    Engine::SceneObject::Create("GameManager")
        ->AddComponent<GameManager>()
        ->SetGameEventsController(events);
    for (const Case& c : cases) {
        // Pig and Dragon have no lock here, and "summer" matches neither lock's event. The braces
        // added after the order close _petSettings and the whole object.
        ApplySettings(std::string(R"({"_petSettings": {"_lockedPets": [
          {"_lockId": "sleigh", "_eventId": "xmas", "_type": "XmasSleigh"},
          {"_lockId": "lion", "_eventId": "safari", "_type": "Lion"}],
          "_petStallScreenOrder": )")
                      + c.order + "}}");
        events->activeEventId = c.event;
        for (const std::string& lock : c.unlocked) {
            SaveArea<PetsAndBackpacksArea>(save)->UnlockPet(lock);
        }
        EXPECT_EQ(PetStall::GetPetOrder(), c.expected) << c.name;
        UseNewSave();
    }
}

// Adds to the pets' fixture what a stall needs: a button factory with its template, the recording
// screens and a stall order of three pets.
class PetStallTest : public PetsTest {
protected:
    PetStallTest() {
        RegisterBuildingsComponentTypes();
        PetServices::SetCurrent(screens);
        ApplySettings(R"({"_petSettings": {"_petStallScreenOrder": ["Pig", "Dragon", "Lion"]}})");
        auto templates = Engine::SceneObject::Create("Templates");
        // The template hangs under an inactive parent, so it takes no part in the scene itself.
        templates->SetActive(false);
        auto object = Engine::SceneObject::Create("PetStallButton", templates->Transform());
        object->AddComponent<Engine::UI::RectTransform>();
        auto root = Engine::SceneObject::Create("Root", object->Transform());
        root->AddComponent<Engine::UI::RectTransform>();
        auto button = object->AddComponent<PetStallButton>();
        button->SetParts(root->AddComponent<Engine::UI::CanvasGroup>(),
                         object->AddComponent<Engine::UI::Button>());
        Engine::SceneObject::Create("PetStallButtons")
            ->AddComponent<PetStallButtonFactory>()
            ->SetTemplate(button);
    }

    // The registration is static and would outlast the test, leaving later tests with these
    // screens.
    ~PetStallTest() override { PetServices::SetCurrent(nullptr); }

    // A stall at x 10 with its stand, placeholder, zone and the given pet roots.
    Engine::Ref<PetStall> NewStall(bool secondRoot) {
        auto object = Engine::SceneObject::Create("PetStall");
        // Inactive until the parts are set, because enabling the stall at once places models on
        // its roots.
        object->SetActive(false);
        object->Transform().SetPosition({10, 0, 0});
        auto zone = object->AddComponent<Engine::SphereCollider>();
        zone->SetIsTrigger(true);
        // Around x 10 this reaches from x 8 to 12, so the hero stands inside at 10 and outside at
        // -10.
        zone->SetRadius(2);
        auto stand = Engine::SceneObject::Create("Stand", object->Transform());
        auto stall = object->AddComponent<PetStall>();
        stall->SetParts(Engine::SceneObject::Create("ButtonRoot", object->Transform()), stand,
                        Engine::SceneObject::Create("Placeholder", object->Transform()), zone,
                        Engine::SceneObject::Create("Root1", stand->Transform()),
                        secondRoot ? Engine::SceneObject::Create("Root2", stand->Transform())
                                   : Engine::Ref<Engine::SceneObject>());
        object->SetActive(true);
        return stall;
    }

    // The found transform is dereferenced unchecked, so the name must be a root NewStall made;
    // Root2 exists just for a stall with a second root.
    static Engine::Transform& Root(const PetStall& stall, const char* name) {
        return *stall.Transform().Find(std::string("Stand/") + name);
    }

    // Initialised before the constructor's body runs, which is where it gets registered.
    std::shared_ptr<Testing::RecordingPetScreens> screens =
        std::make_shared<Testing::RecordingPetScreens>();
};

// Follows the models through a stall's whole switch cycle: placed on enabling, gone when off, back
// when on, and left alone when switched on twice.
TEST_F(PetStallTest, TheStallShowsTheFirstPetsOfItsListOnItsRootsAndHidesThemWhenOff) {
    LoadLevel();
    const auto single = NewStall(false);
    const Engine::Ref<CharacterPet> pig = single->PetAt(Root(*single, "Root1"));
    ASSERT_TRUE(pig);
    EXPECT_EQ(pig->PetType(), CharacterPetType::Pig);
    EXPECT_EQ(pig->Transform().Parent(), &Root(*single, "Root1"));
    EXPECT_FALSE(pig->Trigger()->Enabled());
    // One root holds one model, though the order names three pets.
    EXPECT_EQ(single->SceneObject()->GetComponentsInChildren<CharacterPet>().size(), 1u);

    const auto both = NewStall(true);
    ASSERT_TRUE(both->PetAt(Root(*both, "Root2")));
    EXPECT_EQ(both->PetAt(Root(*both, "Root2"))->PetType(), CharacterPetType::Dragon);

    both->SetActive(false);
    EXPECT_FALSE(both->PetAt(Root(*both, "Root1")));
    EXPECT_FALSE(both->Transform().Find("Stand")->SceneObject()->ActiveSelf());
    EXPECT_TRUE(both->Transform().Find("Placeholder")->SceneObject()->ActiveSelf());
    EXPECT_FALSE(both->SceneObject()->GetComponent<Engine::SphereCollider>()->Enabled());
    both->SetActive(true);
    EXPECT_TRUE(both->PetAt(Root(*both, "Root1")));
    EXPECT_TRUE(both->SceneObject()->GetComponent<Engine::SphereCollider>()->Enabled());
    // Switched on again while on, a root keeps its model.
    const Engine::Ref<CharacterPet> kept = both->PetAt(Root(*both, "Root1"));
    both->SetActive(true);
    EXPECT_EQ(both->PetAt(Root(*both, "Root1")), kept);

    // Switched off in the settings, a new stall is its placeholder alone.
    ApplySettings(R"({"_petSettings": {"_petStallEnabled": false}})");
    // The new settings reach this stall because it is enabled after they were applied.
    const auto off = NewStall(true);
    EXPECT_FALSE(off->PetAt(Root(*off, "Root1")));
    EXPECT_TRUE(off->Transform().Find("Placeholder")->SceneObject()->ActiveSelf());
}

// Moves the hero in and out of the zone by position and closes screens through their stored
// callbacks, which lets a closing come even after the hero has left.
TEST_F(PetStallTest, TheScreenOpensAtTheStallAndItsButtonStandsOnlyBetweenItsCloseAndLeaving) {
    LoadLevel();
    // The zone's reactions receive this component, and the stall looks for the PlayerCharacter on
    // the same object.
    hero->SceneObject()->AddComponent<PlayerCharacterTarget>();
    hero->SelectPet(CharacterPetSpawnPointId::Create(CharacterPetType::Dragon, 2));
    const auto stall = NewStall(false);
    const PetScreenResult taken{PetScreenResult::Action::Get,
                                CharacterPetSpawnPointId::Create(CharacterPetType::Pig, 0)};

    hero->Transform().SetPosition({10, 0, 0});
    StepFrame(0.05f);
    ASSERT_EQ(screens->stallScreens.size(), 1u);
    EXPECT_EQ(screens->stallScreens[0].currentPet,
              CharacterPetSpawnPointId::Create(CharacterPetType::Dragon, 2));
    EXPECT_FALSE(stall->Button());

    // Closed while the hero stays: the button comes, and the choice is carried out.
    screens->stallScreens[0].closed(taken);
    ASSERT_TRUE(stall->Button());
    EXPECT_EQ(screens->results, std::vector<PetScreenResult>{taken});

    // The button reopens the screen and goes.
    stall->Button()->Processed.Raise();
    // Raising the event ran ShowScreen, which hid the button before it asked for the second
    // screen.
    EXPECT_EQ(screens->stallScreens.size(), 2u);
    EXPECT_FALSE(stall->Button());
    // An empty result is DoNothing; it is still passed on and recorded.
    screens->stallScreens[1].closed({});
    ASSERT_TRUE(stall->Button());

    // Leaving closes the screen and takes the button away; a screen closing afterwards brings
    // no button back but still carries out its choice.
    hero->Transform().SetPosition({-10, 0, 0});
    StepFrame(0.05f);
    // Reopening through the button asks for no close, so the one counted here comes from leaving.
    EXPECT_EQ(screens->stallScreenCloses, 1);
    EXPECT_FALSE(stall->Button());
    screens->stallScreens[1].closed(taken);
    EXPECT_FALSE(stall->Button());
    // The three are the taken pet, the empty choice and the taken pet from the late closing.
    EXPECT_EQ(screens->results.size(), 3u);
}

}  // namespace
}  // namespace Game
