#pragma once

// The transition splash's animated backdrop: one quad over its rectangle whose pattern repeats
// every pattern-resolution units, drawn with a private copy of its material that gets the colour
// ramp ("_RampTex"), the fade ("_Factor") and the scroll speed ("_Speed") on each material
// rebuild. A property marks a rebuild only when its value changes (floats compared
// approximately); a resolution of 0 on an axis spans the pattern once on that axis.

#include <tuple>

#include "platform/engine/mathf.h"
#include "platform/engine/ref.h"
#include "platform/engine/texture.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/graphic.h"
#include "platform/engine/vector2.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class SplashTransitionBackground final : public Engine::UI::MaskableGraphic {
public:
    static int RampTexId();
    static int FactorId();
    static int SpeedId();

    const Engine::Ref<Engine::Texture2D>& Pattern() const { return _pattern; }

    void SetPattern(Engine::Ref<Engine::Texture2D> pattern);

    const Engine::Vector2& PatternResolution() const { return _patternResolution; }

    void SetPatternResolution(const Engine::Vector2& resolution);

    const Engine::Ref<Engine::Texture2D>& ColorRamp() const { return _colorRamp; }

    void SetColorRamp(Engine::Ref<Engine::Texture2D> ramp);

    float Speed() const { return _speed; }

    void SetSpeed(float speed);

    float Fade() const { return _fade; }

    // Clamped to 0..1.
    void SetFade(float fade);

    // A tween of the fade to `value` over `duration` seconds, its id the background.
    Engine::Tween DOFade(float value, float duration);

    // The pattern; else the material's texture; else the engine's white one.
    Engine::Ref<Engine::Texture2D> MainTexture() const override;

    // The private copy, once a material rebuild made it.
    const Engine::Ref<Engine::Material>& InternalMaterial() const { return _internalMaterial; }

    template <class Self = SplashTransitionBackground>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<MaskableGraphic, Self>(),
                              std::tuple{Field("_pattern", &Self::_pattern),
                                         Field("_patternResolution", &Self::_patternResolution),
                                         Field("_colorRamp", &Self::_colorRamp),
                                         Field("_speed", &Self::_speed)});
    }

protected:
    void OnPopulateMesh(Engine::UI::VertexHelper& builder) override;
    Engine::Ref<Engine::Material>
    GetModifiedMaterial(const Engine::Ref<Engine::Material>& baseMaterial) override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Texture2D> _pattern;
    Engine::Vector2 _patternResolution{128, 128};
    Engine::Ref<Engine::Texture2D> _colorRamp;
    float _speed = 1;
    float _fade = 0;
    Engine::Ref<Engine::Material> _internalMaterial;
};

RUNTIME_TYPE_NAME(SplashTransitionBackground, "Sunmeadow.SplashTransitionBackground");

// The conversions of the background's fields compile once, in splash_transition_background.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SplashTransitionBackground);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SplashTransitionBackground);

}  // namespace Game
