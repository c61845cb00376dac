#pragma once

// The sealed stone door that opens once every crystal stone is in: each delivered stone shows
// in its socket, the completed bridge earns a short glance of the camera, and the last stone
// starts the opening (the HUD hidden, the camera held on the door with a shake, a vibration
// every tenth of a second, the rumble and the door's sound, the opening animation). A door
// opened on an earlier visit is shown open at once.

#include <tuple>
#include <vector>

#include "extensions/components/vfx.h"
#include "platform/engine/animator.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "production/limited_resource_receiver_base.h"
#include "resources/resource_type.h"

namespace Game {

// A stone's socket: the stone's resource type and the object that shows it.
class PortalStone {
public:
    PortalStone() = default;

    PortalStone(ResourceType type, Engine::Ref<Engine::SceneObject> object)
        : _resourceType(type)
        , _object(std::move(object)) {}

    ResourceType Type() const { return _resourceType; }

    void SetActive(bool value) const {
        if (_object) {
            _object->SetActive(value);
        }
    }

    template <class Self = PortalStone>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_resourceType", &Self::_resourceType),
                          Field("_object", &Self::_object)};
    }

private:
    ResourceType _resourceType{};
    Engine::Ref<Engine::SceneObject> _object;
};

class CrystalPortal : public Engine::Behaviour {
public:
    // A sound of the portal's animation, played without ducking.
    static void PlaySfx(const Engine::Ref<Engine::AudioClip>& clip);

    void SetReceivers(Engine::Ref<LimitedResourceReceiverBase> receiver,
                      Engine::Ref<LimitedResourceReceiverBase> bridgeReceiver) {
        _receiver = std::move(receiver);
        _bridgeReceiver = std::move(bridgeReceiver);
    }

    void SetPortalStones(std::vector<PortalStone> stones) { _portalStones = std::move(stones); }

    void SetParts(Engine::Ref<Loomwork::Vfx> activationVfx,
                  Engine::Ref<Engine::Animator> animator) {
        _activationVfx = std::move(activationVfx);
        _animator = std::move(animator);
    }

    void SetSounds(Engine::Ref<Engine::AudioClip> earthShake,
                   Engine::Ref<Engine::AudioClip> stoneMove,
                   Engine::Ref<Engine::AudioClip> stoneInsert) {
        _earthShakeSfx = std::move(earthShake);
        _stoneMoveSfx = std::move(stoneMove);
        _stoneInsert = std::move(stoneInsert);
    }

    template <class Self = CrystalPortal>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_receiver", &Self::_receiver),
            Field("_bridgeReceiver", &Self::_bridgeReceiver),
            Field("_portalStones", &Self::_portalStones),
            Field("_activationVfx", &Self::_activationVfx),
            Field("_animator", &Self::_animator),
            Field("_earthShakeSfx", &Self::_earthShakeSfx),
            Field("_stoneMoveSfx", &Self::_stoneMoveSfx),
            Field("_stoneInsert", &Self::_stoneInsert),
            Field("_doorOpenTime", &Self::_doorOpenTime),
        };
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBridgeReceiverFull();
    void OnResourceViewReceived(ResourceType type);
    void OnReceiverFull();
    void OnCameraArrived();
    void OnFocusEnded();
    Engine::Routine VibrationLoop();
    Engine::Routine SoundRoutine();

    Engine::Ref<LimitedResourceReceiverBase> _receiver;
    Engine::Ref<LimitedResourceReceiverBase> _bridgeReceiver;
    std::vector<PortalStone> _portalStones;
    Engine::Ref<Loomwork::Vfx> _activationVfx;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::AudioClip> _earthShakeSfx;
    Engine::Ref<Engine::AudioClip> _stoneMoveSfx;
    Engine::Ref<Engine::AudioClip> _stoneInsert;
    float _doorOpenTime = 5;

    bool _subscribedToFull = false;
    Engine::RoutineHandle _vibration;
    Runtime::ScopedSubscription _bridgeFull;
    Runtime::ScopedSubscription _resourceViewReceived;
    Runtime::ScopedSubscription _receiverFull;
};

RUNTIME_TYPE_NAME(CrystalPortal, "Game.CrystalPortal")

// The conversions of CrystalPortal's fields compile once, in crystal_portal.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CrystalPortal);

}  // namespace Game
