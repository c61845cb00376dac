/*
 * Carries caught farm animals on the hero as records instead of live animals. A target that enters
 * the catcher's zone passes the farm, view, readiness and cooldown checks before its hunt begins;
 * FinishHunt then settles the carrying kind and lets the matching view add the record. The
 * catcher's CoughtAnimals list is shared state: both views extend it and measure their free space
 * by it. Carrying ends in SetDefaultState, reached when a receiver has taken the last animal or
 * after HandleDrop has turned the records back into animals.
 */
#include "production/animals/animal_catching.h"

#include <algorithm>
#include <utility>

#include "platform/engine/component_types.h"
#include "platform/engine/mathf.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"
#include "production/animals/animal_services.h"
#include "production/animals/animals_component_types.h"
#include "production/animals/farms.h"
#include "production/production_services.h"
#include "save/core_save_area.h"
#include "save/current_save.h"
#include "world/custom_vfx_type.h"

namespace Game {

namespace {

// None for a target with no farm animal set. The result picks the farm to check, the look-alike to
// show and the animal that a drop creates.
AIAnimalType AnimalTypeOf(const AnimalCatchTarget& target) {
    return target.FarmAnimal().IsSet() ? target.FarmAnimal()->Type() : AIAnimalType::None;
}

}  // namespace

// --- HoldingViewHandler

bool HoldingViewHandler::IsAnimalCanBeCought(const AnimalCatchTarget& animal) const {
    // The empty list is the capacity check: the arms take one animal at a time, and without a
    // catcher none.
    return animal.GetCatchingType() == CatchingType::SingleAnimal && _animalCatcher
           && _animalCatcher->CoughtAnimals.empty();
}

void HoldingViewHandler::AddAnimalView(AnimalCatchTarget& animal) {
    UpdateAnimation();
    const AIAnimalType type = AnimalTypeOf(animal);
    Engine::Ref<FakeAnimal> fake =
        FakeAnimal::Create(type, _animalRoot ? &_animalRoot->Transform() : nullptr, &Transform());
    if (_animalCatcher) {
        // Added even when no look-alike could be made, so the catch still counts; ResetView and
        // SetRoot skip the unset reference.
        _animalCatcher->CoughtAnimals.push_back({fake, animal.GetAnimalResourceType(), type});
    }
}

void HoldingViewHandler::UpdateAnimation() {
    // An inactive hero model gets no action. SetRoot asks again after moving a carried animal,
    // which brings the pose back once the model is active.
    if (_playerAnimator && _playerAnimator->SceneObject()->ActiveInHierarchy()) {
        _playerAnimator->DoCharacterAction(CharacterAction::Holding);
    }
}

void HoldingViewHandler::ResetView() {
    if (!_animalCatcher) {
        return;
    }
    // The look-alikes go before the list is cleared, since the records hold the references by
    // which they are found.
    for (const CoughtAnimal& carried : _animalCatcher->CoughtAnimals) {
        if (carried.fakeAnimalScript) {
            carried.fakeAnimalScript->Destroy();
        }
    }
    _animalCatcher->CoughtAnimals.clear();
}

// The count does not matter, as the arms hold a single animal. SetDefaultState calls back into
// ResetView, which destroys the look-alike.
void HoldingViewHandler::RemoveCount(int /*count*/) {
    if (_animalCatcher) {
        _animalCatcher->SetDefaultState();
    }
}

void HoldingViewHandler::SetRoot(Engine::Ref<Engine::SceneObject> root) {
    // Stored even with empty hands, so that the next catch is seated on the new root.
    _animalRoot = root ? std::move(root) : _defaultRoot;
    if (!_animalCatcher || _animalCatcher->CoughtAnimals.empty()) {
        return;
    }
    for (const CoughtAnimal& carried : _animalCatcher->CoughtAnimals) {
        if (carried.fakeAnimalScript) {
            carried.fakeAnimalScript->SetRoot(_animalRoot ? &_animalRoot->Transform() : nullptr);
        }
    }
    UpdateAnimation();
}

// --- SackView and SackViewHandler

void SackView::SetActive(bool value, ResourceType resourceType) {
    // Hiding leaves the models as they are; the next showing sets each container anew, on where
    // its type matches and off elsewhere.
    SceneObject()->SetActive(value);
    if (!value) {
        return;
    }
    for (const Container& container : _containers) {
        if (container._object) {
            container._object->SetActive(container._type == resourceType);
        }
    }
}

void SackViewHandler::Awake() {
    // A mismatch is logged and play goes on, because HandleSackView stops at the shorter of the
    // two counts. With 3 places and a space of 4, the fourth animal is carried but has no model.
    if (static_cast<int>(_chickens.size()) != _sackSpace) {
        Runtime::Console::LogError(
            "Animals meshes in sack count is different from _sackSpace.Add to list or chacnge "
            "sackSpace");
    }
    ResetView();
}

void SackViewHandler::ResetView() {
    if (_backpack && _backpack->IsActive()) {
        _backpack->SetIsActive(false);
    }
}

void SackViewHandler::SetRoot(Engine::Ref<Engine::SceneObject> root) {
    if (_backpack) {
        _backpack->SetRoot(std::move(root));
    }
}

bool SackViewHandler::IsAnimalCanBeCought(const AnimalCatchTarget& animal) const {
    // With a space of 4, lists of 0 to 3 animals let one more in and a list of 4 does not.
    return animal.GetCatchingType() == CatchingType::AnimalSack && _animalCatcher
           && static_cast<int>(_animalCatcher->CoughtAnimals.size()) < _sackSpace;
}

void SackViewHandler::AddAnimalView(AnimalCatchTarget& animal) {
    if (!_animalCatcher) {
        return;
    }
    // Taken before the record is added, because the fill animation starts from the old count.
    const int previous = static_cast<int>(_animalCatcher->CoughtAnimals.size());
    _animalCatcher->CoughtAnimals.push_back(
        {{}, animal.GetAnimalResourceType(), AnimalTypeOf(animal)});
    HandleSackView(previous);
    // Only switched off: the animal goes back to its pool and is handed out again.
    animal.SceneObject()->SetActive(false);
}

void SackViewHandler::RemoveCount(int count) {
    if (!_animalCatcher) {
        return;
    }
    std::vector<CoughtAnimal>& carried = _animalCatcher->CoughtAnimals;
    const int previous = static_cast<int>(carried.size());
    // The oldest catches leave first. The clamp keeps the range inside the list: asking for 6 of 3
    // removes 3, and a negative count removes none.
    carried.erase(carried.begin(), carried.begin() + std::clamp(count, 0, previous));
    HandleSackView(previous);
}

// Redraws the sack from the list, which must already hold its new content; previousCount serves as
// the starting point of the fill animation.
void SackViewHandler::HandleSackView(int previousCount) {
    // Stops a fill still running from the last change, found by the id set below, so that two
    // animations do not write _value at once.
    Engine::Tweens::Kill(this);
    const std::vector<CoughtAnimal>& carried = _animalCatcher->CoughtAnimals;
    const int count = static_cast<int>(carried.size());
    if (count == 0) {
        // Hides the sack through ResetView. The count was copied before, so the fill below still
        // runs down to 0.
        _animalCatcher->SetDefaultState();
    } else {
        if (_backpack) {
            _backpack->SetIsActive(true);
        }
        // Places are hidden first and then filled from the front, since after a removal the
        // remaining records have moved up: place i shows record i.
        for (const Engine::Ref<SackView>& place : _chickens) {
            if (place) {
                place->SetActive(false, ResourceType::None);
            }
        }
        for (int i = 0; i < count && i < static_cast<int>(_chickens.size()); ++i) {
            if (_chickens[i]) {
                _chickens[i]->SetActive(true, carried[i].resourceType);
            }
        }
    }
    // A space of 0 or less would break the division, so 1 stands in for it. With a space of 4,
    // going from 1 animal to 2 moves the fill from 0.25 to 0.5, and a full sack stops at 0.99
    // instead of 1.
    const float space = _sackSpace > 0 ? static_cast<float>(_sackSpace) : 1.0f;
    _value = std::clamp(static_cast<float>(previousCount) / space, 0.0f, MaxFill);
    Engine::Tweens::To(
        Engine::Ref<Engine::Object>(Engine::Ref<SackViewHandler>::From(this)),
        [this] { return _value; },
        [this](float value) {
            _value = value;
            if (_backpack) {
                _backpack->SetFillValue(value);
            }
        },
        std::clamp(static_cast<float>(count) / space, 0.0f, MaxFill), FillSeconds)
        .SetId(this);
}

// --- PlayerAnimalCatcher

void PlayerAnimalCatcher::Start() {
    // Also writes the saved holding flag as false, so the flag agrees with the empty list the
    // catcher starts with.
    ResetCatchingState();
    if (_resourceCollector) {
        _collectingStarted = _resourceCollector->OnCollectingStarted.Subscribe(
            this, &PlayerAnimalCatcher::HandleDrop);
        _enteredBoat =
            _resourceCollector->EnterTheBoat.Subscribe(this, &PlayerAnimalCatcher::HandleDrop);
    }
    if (_attack) {
        _attackStarted = _attack->AttackStarted.Subscribe(this, &PlayerAnimalCatcher::HandleDrop);
    }
}

void PlayerAnimalCatcher::OnDestroy() {
    // Ends the subscriptions, so that a later event does not call a catcher that is gone.
    _collectingStarted.Reset();
    _enteredBoat.Reset();
    _attackStarted.Reset();
    CoughtAnimals.clear();
}

void PlayerAnimalCatcher::LateUpdate() {
    // May run on below zero: CatcherCanCollect asks for 0 or less, so no clamp is needed.
    _catingCooldownTimer -= Engine::Time::DeltaTime();
}

void PlayerAnimalCatcher::ResetCatchingState() {
    _currentCatchingType = CatchingType::None;
    CoughtAnimals.clear();
    SetHoldingAnimal(false);
}

void PlayerAnimalCatcher::SetHoldingAnimal(bool value) {
    // Without a current save area the flag is not stored, and the catch or drop carries on.
    if (const std::shared_ptr<CoreSaveArea> save = CurrentSaveArea<CoreSaveArea>()) {
        save->SetIsHoldingAnimal(value);
    }
}

bool PlayerAnimalCatcher::IsValid(AnimalCatchTarget& target) {
    // One target at a time: while one is listed only it passes.
    return Targets().empty()
           || std::any_of(Targets().begin(), Targets().end(),
                          [&](const Engine::Ref<AnimalCatchTarget>& listed) {
                              return listed.Get() == &target;
                          });
}

void PlayerAnimalCatcher::OnBeginInteraction(AnimalCatchTarget& target) {
    const AIAnimalType type = AnimalTypeOf(target);
    const BaseFarm* farm = BaseFarm::GetInstance(type);
    // Tested ahead of the other conditions, so the message appears even while the hands are full
    // or the cooldown runs.
    if (farm == nullptr || !farm->HasActiveFactory()) {
        AnimalServices::Current().ShowAnimalMessage(type);
        return;
    }
    if (IsAnimalCanBeHunted(target) && target.IsReadyToCollect() && CatcherCanCollect()) {
        target.BeginHunt(*this);
    }
}

void PlayerAnimalCatcher::OnEndInteraction(AnimalCatchTarget& /*target*/) {
    AnimalServices::Current().HideAnimalMessage();
}

bool PlayerAnimalCatcher::IsAnimalCanBeHunted(const AnimalCatchTarget& target) const {
    // No view means empty hands, which accept either carrying kind. After the first catch the view
    // decides, so a hero with a sack refuses an animal meant for the arms.
    return _currentViewHandler == nullptr || _currentViewHandler->IsAnimalCanBeCought(target);
}

float PlayerAnimalCatcher::FinishHunt(AnimalCatchTarget& target) {
    // Kind and view are settled by the first catch and stay until SetDefaultState; later catches
    // for the sack skip this block and reuse them.
    if (_currentCatchingType == CatchingType::None) {
        _currentCatchingType = target.GetCatchingType();
        _currentViewHandler = nullptr;
        if (_currentCatchingType == CatchingType::AnimalSack && _sackViewHandler) {
            _currentViewHandler = _sackViewHandler.Get();
        } else if (_currentCatchingType == CatchingType::SingleAnimal && _holdingViewHandler) {
            _currentViewHandler = _holdingViewHandler.Get();
        }
    }
    SetupCatch(target);
    return 0.01f;
}

void PlayerAnimalCatcher::SetupCatch(AnimalCatchTarget& target) {
    if (_tools) {
        // The tool comes back in SetDefaultState, which selects the default one.
        _tools->RemoveTool();
    }
    if (_currentViewHandler != nullptr) {
        _currentViewHandler->AddAnimalView(target);
    }
    // The hero's speed reads the flag: carrying slows it.
    SetHoldingAnimal(true);
    if (_playerCharacter) {
        _playerCharacter->UpdateMovementSpeed(false);
    }
}

bool PlayerAnimalCatcher::IsCharacterHoldingAnimalOfType(ResourceType type) const {
    // The front record is enough, because the arms hold one animal.
    return !CoughtAnimals.empty() && _currentCatchingType == CatchingType::SingleAnimal
           && CoughtAnimals.front().resourceType == type;
}

bool PlayerAnimalCatcher::IsCharacterHoldingSackOfType(ResourceType type) const {
    // A mixed sack matches no type. The test for an empty list is needed because all_of is true
    // for an empty range.
    return !CoughtAnimals.empty() && _currentCatchingType == CatchingType::AnimalSack
           && std::all_of(CoughtAnimals.begin(), CoughtAnimals.end(),
                          [type](const CoughtAnimal& each) { return each.resourceType == type; });
}

void PlayerAnimalCatcher::SetDefaultState() {
    if (_playerAnimator) {
        _playerAnimator->DoCharacterAction(CharacterAction::Empty);
    }
    if (_tools) {
        _tools->SelectDefaultTool();
    }
    // The member is cleared before the view resets, so during that call the catcher already counts
    // as having no view.
    IAnimalViewHandler* view = _currentViewHandler;
    _currentViewHandler = nullptr;
    if (view != nullptr) {
        view->ResetView();
    }
    // Comes after ResetView: the arms' view needs the records to destroy its look-alikes, while
    // the sack's view leaves the list for this line to empty.
    CoughtAnimals.clear();
    _currentCatchingType = CatchingType::None;
    // The flag first: the speed it decides is the empty-handed one now.
    SetHoldingAnimal(false);
    if (_playerCharacter) {
        _playerCharacter->UpdateMovementSpeed(false);
    }
}

void PlayerAnimalCatcher::SendCount(int count) {
    // The view shortens CoughtAnimals during this call, so a caller must not hold references into
    // the list across it. Sending 2 of 3 from the sack keeps its kind and view; sending all 3 ends
    // in SetDefaultState.
    if (_currentViewHandler != nullptr) {
        _currentViewHandler->RemoveCount(count);
    }
}

void PlayerAnimalCatcher::SetRoots(Engine::Ref<Engine::SceneObject> sheep,
                                   Engine::Ref<Engine::SceneObject> chicken) {
    if (_holdingViewHandler) {
        _holdingViewHandler->SetRoot(std::move(sheep));
    }
    if (_sackViewHandler) {
        _sackViewHandler->SetRoot(std::move(chicken));
    }
}

void PlayerAnimalCatcher::HandleDrop() {
    // Empty hands leave without starting the cooldown, so an ordinary attack does not block the
    // next catch.
    if (_currentCatchingType == CatchingType::None) {
        return;
    }
    _catingCooldownTimer = _catchingCooldownTime;
    const Engine::Vector3 hero =
        _playerCharacter ? _playerCharacter->Transform().Position() : Transform().Position();
    const Engine::Ref<AIAnimalFactory>& factory = AIAnimalFactory::Instance();
    const Engine::Ref<AnimalFarmManager>& manager = AnimalFarmManager::Instance();
    for (const CoughtAnimal& carried : CoughtAnimals) {
        const Engine::Ref<AIBaseAnimal> animal =
            factory ? factory->Create(carried.aiAnimalType) : Engine::Ref<AIBaseAnimal>();
        // A record for which no animal could be created is passed over, and the rest are still
        // dropped.
        if (!animal) {
            continue;
        }
        // An animal without this component is placed as the factory delivered it.
        if (const Engine::Ref<GrowingAnimal> growing =
                animal->SceneObject()->GetComponent<GrowingAnimal>()) {
            growing->SetGrowResourceOnStart(true);
        }
        // Looked up for each record by its own type; without a farm manager the animal appears at
        // the hero's position.
        const Engine::Vector3 position =
            manager ? manager->ClosestPointToFarm(carried.aiAnimalType, hero) : hero;
        ProductionServices::Current().CreateVfx(CustomVfxType::FxFirePoof, position);
        animal->Transform().SetPosition(position);
        // An active agent is warped to the same point, so that it and the transform agree; one
        // that is switched off is left alone.
        if (animal->Agent() && animal->Agent()->IsActiveAndEnabled()) {
            animal->Agent()->Warp(position);
        }
    }
    // Must follow the loop, because it clears the list the loop walks through.
    SetDefaultState();
}

// These supply the conversions that animal_catching.h declares as compiled elsewhere; a type added
// to that list needs its line here too.
RUNTIME_RECORD_CONVERSIONS(PlayerCharacterAnimalThreat)
RUNTIME_RECORD_CONVERSIONS(PlayerAnimalCatcher)
RUNTIME_RECORD_CONVERSIONS(HoldingViewHandler)
RUNTIME_RECORD_CONVERSIONS(SackView)
RUNTIME_RECORD_CONVERSIONS(SackViewHandler)

void RegisterAnimalCatchingComponentTypes() {
    using Engine::ComponentTypes;
    // Covers the same five components as the conversions above, so a new one belongs in both
    // lists.
    ComponentTypes::Register<PlayerCharacterAnimalThreat>();
    ComponentTypes::Register<PlayerAnimalCatcher>();
    ComponentTypes::Register<HoldingViewHandler>();
    ComponentTypes::Register<SackView>();
    ComponentTypes::Register<SackViewHandler>();
}

}  // namespace Game
