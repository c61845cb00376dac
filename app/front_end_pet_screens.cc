/*
 * Follows the three pet screens and the save's pet records, and prints what changed since the last
 * frame. One watch object, shared with the per-frame callback, holds everything remembered between
 * looks. Each screen has an open flag that is set when the screen first takes input and cleared
 * when it is gone, so an opening and its close are told once each. The stall screen is also
 * followed while open, for its locked messages, sparkles and selection.
 */
#include <cmath>
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/front_end_watchers.h"
#include "hero_screens/pets/pet_event_locked_screen.h"
#include "hero_screens/pets/pet_stall_screen.h"
#include "hero_screens/pets/pet_vip_screen.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "ui/screens/ui_screen_layout.h"

namespace Game {

namespace {

// The paid take's button: "ticket" while the player holds a ticket, else "video".
std::string PaidButton(const Engine::Ref<TicketRewardedVideoButtonModule>& module) {
    // A missing module reads as "video" too.
    return module && module->State() == TicketAdState::Ticket ? "ticket" : "video";
}

// A missing graphic reads "none", so the looks line keeps all its parts.
std::string ColorOf(const Engine::Ref<Engine::UI::Graphic>& graphic) {
    return graphic ? ColorName(graphic->Color()) : std::string("none");
}

// "badge Events/SpringDrops/HudIcon, logo SpringDropsLogo, decor none, window ... over ..., frames
// dark 0.16,0.42,0.18, light ..., main ..., glow ..., "<description key>", ends in 13 days": what
// the event-locked pet screen shows of the running event's looks.
std::string DescribeLooks(const PetEventLockedScreen& screen) {
    // The blurred image counts only while its own object is switched on; otherwise the window is
    // told as lying over "nothing".
    const Engine::Ref<Engine::UI::Image>& blurred = screen.BlurredBackground();
    // The conditional yields a temporary string, which the const reference keeps alive to the end
    // of the function. It is empty when the view or its text is missing, and the "ends in" part is
    // then left out.
    const std::string& timer = screen.TimerView() && screen.TimerView()->TimerText()
                                   ? screen.TimerView()->TimerText()->Text()
                                   : std::string();
    return "badge " + SpriteName(screen.GameEventBadge().Get()) + ", logo "
           + ChildNames(screen.LogoRoot()) + ", decor " + ChildNames(screen.BackgroundDecorRoot())
           + ", window " + SpriteName(screen.Background().Get()) + " over "
           + (blurred && blurred->SceneObject()->ActiveSelf() ? SpriteName(blurred.Get())
                                                              : std::string("nothing"))
           + ", frames dark " + ColorOf(screen.DarkBackgroundFrame()) + ", light "
           + ColorOf(screen.LightBackgroundFrame()) + ", main "
           + ColorOf(screen.MainBackgroundFrame()) + ", glow " + ColorOf(screen.Glow()) + ", \""
           + (screen.DescriptionText() ? screen.DescriptionText()->Key() : std::string()) + "\""
           + (timer.empty() ? std::string() : ", ends in " + timer);
}

// Each pet screen once it takes input and as it goes, and the save's pet records as they change.
class PetScreensWatch {
public:
    // Only a reference is kept, so the front end must outlive the watch.
    explicit PetScreensWatch(const FrontEnd& frontEnd) : _frontEnd(frontEnd) {}

    void Look() {
        LookAtVipScreen();
        LookAtStallScreen();
        LookAtEventLockedScreen();
        LookAtSave();
    }

private:
    void LookAtVipScreen() {
        const Engine::Ref<PetVipScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<PetVipScreen>();
        // Waiting for input lets the screen finish setting up before it is read. A screen that
        // goes before it takes input leaves no line, neither for opening nor for closing.
        if (screen && !_vipOpen && screen->Interactable()) {
            _vipOpen = true;
            const PetScreenData::Input& input = screen->Parameters();
            // The texts' keys: the headless run localizes nothing.
            const std::string title = screen->TitleText() ? screen->TitleText()->Key() : "";
            // The get button takes precedence: the ticket module is asked which paid button shows
            // only while the get button is hidden.
            _frontEnd.Show(
                "Pet screen",
                "PetVipScreen shows " + CharacterPetSpawnPointId::Serialize(input.PetType) + " ("
                    + (input.FreePet ? "free" : "not free") + "), titled \"" + title
                    + "\", with the "
                    + (screen->GetButtonShown() ? std::string("get")
                                                : PaidButton(screen->TicketAdModule()))
                    + " button" + (screen->TakeOffButtonShown() ? ", with take-off" : "") + ".");
        } else if (!screen && _vipOpen) {
            _vipOpen = false;
            _frontEnd.Show("Pet screen", "PetVipScreen closes.");
        }
    }

