/*
 * Drives a float shader property on renderers over time. PlayAnimation starts one tween for each
 * listed mesh with a valid slot, and each step writes the value through a property block. The
 * tweens are set up with the component itself, which is also what ResetBeforeAnimate and OnDisable
 * pass to Kill to stop them.
 */
#include "hud/material_animation.h"

#include <memory>

#include "platform/engine/material_property_block.h"
#include "platform/engine/renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/shader.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

// The block with the property at `value`, over every slot of the renderer.
void Apply(Engine::Renderer& renderer, int property, float value) {
    Engine::MaterialPropertyBlock block;
    block.SetFloat(property, value);
    for (int slot = 0; slot < static_cast<int>(renderer.SharedMaterials().size()); ++slot) {
        renderer.SetPropertyBlock(block, slot);
    }
}

// The renderer is tested first because the last test dereferences it. With two materials, indices
// 0 and 1 pass and 2 fails.
bool HasSlot(const MeshInfo& mesh) {
    return mesh.renderer && mesh.materialIndex >= 0
           && mesh.materialIndex < static_cast<int>(mesh.renderer->SharedMaterials().size());
}

}  // namespace

void MaterialAnimation::PlayAnimation() {
    for (const ShaderAnimationInfo& info : _animationInfos) {
        const int property = Engine::Shader::PropertyToID(info.animateFieldName);
        for (const MeshInfo& mesh : info.meshInfos) {
            if (!HasSlot(mesh)) {
                Runtime::Console::LogWarning("MaterialAnimation on '" + SceneObject()->Name()
                                             + "': no material slot "
                                             + std::to_string(mesh.materialIndex) + " to animate.");
                continue;
            }
            // The getter and the setter share this number, which lives as long as they do. It
            // starts at Min, whatever the renderer shows at that moment.
            auto value = std::make_shared<float>(info.animationValue.Min);
            Engine::Tween tween =
                Engine::Tweens::To([value] { return *value; },
                                   [value, renderer = mesh.renderer, property](float next) {
                                       *value = next;
                                       // The renderer can disappear while the tween runs, so it is
                                       // tested at each step.
                                       if (renderer) {
                                           Apply(*renderer, property, next);
                                       }
                                   },
                                   info.animationValue.Max, info.tweenAnimationInfo.Duration());
            info.tweenAnimationInfo.Setup(tween, this);
        }
    }
}

void MaterialAnimation::ResetBeforeAnimate() {
    // Stopped first, or a running tween would write over the Min set below.
    Engine::Tweens::Kill(this);
    for (const ShaderAnimationInfo& info : _animationInfos) {
        const int property = Engine::Shader::PropertyToID(info.animateFieldName);
        for (const MeshInfo& mesh : info.meshInfos) {
            if (HasSlot(mesh)) {
                Apply(*mesh.renderer, property, info.animationValue.Min);
            }
        }
    }
}

void MaterialAnimation::OnEnable() {
    if (_shouldPlayOnEnable) {
        PlayAnimation();
    }
}

void MaterialAnimation::OnDisable() {
    Engine::Tweens::Kill(this);
}

RUNTIME_RECORD_CONVERSIONS(MeshInfo)
RUNTIME_RECORD_CONVERSIONS(ShaderAnimationInfo)
RUNTIME_RECORD_CONVERSIONS(MaterialAnimation)

}  // namespace Game
