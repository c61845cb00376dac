/*
 * The pile reacts to two events of its base class: each hit puffs and bounces the pieces, and the
 * last one starts the shrink that switches the pile off. Awake stores the pieces' scales before
 * any hit can change them. The `_vanishing` flag links OnTidiedUp, ScaleRoot and OnEnable, so the
 * closing shrink is not replaced by another.
 */
#include "level/objects/trash_resource_emitter.h"

#include "level/objects/world_object_component_types.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/sequence.h"
#include "platform/engine/tween/transform_tweens.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"
#include "settings/game_settings_fwd.h"
#include "world/custom_vfx_type.h"

namespace Game {

const SettingsRecords::ResourceEmitterSettings&
TrashResourceEmitter::ResourceEmitterSettings() const {
    // Built on the first call and shared by all piles, so the returned reference stays valid.
    static const SettingsRecords::ResourceEmitterSettings settings =
        SettingsRecords::ResourceEmitterSettings::Create(ResourceType::None, 10, 180, false);
    return settings;
}

void TrashResourceEmitter::Awake() {
    BaseResourceEmitter::Awake();
    if (const Engine::Ref<Engine::SceneObject>& root = Root()) {
        Engine::Transform& transform = root->Transform();
        // Only direct children of the root are pieces; what lies below them scales along. Without
        // a root the list stays empty and a hit only puffs.
        for (int i = 0; i < transform.ChildCount(); ++i) {
            Engine::Transform& child = transform.GetChild(i);
            _defaultPartScales.emplace_back(child.SceneObject(), child.LocalScale());
        }
    }
    _hit = ResourceCollected.Subscribe(this, &TrashResourceEmitter::OnHit);
    _tidiedUp = Collected.Subscribe(this, &TrashResourceEmitter::OnTidiedUp);
}

void TrashResourceEmitter::OnEnable() {
    // Cleared before the base runs, so that a flag left from the last vanishing cannot drop a
    // shrink requested from there.
    _vanishing = false;
    BaseResourceEmitter::OnEnable();
}

void TrashResourceEmitter::OnDestroy() {
    Engine::Tweens::Kill(this);
    BaseResourceEmitter::OnDestroy();
}

void TrashResourceEmitter::UpdateView(bool roomAvailable) {
    // Collected on the first call and kept; a renderer added later is not recoloured, and one
    // destroyed since is skipped below.
    if (!_renderers) {
        _renderers = SceneObject()->GetComponentsInChildren<Engine::Renderer>(true);
    }
    for (const Engine::Ref<Engine::Renderer>& renderer : *_renderers) {
        if (renderer) {
            renderer->SetSharedMaterial(roomAvailable ? _lightMaterial : _darkMaterial);
        }
    }
}

BaseResourceEmitter::Drops TrashResourceEmitter::DropContents(const Engine::Vector3& /*position*/,
                                                              int /*count*/,
                                                              const std::string& /*placement*/) {
    return {};
}

void TrashResourceEmitter::ScaleRoot(float value, float time, Engine::Ease ease,
                                     std::function<void()> callback) {
    // The callback is dropped with the shrink. Scaling to any other value still passes, even while
    // the pile vanishes.
    if (_vanishing && value == 0) {
        return;
    }
    BaseResourceEmitter::ScaleRoot(value, time, ease, std::move(callback));
}

void TrashResourceEmitter::OnHit(BaseResourceEmitter& /*emitter*/) {
    PlayVfx(CustomVfxType::FxTidyUpPoof, Transform().Position());
    for (const auto& [piece, scale] : _defaultPartScales) {
        if (!piece) {
            continue;
        }
        Engine::Transform& transform = piece->Transform();
        Engine::Tweens::Sequence()
            .Append(Engine::TransformTweens::Scale(transform, scale * kBounceScale, kBounceTime)
                        .SetEase(Engine::Ease::OutCubic))
            .Append(Engine::TransformTweens::Scale(transform, scale, kBounceTime))
            .SetId(this);
    }
}

void TrashResourceEmitter::OnTidiedUp(BaseResourceEmitter& /*emitter*/,
                                      ResourceCollector& /*collector*/) {
    // The qualified call goes past the override above, whose filter is meant for other callers.
    // The pieces may still bounce meanwhile, as they scale on their own transforms and not on the
    // root's.
    BaseResourceEmitter::ScaleRoot(0, kVanishTime, Engine::Ease::InQuint,
                                   [this] { SceneObject()->SetActive(false); });
    _vanishing = true;
}

RUNTIME_RECORD_CONVERSIONS(TrashResourceEmitter)

void RegisterTrashResourceEmitterComponentTypes() {
    Engine::ComponentTypes::Register<TrashResourceEmitter>();
}

}  // namespace Game
