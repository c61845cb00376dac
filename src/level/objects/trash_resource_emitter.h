#pragma once

// A trash pile of the home rooms: tidying it up is hitting it until its 49 health are used up. It
// drops nothing; each hit puffs and bounces its pieces (every child of its scale root grows to
// 1.2 times its own scale and back), and used up it shrinks away in half a second and is switched
// off. It looks light while its room has space and dark while it has none.

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/material.h"
#include "platform/engine/ref.h"
#include "platform/engine/renderer.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "production/base_resource_emitter.h"
#include "settings/game_settings_fwd.h"

namespace Game {

class TrashResourceEmitter : public BaseResourceEmitter {
public:
    static constexpr float kInitialHealth = 49;
    static constexpr float kBounceScale = 1.2f;
    // Seconds of each half of a bounce, and of the shrink once used up.
    static constexpr float kBounceTime = 0.1f;
    static constexpr float kVanishTime = 0.5f;

    // No resource, revival in 10 s, any collector angle (180), hit from anywhere.
    const SettingsRecords::ResourceEmitterSettings& ResourceEmitterSettings() const override;

    float InitialHealth() const override { return kInitialHealth; }

    using BaseResourceEmitter::UpdateView;

    // Every renderer under the pile takes the light material while the room has space, else the
    // dark one. The home room calls it when its state changes.
    void UpdateView(bool roomAvailable);

    void SetMaterials(Engine::Ref<Engine::Material> light, Engine::Ref<Engine::Material> dark) {
        _lightMaterial = std::move(light);
        _darkMaterial = std::move(dark);
    }

    template <class Self = TrashResourceEmitter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<BaseResourceEmitter, Self>(),
                              std::tuple{Field("_lightMaterial", &Self::_lightMaterial),
                                         Field("_darkMaterial", &Self::_darkMaterial)});
    }

protected:
    // Records the pieces' scales and listens to its own hits and exhaustion.
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    Drops DropContents(const Engine::Vector3& position, int count,
                       const std::string& placement) override;

    // While the pile shrinks away, a shrink of the revival is not taken: it would stop the
    // shrink that switches the pile off.
    void ScaleRoot(float value, float time, Engine::Ease ease,
                   std::function<void()> callback) override;

private:
    void OnHit(BaseResourceEmitter& emitter);
    void OnTidiedUp(BaseResourceEmitter& emitter, ResourceCollector& collector);

    Engine::Ref<Engine::Material> _lightMaterial;
    Engine::Ref<Engine::Material> _darkMaterial;
    // Each piece under the scale root with its local scale at creation.
    std::vector<std::pair<Engine::Ref<Engine::SceneObject>, Engine::Vector3>> _defaultPartScales;
    std::optional<std::vector<Engine::Ref<Engine::Renderer>>> _renderers;
    bool _vanishing = false;
    Runtime::ScopedSubscription _hit;
    Runtime::ScopedSubscription _tidiedUp;
};

RUNTIME_TYPE_NAME(TrashResourceEmitter, "Game.TrashResourceEmitter")

// The conversions of TrashResourceEmitter's fields compile once, in trash_resource_emitter.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TrashResourceEmitter);

}  // namespace Game
