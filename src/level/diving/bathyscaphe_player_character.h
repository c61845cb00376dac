#pragma once

// The hero under water: out of the diving vehicle at an exit under water, it walks the sea floor
// with the on-screen stick and gathers into its own bag ("BathyscaphePlayerStorage") until it
// boards the vehicle again.

#include <tuple>

#include "content/factories/factory.h"
#include "platform/engine/ref.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "world/camera_target.h"

namespace Engine {
class NavMeshAgent;
class SceneObject;
}  // namespace Engine

namespace Game {

class BathyscapheStorageIndicator;
class ResourceCollector;

class BathyscaphePlayerCharacter final : public FactoryProduct, public ICameraTarget {
public:
    // A character from the scene's factory standing at `position`; none without a factory.
    static Engine::Ref<BathyscaphePlayerCharacter> Create(const Engine::Vector3& position);

    void Initialize(const Engine::Vector3& position);

    const Engine::Ref<ResourceCollector>& Collector() const { return _resourceCollector; }

    const Engine::Ref<BathyscapheStorageIndicator>& BagIndicator() const { return _bagIndicator; }

    float Distance() const override;
    Engine::Vector2 Angle() const override;
    Engine::Vector3 Position() const override;

    template <class Self = BathyscaphePlayerCharacter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceCollector", &Self::_resourceCollector),
                          Field("_agent", &Self::_agent),
                          Field("_cameraOffset", &Self::_cameraOffset),
                          Field("_counterAnchor", &Self::_counterAnchor)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    Engine::Ref<ResourceCollector> _resourceCollector;
    Engine::Ref<Engine::NavMeshAgent> _agent;
    Engine::Vector3 _cameraOffset;
    Engine::Ref<Engine::SceneObject> _counterAnchor;
    Engine::Ref<BathyscapheStorageIndicator> _bagIndicator;
    Engine::Vector3 _moveDirection;
    Runtime::ScopedSubscription _stick;
    Runtime::ScopedSubscription _drill;
    Runtime::ScopedSubscription _bag;
};

class BathyscaphePlayerCharacterFactory final
    : public Factory<BathyscaphePlayerCharacterFactory, BathyscaphePlayerCharacter> {
public:
    template <class Self = BathyscaphePlayerCharacterFactory>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Setter("_template", &Self::SetTemplate)};
    }
};

RUNTIME_TYPE_NAME(BathyscaphePlayerCharacter, "Game.BathyscaphePlayerCharacter");
RUNTIME_TYPE_NAME(BathyscaphePlayerCharacterFactory, "Game.BathyscaphePlayerCharacterFactory");

// The conversions of the character's fields compile once, in bathyscaphe_player_character.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscaphePlayerCharacter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BathyscaphePlayerCharacter);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(BathyscaphePlayerCharacterFactory);
ENGINE_COMPONENT_TYPE_ELSEWHERE(BathyscaphePlayerCharacterFactory);

}  // namespace Game
