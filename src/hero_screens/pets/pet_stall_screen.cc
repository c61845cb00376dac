/*
 * Runs the pet stall screen from its card row to the result it closes with. Awake wires the
 * buttons, builds the cards and collects the selectable pets, so it has to run before OnLoaded,
 * which selects the first card and shows the buttons that fit the parameters. Card presses and
 * arrows both end in SelectPet, which puts the pet on the hero model's controller; Take later
 * reads the pet back from there. Free takes and finished ads or tickets meet in Take, and
 * IsClosing keeps a late press from acting twice.
 */
#include "hero_screens/pets/pet_stall_screen.h"

#include <algorithm>
#include <string>
#include <utility>

#include "buildings/buildings_services.h"
#include "extensions/core/engine_classes_extensions.h"
#include "game/play/game_manager.h"
#include "hero_screens/pets/pet_screen_model.h"
#include "hero_screens/pets/pet_screens_component_types.h"
#include "level/pets/character_pet_controller.h"
#include "platform/engine/component_types.h"
#include "platform/engine/routine.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_value.h"
#include "platform/runtime/enum_traits.h"
#include "save/current_save.h"
#include "save/pets_and_backpacks_area.h"
#include "settings/game_settings.h"
#include "settings/pet_settings.h"
#include "world/object_layer.h"

