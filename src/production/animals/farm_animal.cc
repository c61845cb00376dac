/*
 * Takes a farm animal from its factory, through its life on the farm, to the moment it is caught.
 * Create fetches and initialises the animal, and its behaviour routine then brings it home and
 * alternates wandering with fleeing. Growth and the catch cooldown run as routines of their own
 * and meet in one flag on the catch target, which says whether the animal may be collected.
 * Catching ends in Destroy on the animal, so everything set up on enabling has to cope with the
 * same object being used again.
 */
#include "production/animals/farm_animal.h"

#include <cmath>
#include <memory>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/mathf.h"
#include "platform/engine/random.h"
#include "platform/engine/shader.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "production/animals/animal_catching.h"
#include "production/animals/animal_services.h"
#include "production/animals/animals_component_types.h"
#include "production/animals/farms.h"
#include "production/base_processing_factory.h"
#include "production/production_services.h"
#include "settings/farm_settings.h"
#include "settings/game_settings.h"
#include "settings/healing_and_animal_settings.h"

namespace Game {

// --- AnimalCatchTarget

void AnimalCatchTarget::OnEnable() {
    // Clears any tint left on the material, so an animal switched on again starts in its resting
    // colour.
    SetFlash(0, Engine::Color::Red());
}

void AnimalCatchTarget::SetFlash(float t, const Engine::Color& color) {
    // The default index is 1, so a renderer with a single material does not flash at all.
    if (!_meshRenderer || _flashMaterialIndex < 0
        || _flashMaterialIndex >= static_cast<int>(_meshRenderer->SharedMaterials().size())) {
        return;
    }
    static const int property = Engine::Shader::PropertyToID(FlashProperty);
    // Editing the slot's current block, not a fresh one, keeps whatever other overrides it holds.
    Engine::MaterialPropertyBlock block = _meshRenderer->GetPropertyBlock(_flashMaterialIndex);
    // With a white resting colour, red at t = 0.25 gives (1, 0.75, 0.75). The clamp lets callers
    // pass values outside 0 to 1, as the cooldown does.
    block.SetColor(property, _strokeColor + (color - _strokeColor) * Engine::Mathf::Clamp01(t));
    _meshRenderer->SetPropertyBlock(block, _flashMaterialIndex);
}

void AnimalCatchTarget::BeginHunt(PlayerAnimalCatcher& hunter) {
    hunter.FinishHunt(*this);
    AnimalServices::Current().PlayGetAnimalFeedback();
    if (_catchVfx != CustomVfxType::None) {
        ProductionServices::Current().CreateVfx(_catchVfx, Transform().Position());
    }
    // Destroy comes last because the hunter and the effect above still use this target and its
    // position.
    if (_farmAnimal) {
        _farmAnimal->Destroy();
    }
}

void AnimalCatchTarget::ReadyToCollectCooldown() {
    // A running cooldown is dropped first; otherwise two routines would write the flash, and the
    // older one would make the animal collectable too early.
    StopRoutine(_cooldownRoutine);
    if (IsActiveAndEnabled()) {
        _cooldownRoutine = StartRoutine(CooldownRoutine());
    }
}

Engine::Routine AnimalCatchTarget::CooldownRoutine() {
    _isReadyToCollect = false;
    const float duration = GameSettings::Get().GetFarmSettings().AnimalCatchCooldownTime();
    float t = 0;
    // A duration of zero or less skips the loop, leaving the animal ready without a single pulse.
    // Otherwise, at t = 0.1 the wave is 2 * sin(0.8), about 1.43, which SetFlash clamps to full
    // red; at t = 0.5 it is negative and shows the resting colour.
    while (t < duration) {
        co_yield nullptr;
        t += Engine::Time::DeltaTime();
        // About 1.3 red pulses a second; the negative half of each wave rests.
        SetFlash(2 * std::sin(8 * t), Engine::Color::Red());
    }
    // The loop can end in the middle of a pulse, so the colour is put back by hand.
    SetFlash(0, Engine::Color::Red());
    _isReadyToCollect = true;
}

// --- AIFarmAnimal

Engine::Ref<AIFarmAnimal> AIFarmAnimal::Create(AIAnimalType type, const Engine::Vector3& position,
                                               const Engine::Quaternion& rotation,
                                               bool addCooldown) {
    const Engine::Ref<AIAnimalFactory>& factory = AIAnimalFactory::Instance();
    if (!factory) {
        return {};
    }
    const Engine::Ref<AIBaseAnimal> product = factory->Create(type);
    auto animal =
        Engine::Ref<AIFarmAnimal>(std::dynamic_pointer_cast<AIFarmAnimal>(product.Shared()));
    if (!animal) {
        // The factory made an animal of another class. It is handed back here, since the caller
        // gets an empty result and could not do so.
        if (product) {
            product->Destroy();
        }
        return {};
    }
    animal->Initialize(position, rotation, addCooldown);
    return animal;
}

Engine::Ref<AIFarmAnimal> AIFarmAnimal::Create(AIAnimalType type, const Engine::Vector3& position,
                                               const Engine::Quaternion& rotation, bool addCooldown,
                                               std::function<void()> returned) {
    Engine::Ref<AIFarmAnimal> animal = Create(type, position, rotation, addCooldown);
    // Without an animal, `returned` is dropped and never runs, so callers must check the result
    // before waiting for it. The subscription sits in shared storage because the handler needs it,
    // yet it is only known once Add has returned.
    if (animal && returned) {
        // The handler lets go of itself at the first return.
        auto subscription = std::make_shared<Runtime::EventSubscription>();
        *subscription = animal->ReturnedToFactory.Add(
            [subscription, returned = std::move(returned)](auto& product) {
                product.ReturnedToFactory.Remove(*subscription);
                returned();
            });
    }
    return animal;
}

void AIFarmAnimal::Initialize(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                              bool addCooldown) {
    AICharacter::Initialize(position, rotation, true);
    // Three things must agree: a target exists, this animal uses cooldowns, and the caller asked
    // for one.
    if (_target && _useCooldown && addCooldown) {
        _target->ReadyToCollectCooldown();
    }
    const GameSettings::AnimalDescriptor* descriptor = Descriptor();
    if (WarningTrigger() && descriptor != nullptr) {
        WarningTrigger()->SetRadius(descriptor->ThreatRadius());
    }
}

bool AIFarmAnimal::IsOnFarm() const {
    const Engine::Ref<AnimalFarmManager>& manager = AnimalFarmManager::Instance();
    return !manager || manager->IsInsideFarm(Type(), Transform().Position());
}

void AIFarmAnimal::TryGrow(bool growResourceOnStart) {
    // GrowingAnimal reads this value one frame after it is enabled, so call it in the frame the
    // animal was created. A later call counts only from the next time it is switched on.
    if (const Engine::Ref<GrowingAnimal> growing = SceneObject()->GetComponent<GrowingAnimal>()) {
        growing->SetGrowResourceOnStart(growResourceOnStart);
    }
}

Engine::Vector3 AIFarmAnimal::LimitMoveTarget(const Engine::Vector3& target) {
    const Engine::Ref<AnimalFarmManager>& manager = AnimalFarmManager::Instance();
    return manager ? manager->ClampInFarmBounds(Type(), target) : target;
}

Engine::Routine AIFarmAnimal::BehaviourRoutine() {
    if (_audioSource) {
        _audioSource->SetEnabled(!_threatClips.empty());
    }
    co_yield nullptr;
    // A move may end short of the farm, so the position is tested again after each attempt.
    while (!IsOnFarm()) {
        co_yield RunToFarm();
    }
    // Idle never finishes by itself, so only a visible enemy moves the loop on to fleeing. The
    // extra frame at the end keeps the loop from spinning within one frame if both steps end at
    // once.
    while (true) {
        co_yield Conditional(
            *this, [this] { return !HasVisibleEnemies(); }, Idle());
        co_yield RunAwayFromThreat();
        co_yield nullptr;
    }
}

void AIFarmAnimal::OnFleeStarted() {
    if (_threatClips.empty() || !_audioSource || _audioSource->IsPlaying()) {
        return;
    }
    _audioSource->PlayOneShot(
        _threatClips[Engine::Random::Range(0, static_cast<int>(_threatClips.size()))]);
}

Engine::Routine AIFarmAnimal::RunToFarm() {
    const Engine::Ref<AnimalFarmManager>& manager = AnimalFarmManager::Instance();
    if (!manager || IsOnFarm()) {
        co_return;
    }
    co_yield MoveTo(manager->GetRandomPointInsideFarmBounds(Type()));
    if (!LastMoveReached()) {
        co_yield nullptr;  // no way there now: try again next frame rather than in this one
    }
}

Engine::Routine AIFarmAnimal::Idle() {
    if (Agent()) {
        Agent()->SetSpeed(WalkingSpeed());
    }
    const GameSettings::AnimalDescriptor* descriptor = Descriptor();
    // Without a descriptor the radius is 0, and the animal keeps choosing its own position,
    // clamped into the farm.
    const float radius = descriptor != nullptr ? descriptor->ArealRadius() : 0;
    while (true) {
        Engine::Vector3 offset = Engine::Random::InsideUnitSphere();
        // Dropping the height keeps the target level with the animal: with radius 4, an offset of
        // (0.5, 0.3, -0.5) moves it by (2, 0, -2).
        offset.y = 0;
        co_yield MoveTo(LimitMoveTarget(Transform().Position() + offset * radius));
        co_yield Engine::WaitForSeconds{Engine::Random::Range(3.0f, 5.0f)};
    }
}

// --- GrowingAnimal

void GrowingAnimal::OnEnable() {
    // Locked right away, because the choice between growing and showing the resource comes a frame
    // later and the animal must not be collectable until then.
    if (_animalCatchTarget) {
        _animalCatchTarget->SetIsReadyToCollect(false);
    }
    _progress = 0;
    StartRoutine(PickGrowingType());
}

void GrowingAnimal::OnDisable() {
    DestroyHealthBar();
}

Engine::Routine GrowingAnimal::PickGrowingType() {
    // A frame first, so that whoever took the animal from its pool can still ask for the
    // resource to show at once.
    co_yield nullptr;
    if (_growResourceOnStart) {
        AddWoolView();
    } else {
        co_yield GrowWool();
    }
}

Engine::Routine GrowingAnimal::GrowWool() {
    DestroyHealthBar();
    _healthBar = BaseHealthBar::Create(HealthBarType::AnimalBlue, SceneObject(), {}, "");
    if (_healthBar) {
        _healthBar->SetValue(0);
    }
    const ResourceType resource =
        _animalCatchTarget ? _animalCatchTarget->GetAnimalResourceType() : ResourceType::None;
    // A growing time of 60 with a multiplier of 0.5 gives 30 seconds, so a frame of 0.3 s adds
    // 0.01 to the progress.
    const float duration =
        static_cast<float>(GameSettings::Get().GetFarmSettings().SheepGrowingTime())
        * ProduceTimeMultiplier(resource);
    // A duration of zero or less goes straight to the grown state, which also keeps the division
    // below from seeing zero.
    while (duration > 0 && _progress < 1) {
        co_yield nullptr;
        _progress = std::min(1.0f, _progress + Engine::Time::DeltaTime() / duration);
        if (_healthBar) {
            _healthBar->SetValue(_progress);
        }
    }
    DestroyHealthBar();
    AddWoolView();
}

void GrowingAnimal::AddWoolView() {
    // Set here as well because the immediate path never runs GrowWool.
    _progress = 1;
    if (_animalCatchTarget) {
        _animalCatchTarget->SetIsReadyToCollect(true);
    }
    if (_animator) {
        _animator->DoCharacterAction(CharacterAction::GrowResource);
    }
}

void GrowingAnimal::DestroyHealthBar() {
    if (_healthBar) {
        _healthBar->Destroy();
    }
    // Emptying the reference makes repeated calls harmless; growth calls this at both ends and
    // disabling calls it again.
    _healthBar = {};
}

RUNTIME_ENUM_MEMBERS(CatchingType, None, SingleAnimal, AnimalSack)

RUNTIME_RECORD_CONVERSIONS(AnimalCatchTarget)
RUNTIME_RECORD_CONVERSIONS(AIFarmAnimal)
RUNTIME_RECORD_CONVERSIONS(GrowingAnimal)

void RegisterFarmAnimalComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<AnimalCatchTarget>();
    ComponentTypes::Register<AIFarmAnimal>();
    ComponentTypes::Register<GrowingAnimal>();
}

}  // namespace Game
