#pragma once

// The hero as an animal. PlayerAnimalFormController, on the hero, follows the running animal
// forms: a form's start applies its balance record (health and attack boosts, the form's speed,
// its collider radius, debuff resistance, 1.5 more collecting distance and the "animal_form"
// gear) and shows the animal's model in place of the hero's; its end takes all of it back. The
// model shows only while the hero walks on foot: a form granted while swimming applies at once
// and shows when the hero walks again. On an arena the hero keeps its own shape. The hero's death
// and a reset zone end the running form early, which starts its cooldown.
//
// Each change of the model's visibility stops the change before it, so overlapping changes end
// in the latest one's state and the hero may attack and collect again.

#include <optional>
#include <tuple>

#include "content/factories/typed_factory.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/character_animator.h"
#include "settings/healing_and_animal_settings.h"
#include "world/behaviour_trigger.h"
#include "world/trigger_target.h"

namespace Game {

class CharacterInventory;
class PlayerAnimalCatcher;
class PlayerCharacter;
class PlayerCharacterAttack;
class ResourceCollector;

// The animal's model, pooled by its factory under its type.
class PlayerAnimalForm final : public TypedFactoryProduct<PlayerAnimalFormType> {
public:
    // The factory's model of `type` under `parent`, at its origin; none without a template.
    static Engine::Ref<PlayerAnimalForm> Create(PlayerAnimalFormType type,
                                                Engine::Transform& parent);

    const Engine::Ref<CharacterAnimator>& Animator() const { return _animator; }

    int AttackIndex() const { return _attackIndex; }

    // Where the change into the animal plays: the hero's own place.
    void ToTransformPosition();
    // Where the model stands while the form runs.
    void ToWorkingPosition();
    // An attack or a collect of the hero: the next of the model's attacks ("AttackIndex", then
    // "Attack"), cycling through `_attackCount`, with its camera shake.
    void OnCollectActionStarted();

    template <class Self = PlayerAnimalForm>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<TypedFactoryProduct<PlayerAnimalFormType>, Self>(),
            std::tuple{Field("_animator", &Self::_animator),
                       Field("_attackCount", &Self::_attackCount),
                       Field("_localPosition", &Self::_localPosition),
                       Field("_shakeDelay", &Self::_shakeDelay),
                       Field("_shakePower", &Self::_shakePower)});
    }

private:
    Engine::Ref<CharacterAnimator> _animator;
    int _attackCount = 3;
    Engine::Vector3 _localPosition;
    float _shakeDelay = 0;
    float _shakePower = 0;
    int _attackIndex = 0;
};

class PlayerAnimalFormFactory final
    : public TypedFactory<PlayerAnimalFormFactory, PlayerAnimalForm, PlayerAnimalFormType> {};

class PlayerAnimalFormController final : public Engine::Behaviour, public ITriggerTarget {
public:
    static constexpr float ExtraCollectorDistance = 1.5f;
    static constexpr const char* Gear = "animal_form";

    Runtime::Event<ITriggerTarget&>& Disabled() override { return _disabled; }

    PlayerAnimalFormType Type() const { return _type; }

    // The running form's balance record; none without a form.
    const std::optional<PlayerAnimalFormDescriptor>& Descriptor() const { return _descriptor; }

    // The animal's model while it shows.
    const Engine::Ref<PlayerAnimalForm>& Form() const { return _form; }

    // Ends the running form early (its cooldown starts).
    void StopAnimalForm();
    // Shows the model while a form runs and the hero walks on foot, else hides it.
    void UpdateAnimalFormVisibility(bool animated);
    // Hides the model at once; the form's effects stay.
    void HideAnimalForm();

    void SetParts(Engine::Ref<PlayerCharacter> hero, Engine::Ref<CharacterInventory> inventory,
                  Engine::Ref<PlayerCharacterAttack> attack,
                  Engine::Ref<ResourceCollector> collector);

    // Seconds of the animated change into the form and back.
    void SetTransitionTimes(float in, float out) {
        _transitionInTime = in;
        _transitionOutTime = out;
    }

    template <class Self = PlayerAnimalFormController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_playerCharacter", &Self::_playerCharacter),
                          Field("_characterInventory", &Self::_characterInventory),
                          Field("_attack", &Self::_attack),
                          Field("_collector", &Self::_collector),
                          Field("_transitionInTime", &Self::_transitionInTime),
                          Field("_transitionOutTime", &Self::_transitionOutTime)};
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetAnimalForm(PlayerAnimalFormType type, bool animated);
    // `leavingForm`: a form ran until now.
    void ApplyDescriptor(bool leavingForm);
    void ChangeVisibility(bool show, bool animated);
    Engine::Routine VisibilityRoutine(bool show, bool animated);
    // The hero may attack and collect, or not.
    void SetHeroActions(bool enabled);
    void EndVisibility(bool show);

    Engine::Ref<PlayerCharacter> _playerCharacter;
    Engine::Ref<CharacterInventory> _characterInventory;
    Engine::Ref<PlayerCharacterAttack> _attack;
    Engine::Ref<ResourceCollector> _collector;
    float _transitionInTime = 1;
    float _transitionOutTime = 1;

    PlayerAnimalFormType _type = PlayerAnimalFormType::NotSpecified;
    Engine::Ref<PlayerAnimalForm> _form;
    std::optional<PlayerAnimalFormDescriptor> _descriptor;
    Engine::RoutineHandle _visibility;
    bool _actionsHeld = false;
    Runtime::Event<ITriggerTarget&> _disabled;
    // The hero's, for the component's life; the forms', while enabled.
    std::vector<Runtime::ScopedSubscription> _heroSubscriptions;
    std::vector<Runtime::ScopedSubscription> _formSubscriptions;
};

// A zone that ends the running form of a hero walking into it.
class PlayerAnimalFormResetTrigger final : public BehaviourTrigger<PlayerAnimalFormController> {
protected:
    void OnBeginInteraction(PlayerAnimalFormController& form) override;

    void OnEndInteraction(PlayerAnimalFormController& form) override { (void)form; }
};

RUNTIME_TYPE_NAME(PlayerAnimalForm, "Game.PlayerAnimalForm");
RUNTIME_TYPE_NAME(PlayerAnimalFormFactory, "Game.PlayerAnimalFormFactory");
RUNTIME_TYPE_NAME(PlayerAnimalFormController, "Game.PlayerAnimalFormController");
RUNTIME_TYPE_NAME(PlayerAnimalFormResetTrigger, "Game.PlayerAnimalFormResetTrigger");

// The conversions of these components' fields compile once, in player_animal_form.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerAnimalForm);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerAnimalFormFactory);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerAnimalFormController);

}  // namespace Game