namespace Game {

namespace {

// A missing component counts as hidden, and so does one whose own object is active under an
// inactive parent.
bool Shown(const auto& component) {
    return component && component->SceneObject()->ActiveInHierarchy();
}

// Puts the card row back to its start after one yield. The scroll view is taken by value, so the
// coroutine holds its own reference, and it is tested after the yield because it may be gone by
// then.
Engine::Routine SettleCards(Engine::Ref<Engine::UI::ScrollRect> scroll) {
    co_yield nullptr;
    if (scroll) {
        scroll->StopMovement();
        if (const Engine::Ref<Engine::UI::RectTransform>& content = scroll->Content()) {
            content->SetAnchoredPosition({0, 0});
        }
    }
}

}  // namespace

// Has to run before Awake, which subscribes to these views once and does not look at them again
// for wiring. A new view needs a line here as well as in Views, Fields() and the members.
void PetStallScreen::SetViews(Views views) {
    _canvasGroup = std::move(views.canvasGroup);
    _getFreeButton = std::move(views.getFreeButton);
    _takeoffButton = std::move(views.takeoffButton);
    _goToEventButton = std::move(views.goToEventButton);
    _closeButton = std::move(views.closeButton);
    _selectPreviousPetButton = std::move(views.selectPreviousPetButton);
    _selectNextPetButton = std::move(views.selectNextPetButton);
    _ticketRewardedVideoButtonModule = std::move(views.ticketRewardedVideoButtonModule);
    _touchBlocker = std::move(views.touchBlocker);
    _premiumTextGroup = std::move(views.premiumTextGroup);
    _premiumButtonGroup = std::move(views.premiumButtonGroup);
    _skillFrame = std::move(views.skillFrame);
    _skillText = std::move(views.skillText);
    _title = std::move(views.title);
    _description = std::move(views.description);
    _timeIcons = std::move(views.timeIcons);
    _timeTexts = std::move(views.timeTexts);
    _titleVipIcon = std::move(views.titleVipIcon);
    _skillFrameVipColor = views.skillFrameVipColor;
    _particlesVip = std::move(views.particlesVip);
    _dragRotate = std::move(views.dragRotate);
    _hero = std::move(views.hero);
    _characterPetController = std::move(views.characterPetController);
    _characterAnimator = std::move(views.characterAnimator);
    _petCardSource = std::move(views.petCardSource);
    _petSelectionScrollRect = std::move(views.petSelectionScrollRect);
    _selectPetButtons = std::move(views.selectPetButtons);
}

bool PetStallScreen::ArrowsShown() const {
    return _selectPetButtons && _selectPetButtons->ActiveInHierarchy();
}

bool PetStallScreen::GetFreeButtonShown() const {
    return Shown(_getFreeButton);
}

bool PetStallScreen::TakeOffButtonShown() const {
    return Shown(_takeoffButton);
}

bool PetStallScreen::GoToEventButtonShown() const {
    return Shown(_goToEventButton);
}

bool PetStallScreen::PremiumButtonsShown() const {
    return _premiumButtonGroup && _premiumButtonGroup->ActiveInHierarchy();
}

void PetStallScreen::Awake() {
    if (_ticketRewardedVideoButtonModule) {
        // Kept apart from the other subscriptions, so that OnClosing can end this one alone.
        _completed = _ticketRewardedVideoButtonModule->TicketAdUseCompleted.Subscribe(
            this, &PetStallScreen::OnTicketAdUseCompleted);
        _ticketRewardedVideoButtonModule->SetAdsPlacement(AdsPlacement);
        _ticketRewardedVideoButtonModule->SetTicketPlacement(TicketPlacement);
    }
    // Skips a button the scene does not have, and keeps the subscription in the screen because the
    // actions capture it.
    auto onClick = [this](const Engine::Ref<Engine::UI::Button>& button, auto action) {
        if (button) {
            _subscriptions.push_back(button->OnClick.Subscribe(std::move(action)));
        }
    };
    onClick(_getFreeButton, [this] { TakeForFree(); });
    onClick(_takeoffButton,
            [this] { Close({.action = PetScreenData::PetAction::TakeOff, .pet = {}}); });
    CloseOnPress(_closeButton);
    CloseOnTouchBlocker(_touchBlocker);
    onClick(_goToEventButton, [this] { GoToEvent(); });
    onClick(_selectPreviousPetButton, [this] { Step(-1); });
    onClick(_selectNextPetButton, [this] { Step(1); });
    if (_dragRotate) {
        _subscriptions.push_back(
            _dragRotate->Rotated.Subscribe(this, &PetStallScreen::OnModelDrag));
    }

    if (_particlesVip) {
        _particlesVip->SceneObject()->SetActive(true);
        _activeSubParticles =
            _particlesVip->SceneObject()->GetComponentsInChildren<Engine::ParticleSystem>(true);
        for (const Engine::Ref<Engine::ParticleSystem>& system : _activeSubParticles) {
            // The rates are stored before a drag changes them, at the same index as their system;
            // OnModelDrag scales from these values.
            _particleSystemRates.push_back(system->RateOverTime());
        }
    }

    // One card per pet: a pet the stall lists twice keeps its first card.
    const GameSettings::PetSettings& pets = GameSettings::Get().Pets();
    // The cards go under the scroll content, else beside the source card, else under no parent.
    Engine::Transform* under =
        _petSelectionScrollRect && _petSelectionScrollRect->Content()
            ? &_petSelectionScrollRect->Content()->Transform()
            : (_petCardSource ? _petCardSource->Transform().Parent() : nullptr);
    // A stall order of Pig, Dragon, Pig gives two cards, Pig and Dragon. A pet without a
    // descriptor gets no card and so cannot be reached by the arrows either.
    for (const PetStall::PetState& pet : PetStall::GetPetOrder()) {
        const bool listed = std::any_of(_cards.begin(), _cards.end(), [&pet](const auto& card) {
            return card->PetType() == pet.Type;
        });
        const GameSettings::PetContentDescriptor* descriptor =
            pets.GetPetContentDescriptor(pet.Type);
        if (listed || !_petCardSource || descriptor == nullptr) {
            continue;
        }
        Engine::Ref<PetCard> card =
            Tarn::Extensions::EngineClassesExtensions::Instantiate(*_petCardSource, under);
        if (!card) {
            continue;
        }
        // Named after its pet, so that each card of the row can be told apart.
        card->SceneObject()->SetName("PetCard_" + std::string(Runtime::EnumName(pet.Type)));
        // The source card may be inactive in the scene, so the copy is switched on here.
        card->SceneObject()->SetActive(true);
        card->Initialize(*descriptor, pet.State);
        _subscriptions.push_back(card->Pressed.Subscribe(this, &PetStallScreen::OnCardPressed));
        _cards.push_back(card);
        // An event-locked pet stays selectable, since selecting it is what brings up the button to
        // its event.
        if (pet.State != PetCard::State::Locked) {
            _availablePetsToSelect.push_back(pet.Type);
        }
    }

    // The texts' keys where the scene sets none.
    if (_title && !_title->HasKey()) {
        _title->SetKey(TitleKey);
    }
    if (_skillText && !_skillText->HasKey()) {
        _skillText->SetKey(SkillKey);
    }
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_titleVipIcon, true);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_premiumTextGroup, true);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_premiumButtonGroup, true);
    if (_skillFrame) {
        _skillFrame->SetColor(_skillFrameVipColor);
    }
    // Four selectable pets leave the arrows hidden, five show them. The cast keeps the comparison
    // between signed numbers.
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(
        _selectPetButtons, static_cast<int>(_availablePetsToSelect.size()) > ArrowsAbove);
}

