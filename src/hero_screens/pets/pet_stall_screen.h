/*
 * Declares a popup that takes PetScreenData's parameters in and gives a take, a take-off or no
 * action back as its result. The scene's objects reach it either through the field list of
 * Fields() or through SetViews, and both fill the same members. What the screen works out for
 * itself, such as the cards, the selectable pets and the stored particle rates, is kept apart from
 * them and is filled in Awake. The public getters only read this state, while changes go through
 * the private handlers that the buttons and cards call.
 */
#pragma once

// The pet stall's screen: a row of pet cards in the stall's order (each pet once), arrows that
// step through the selectable pets (shown above four of them), the hero model riding the selected
// pet, and the buttons to take it (free when the parameters say so, else for an ad or a ticket),
// to take the ridden pet off, or to go to the live event whose pass awards an event pet. Dragging
// the model speeds up the premium particles twenty times. The first close wins.

#include <tuple>
#include <vector>

#include "hero_screens/pets/pet_card.h"
#include "hero_screens/pets/pet_screen_data.h"
#include "hero_screens/popup_screen.h"
#include "hud/ticket_rewarded_video_button_module.h"
#include "platform/engine/animator.h"
#include "platform/engine/color.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/ui/button.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/ui/scroll_rect.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/widgets/drag_rotate.h"
#include "ui/widgets/localization/localized_text_module.h"

