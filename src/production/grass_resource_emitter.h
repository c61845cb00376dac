#pragma once

// A field of grass or crop mown with a sickle. Instead of breaking parts it lowers the shader
// height "_GrassHeight" (health x 2.1 / initial), bends the blades away from the mower for a
// quarter of a second ("_GrainAgentDirection") and grows back over 1.5 s. Every cut drops by the
// rule for part 0 and plays the destroy effect; it never turns golden. Without part-based
// health it has 100 health; one-step grass is full height until a cut takes it to nothing.

#include <tuple>

#include "platform/engine/material_property_block.h"
#include "platform/engine/mesh_renderer.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/vector4.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/resource_emitter.h"

namespace Game {

class GrassResourceEmitter : public ResourceEmitter {
public:
    static constexpr float DefaultGrassHeight = 2.1f;
    static constexpr const char* kGrassHeight = "_GrassHeight";
    static constexpr const char* kGrainAgentDirection = "_GrainAgentDirection";
    // Seconds of the grow-back and the delay of the parts' return.
    static constexpr float kGrowTime = 1.5f;
    static constexpr float kPartsDelay = 0.5f;
    // The bend runs this many times faster than one second.
    static constexpr float kBendSpeed = 4;

    float InitialHealth() const override;

    float Height() const { return _height; }

    // Stores the height and writes it to the renderer's property block.
    void SetHeight(float value);

    void SetParts(Engine::Ref<Engine::MeshRenderer> renderer, bool oneStepHeight,
                  bool partBasedHealth) {
        _meshRenderer = std::move(renderer);
        _oneStepHeight = oneStepHeight;
        _partBasedHealth = partBasedHealth;
    }

    // The bend now written to the renderer.
    Engine::Vector4 GrainAgentDirection() const;

    template <class Self = GrassResourceEmitter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<ResourceEmitter, Self>(),
                              std::tuple{Field("_meshRenderer", &Self::_meshRenderer),
                                         Field("_oneStepHeight", &Self::_oneStepHeight),
                                         Field("_partBasedHealth", &Self::_partBasedHealth)});
    }

protected:
    void Initialize() override;

    // Grass never turns golden.
    void Revived(ResourceCollector* collector) override { (void)collector; }

    Engine::Routine UpdateViewRoutine(Engine::Ref<ResourceCollector> collector, float delay,
                                      BrokenCallback broken, UpdatedCallback updated) override;

private:
    void SetBend(const Engine::Vector4& direction);
    void ResetBend();
    Engine::Routine BendRoutine(Engine::Vector3 direction);

    Engine::Ref<Engine::MeshRenderer> _meshRenderer;
    bool _oneStepHeight = false;
    bool _partBasedHealth = false;
    float _height = 1;
    Engine::MaterialPropertyBlock _propertyBlock;
    Engine::RoutineHandle _bendRoutine;
    Engine::Tween _growTween;
};

RUNTIME_TYPE_NAME(GrassResourceEmitter, "Game.GrassResourceEmitter")

// The conversions of GrassResourceEmitter's fields compile once, in grass_resource_emitter.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GrassResourceEmitter);

}  // namespace Game