// The cards were only just added in Awake, so the scroll position is reset by a routine one step
// later and not here.
void PetStallScreen::Start() {
    StartRoutine(SettleCards(_petSelectionScrollRect));
}

void PetStallScreen::OnLoaded(const Input& input) {
    _input = input;
    // The first card is selected whatever pet the input names, and even if that card is locked.
    // Without cards the selection stays None.
    if (!_cards.empty()) {
        SelectPet(CharacterPetSpawnPointId::Create(_cards.front()->PetType(), 0));
    }
    // The list holds pointers to the two vectors, because a list of the vectors themselves would
    // copy them.
    for (const auto& objects : {&_timeIcons, &_timeTexts}) {
        for (const Engine::Ref<Engine::SceneObject>& object : *objects) {
            Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(object, false);
        }
    }
    // With HasPet false and FreePet true, the take-off button and the ad module are hidden and the
    // free button shows.
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_takeoffButton, _input.HasPet);
    // The free take only for a free pet; the ticket-or-ad module otherwise.
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_getFreeButton, _input.FreePet);
    Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_ticketRewardedVideoButtonModule,
                                                                  !_input.FreePet);
    // The module is set up only when it is offered.
    if (_ticketRewardedVideoButtonModule && !_input.FreePet) {
        _ticketRewardedVideoButtonModule->Initialize("", "");
    }
    UIScreen::OnLoaded(input);
    PopWindowIn();
}

// Makes the pet the selected one on the model, the cards and the buttons. The steps go over all
// cards, since the one selected before has to be cleared too.
void PetStallScreen::SelectPet(CharacterPetSpawnPointId spawnPointId) {
    _selectedPetType = spawnPointId.IsNone() ? static_cast<CharacterPetType>(0) : spawnPointId.type;
    const PetScreenModel model{_hero, _characterPetController, _characterAnimator};
    // Not a preview, so the controller's own pet type is set. The spawn point's number is 0, as
    // the stall chooses by type only.
    model.Ride(CharacterPetSpawnPointId::Create(_selectedPetType, 0),
               ObjectLayer::Render3Dto2DSecond(), false);
    model.SetAnimatorSpeeds(1);
    for (const Engine::Ref<PetCard>& card : _cards) {
        const bool selected = card->PetType() == _selectedPetType;
        card->SetSelected(selected);
        // A selection also hides a locked message that an earlier press left on a card.
        card->ShowLockedStateMessage(false, true);
        if (!selected) {
            continue;
        }
        const bool eventLocked = card->PetState() == PetCard::State::EventLocked;
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(_goToEventButton,
                                                                      eventLocked);
        // The take buttons belong to the Default state alone: an event-locked pet shows the event
        // button in their place, and a locked one shows neither.
        Tarn::Extensions::EngineClassesExtensions::SetActiveIfPresent(
            _premiumButtonGroup, card->PetState() == PetCard::State::Default);
        if (_description) {
            // Set on each selection, so the text changes back when the player leaves an
            // event-locked pet.
            _description->SetKey(eventLocked ? EventLockedDescriptionKey : DescriptionKey);
        }
    }
}

void PetStallScreen::Step(int offset) {
    // Nothing to step to while no pet is selectable.
    const int count = static_cast<int>(_availablePetsToSelect.size());
    if (count == 0) {
        return;
    }
    // The arrows walk the selectable pets and not the cards, so locked cards are passed over.
    const auto found =
        std::find(_availablePetsToSelect.begin(), _availablePetsToSelect.end(), _selectedPetType);
    int index = (found == _availablePetsToSelect.end()
                     ? -1
                     : static_cast<int>(found - _availablePetsToSelect.begin()))
                + offset;
    // The row wraps at both ends. With five pets, stepping back from index 0 gives -1 and then 4,
    // and stepping on from index 4 gives 5 and then 0.
    if (index < 0) {
        index += count;
    }
    if (index >= count) {
        index -= count;
    }
    SelectPet(CharacterPetSpawnPointId::Create(
        _availablePetsToSelect[static_cast<std::size_t>(index)], 0));
}