namespace Game {

// A declaration is enough for the references held here; the source file includes the full type
// because it calls the controller.
class CharacterPetController;

// The base gets the screen, parameter and result types, so Show and Close are typed to
// PetScreenData. The class is final, and the base reaches it through the overrides below.
class PetStallScreen final
    : public PopupScreen<PetStallScreen, PetScreenData::Input, PetScreenData::Result> {
public:
    using Input = PetScreenData::Input;
    using Result = PetScreenData::Result;

    // Both placements are handed to the ticket-or-ad module in Awake, before it can report a
    // finished ad or ticket.
    static constexpr const char* AdsPlacement = "ad_rewarded_get_pet";
    static constexpr const char* TicketPlacement = "GetPet";
    // The title and skill keys are fallbacks: a key already set in the scene is kept.
    static constexpr const char* TitleKey = "pet_stall_screen_title_key";
    static constexpr const char* SkillKey = "pet_vip_screen_skill_key";
    // Unlike the title's key, one of the two description keys is set on each selection and
    // replaces what the scene had.
    static constexpr const char* DescriptionKey = "pet_vip_screen_description_text";
    static constexpr const char* EventLockedDescriptionKey = "pass_event_to_get_pet_text";
    // A factor on the stored emission rates: 5 particles a second become 100 during a drag.
    static constexpr float DragEmissionFactor = 20;
    // The arrows show only with more selectable pets than this.
    static constexpr int ArrowsAbove = 4;

    // One bundle of the scene's objects for SetViews, named like the members without the
    // underscore. Views left empty are allowed: the screen tests its references before using them,
    // and the part that needs a missing view is left out.
    struct Views {
        Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
        Engine::Ref<Engine::UI::Button> getFreeButton;
        Engine::Ref<Engine::UI::Button> takeoffButton;
        Engine::Ref<Engine::UI::Button> goToEventButton;
        Engine::Ref<Engine::UI::Button> closeButton;
        Engine::Ref<Engine::UI::Button> selectPreviousPetButton;
        Engine::Ref<Engine::UI::Button> selectNextPetButton;
        Engine::Ref<TicketRewardedVideoButtonModule> ticketRewardedVideoButtonModule;
        Engine::Ref<Engine::UI::Button> touchBlocker;
        Engine::Ref<Engine::SceneObject> premiumTextGroup;
        Engine::Ref<Engine::SceneObject> premiumButtonGroup;
        Engine::Ref<Engine::UI::Graphic> skillFrame;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> skillText;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> title;
        Engine::Ref<Loomwork::Localization::LocalizedTextModule> description;
        std::vector<Engine::Ref<Engine::SceneObject>> timeIcons;
        std::vector<Engine::Ref<Engine::SceneObject>> timeTexts;
        Engine::Ref<Engine::SceneObject> titleVipIcon;
        // The same default as the member's, so a bundle that leaves the colour out does not change
        // it.
        Engine::Color skillFrameVipColor{1, 0.84f, 0, 1};
        Engine::Ref<Engine::ParticleSystem> particlesVip;
        Engine::Ref<Loomwork::UI::DragRotate> dragRotate;
        Engine::Ref<Engine::SceneObject> hero;
        Engine::Ref<CharacterPetController> characterPetController;
        Engine::Ref<Engine::Animator> characterAnimator;
        Engine::Ref<PetCard> petCardSource;
        Engine::Ref<Engine::UI::ScrollRect> petSelectionScrollRect;
        Engine::Ref<Engine::SceneObject> selectPetButtons;
    };

    // Scene configuration, before the screen wakes.
    void SetViews(Views views);

    // The drag-to-rotate step of the model; 0 as the drag ends.
    void OnModelDrag(float deltaRotation);

    // Holds the defaults, no pet and not free, until OnLoaded stores the real parameters.
    const Input& Parameters() const { return _input; }

    // None until a card is selected; it can be a locked pet when that pet has the first card.
    CharacterPetType SelectedPetType() const { return _selectedPetType; }

    // The cards in the stall's order.
    const std::vector<Engine::Ref<PetCard>>& Cards() const { return _cards; }

    // A subset of the cards in the same order: each card that was not Locked when Awake built the
    // row.
    const std::vector<CharacterPetType>& AvailablePetsToSelect() const {
        return _availablePetsToSelect;
    }

    const Engine::Ref<Loomwork::Localization::LocalizedTextModule>& Description() const {
        return _description;
    }

    // May be empty when the scene has no such module.
    const Engine::Ref<TicketRewardedVideoButtonModule>& TicketAdModule() const {
        return _ticketRewardedVideoButtonModule;
    }

    const Engine::Ref<CharacterPetController>& PetController() const {
        return _characterPetController;
    }

    // The premium particles, which a drag of the model speeds up.
    const Engine::Ref<Engine::ParticleSystem>& PremiumParticles() const { return _particlesVip; }

    // These report what is visible, not what was asked for: a button switched on under an inactive
    // parent counts as hidden, and so does a missing one.
    bool ArrowsShown() const;
    bool GetFreeButtonShown() const;
    bool TakeOffButtonShown() const;
    bool GoToEventButtonShown() const;
    bool PremiumButtonsShown() const;

    // As a template with a deduced return type, the tuple is worked out only when it is used, by
    // which time the class is complete.
    template <class Self = PetStallScreen>
    static constexpr auto Fields() {
        using Runtime::Field;
        // Pairs each scene-set member with its own name, so renaming a member means changing its
        // string and the data that uses it. State the screen builds itself, such as the cards and
        // subscriptions, is left out on purpose of this list.
        return std::tuple{
            Field("_canvasGroup", &Self::_canvasGroup),
            Field("_getFreeButton", &Self::_getFreeButton),
            Field("_takeoffButton", &Self::_takeoffButton),
            Field("_goToEventButton", &Self::_goToEventButton),
            Field("_closeButton", &Self::_closeButton),
            Field("_selectPreviousPetButton", &Self::_selectPreviousPetButton),
            Field("_selectNextPetButton", &Self::_selectNextPetButton),
            Field("_ticketRewardedVideoButtonModule", &Self::_ticketRewardedVideoButtonModule),
            Field("_touchBlocker", &Self::_touchBlocker),
            Field("_premiumTextGroup", &Self::_premiumTextGroup),
            Field("_premiumButtonGroup", &Self::_premiumButtonGroup),
            Field("_skillFrame", &Self::_skillFrame),
            Field("_skillText", &Self::_skillText),
            Field("_title", &Self::_title),
            Field("_description", &Self::_description),
            Field("_timeIcons", &Self::_timeIcons),
            Field("_timeTexts", &Self::_timeTexts),
            Field("_titleVipIcon", &Self::_titleVipIcon),
            Field("_skillFrameVipColor", &Self::_skillFrameVipColor),
            Field("_particlesVip", &Self::_particlesVip),
            Field("_dragRotate", &Self::_dragRotate),
            Field("_hero", &Self::_hero),
            Field("_characterPetController", &Self::_characterPetController),
            Field("_characterAnimator", &Self::_characterAnimator),
            Field("_petCardSource", &Self::_petCardSource),
            Field("_petSelectionScrollRect", &Self::_petSelectionScrollRect),
            Field("_selectPetButtons", &Self::_selectPetButtons)};
    }

protected:
    // Gives the popup base the canvas group to work on as the window.
    const Engine::Ref<Engine::UI::CanvasGroup>& Window() const override { return _canvasGroup; }

    void OnClosing() override;
    // Awake builds what OnLoaded needs: without the cards there would be nothing to select when
    // the parameters arrive.
    void Awake() override;
    void Start() override;
    void OnLoaded(const Input& input) override;
    void OnDestroy() override;

private:
    // Only a success takes the pet; whether a ticket or an ad paid for it makes no difference.
    void OnTicketAdUseCompleted(bool usedTicket, bool success);
    void OnCardPressed(PetCard& card);
    // The one place where the selection changes; the first selection, card presses and arrows all
    // go through it.
    void SelectPet(CharacterPetSpawnPointId spawnPointId);
    // The offset is -1 or 1, and the wrap corrects by one row length only, so larger steps would
    // need another rule.
    void Step(int offset);
    // Records the free pet in the save and then goes on to Take, which the ad and ticket path
    // calls directly.
    void TakeForFree();
    void Take();
    void GoToEvent();

    Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::UI::Button> _getFreeButton;
    Engine::Ref<Engine::UI::Button> _takeoffButton;
    Engine::Ref<Engine::UI::Button> _goToEventButton;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _selectPreviousPetButton;
    Engine::Ref<Engine::UI::Button> _selectNextPetButton;
    Engine::Ref<TicketRewardedVideoButtonModule> _ticketRewardedVideoButtonModule;
    Engine::Ref<Engine::UI::Button> _touchBlocker;
    Engine::Ref<Engine::SceneObject> _premiumTextGroup;
    Engine::Ref<Engine::SceneObject> _premiumButtonGroup;
    Engine::Ref<Engine::UI::Graphic> _skillFrame;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _skillText;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _title;
    Engine::Ref<Loomwork::Localization::LocalizedTextModule> _description;
    std::vector<Engine::Ref<Engine::SceneObject>> _timeIcons;
    std::vector<Engine::Ref<Engine::SceneObject>> _timeTexts;
    Engine::Ref<Engine::SceneObject> _titleVipIcon;
    Engine::Color _skillFrameVipColor{1, 0.84f, 0, 1};
    Engine::Ref<Engine::ParticleSystem> _particlesVip;
    Engine::Ref<Loomwork::UI::DragRotate> _dragRotate;
    Engine::Ref<Engine::SceneObject> _hero;
    Engine::Ref<CharacterPetController> _characterPetController;
    Engine::Ref<Engine::Animator> _characterAnimator;
    Engine::Ref<PetCard> _petCardSource;
    Engine::Ref<Engine::UI::ScrollRect> _petSelectionScrollRect;
    Engine::Ref<Engine::SceneObject> _selectPetButtons;

    Input _input;
    // The controller on the model holds the same pet; SelectPet sets both together, so neither
    // should be changed alone.
    CharacterPetType _selectedPetType = CharacterPetType::None;
    // At most one card for each pet type, which lets SelectPet and the arrows identify a card by
    // its type.
    std::vector<Engine::Ref<PetCard>> _cards;
    std::vector<CharacterPetType> _availablePetsToSelect;
    // Runs parallel to the rates below: index i of both belongs to the same system, so they must
    // be filled together.
    std::vector<Engine::Ref<Engine::ParticleSystem>> _activeSubParticles;
    // The rates as the scene set them; they are not written again after Awake.
    std::vector<Engine::ParticleSystem::RateRange> _particleSystemRates;
    // Declared after the views and cards, so it is destroyed before them, and the callbacks that
    // capture the screen end while those members still exist.
    std::vector<Runtime::ScopedSubscription> _subscriptions;
    // Ends as soon as the screen starts to close, earlier than the subscriptions above.
    Runtime::ScopedSubscription _completed;
};

// The name under which the type is known at run time; data that refers to the screen has to use
// the same spelling.
RUNTIME_TYPE_NAME(PetStallScreen, "Game.PetStallScreen");

// The conversions of PetStallScreen's fields compile once, in pet_stall_screen.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PetStallScreen);

}  // namespace Game
