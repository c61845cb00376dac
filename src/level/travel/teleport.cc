/*
 * Keeps a process-wide list of the enabled pads and moves a collector from one pad to another in a
 * delayed routine. An entering collector starts the routine directly when two pads are enabled, or
 * through the selection screen when there are more; a single pad does nothing. The number of pads
 * is read afresh at each entry and exit. The arrival pad is switched off just before the move and
 * becomes ready again when the collector leaves it.
 */
#include "level/travel/teleport.h"

#include <algorithm>
#include <optional>

#include "game/play/game_manager.h"
#include "level/travel/travel_component_types.h"
#include "level/travel/travel_services.h"
#include "platform/engine/component_types.h"
#include "platform/engine/navigation/nav_mesh_agent.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/runtime/data_value.h"
#include "save/current_save.h"
#include "save/timers_and_offers_area.h"
#include "settings/game_settings.h"
#include "world/helpers.h"
#include "world/instance_registries.h"
#include "world/location.h"

namespace Game {

namespace {

// Holds plain pointers, which stay valid because OnEnable adds a pad and OnDisable takes it out
// again.
std::vector<Teleport*>& Pads() {
    return Detail::ProcessWideRegistry<std::vector<Teleport*>, Teleport>();
}

}  // namespace

void MoveWithAgent(Engine::Component& mover, const Engine::Vector3& position) {
    mover.Transform().SetPosition(position);
    // The agent keeps a position of its own, so moving the transform alone would leave the two
    // apart.
    if (const auto agent = mover.SceneObject()->GetComponent<Engine::NavMeshAgent>()) {
        agent->Warp(position);
    }
}

const std::vector<Teleport*>& Teleport::Instances() {
    return Pads();
}

std::optional<std::string> Teleport::LimitedResourceReceiverId() const {
    if (!_resourceReceiver) {
        return std::nullopt;
    }
    return _resourceReceiver->ProductId();
}

Teleport* Teleport::FindTeleportWithId(const std::string& id) {
    for (Teleport* pad : Pads()) {
        if (pad->_id == id) {
            return pad;
        }
    }
    return nullptr;
}

Teleport* Teleport::GetNearest() {
    const auto location = Location::Instance();
    if (Pads().empty() || !location || !location->PlayerCharacter()) {
        return nullptr;
    }
    return Helpers::GetNearest(location->PlayerCharacter()->Transform(), Pads());
}

void Teleport::OnBeforeArrive() {
    _active = false;
    PlayVfx();
}

void Teleport::Awake() {
    if (!_resourceReceiver) {
        return;
    }
    // Subscribing comes before the check, and the check covers a receiver that was full before
    // this pad woke. The subscription lasts until OnDestroy, so a disabled pad still passes the
    // purchase on.
    _full = _resourceReceiver->Full.Subscribe(&Teleport::Purchased);
    if (_resourceReceiver->IsFull()) {
        Purchased();
    }
}

void Teleport::OnEnable() {
    // The pad joins the list before the base runs, so Count() already includes it in anything the
    // base sets off.
    Pads().push_back(this);
    ResourceCollectorTrigger::OnEnable();
}

void Teleport::OnDisable() {
    Detail::EraseFirst(Pads(), this);
    ResourceCollectorTrigger::OnDisable();
}

void Teleport::OnDestroy() {
    _full.Reset();
}

// Can run once for each pad with a full receiver; showing the target's model again changes
// nothing.
void Teleport::Purchased() {
    if (const auto target = TeleportTarget::Instance()) {
        target->Show();
    }
}

void Teleport::PlayVfx() {
    if (_vfx) {
        _vfx->Play();
    }
}

// With pads A and T, where T is the target, a jump from A records A and returns T, and a later
// jump from T returns A. If T has no recorded source, the first other enabled pad is taken.
Teleport* Teleport::GetTarget() {
    const auto target = TeleportTarget::Instance();
    // Without a target pad the jump goes to the other enabled pad.
    Teleport* targetPad = target ? target->GetTeleport() : nullptr;
    if (targetPad == nullptr || targetPad == this) {
        if (Teleport* source = targetPad == this ? target->LastSource() : nullptr) {
            return source;
        }
        const auto& pads = Pads();
        const auto other = std::find_if(pads.begin(), pads.end(),
                                        [this](const Teleport* pad) { return pad != this; });
        return other == pads.end() ? nullptr : *other;
    }
    // Reached only with a target pad other than this one, so `target` is not null here.
    target->Activate(*this);
    return targetPad;
}

void Teleport::OnBeginInteraction(ResourceCollector& collector) {
    ResourceCollectorTrigger::OnBeginInteraction(collector);
    if (!_active) {
        return;
    }
    const auto self = Engine::Ref<Teleport>::From(this);
    const auto who = Engine::Ref<ResourceCollector>::From(&collector);
    if (Count() > 2) {
        // The screen may close after the level changed: the pad and the collector are checked.
        TravelServices::Current().ShowTeleportScreen(
            GameManager::CurrentLevelName(), _id,
            [self, who](const std::optional<std::string>& selected) {
                if (!self || !who || !selected) {
                    return;
                }
                // Looked up when the choice is made, so a pad disabled in the meantime gives null
                // and Jump ends at once.
                Teleport* destination = FindTeleportWithId(*selected);
                self->StartRoutine(self->Jump(who, Engine::Ref<Teleport>::From(destination)));
            });
    } else if (Count() == 2) {
        Teleport* destination = GetTarget();
        // The handle is kept per collector so that stepping off stops that collector's jump and no
        // other.
        _interactions[&collector] =
            StartRoutine(Jump(who, Engine::Ref<Teleport>::From(destination)));
    }
}

void Teleport::OnEndInteraction(ResourceCollector& collector) {
    ResourceCollectorTrigger::OnEndInteraction(collector);
    if (Count() > 2) {
        TravelServices::Current().CloseTeleportScreen();
    } else if (const auto found = _interactions.find(&collector); found != _interactions.end()) {
        // The jump still waited for its delay.
        StopRoutine(found->second);
        _interactions.erase(found);
        // Jump starts the effect shortly before the move, so a jump stopped in between would leave
        // it playing.
        if (_vfx) {
            _vfx->Stop();
        }
    }
    _active = true;
}

// The references are taken by value so that they live in the routine across its waits; either
// object may vanish meanwhile, hence the second check.
Engine::Routine Teleport::Jump(Engine::Ref<ResourceCollector> collector,
                               Engine::Ref<Teleport> destination) {
    if (!destination) {
        co_return;
    }
    co_yield Engine::WaitForSeconds{GameSettings::Get().TeleportDelay()};
    PlayVfx();
    co_yield nullptr;
    co_yield Engine::WaitForFixedUpdate{};
    if (!destination || !collector) {
        co_return;
    }
    // Must precede the move, or the arrival would count as stepping on a ready pad and start a
    // jump back.
    destination->OnBeforeArrive();
    CurrentSaveArea<TimersAndOffersArea>()->TrackFastTravelUsed();
    TravelServices::Current().TeleportUseEvent(_id, destination->_id);
    MoveWithAgent(*collector, destination->Transform().Position());
    // The jump is past cancelling now. With the entry gone, the collector's exit from this pad
    // cannot stop the routine before it switches the object on again.
    _interactions.erase(collector.Get());
    const Engine::Ref<Engine::SceneObject> object = collector->SceneObject();
    object->SetActive(false);
    co_yield Engine::WaitForSeconds{0.1f};
    if (object) {
        object->SetActive(true);
    }
}

void TeleportTarget::Show() {
    if (_view) {
        _view->SetActive(true);
    }
}

void TeleportTarget::Activate(Teleport& source) {
    _lastSource = Engine::Ref<Teleport>::From(&source);
    if (_idleVfx) {
        _idleVfx->Play();
    }
}

RUNTIME_RECORD_CONVERSIONS(Teleport)
RUNTIME_RECORD_CONVERSIONS(TeleportTarget)

void RegisterTeleportComponentTypes() {
    using Engine::ComponentTypes;
    ComponentTypes::Register<Teleport>();
    ComponentTypes::Register<TeleportTarget>();
}

}  // namespace Game