    // The stall's cards in order with their states as it opens, then each selection with what
    // the player can do with the selected pet.
    void LookAtStallScreen() {
        const Engine::Ref<PetStallScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<PetStallScreen>();
        if (!screen) {
            // A close is told only for a screen whose opening was told.
            if (_stallOpen) {
                _frontEnd.Show("Pet screen", "PetStallScreen closes.");
            }
            _stallOpen = false;
            return;
        }
        // Input is required only for the opening. Once that is told, cards, sparkles and selection
        // are followed even while the screen takes no input.
        if (!screen->Interactable() && !_stallOpen) {
            return;
        }
        if (!_stallOpen) {
            _stallOpen = true;
            // Forgets the previous opening's values. Without this, a screen reopened on the same
            // pet would not have its selection told, and its sparkle rate would be compared with
            // the old screen's.
            _selected = CharacterPetType::None;
            _messageShownBy = CharacterPetType::None;
            _sparklesRate = -1;
            std::string cards;
            for (const Engine::Ref<PetCard>& card : screen->Cards()) {
                cards +=
                    (cards.empty() ? "" : ", ") + std::string(Runtime::EnumName(card->PetType()));
                // A card in the default state is named alone; other states follow in brackets.
                if (card->PetState() != PetCard::State::Default) {
                    cards += " (" + std::string(Runtime::EnumName(card->PetState())) + ")";
                }
            }
            const PetScreenData::Input& input = screen->Parameters();
            _frontEnd.Show("Pet screen",
                           "PetStallScreen shows " + cards + "; "
                               + (input.FreePet ? "free" : "not free")
                               + (screen->ArrowsShown() ? ", with arrows" : "")
                               + (screen->TakeOffButtonShown() ? ", with take-off" : "") + ".");
        }
        for (const Engine::Ref<PetCard>& card : screen->Cards()) {
            const bool shown = card->LockedStateMessageShown();
            // True when the card and the remembered holder disagree. If A is remembered and A's
            // message goes, false differs from true, so "hides" is told and the holder becomes
            // None; a card that newly shows its message becomes the holder.
            if (shown != (_messageShownBy == card->PetType())) {
                _messageShownBy = shown ? card->PetType() : CharacterPetType::None;
                _frontEnd.Show("Pet screen", "PetStallScreen's "
                                                 + std::string(Runtime::EnumName(card->PetType()))
                                                 + " card " + (shown ? "shows" : "hides")
                                                 + " its locked message.");
            }
        }
        if (const Engine::Ref<Engine::ParticleSystem>& sparkles = screen->PremiumParticles()) {
            const float rate = sparkles->RateOverTime().constantMax;
            if (rate != _sparklesRate) {
                // The first rate after opening is only stored, since -1 marks that none is known.
                // Later changes are printed rounded, so 12.6 reads 13, while the comparison uses
                // the exact rate.
                if (_sparklesRate >= 0) {
                    _frontEnd.Show("Pet screen",
                                   "PetStallScreen's premium sparkles emit "
                                       + std::to_string(static_cast<int>(std::lround(rate)))
                                       + " a second.");
                }
                _sparklesRate = rate;
            }
        }
        // The opening reset this to None, so a pet already selected then is told in the same
        // frame, right after the cards.
        if (screen->SelectedPetType() != _selected) {
            _selected = screen->SelectedPetType();
            std::string offer = "nothing to take";
            // The event button is checked first, so it is named even if the premium buttons show
            // as well. The get and paid buttons are considered only while the premium buttons are
            // shown.
            if (screen->GoToEventButtonShown()) {
                offer = "the go-to-event button";
            } else if (screen->PremiumButtonsShown()) {
                offer = screen->GetFreeButtonShown()
                            ? std::string("the get button")
                            : "the " + PaidButton(screen->TicketAdModule()) + " button";
            }
            const std::string description =
                screen->Description() ? screen->Description()->Key() : "";
            _frontEnd.Show("Pet screen", "PetStallScreen selects "
                                             + std::string(Runtime::EnumName(_selected)) + ", \""
                                             + description + "\", with " + offer + ".");
        }
    }

