/*
 * Spawns and steers the underwater character and serves as the camera's target. Create takes one
 * from the factory and places it; while enabled, it turns stick events into a world direction that
 * FixedUpdate uses for walking, turning and animation. Upgrade subscriptions keep the drill's
 * power and the bag's limit current. What OnEnable subscribes or creates, OnDisable releases.
 */
#include "level/diving/bathyscaphe_player_character.h"

#include <cmath>

#include "level/diving/bathyscaphe_readouts.h"
#include "platform/engine/component_types.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "player/character_animator.h"
#include "player/player_services.h"
#include "production/resource_collector.h"
#include "production/resource_storage.h"
#include "save/current_save.h"
#include "save/resource_storage_area.h"
#include "settings/player_character_types.h"
#include "world/gameplay_data.h"
#include "world/joystick.h"
#include "world/location.h"

namespace Game {

Engine::Ref<BathyscaphePlayerCharacter>
BathyscaphePlayerCharacter::Create(const Engine::Vector3& position) {
    const Engine::Ref<BathyscaphePlayerCharacterFactory>& factory =
        BathyscaphePlayerCharacterFactory::Instance();
    Engine::Ref<BathyscaphePlayerCharacter> character = factory ? factory->Create() : nullptr;
    // The factory may also yield nothing; callers then get null and must check for it.
    if (character) {
        character->Initialize(position);
    }
    return character;
}

void BathyscaphePlayerCharacter::Initialize(const Engine::Vector3& position) {
    Transform().SetPosition(position);
    // The agent is moved along with the transform so that both begin at the same place. The result
    // is dropped, so a failed warp goes unreported.
    if (_agent) {
        (void)_agent->Warp(position);
    }
    if (_resourceCollector && _resourceCollector->Animator()) {
        _resourceCollector->Animator()->DoCharacterAction(CharacterAction::UnderWater);
    }
}

// Uses the location's additional player camera, as Angle does; without a location both fall back
// to the defaults of a fresh CameraView.
float BathyscaphePlayerCharacter::Distance() const {
    const Engine::Ref<Location>& location = Location::Instance();
    return location ? location->AdditionalPlayerCamera().distance : Location::CameraView{}.distance;
}

Engine::Vector2 BathyscaphePlayerCharacter::Angle() const {
    const Engine::Ref<Location>& location = Location::Instance();
    return location ? location->AdditionalPlayerCamera().angle : Location::CameraView{}.angle;
}

// The offset is added along the world axes, so the camera's target doesn't swing round when the
// character turns.
Engine::Vector3 BathyscaphePlayerCharacter::Position() const {
    return Transform().Position() + _cameraOffset;
}

void BathyscaphePlayerCharacter::OnEnable() {
    _moveDirection = {};
    if (const Engine::Ref<GameplayData>& data = GameplayData::Instance()) {
        _drill = data->DrillTool().SubscribeOnChanged([this](float value) {
            if (_resourceCollector) {
                _resourceCollector->SetPower(UpgradeType::DrillTool, static_cast<int>(value));
            }
        });
        _bag = data->BathyscaphePlayerBag().SubscribeOnChanged([](float value) {
            // The save area is looked up at each change and not held, so the limit goes to the
            // save that is current at that moment.
            if (const std::shared_ptr<ResourceStorageArea> storages =
                    CurrentSaveArea<ResourceStorageArea>()) {
                storages->SetResourcesLimit(std::string(ResourceStorage::BathyscaphePlayerStorage),
                                            static_cast<int>(value));
            }
        });
    }
    if (const Engine::Ref<Joystick>& joystick = Joystick::Instance()) {
        _stick = joystick->DirectionUpdated.Subscribe([this](Engine::Vector2 direction) {
            const Engine::Transform* camera = PlayerServices::Current().GameCameraTransform();
            if (camera != nullptr) {
                // The stick's up becomes forward as the camera sees it: with the camera turned by
                // 90 degrees about the vertical, (0, 1) gives world +x. Height is then dropped to
                // keep the walk level. The direction stands until the next stick event.
                _moveDirection = camera->Rotation() * Engine::Vector3{direction.x, 0, direction.y};
                _moveDirection.y = 0;
            }
        });
    }
    if (_counterAnchor) {
        _bagIndicator = BathyscapheStorageIndicator::Create(
            std::string(ResourceStorage::BathyscaphePlayerStorage), *_counterAnchor, {1.3f, 0, 0});
    }
    PlayerServices::Current().SetCameraTarget(*this);
}

// The stick is let go before the direction is cleared, so no event can set it again and the
// character stands still when next enabled.
void BathyscaphePlayerCharacter::OnDisable() {
    _stick = {};
    _drill = {};
    _bag = {};
    _moveDirection = {};
    if (_bagIndicator) {
        _bagIndicator->Destroy();
        _bagIndicator = {};
    }
}

void BathyscaphePlayerCharacter::FixedUpdate() {
    const float length = _moveDirection.Magnitude();
    // A zero direction has no rotation to look along, so the last heading stays.
    if (length > 0 && _agent && _agent->Enabled()) {
        const float step = Engine::Time::FixedDeltaTime();
        // The direction isn't normalised, so its length scales the speed: length 0.5 at speed 4
        // and a step of 0.02 moves 0.04. The turn is limited by time alone; 360 degrees a second
        // allow 7.2 a step.
        _agent->Move(_moveDirection * _agent->Speed() * step);
        const Engine::Quaternion toward = Engine::Quaternion::LookRotation(_moveDirection);
        Transform().SetRotation(Engine::Quaternion::RotateTowards(Transform().Rotation(), toward,
                                                                  _agent->AngularSpeed() * step));
    }
    if (_resourceCollector && _resourceCollector->Animator()) {
        // Sent in every step, including at 0, so that the animation learns of a stop.
        _resourceCollector->Animator()->SetSpeed(length);
    }
}

RUNTIME_RECORD_CONVERSIONS(BathyscaphePlayerCharacter)
ENGINE_COMPONENT_TYPE(BathyscaphePlayerCharacter)
RUNTIME_RECORD_CONVERSIONS(BathyscaphePlayerCharacterFactory)
ENGINE_COMPONENT_TYPE(BathyscaphePlayerCharacterFactory)

}  // namespace Game
