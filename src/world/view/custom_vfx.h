#pragma once

// Pooled one-shot visual effects of the world, made by kind at a point through the scene's
// effect factory. An effect goes back to its pool `_lifeTime` seconds of game time after it was
// placed (at once when its object is inactive); one with no life time stays until its owner
// returns it. Without a factory or a template for the kind there is no effect: callers test the
// result.

#include <tuple>

#include "content/factories/typed_factory.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/ui_particle.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "world/custom_vfx_type.h"

namespace Game {

class CustomVfx : public TypedFactoryProduct<CustomVfxType> {
public:
    // Under `parent` (none: the factory), placed and initialised; none without a product.
    [[nodiscard]] static Engine::Ref<CustomVfx> Create(CustomVfxType type,
                                                       const Engine::Vector3& position,
                                                       const Engine::Quaternion& rotation,
                                                       Engine::Transform* parent = nullptr);

    [[nodiscard]] static Engine::Ref<CustomVfx> Create(CustomVfxType type,
                                                       const Engine::Vector3& position,
                                                       Engine::Transform* parent = nullptr) {
        return Create(type, position, Engine::Quaternion::Identity(), parent);
    }

    void Initialize(const Engine::Vector3& position, const Engine::Quaternion& rotation);

    float LifeTime() const { return _lifeTime; }

    void SetLifeTime(float seconds) { _lifeTime = seconds; }

    template <class Self = CustomVfx>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<TypedFactoryProduct<CustomVfxType>, Self>(),
                              std::tuple{Runtime::Field("_lifeTime", &Self::_lifeTime)});
    }

protected:
    virtual void OnAfterInitialize() {}

private:
    float _lifeTime = 3;
};

// An effect drawn inside a canvas: once placed, its UI particles take the particle systems under
// it again and play them.
class UiCustomVfx final : public CustomVfx {
public:
    template <class Self = UiCustomVfx>
    static constexpr auto Fields() {
        return std::tuple_cat(Runtime::InheritedFields<CustomVfx, Self>(),
                              std::tuple{Runtime::Field("_uiParticle", &Self::_uiParticle)});
    }

protected:
    void OnAfterInitialize() override;

private:
    // The UI particles of this object; found on first use when the scene names none.
    Engine::Ref<Engine::UI::UIParticle> _uiParticle;
};

class CustomVfxFactory final : public TypedFactory<CustomVfxFactory, CustomVfx, CustomVfxType> {};

RUNTIME_TYPE_NAME(CustomVfx, "Game.CustomVfx");
RUNTIME_TYPE_NAME(UiCustomVfx, "Game.UiCustomVfx");
RUNTIME_TYPE_NAME(CustomVfxFactory, "Game.CustomVfxFactory");

// The conversions of these components' fields compile once, in custom_vfx.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CustomVfx);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UiCustomVfx);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(CustomVfxFactory);

}  // namespace Game
