/*
 * Shows an emitter's health as the height of its grass, through a material property block.
 * Initialize fills the block; after that UpdateViewRoutine compares the height due for the current
 * health with the one shown and either grows the grass with a tween or applies a cut with a bend.
 * SetHeight and SetBend share the one block and each sends it whole to the renderer, so neither
 * loses the other's value.
 */
#include "production/grass_resource_emitter.h"

#include <cmath>
#include <numbers>

#include "platform/engine/component_types.h"
#include "platform/engine/shader.h"
#include "platform/engine/time.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "production/production_component_types.h"
#include "production/resource_collector.h"

namespace Game {

namespace {

// The property id is looked up on the first call and kept for later ones.
int GrassHeightId() {
    static const int id = Engine::Shader::PropertyToID(GrassResourceEmitter::kGrassHeight);
    return id;
}

int GrainAgentDirectionId() {
    static const int id = Engine::Shader::PropertyToID(GrassResourceEmitter::kGrainAgentDirection);
    return id;
}

}  // namespace

float GrassResourceEmitter::InitialHealth() const {
    return _partBasedHealth ? ResourceEmitter::InitialHealth() : DefaultHealth;
}

void GrassResourceEmitter::SetHeight(float value) {
    _height = value;
    _propertyBlock.SetFloat(GrassHeightId(), value);
    if (_meshRenderer) {
        _meshRenderer->SetPropertyBlock(_propertyBlock, 0);
    }
}

Engine::Vector4 GrassResourceEmitter::GrainAgentDirection() const {
    const Engine::Color value = _propertyBlock.GetColor(GrainAgentDirectionId());
    return {value.r, value.g, value.b, value.a};
}

void GrassResourceEmitter::SetBend(const Engine::Vector4& direction) {
    // The block keeps four-component values as colours.
    _propertyBlock.SetColor(GrainAgentDirectionId(),
                            {direction.x, direction.y, direction.z, direction.w});
    if (_meshRenderer) {
        _meshRenderer->SetPropertyBlock(_propertyBlock, 0);
    }
}

void GrassResourceEmitter::ResetBend() {
    if (_bendRoutine.IsRunning()) {
        StopRoutine(_bendRoutine);
    }
    SetBend({});
}

void GrassResourceEmitter::Initialize() {
    // Clearing comes first because it would wipe the bend and height written next.
    _propertyBlock.Clear();
    SetBend({});
    SetHeight(Health() * DefaultGrassHeight / InitialHealth());
    ResourceEmitter::Initialize();
}

Engine::Routine GrassResourceEmitter::UpdateViewRoutine(Engine::Ref<ResourceCollector> collector,
                                                        float delay, BrokenCallback broken,
                                                        UpdatedCallback updated) {
    SetBusy(true);
    // Even without a delay the routine gives up one frame, so a cut shows no earlier than the
    // following frame.
    if (delay > 0) {
        co_yield Engine::WaitForSeconds{delay};
    } else {
        co_yield nullptr;
    }
    // With 75 of 100 health this is 75 * 2.1 / 100 = 1.575.
    const float newHeight = Health() * DefaultGrassHeight / InitialHealth();
    const Engine::Vector3 position = Transform().Position();
    const Engine::Vector3 partPosition = position + Engine::Vector3::Up() * newHeight;
    // Taller than shown means growth; equal or lower is handled as a cut. One-step grass still
    // shows 2.1 after a partial cut, so it enters the growth branch only from a lower height, such
    // as 0.
    if (newHeight > _height) {
        ResetBend();
        // Started as a routine of its own, so the parts return while the grass grows; the cut
        // branch below waits for the base routine instead.
        StartRoutine(ResourceEmitter::UpdateViewRoutine(collector, kPartsDelay, nullptr, nullptr));
        _growTween.Kill();
        _growTween = Engine::Tweens::To(
                         Engine::Ref<Engine::Object>::From(this), [this] { return _height; },
                         [this](float value) { SetHeight(value); },
                         _oneStepHeight ? DefaultGrassHeight : newHeight, kGrowTime)
                         .SetEase(Engine::Ease::OutExpo);
        co_yield Engine::WaitWhile{[this] {
            return _growTween.IsActive();
        }};
    } else {
        co_yield ResourceEmitter::UpdateViewRoutine(collector, 0, nullptr, nullptr);
        if (collector) {
            ResetBend();
            // The collector's forward is a world direction; the shader value is kept in the
            // grass's own space. ResetBend has stopped the previous bend, so two routines never
            // write it at once.
            _bendRoutine = StartRoutine(BendRoutine(
                Transform().InverseTransformDirection(collector->Transform().Forward())));
        } else {
            ResetBend();
        }
        if (broken) {
            broken(0, partPosition, position);
        }
        if (_oneStepHeight) {
            // The tolerance lets a rounding remainder count as fully cut.
            SetHeight(std::abs(newHeight) < 0.0001f ? 0 : DefaultGrassHeight);
        } else {
            SetHeight(newHeight);
        }
    }
    if (updated) {
        updated(partPosition);
    }
    SetBusy(false);
}

Engine::Routine GrassResourceEmitter::BendRoutine(Engine::Vector3 direction) {
    float t = 0;
    while (t < 1) {
        // At speed 4, t reaches 0.5 after 0.125 s, where the sine peaks and the bend is half the
        // direction's length; it then eases back towards upright.
        t += kBendSpeed * Engine::Time::DeltaTime();
        const float amount = std::sin(std::numbers::pi_v<float> * t) * 0.5f;
        SetBend({direction.x * amount, direction.y * amount, direction.z * amount, 0});
        co_yield nullptr;
    }
}

RUNTIME_RECORD_CONVERSIONS(GrassResourceEmitter)

void RegisterGrassResourceEmitterComponentTypes() {
    Engine::ComponentTypes::Register<GrassResourceEmitter>();
}

}  // namespace Game
