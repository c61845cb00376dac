#pragma once

// Tweens one float property of renderers' materials through property blocks, from the info's Min
// to its Max, so the materials themselves stay shared. A slot that the renderer does not have is
// skipped with a warning. Disabling stops the tweens where they are; ResetBeforeAnimate puts every
// renderer back at Min.

#include <string>
#include <tuple>
#include <vector>

#include "extensions/core/min_max.h"
#include "hud/base_animation.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Renderer;
}  // namespace Engine

namespace Game {

struct MeshInfo {
    int materialIndex = 0;
    Engine::Ref<Engine::Renderer> renderer;

    template <class Self = MeshInfo>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("materialIndex", &Self::materialIndex),
                          Field("renderer", &Self::renderer)};
    }
};

struct ShaderAnimationInfo {
    Sunmeadow::Utils::TweenAnimationInfo tweenAnimationInfo;
    std::string animateFieldName;
    Tarn::MinMax animationValue;
    std::vector<MeshInfo> meshInfos;

    template <class Self = ShaderAnimationInfo>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("tweenAnimationInfo", &Self::tweenAnimationInfo),
                          Field("animateFieldName", &Self::animateFieldName),
                          Field("animationValue", &Self::animationValue),
                          Field("meshInfos", &Self::meshInfos)};
    }
};

class MaterialAnimation final : public Engine::Behaviour {
public:
    void PlayAnimation();
    void ResetBeforeAnimate();

    void SetAnimationInfos(std::vector<ShaderAnimationInfo> infos) {
        _animationInfos = std::move(infos);
    }

    void SetShouldPlayOnEnable(bool value) { _shouldPlayOnEnable = value; }

    [[nodiscard]] const std::vector<ShaderAnimationInfo>& AnimationInfos() const {
        return _animationInfos;
    }

    template <class Self = MaterialAnimation>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shouldPlayOnEnable", &Self::_shouldPlayOnEnable),
                          Field("_animationInfos", &Self::_animationInfos)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _shouldPlayOnEnable = false;
    std::vector<ShaderAnimationInfo> _animationInfos;
};

RUNTIME_TYPE_NAME(MeshInfo, "Game.MeshInfo")
RUNTIME_TYPE_NAME(ShaderAnimationInfo, "Game.ShaderAnimationInfo")
RUNTIME_TYPE_NAME(MaterialAnimation, "Game.MaterialAnimation")
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MeshInfo);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ShaderAnimationInfo);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(MaterialAnimation);

}  // namespace Game
