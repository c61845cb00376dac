/*
 * Builds one card with a complete set of views and checks its look in the three states, its
 * selection colours, the press event and the locked message. The fixture puts a single Dragon
 * descriptor with a resolved icon into the shared settings, configures the card while its object
 * is inactive and then wakes it. The tests drive the card through its public methods and read the
 * results back from the views, stepping frames where the message has to animate.
 */
#include "hero_screens/pets/pet_card.h"

#include <gtest/gtest.h>

#include "level/pets/pets_test_support.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/json_codec.h"
#include "settings/game_settings.h"
#include "settings/pet_settings.h"

namespace Game {
namespace {

// The four colours all differ, so a swap of outline and back, or of selected and not, shows up in
// a comparison.
constexpr Engine::Color kOutline{0.1f, 0.1f, 0.1f, 1};
constexpr Engine::Color kBack{0.2f, 0.2f, 0.2f, 1};
constexpr Engine::Color kSelectedOutline{0.9f, 0.8f, 0, 1};
constexpr Engine::Color kSelectedBack{1, 1, 0.5f, 1};

class PetCardTest : public Testing::PetsTest {
protected:
    PetCardTest() {
        // The JSON only names the icon. The sprite is created below and resolved into the
        // descriptor by hand, so that Asset yields it without any loading.
        Runtime::PopulateFromJsonText(
            R"({"_petContentDescriptors": [{"_type": "Dragon", "_icon": "pet_dragon"}]})",
            Runtime::RecordRef(GameSettings::Get().EditPetSettings()));
        icon = Engine::Sprite::Create("pet_dragon", Engine::Rect{0, 0, 1, 1});
        GameSettings::Get().EditPetSettings().EditPetContentDescriptors()[0].EditIcon().Resolve(
            icon.Shared());
        // Configured before it wakes, as a scene does.
        auto object = Engine::SceneObject::Create("PetCard");
        // Switched off before the card is added: OnEnable subscribes to the button, which is known
        // only after SetViews.
        object->SetActive(false);
        card = object->AddComponent<PetCard>();
        // Makes a child object of the card for one view; the group, the rect transform and the
        // button sit on the card's own object instead.
        auto part = [&object](const char* name) {
            return Engine::SceneObject::Create(name, object->Transform());
        };
        card->SetViews(
            {.canvasGroup = object->AddComponent<Engine::UI::CanvasGroup>(),
             .rectTransform = object->AddComponent<Engine::UI::RectTransform>(),
             .itemOutline = part("Outline")->AddComponent<Engine::UI::Image>(),
             .itemBack = part("Back")->AddComponent<Engine::UI::Image>(),
             .icon = part("Icon")->AddComponent<Engine::UI::Image>(),
             .lockIcon = part("Lock")->AddComponent<Engine::UI::Image>(),
             .button = object->AddComponent<Engine::UI::Button>(),
             .lockedStateIcon = part("Marker")->AddComponent<Engine::UI::UIText>(),
             .lockedStateIconMessage = part("Message")->AddComponent<Engine::UI::CanvasGroup>()});
        card->SetColors(kOutline, kBack, kSelectedOutline, kSelectedBack);
        object->SetActive(true);
        // Looked up after the settings are filled, since the result is dereferenced without a
        // check.
        descriptor = *GameSettings::Get().Pets().GetPetContentDescriptor(CharacterPetType::Dragon);
    }

    Engine::Ref<Engine::Sprite> icon;
    Engine::Ref<PetCard> card;
    GameSettings::PetContentDescriptor descriptor;
};

TEST_F(PetCardTest, EachStateShowsItsIconLockAndMarker) {
    struct Case {
        PetCard::State state;
        bool icon, lock, marker;
    };

    const Case cases[] = {
        {PetCard::State::Default, true, false, false},
        {PetCard::State::Locked, false, false, true},
        {PetCard::State::EventLocked, true, true, false},
    };
    // One card runs through the cases in turn, so a state must also undo the one before it:
    // EventLocked has to bring back the icon that Locked hid.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        card->Initialize(descriptor, c.state);
        EXPECT_EQ(card->PetState(), c.state);
        EXPECT_EQ(card->PetType(), CharacterPetType::Dragon);
        // The sprite is set in the locked state too; there the image is merely disabled.
        EXPECT_EQ(card->Icon()->Sprite(), icon);
        EXPECT_EQ(card->Icon()->Enabled(), c.icon);
        EXPECT_EQ(card->LockIcon()->Enabled(), c.lock);
        EXPECT_EQ(card->LockedStateIcon()->Enabled(), c.marker);
    }
}

TEST_F(PetCardTest, ASelectedCardTakesTheSelectedColoursAndAPressReportsTheCard) {
    card->Initialize(descriptor, PetCard::State::Default);
    card->SetSelected(true);
    EXPECT_EQ(card->ItemOutline()->Color(), kSelectedOutline);
    EXPECT_EQ(card->ItemBack()->Color(), kSelectedBack);
    // Deselecting has to restore the plain colours, not just leave the selected ones in place.
    card->SetSelected(false);
    EXPECT_EQ(card->ItemOutline()->Color(), kOutline);
    EXPECT_EQ(card->ItemBack()->Color(), kBack);

    int pressed = 0;
    auto subscription = card->Pressed.Subscribe([&](PetCard& sender) {
        // Compared by address: the event hands over the card itself, not a copy.
        EXPECT_EQ(&sender, card.Get());
        ++pressed;
    });
    card->Button()->OnClick.Raise();
    EXPECT_EQ(pressed, 1);
}

// The message shows and hides once each; a repeat starts nothing, and a disabled card leaves no
// message tween running.
TEST_F(PetCardTest, TheLockedMessageShowsAndHidesOnceAndStopsWithTheCard) {
    card->Initialize(descriptor, PetCard::State::Locked);
    const Engine::Ref<Engine::UI::CanvasGroup>& message = card->LockedStateIconMessage();
    // The card starts with its message flag off but does not touch the group's alpha, so the test
    // brings the two into line.
    message->SetAlpha(0);
    // The request equals the starting flag, so the card returns before it creates a tween.
    card->ShowLockedStateMessage(false, false);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0) << "already hidden";

    // Asks for the fast variant and still expects a running tween, as the argument has no effect.
    card->ShowLockedStateMessage(true, true);
    EXPECT_TRUE(card->LockedStateMessageShown());
    const int running = Engine::Tweens::ActiveCount();
    EXPECT_GT(running, 0);
    card->ShowLockedStateMessage(true, false);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), running) << "a repeat starts nothing";
    // 0.4 s in total, twice MessageSeconds, so the fade is surely over.
    StepFrames(4, 0.1f);
    EXPECT_FLOAT_EQ(message->Alpha(), 1);

    card->ShowLockedStateMessage(false, false);
    EXPECT_FALSE(card->LockedStateMessageShown());
    StepFrames(4, 0.1f);
    EXPECT_FLOAT_EQ(message->Alpha(), 0);

    card->ShowLockedStateMessage(true, false);
    EXPECT_GT(Engine::Tweens::ActiveCount(), 0);
    // Disabled in the middle of the fade. No frame is stepped before the count is read, so
    // OnDisable has to stop the tweens at once.
    card->SceneObject()->SetActive(false);
    EXPECT_EQ(Engine::Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace Game