// A locked card leaves the selection as it is; its message shows and the messages of the other
// cards go.
void PetStallScreen::OnCardPressed(PetCard& pressed) {
    if (pressed.PetState() != PetCard::State::Locked) {
        SelectPet(CharacterPetSpawnPointId::Create(pressed.PetType(), 0));
        return;
    }
    for (const Engine::Ref<PetCard>& card : _cards) {
        card->ShowLockedStateMessage(card.Get() == &pressed, false);
    }
}

void PetStallScreen::OnTicketAdUseCompleted(bool /*usedTicket*/, bool success) {
    // A video not watched leaves the screen open for another try.
    if (success) {
        Take();
    }
}

void PetStallScreen::TakeForFree() {
    // Tested here as well as in Take, so that a press during the close does not record the free
    // pet as used.
    if (IsClosing()) {
        return;
    }
    // Recorded before the screen closes; GetParameters reads this flag when it decides whether a
    // later pet is free. Without a save the pet is still taken.
    if (const auto save = CurrentSaveArea<PetsAndBackpacksArea>()) {
        save->SetFreePetWasGotten(true);
    }
    Take();
}

void PetStallScreen::Take() {
    if (IsClosing()) {
        return;
    }
    BuildingsServices::Current().PlayResourceSpendFeedback(ResourceType::Money);
    // The controller's pet is the one SelectPet put on the model; without a controller the
    // selected type is used, with number 0.
    Close({.action = PetScreenData::PetAction::Get,
           .pet = _characterPetController ? _characterPetController->PetType()
                                          : CharacterPetSpawnPointId::Create(_selectedPetType, 0)});
}

void PetStallScreen::GoToEvent() {
    if (IsClosing()) {
        return;
    }
    // The id is read while the pet is still selected and tells the event screen which item to open
    // for.
    const std::string itemId = GameSettings::Get().GetLockedPetEventId(_selectedPetType);
    const Engine::Ref<GameManager>& manager = GameManager::Instance();
    const auto& events = manager ? manager->GameEventsController() : nullptr;
    if (events && events->IsEventActive()) {
        events->OpenEventScreen(false, false, false, itemId);
    }
    // The screen closes even when no event is active and nothing was opened.
    Close();
}

void PetStallScreen::OnModelDrag(float deltaRotation) {
    // The direction of the drag does not matter, only whether it moves. A stored range of 2 to 3
    // becomes 40 to 60 while dragging and returns to 2 to 3 when the step is 0. Scaling the stored
    // rates keeps repeated steps from multiplying.
    const float factor = deltaRotation != 0 ? DragEmissionFactor : 1;
    for (std::size_t i = 0; i < _activeSubParticles.size() && i < _particleSystemRates.size();
         ++i) {
        if (_activeSubParticles[i]) {
            const Engine::ParticleSystem::RateRange& rate = _particleSystemRates[i];
            _activeSubParticles[i]->SetRateOverTime({.constantMin = rate.constantMin * factor,
                                                     .constantMax = rate.constantMax * factor});
        }
    }
}

void PetStallScreen::OnClosing() {
    // A late ad or ticket takes nothing once the screen goes.
    _completed.Reset();
}

void PetStallScreen::OnDestroy() {
    // Repeated here for a screen that is destroyed without having closed; resetting an ended
    // subscription again changes nothing.
    _completed.Reset();
    PopupScreen::OnDestroy();
}

RUNTIME_RECORD_CONVERSIONS(PetStallScreen)

void RegisterPetStallScreenComponentTypes() {
    // Lets a scene name the screen as a component; RegisterPetScreensComponentTypes calls this
    // along with the other pet screens.
    Engine::ComponentTypes::Register<PetStallScreen>();
    // The model view's drag-to-rotate, which the screen listens to.
    Engine::ComponentTypes::Register<Loomwork::UI::DragRotate>();
}

}  // namespace Game