    // Compares the two pet records separately, so one frame can print both. The first save read
    // only sets the baseline and prints nothing.
    void LookAtSave() {
        const auto save = CurrentSaveArea<PetsAndBackpacksArea>();
        // Without a save the remembered values stay, and the next save found is compared with
        // them.
        if (save == nullptr) {
            return;
        }
        const CharacterPetType pet = save->PlayerCharacterPet();
        if (_seen && pet != _pet) {
            _frontEnd.Show("Pets", "the save's _playerCharacterPet is "
                                       + std::string(Runtime::EnumName(pet)) + ".");
        }
        if (_seen && save->FreePetWasGotten() != _freePetWasGotten) {
            _frontEnd.Show("Pets", std::string("the save's _freePetWasGotten is ")
                                       + (save->FreePetWasGotten() ? "true" : "false") + ".");
        }
        _seen = true;
        _pet = pet;
        _freePetWasGotten = save->FreePetWasGotten();
    }

    // The locked pet's screen once it takes input: its title, whether it leads to the event and
    // which header it wears; then its close.
    void LookAtEventLockedScreen() {
        const Engine::Ref<PetEventLockedScreen> screen =
            Loomwork::UI::UIScreenLayout::FindScreen<PetEventLockedScreen>();
        // The same gate as for the VIP screen: told once per opening, and not before the screen
        // takes input.
        if (screen && !_lockedOpen && screen->Interactable()) {
            _lockedOpen = true;
            const std::string title = screen->TitleText() ? screen->TitleText()->Key() : "";
            _frontEnd.Show(
                "Pet screen",
                "PetEventLockedScreen shows " + Runtime::EnumName(screen->Parameters().petType.type)
                    + ", titled \"" + title + "\", "
                    + (screen->EventButtonShown() ? "with" : "without") + " the event button, "
                    + (screen->DefaultHeaderShown() ? "the default header" : "the event's header")
                    + ".");
            // The looks are read only here, at the opening; a timer that runs on afterwards prints
            // no further lines.
            _frontEnd.Show("Pet screen",
                           "PetEventLockedScreen wears " + DescribeLooks(*screen) + ".");
        } else if (!screen && _lockedOpen) {
            _lockedOpen = false;
            _frontEnd.Show("Pet screen", "PetEventLockedScreen closes.");
        }
    }

    const FrontEnd& _frontEnd;
    // Each flag means that the opening was told and the close not yet.
    bool _vipOpen = false;
    bool _stallOpen = false;
    bool _lockedOpen = false;
    CharacterPetType _selected = CharacterPetType::None;
    // The card whose locked message shows, if any: a press shows one card's at a time.
    CharacterPetType _messageShownBy = CharacterPetType::None;
    // The premium particles' rate as last told; below zero until the screen's first frame.
    float _sparklesRate = -1;
    // False until a save has been read once; until then the two values below are mere defaults and
    // must not be compared.
    bool _seen = false;
    CharacterPetType _pet = CharacterPetType::None;
    bool _freePetWasGotten = false;
};

}  // namespace

void WatchPetScreens(FrontEnd& frontEnd) {
    // Shared ownership keeps the watch alive as long as the callback, and copies of the callback
    // use the same remembered state.
    auto watch = std::make_shared<PetScreensWatch>(frontEnd);
    frontEnd.EachFrame([watch] { watch->Look(); });
}

}  // namespace Game
