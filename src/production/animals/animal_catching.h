#pragma once

// Catching farm animals and carrying them:
//
// - PlayerCharacterAnimalThreat: the hero as animals fear it; delivery zones reach the hero's
//   catcher through it.
// - PlayerAnimalCatcher: the hero's zone for catch targets, one target at a time. An animal of a
//   farm with no active processing building shows its icon bubble and is not caught; otherwise
//   one that its view can take, that is ready and while no cooldown runs is caught: its record
//   goes to the view of its carrying kind and the animal back to its pool. Starting to collect,
//   boarding the boat or attacking drops everything carried at the nearest edge of its farm,
//   grown, with a puff, and nothing can be caught for the cooldown (5 s by default).
// - HoldingViewHandler: one animal in the arms as a look-alike.
// - SackViewHandler: up to the sack space (4) animals of one kind in a sack on the back; the
//   caught target's object is only switched off, never destroyed (the animal is pooled).

#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "player/character_animator.h"
#include "player/character_tool.h"
#include "player/equipment/player_chiken_backpack.h"
#include "player/player_character.h"
#include "player/player_character_attack.h"
#include "production/animals/ai_animal.h"
#include "production/animals/farm_animal.h"
#include "production/resource_collector.h"
#include "world/behaviour_trigger.h"

namespace Game {

class PlayerAnimalCatcher;

class PlayerCharacterAnimalThreat final : public AIAnimalThreat {
public:
    const Engine::Ref<PlayerAnimalCatcher>& Catcher() const { return _catcher; }

    void SetCatcher(Engine::Ref<PlayerAnimalCatcher> catcher) { _catcher = std::move(catcher); }

    template <class Self = PlayerCharacterAnimalThreat>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_catcher", &Self::_catcher)};
    }

private:
    Engine::Ref<PlayerAnimalCatcher> _catcher;
};

// One carried animal.
struct CoughtAnimal {
    // The look-alike in the arms; none in the sack.
    Engine::Ref<FakeAnimal> fakeAnimalScript;
    // What a receiver credits for it.
    ResourceType resourceType = ResourceType::None;
    // What a drop spawns back.
    AIAnimalType aiAnimalType = AIAnimalType::None;
};

class IAnimalViewHandler {
public:
    virtual bool IsAnimalCanBeCought(const AnimalCatchTarget& animal) const = 0;
    virtual void AddAnimalView(AnimalCatchTarget& animal) = 0;
    virtual void ResetView() = 0;
    // A receiver took `count` carried animals.
    virtual void RemoveCount(int count) = 0;

protected:
    ~IAnimalViewHandler() = default;
};

class HoldingViewHandler final : public Engine::Behaviour, public IAnimalViewHandler {
public:
    bool IsAnimalCanBeCought(const AnimalCatchTarget& animal) const override;
    void AddAnimalView(AnimalCatchTarget& animal) override;
    void ResetView() override;
    void RemoveCount(int count) override;

    // Seats the carried look-alikes on `root`; none seats them on the hero's own place again.
    void SetRoot(Engine::Ref<Engine::SceneObject> root);

    const Engine::Ref<Engine::SceneObject>& Root() const { return _animalRoot; }

    void SetParts(Engine::Ref<CharacterAnimator> playerAnimator,
                  Engine::Ref<PlayerAnimalCatcher> catcher, Engine::Ref<Engine::SceneObject> root) {
        _playerAnimator = std::move(playerAnimator);
        _animalCatcher = std::move(catcher);
        _animalRoot = std::move(root);
        _defaultRoot = _animalRoot;
    }

    template <class Self = HoldingViewHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_playerAnimator", &Self::_playerAnimator),
                          Field("_animalCatcher", &Self::_animalCatcher),
                          Field("_animalRoot", &Self::_animalRoot)};
    }

protected:
    void Awake() override { _defaultRoot = _animalRoot; }

private:
    void UpdateAnimation();

    Engine::Ref<CharacterAnimator> _playerAnimator;
    Engine::Ref<PlayerAnimalCatcher> _animalCatcher;
    Engine::Ref<Engine::SceneObject> _animalRoot;
    // The designer's place on the hero.
    Engine::Ref<Engine::SceneObject> _defaultRoot;
};

// One place in the sack: a model per kind of animal.
class SackView final : public Engine::Behaviour {
public:
    struct Container {
        Engine::Ref<Engine::SceneObject> _object;
        ResourceType _type = ResourceType::None;

        template <class Self = Container>
        static constexpr auto Fields() {
            return std::tuple{Runtime::Field("_object", &Self::_object),
                              Runtime::Field("_type", &Self::_type)};
        }
    };

    // Shows the place with the model of `resourceType`, or hides it.
    void SetActive(bool value, ResourceType resourceType);

    void SetContainers(std::vector<Container> containers) { _containers = std::move(containers); }

    template <class Self = SackView>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_containers", &Self::_containers)};
    }

private:
    std::vector<Container> _containers;
};

class SackViewHandler final : public Engine::Behaviour, public IAnimalViewHandler {
public:
    static constexpr float FillSeconds = 0.25f;
    static constexpr float MaxFill = 0.99f;

    bool IsAnimalCanBeCought(const AnimalCatchTarget& animal) const override;
    void AddAnimalView(AnimalCatchTarget& animal) override;
    void ResetView() override;
    void RemoveCount(int count) override;

    // The sack's displayed fill.
    float Value() const { return _value; }

    int SackSpace() const { return _sackSpace; }

