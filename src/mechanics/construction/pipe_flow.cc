/*
 * Draws the liquid at the open end of pipe chains and the damage effects along them. A changed
 * sequence enters at ConstructionSequenceChanged, which first brings the damage effects up to date
 * and then places, creates or removes the chain's flow. Flows are kept by the start piece's id and
 * take their liquid from the end piece, while damage effects are kept by their own piece's id and
 * take it from the start piece. Once placed, a flow looks after its waves by itself in Update.
 */
#include "mechanics/construction/pipe_flow.h"

#include <cmath>
#include <set>

#include "mechanics/construction/construction_component_types.h"
#include "mechanics/construction/pipe_damage_vfx.h"
#include "platform/engine/component_types.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/physics/physics.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/time.h"
#include "platform/runtime/data_value.h"
#include "world/object_layer.h"

namespace Game {

namespace {

// The opening's direction: -1 down, 0 sideways, 1 up (halves to even).
int Direction(const Engine::Vector3& forward) {
    // For a unit vector the turn from sideways to up or down lies at a slope of 30 degrees: y of
    // 0.4 gives 0, 0.6 gives 1 and -0.7 gives -1.
    return static_cast<int>(std::nearbyint(forward.y));
}

bool IsPipePiece(const Construction& piece) {
    return piece.Type() == ConstructionType::IPipe || piece.Type() == ConstructionType::LPipe;
}

}  // namespace

Engine::Ref<PipeFlow> PipeFlow::Create(PipeFlowType type, const Engine::Vector3& position,
                                       const Engine::Vector3& forward) {
    const Engine::Ref<PipeFlowFactory> factory = PipeFlowFactory::Instance();
    Engine::Ref<PipeFlow> flow = factory ? factory->Create(type) : Engine::Ref<PipeFlow>();
    if (flow) {
        flow->SetPose(position, forward);
    }
    return flow;
}

void PipeFlow::SetPose(const Engine::Vector3& position, const Engine::Vector3& forward) {
    // The pose must be set before the waves are placed, as SetWavesPose casts its ray from this
    // transform.
    Transform().SetPositionAndRotation(
        position, Engine::Quaternion::LookRotation(forward, Engine::Vector3::Up()));
    // Everything is hidden first, so a flow that is turned from sideways to down does not keep its
    // old effects.
    for (const auto* effect : {&_up, &_down, &_downWaves, &_side, &_sideWaves}) {
        ShowVfx(*effect, false);
    }
    switch (Direction(forward)) {
    case -1:
        ShowVfx(_down, true);
        // Shown before it is placed, because SetWavesPose may hide it again when the ray finds
        // nothing; the other order would leave waves hanging in the air.
        ShowVfx(_downWaves, true);
        SetWavesPose(_downWaves);
        break;
    case 0:
        ShowVfx(_side, true);
        ShowVfx(_sideWaves, true);
        SetWavesPose(_sideWaves);
        break;
    case 1:
        ShowVfx(_up, true);
        break;
    default:
        break;
    }
    // The waves have just been placed, so a full period passes before the next probe.
    _updateTimer = 0;
}

void PipeFlow::Update() {
    _updateTimer += Engine::Time::DeltaTime();
    // The period must be exceeded: with frames of 0.25 the fourth reaches 1.0 and waits, and the
    // fifth probes at 1.25. The surplus is dropped, so probes come slightly more than a period
    // apart.
    if (_updateTimer <= UpdatePeriod) {
        return;
    }
    _updateTimer = 0;
    if (const Engine::Ref<Engine::ParticleSystem> waves = CurrentWaves()) {
        SetWavesPose(waves);
    }
}

void PipeFlow::ShowVfx(const Engine::Ref<Engine::ParticleSystem>& effect, bool on) {
    if (!effect) {
        return;
    }
    effect->SceneObject()->SetActive(on);
    if (on) {
        effect->Play();
    }
}

void PipeFlow::SetWavesPose(const Engine::Ref<Engine::ParticleSystem>& waves) {
    if (!waves) {
        return;
    }
    // An opening at (0, 3, 0) facing +z casts from (0, 3, 0.8); ground at height 0 puts the waves
    // at (0, 0.1, 0.8). For an opening facing down, the offset lowers the start of the ray
    // instead.
    const Engine::Vector3 origin = Transform().Position() + Transform().Forward() * _rayOffset;
    const int layers =
        ObjectLayerMask::LiquidZone() | ObjectLayerMask::Default() | ObjectLayerMask::Water();
    const auto hit = Engine::Physics::Raycast(origin, Engine::Vector3::Down(), 10, layers);
    // Set on every probe, so waves hidden over a gap come back once something lies within 10
    // below.
    waves->SceneObject()->SetActive(hit.has_value());
    if (hit) {
        waves->Transform().SetPosition(hit->point + Engine::Vector3::Up() * 0.1f);
    }
}

Engine::Ref<Engine::ParticleSystem> PipeFlow::CurrentWaves() const {
    switch (Direction(Transform().Forward())) {
    case -1:
        return _downWaves;
    case 0:
        return _sideWaves;
    default:
        return {};
    }
}

void PipeFlowComponent::ConstructionSequenceChanged(const ConstructionSequence& sequence) {
    // The first piece decides for the whole chain: one that does not begin with a pipe is left
    // alone.
    if (sequence.empty() || !sequence.front() || !IsPipePiece(*sequence.front())) {
        return;
    }
    UpdateStartSequence(sequence);
    const Construction& start = *sequence.front();
    const Construction& end = *sequence.back();
    const auto found = _flows.find(start.Id());
    // A chain of a single piece counts as open even when that piece is permanent; a longer one is
    // closed by a permanent last piece.
    if (&end == &start || !end.Permanent()) {
        // A flow that already exists is moved rather than made anew. An entry whose flow is gone
        // falls through to Create and is overwritten.
        if (found != _flows.end() && found->second) {
            found->second->SetPose(end.OutputPosition(), end.OutputForward());
        } else if (Engine::Ref<PipeFlow> flow = PipeFlow::Create(
                       GetPipeFlow(end), end.OutputPosition(), end.OutputForward())) {
            _flows[start.Id()] = flow;
        }
    } else if (found != _flows.end()) {
        if (found->second) {
            found->second->Destroy();
        }
        _flows.erase(found);
    }
}

void PipeFlowComponent::UpdateStartSequence(const ConstructionSequence& sequence) {
    const Construction& start = *sequence.front();
    // Damage effects are managed from a start piece; other chains still get their flow from the
    // caller.
    if (start.Function() != ConstructionFunction::Start) {
        return;
    }
    std::set<std::string> ids;
    for (const Engine::Ref<Construction>& piece : sequence) {
        if (piece) {
            ids.insert(piece->Id());
        }
    }
    // Ids are copied out before anything is removed, since RemoveDamageVfx erases from the map
    // this loop walks and would destroy the very key it was given. Effects that belong to another
    // start piece are passed over.
    std::vector<std::string> gone;
    for (const auto& [id, effect] : _pipeDamageVfxs) {
        if (effect && effect->StartPiece() == start.Id() && !ids.contains(id)) {
            gone.push_back(id);
        }
    }
    for (const std::string& id : gone) {
        RemoveDamageVfx(id);
    }
    const PipeFlowType flowType = GetPipeFlow(start);
    for (const Engine::Ref<Construction>& piece : sequence) {
        // A piece that has an effect keeps it, so a later change to the chain neither restarts it
        // nor subscribes twice.
        if (!piece || _pipeDamageVfxs.contains(piece->Id())) {
            continue;
        }
        Engine::Ref<PipeDamageVfx> effect = PipeDamageVfx::Create(flowType, *piece, start.Id());
        if (!effect) {
            continue;
        }
        _pipeDamageVfxs[piece->Id()] = effect;
        if (const Engine::Ref<ConstructionResourceEmitter>& emitter = piece->Emitter()) {
            // The handler keeps the id and looks the effect up on each notice, so it does nothing
            // once the entry has been removed.
            _damageSubscriptions[piece->Id()] = emitter->DamagePartIndexChanged.Subscribe(
                [this, id = piece->Id()](BaseResourceEmitter&, int index) {
                    if (const auto found = _pipeDamageVfxs.find(id);
                        found != _pipeDamageVfxs.end() && found->second) {
                        found->second->SetStage(index);
                    }
                });
        }
    }
}

void PipeFlowComponent::RemoveDamageVfx(const std::string& pieceId) {
    // Listening ends before the effect is destroyed, so no stage change is sent to an effect on
    // its way out.
    _damageSubscriptions.erase(pieceId);
    const auto found = _pipeDamageVfxs.find(pieceId);
    if (found == _pipeDamageVfxs.end()) {
        return;
    }
    if (found->second) {
        found->second->Destroy();
    }
    _pipeDamageVfxs.erase(found);
}

Engine::Ref<PipeDamageVfx> PipeFlowComponent::DamageVfx(const std::string& pieceId) const {
    const auto found = _pipeDamageVfxs.find(pieceId);
    return found != _pipeDamageVfxs.end() ? found->second : Engine::Ref<PipeDamageVfx>();
}

void PipeFlowComponent::OnDestroy() {
    // The handlers capture `this`, so they go first, before the map they search.
    _damageSubscriptions.clear();
    _pipeDamageVfxs.clear();
}

PipeFlowType PipeFlowComponent::GetPipeFlow(const Construction& piece) const {
    // The first entry for a colour wins; later duplicates have no effect.
    for (const PipeColorFlowDescriptor& each : _pipeColorFlows) {
        if (each.pipeColor == piece.Color()) {
            return each.pipeFlowType;
        }
    }
    return PipeFlowType::Water;
}

Engine::Ref<PipeFlow> PipeFlowComponent::Flow(const std::string& startId) const {
    const auto found = _flows.find(startId);
    return found != _flows.end() ? found->second : Engine::Ref<PipeFlow>();
}

RUNTIME_RECORD_CONVERSIONS(PipeFlow)
RUNTIME_RECORD_CONVERSIONS(PipeFlowFactory)
RUNTIME_RECORD_CONVERSIONS(PipeColorFlowDescriptor)
RUNTIME_RECORD_CONVERSIONS(PipeFlowComponent)

void RegisterPipeFlowComponentTypes() {
    Engine::ComponentTypes::Register<PipeFlow>();
    Engine::ComponentTypes::Register<PipeFlowFactory>();
    Engine::ComponentTypes::Register<PipeFlowComponent>();
}

}  // namespace Game
