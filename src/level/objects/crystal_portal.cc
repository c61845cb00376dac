/*
 * Follows two resource receivers and stages the opening of the door. Enabling subscribes to them
 * and sets the sockets from what is already stored; later deliveries reveal sockets one at a time.
 * When the portal's receiver fills up, a camera focus is requested, and its two callbacks start
 * and end the show. Disabling drops the subscriptions, and the next enabling reads the receivers'
 * state again.
 */
#include "level/objects/crystal_portal.h"

#include <algorithm>

#include "extensions/sound/haptic_service.h"
#include "level/objects/world_object_component_types.h"
#include "level/objects/world_object_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"
#include "player/player_services.h"
#include "production/resource_storage.h"
#include "world/island_controls.h"
#include "world/shake_type.h"

namespace Game {

void CrystalPortal::PlaySfx(const Engine::Ref<Engine::AudioClip>& clip) {
    PlayerServices::Current().PlaySfx(clip, PlayerServices::DuckType::None);
}

void CrystalPortal::OnEnable() {
    if (_bridgeReceiver) {
        _bridgeFull = _bridgeReceiver->Full.Subscribe(this, &CrystalPortal::OnBridgeReceiverFull);
    }
    if (!_receiver) {
        return;
    }
    _resourceViewReceived =
        _receiver->ResourceViewReceived.Subscribe(this, &CrystalPortal::OnResourceViewReceived);
    const bool full = _receiver->IsFull();
    // An already full receiver gets no Full subscription, so the long opening cannot play again
    // for an open door.
    if (full) {
        if (_animator) {
            _animator->SetTrigger("FastOpen");
        }
    } else {
        _receiverFull = _receiver->Full.Subscribe(this, &CrystalPortal::OnReceiverFull);
        _subscribedToFull = true;
    }
    Engine::Ref<ResourceStorage> storage = _receiver->GetResourceStorage();
    for (const PortalStone& stone : _portalStones) {
        // Full shows each socket whatever the storage holds; otherwise a stone with no stored
        // amount, or a missing storage, hides its socket.
        stone.SetActive(full || (storage && storage->GetResource(stone.Type()) > 0));
    }
}

void CrystalPortal::OnDisable() {
    _bridgeFull.Reset();
    if (_receiver) {
        _resourceViewReceived.Reset();
        _receiverFull.Reset();
    }
    _subscribedToFull = false;
}

void CrystalPortal::OnBridgeReceiverFull() {
    WorldObjectServices::Current().FocusCamera(Transform(), 0.2f, 1.0f, {}, {});
}

void CrystalPortal::OnResourceViewReceived(ResourceType type) {
    PlaySfx(_stoneInsert);
    auto stone = std::find_if(_portalStones.begin(), _portalStones.end(),
                              [type](const PortalStone& each) { return each.Type() == type; });
    // Only the first socket of the type is shown. A type without a socket still makes the sound.
    if (stone != _portalStones.end()) {
        stone->SetActive(true);
    }
}

void CrystalPortal::OnReceiverFull() {
    // The controls stay hidden until OnFocusEnded passes 1, so they depend on the focus reporting
    // its end.
    ShowIslandControls(0);
    // The camera may answer later (or at once when it is busy); the portal may be gone by then.
    auto self = Engine::Ref<CrystalPortal>::From(this);
    WorldObjectServices::Current().FocusCamera(
        Transform(), 0, 7.0f,
        [self] {
            if (self) {
                self->OnCameraArrived();
            }
        },
        [self] {
            if (self) {
                self->OnFocusEnded();
            }
        });
}

void CrystalPortal::OnCameraArrived() {
    if (_activationVfx) {
        _activationVfx->Play();
    }
    PlayerServices::Current().ShakeCamera(ShakeType::CrystalPortal, 1, 0);
    // The loop never ends by itself. Replacing the handle without stopping the old loop would
    // leave one running that OnFocusEnded could no longer reach.
    StopRoutine(_vibration);
    _vibration = StartRoutine(VibrationLoop());
    StartRoutine(SoundRoutine());
    if (_animator) {
        _animator->SetTrigger("Open");
    }
}

void CrystalPortal::OnFocusEnded() {
    // Only the vibration is stopped; SoundRoutine runs on, so the door's sound still comes if the
    // focus ends early.
    StopRoutine(_vibration);
    _vibration = {};
    ShowIslandControls(1);
    if (_activationVfx) {
        _activationVfx->Stop();
    }
}

Engine::Routine CrystalPortal::VibrationLoop() {
    constexpr float kPeriod = 0.1f;
    float countdown = 0;
    while (true) {
        countdown -= Engine::Time::DeltaTime();
        if (countdown < 0) {
            if (auto haptics = Loomwork::HapticService::Instance()) {
                haptics->DoFeedback(Loomwork::HapticFeedbackType::LightImpact);
            }
            // Restarts from the full period and drops the overshoot, so a frame gives at most one
            // pulse and long frames stretch the gap: at 0.05 s per frame, pulses come 0.15 s
            // apart.
            countdown = kPeriod;
        }
        co_yield nullptr;
    }
}

Engine::Routine CrystalPortal::SoundRoutine() {
    PlaySfx(_earthShakeSfx);
    co_yield Engine::WaitForSeconds{_doorOpenTime};
    PlaySfx(_stoneMoveSfx);
}

RUNTIME_RECORD_CONVERSIONS(CrystalPortal)

void RegisterCrystalPortalComponentTypes() {
    Engine::ComponentTypes::Register<CrystalPortal>();
}

}  // namespace Game