    // The sack model follows `root`; none puts it back on its place on the hero.
    void SetRoot(Engine::Ref<Engine::SceneObject> root);

    void SetParts(Engine::Ref<PlayerAnimalCatcher> catcher,
                  std::vector<Engine::Ref<SackView>> places,
                  Engine::Ref<PlayerChikenBackpack> backpack) {
        _animalCatcher = std::move(catcher);
        _chickens = std::move(places);
        _backpack = std::move(backpack);
    }

    template <class Self = SackViewHandler>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_animalCatcher", &Self::_animalCatcher), Field("_sackSpace", &Self::_sackSpace),
            Field("_chickens", &Self::_chickens), Field("_backpack", &Self::_backpack)};
    }

protected:
    void Awake() override;

private:
    void HandleSackView(int previousCount);

    Engine::Ref<PlayerAnimalCatcher> _animalCatcher;
    int _sackSpace = 4;
    std::vector<Engine::Ref<SackView>> _chickens;
    // The sack model on the hero's back.
    Engine::Ref<PlayerChikenBackpack> _backpack;
    float _value = 0;
};

class PlayerAnimalCatcher final : public BehaviourTrigger<AnimalCatchTarget> {
public:
    // What the hero carries, in catch order.
    std::vector<CoughtAnimal> CoughtAnimals;

    CatchingType GetCatchingState() const { return _currentCatchingType; }

    bool CatcherCanCollect() const { return _catingCooldownTimer <= 0; }

    // Takes the target's carrying kind and view when empty-handed, then catches it.
    float FinishHunt(AnimalCatchTarget& target);

    bool IsCharacterHoldingAnimalOfType(ResourceType type) const;
    bool IsCharacterHoldingSackOfType(ResourceType type) const;

    // Empty hands: the default tool, no view, nothing carried.
    void SetDefaultState();

    // A receiver took `count` carried animals.
    void SendCount(int count);

    // Puts everything carried back on its farm (see the file comment).
    void HandleDrop();

    // Where a carried sheep and the chicken sack hang (an animal form moves them); none puts
    // each back on the hero's own place.
    void SetRoots(Engine::Ref<Engine::SceneObject> sheep, Engine::Ref<Engine::SceneObject> chicken);

    void SetParts(Engine::Ref<ResourceCollector> collector, Engine::Ref<CharacterAnimator> animator,
                  Engine::Ref<PlayerCharacterAttack> attack,
                  Engine::Ref<CharacterToolController> tools, Engine::Ref<PlayerCharacter> hero) {
        _resourceCollector = std::move(collector);
        _playerAnimator = std::move(animator);
        _attack = std::move(attack);
        _tools = std::move(tools);
        _playerCharacter = std::move(hero);
    }

    void SetViews(Engine::Ref<HoldingViewHandler> holding, Engine::Ref<SackViewHandler> sack) {
        _holdingViewHandler = std::move(holding);
        _sackViewHandler = std::move(sack);
    }

    template <class Self = PlayerAnimalCatcher>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceCollector", &Self::_resourceCollector),
                          Field("_playerAnimator", &Self::_playerAnimator),
                          Field("_attack", &Self::_attack),
                          Field("_tools", &Self::_tools),
                          Field("_playerCharacter", &Self::_playerCharacter),
                          Field("_holdingViewHandler", &Self::_holdingViewHandler),
                          Field("_sackViewHandler", &Self::_sackViewHandler),
                          Field("_catchingCooldownTime", &Self::_catchingCooldownTime)};
    }

protected:
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;
    bool IsValid(AnimalCatchTarget& target) override;
    void OnBeginInteraction(AnimalCatchTarget& target) override;
    void OnEndInteraction(AnimalCatchTarget& target) override;

private:
    void ResetCatchingState();
    bool IsAnimalCanBeHunted(const AnimalCatchTarget& target) const;
    void SetupCatch(AnimalCatchTarget& target);
    void SetHoldingAnimal(bool value);

    Engine::Ref<ResourceCollector> _resourceCollector;
    Engine::Ref<CharacterAnimator> _playerAnimator;
    Engine::Ref<PlayerCharacterAttack> _attack;
    Runtime::ScopedSubscription _collectingStarted;
    Runtime::ScopedSubscription _enteredBoat;
    Runtime::ScopedSubscription _attackStarted;
    Engine::Ref<CharacterToolController> _tools;
    Engine::Ref<PlayerCharacter> _playerCharacter;
    Engine::Ref<HoldingViewHandler> _holdingViewHandler;
    Engine::Ref<SackViewHandler> _sackViewHandler;
    float _catchingCooldownTime = 5;

    IAnimalViewHandler* _currentViewHandler = nullptr;
    CatchingType _currentCatchingType = CatchingType::None;
    float _catingCooldownTimer = 0;
};

RUNTIME_TYPE_NAME(PlayerCharacterAnimalThreat, "Game.PlayerCharacterAnimalThreat");
RUNTIME_TYPE_NAME(HoldingViewHandler, "Game.HoldingViewHandler");
RUNTIME_TYPE_NAME(SackView, "Game.SackView");
RUNTIME_TYPE_NAME(SackViewHandler, "Game.SackViewHandler");
RUNTIME_TYPE_NAME(PlayerAnimalCatcher, "Game.PlayerAnimalCatcher");

// The conversions of these components' fields compile once, in animal_catching.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerCharacterAnimalThreat);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(PlayerAnimalCatcher);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(HoldingViewHandler);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SackView);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SackViewHandler);

}  // namespace Game
