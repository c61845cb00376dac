/*
 * Turns the hero into an animal and back as animal form offers start and end. The controller hears
 * of a form from the offer controller, SetAnimalForm records it and passes its numbers to the
 * hero, health, collector and inventory, and ChangeVisibility then swaps the hero's look for a
 * PlayerAnimalForm model, at once or through a timed routine. Stats and look are separate: a
 * change of walking state can hide the model while the form and its boosts stay. The hero must be
 * in place before Awake runs, or none of its events are heard.
 */
#include "level/offers/player_animal_form.h"

#include <utility>

#include "level/offers/world_offers_component_types.h"
#include "offers/animal_form_offer_controllers.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "player/equipment/character_inventory.h"
#include "player/player_character.h"
#include "player/player_character_attack.h"
#include "player/player_services.h"
#include "production/resource_collector.h"
#include "settings/game_settings.h"
#include "world/location.h"
#include "world/shake_type.h"
#include "world/view/haptic_sequence_player.h"

namespace Game {

namespace {

const int kAttackIndexId = Engine::Animator::StringToHash("AttackIndex");
const int kAttackId = Engine::Animator::StringToHash("Attack");

bool OnArena() {
    const Location* location = Location::Instance().Get();
    return location != nullptr && location->IsArena();
}

}  // namespace

// Gives an empty reference when there is no factory or it makes nothing, so callers must cope with
// a form that has no model.
Engine::Ref<PlayerAnimalForm> PlayerAnimalForm::Create(PlayerAnimalFormType type,
                                                       Engine::Transform& parent) {
    PlayerAnimalFormFactory* factory = PlayerAnimalFormFactory::Instance().Get();
    Engine::Ref<PlayerAnimalForm> form =
        factory != nullptr ? factory->Create(type, &parent) : Engine::Ref<PlayerAnimalForm>{};
    if (form) {
        form->Transform().SetLocalPosition({});
        form->Transform().SetLocalRotation(Engine::Quaternion::Identity());
    }
    return form;
}

// The parent's own origin, used while the change into the form plays; ToWorkingPosition then moves
// the model to its offset.
void PlayerAnimalForm::ToTransformPosition() {
    Transform().SetLocalPosition({});
}

void PlayerAnimalForm::ToWorkingPosition() {
    Transform().SetLocalPosition(_localPosition);
}

void PlayerAnimalForm::OnCollectActionStarted() {
    if (_animator) {
        _animator->SetInteger(kAttackIndexId, _attackIndex);
        _animator->SetTrigger(kAttackId);
    }
    ++_attackIndex;
    // Cycles through the attacks: with _attackCount 3 the animator gets 0, 1, 2, 0. The index
    // moves on even without an animator.
    if (_attackIndex >= _attackCount) {
        _attackIndex = 0;
    }
    PlayerServices::Current().ShakeCamera(ShakeType::Default, _shakePower, _shakeDelay);
}

void PlayerAnimalFormController::SetParts(Engine::Ref<PlayerCharacter> hero,
                                          Engine::Ref<CharacterInventory> inventory,
                                          Engine::Ref<PlayerCharacterAttack> attack,
                                          Engine::Ref<ResourceCollector> collector) {
    _playerCharacter = std::move(hero);
    _characterInventory = std::move(inventory);
    _attack = std::move(attack);
    _collector = std::move(collector);
}

void PlayerAnimalFormController::Awake() {
    if (!_playerCharacter) {
        return;
    }
    // The hero's speed rule asks the form: its speed, on a pet only when the form says so.
    _playerCharacter->SetSpeedProvider([self = Engine::Ref<PlayerAnimalFormController>::From(this)](
                                           bool riding) -> std::optional<float> {
        // The hero holds this function, so it first checks that the controller still exists.
        // Riding with UseMountSpeed false gives no value, just as having no descriptor does.
        if (!self || !self->_descriptor || (riding && !self->_descriptor->UseMountSpeed())) {
            return std::nullopt;
        }
        return self->_descriptor->Speed();
    });
    _heroSubscriptions.push_back(_playerCharacter->WalkingStateChanged.Subscribe(
        [this](PlayerWalkingState) { UpdateAnimalFormVisibility(false); }));
    _heroSubscriptions.push_back(_playerCharacter->Killed.Subscribe([this] { StopAnimalForm(); }));
    // The model comes and goes, so it is looked up at each action rather than captured.
    auto attackOfModel = [this] {
        if (_form) {
            _form->OnCollectActionStarted();
        }
    };
    if (_collector) {
        _heroSubscriptions.push_back(_collector->CollectActionStarted.Subscribe(attackOfModel));
    }
    if (_attack) {
        _heroSubscriptions.push_back(_attack->AttackActionStarted.Subscribe(attackOfModel));
    }
}

// Offers are followed only in a location that is not an arena; elsewhere the hero is set to no
// form. The subscriptions are gone while disabled, so the current state is also read directly: a
// form that began or ended meanwhile is caught up here without a transition.
void PlayerAnimalFormController::OnEnable() {
    const Engine::Ref<PlayerAnimalFormOfferController>& forms =
        PlayerAnimalFormOfferController::Instance();
    if (_playerCharacter && forms && Location::Instance() && !OnArena()) {
        _formSubscriptions.push_back(forms->OfferCreated.Subscribe(
            [this](const PlayerAnimalFormType& type, float) { SetAnimalForm(type, true); }));
        _formSubscriptions.push_back(
            forms->OfferExpired.Subscribe([this](const PlayerAnimalFormType&) {
                SetAnimalForm(PlayerAnimalFormType::None, true);
            }));
        if (forms->HasActive()) {
            SetAnimalForm(forms->GetFirst(), false);
            return;
        }
    }
    SetAnimalForm(PlayerAnimalFormType::None, false);
}

// Only the offer subscriptions end here. Those to the hero last until OnDestroy, so a kill while
// disabled still stops the form.
void PlayerAnimalFormController::OnDisable() {
    _formSubscriptions.clear();
    _disabled.Raise(*this);
}

void PlayerAnimalFormController::OnDestroy() {
    _heroSubscriptions.clear();
    _formSubscriptions.clear();
    if (_playerCharacter) {
        _playerCharacter->SetSpeedProvider({});
    }
}

// Removes the offer and leaves _type and the model alone; they change when OfferExpired reaches
// the handler set in OnEnable.
void PlayerAnimalFormController::StopAnimalForm() {
    const Engine::Ref<PlayerAnimalFormOfferController>& forms =
        PlayerAnimalFormOfferController::Instance();
    if (forms && forms->HasActive(_type)) {
        forms->Remove(_type);
    }
}

void PlayerAnimalFormController::SetAnimalForm(PlayerAnimalFormType type, bool animated) {
    if (type == _type) {
        return;
    }
    // Taken before _type is overwritten, since ApplyDescriptor needs to know whether the hero is
    // coming out of a real form.
    const bool leavingForm =
        _type != PlayerAnimalFormType::None && _type != PlayerAnimalFormType::NotSpecified;
    _type = type;
    // Cleared first, so a type without a descriptor does not run on the numbers of the form
    // before.
    _descriptor.reset();
    if (type != PlayerAnimalFormType::None) {
        if (const PlayerAnimalFormDescriptor* descriptor =
                GameSettings::Get().GetPlayerAnimalFormSettings().GetDescriptor(type)) {
            _descriptor = *descriptor;
        } else {
            Runtime::Console::LogError("The animal form " + Runtime::EnumName(type)
                                       + " has no descriptor: the hero keeps its own stats.");
        }
    }
    ApplyDescriptor(leavingForm);
    UpdateAnimalFormVisibility(animated);
}

void PlayerAnimalFormController::ApplyDescriptor(bool leavingForm) {
    if (!_playerCharacter) {
        return;
    }
    const Engine::Ref<CharacterHealth>& health = _playerCharacter->Health();
    if (_descriptor) {
        _playerCharacter->SetHealthValueBoost(_descriptor->HealthBoost());
        _playerCharacter->SetAttackPowerValueBoost(_descriptor->DamageBoost());
        _playerCharacter->SetColliderRadius(_descriptor->CollectorRadius());
    } else {
        _playerCharacter->SetHealthValueBoost(std::nullopt);
        _playerCharacter->SetAttackPowerValueBoost(std::nullopt);
        _playerCharacter->ResetColliderRadius();
    }
    // This follows the type, not the descriptor: a form without a descriptor gets no boosts but
    // still gets the debuf flag, the extra collecting distance and the gear.
    const bool form = _type != PlayerAnimalFormType::None;
    if (health) {
        health->SetResistDebuf(form);
    }
    if (_collector) {
        _collector->SetAdditionalCollectorDistance(form ? ExtraCollectorDistance : 0);
    }
    if (_characterInventory) {
        // Only a form's gear is taken off: the hero as it wakes keeps what it wears.
        if (form) {
            _characterInventory->EquipHuntingInventory(Gear);
        } else if (leavingForm) {
            _characterInventory->UnequipHuntingInventory();
        }
    }
    _playerCharacter->UpdateMovementSpeed(false);
}

void PlayerAnimalFormController::UpdateAnimalFormVisibility(bool animated) {
    const bool walking =
        _playerCharacter && _playerCharacter->WalkingState() == PlayerWalkingState::Default;
    ChangeVisibility(_type != PlayerAnimalFormType::None
                         && _type != PlayerAnimalFormType::NotSpecified && walking,
                     animated);
}

// Takes the model away at once but keeps _type and the boosts, so the next change of walking state
// can bring it back.
void PlayerAnimalFormController::HideAnimalForm() {
    ChangeVisibility(false, false);
}

void PlayerAnimalFormController::ChangeVisibility(bool show, bool animated) {
    // The change before ends here: its wait would otherwise end in its own, older state.
    StopRoutine(_visibility);
    _visibility = {};
    // A routine stopped midway never reaches its own release, so the hold on attacking and
    // collecting is lifted here.
    SetHeroActions(true);
    // An existing model is kept, for instance when a show interrupts a transition out before
    // EndVisibility has destroyed it.
    if (show && !_form && _playerCharacter) {
        _form = PlayerAnimalForm::Create(_type, Transform());
    }
    if (!animated || !SceneObject()->ActiveInHierarchy()) {
        EndVisibility(show);
        return;
    }
    _visibility = StartRoutine(VisibilityRoutine(show, animated));
}

Engine::Routine PlayerAnimalFormController::VisibilityRoutine(bool show, bool animated) {
    (void)animated;
    if (show) {
        PlayerServices::Current().ShakeCamera(ShakeType::AnimalFormIn, 1, 0);
        if (const Engine::Ref<HapticSequencePlayer>& haptics = HapticSequencePlayer::Instance()) {
            haptics->PlayHapticSequence(Loomwork::HapticFeedbackType::RigidImpact, 0.1f, 1, false);
        }
    }
    SetHeroActions(false);
    const Engine::Ref<CharacterAnimator>& heroAnimator = _playerCharacter->Animator();
    if (heroAnimator) {
        heroAnimator->SetActive(true);
    }
    _playerCharacter->ShowPetModel(false);
    const CharacterAction action = show ? CharacterAction::AnimalIn : CharacterAction::AnimalOut;
    _playerCharacter->DoAction(action);
    if (_form) {
        if (_form->Animator()) {
            _form->Animator()->DoCharacterAction(action);
        }
        if (show) {
            _form->ToTransformPosition();
        }
    }
    // If the routine is stopped during this wait, nothing below runs; ChangeVisibility then
    // settles the state itself.
    co_yield Engine::WaitForSeconds{show ? _transitionInTime : _transitionOutTime};
    SetHeroActions(true);
    EndVisibility(show);
}

// Returns early when the state already matches: with _actionsHeld false, a call with true compares
// true to !false and changes nothing. The hero and the collector are thus told once for each real
// change.
void PlayerAnimalFormController::SetHeroActions(bool enabled) {
    if (enabled == !_actionsHeld) {
        return;
    }
    _actionsHeld = !enabled;
    if (_playerCharacter) {
        _playerCharacter->HoldAttack(!enabled);
    }
    if (_collector) {
        _collector->SetReadyToCollect(enabled);
    }
}

void PlayerAnimalFormController::EndVisibility(bool show) {
    if (!_playerCharacter) {
        return;
    }
    if (const Engine::Ref<CharacterAnimator>& heroAnimator = _playerCharacter->Animator()) {
        // Off only when a model really stands in: a show whose model could not be created leaves
        // the hero's animator on.
        heroAnimator->SetActive(!show || !_form);
    }
    if (show) {
        if (_form) {
            _form->ToWorkingPosition();
        }
        return;
    }
    if (_form) {
        // Emptying the reference as well lets the next show create a fresh model of the type
        // current then.
        _form->Destroy();
        _form = {};
    }
    if (_collector) {
        _collector->RestoreInterval();
    }
    _playerCharacter->ShowPetModel(true);
}

void PlayerAnimalFormResetTrigger::OnBeginInteraction(PlayerAnimalFormController& form) {
    // NotSpecified passes this check too, but StopAnimalForm acts only when the offer controller
    // holds that type as active.
    if (form.Type() != PlayerAnimalFormType::None) {
        form.StopAnimalForm();
    }
}

RUNTIME_RECORD_CONVERSIONS(PlayerAnimalForm)
RUNTIME_RECORD_CONVERSIONS(PlayerAnimalFormFactory)
RUNTIME_RECORD_CONVERSIONS(PlayerAnimalFormController)

void RegisterPlayerAnimalFormComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<PlayerAnimalForm>();
    ComponentTypes::Register<PlayerAnimalFormFactory>();
    ComponentTypes::Register<PlayerAnimalFormController>();
    ComponentTypes::Register<PlayerAnimalFormResetTrigger>();
}

}  // namespace Game
