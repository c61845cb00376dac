/*
 * Turns property changes into deferred rebuilds of a tiled quad. A setter stores its value and
 * marks the vertices or the material dirty, and the graphic's later rebuild reads the stored
 * values back in OnPopulateMesh or GetModifiedMaterial. The resolution shapes the texture
 * coordinates and so the mesh, while textures, fade and speed belong to the material side. The
 * fade tween steps through the same setter as direct calls.
 */
#include "hud/splash_transition_background.h"

#include <cmath>
#include <utility>

#include "platform/engine/color.h"
#include "platform/engine/component_types.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/shader.h"
#include "platform/engine/tween/tweens.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

// How many times the pattern fits along a side; once for a resolution that is no size.
float Span(float length, float resolution) {
    // A length of 256 over a resolution of 128 gives 2. NaN fails the first test, and infinity is
    // ruled out because it would give 0 and smear one line of texels over the side.
    return resolution > 0 && std::isfinite(resolution) ? length / resolution : 1.0f;
}

}  // namespace

int SplashTransitionBackground::RampTexId() {
    static const int id = Engine::Shader::PropertyToID("_RampTex");
    return id;
}

int SplashTransitionBackground::FactorId() {
    static const int id = Engine::Shader::PropertyToID("_Factor");
    return id;
}

int SplashTransitionBackground::SpeedId() {
    static const int id = Engine::Shader::PropertyToID("_Speed");
    return id;
}

void SplashTransitionBackground::SetPattern(Engine::Ref<Engine::Texture2D> pattern) {
    // Textures are compared by object, so setting the same one again costs no rebuild. The pattern
    // is handed over by MainTexture, not by GetModifiedMaterial.
    if (pattern.Get() == _pattern.Get()) {
        return;
    }
    _pattern = std::move(pattern);
    SetMaterialDirty();
}

void SplashTransitionBackground::SetPatternResolution(const Engine::Vector2& resolution) {
    if (Engine::Mathf::Approximately(resolution.x, _patternResolution.x)
        && Engine::Mathf::Approximately(resolution.y, _patternResolution.y)) {
        return;
    }
    _patternResolution = resolution;
    SetVerticesDirty();
}

void SplashTransitionBackground::SetColorRamp(Engine::Ref<Engine::Texture2D> ramp) {
    if (ramp.Get() == _colorRamp.Get()) {
        return;
    }
    _colorRamp = std::move(ramp);
    SetMaterialDirty();
}

void SplashTransitionBackground::SetSpeed(float speed) {
    if (Engine::Mathf::Approximately(speed, _speed)) {
        return;
    }
    _speed = speed;
    SetMaterialDirty();
}

void SplashTransitionBackground::SetFade(float fade) {
    // Clamping comes before the comparison, so 1.7 on a fade of 1 counts as no change.
    fade = Engine::Mathf::Clamp01(fade);
    if (Engine::Mathf::Approximately(fade, _fade)) {
        return;
    }
    _fade = fade;
    SetMaterialDirty();
}

// The lambdas hold a plain `this`; the id lets OnDestroy kill the tween by the same pointer.
Engine::Tween SplashTransitionBackground::DOFade(float value, float duration) {
    return Engine::Tweens::To(
               Engine::Ref<Engine::Object>(Engine::Ref<SplashTransitionBackground>::From(this)),
               [this] { return _fade; }, [this](float fade) { SetFade(fade); }, value, duration)
        .SetId(this);
}

Engine::Ref<Engine::Texture2D> SplashTransitionBackground::MainTexture() const {
    if (_pattern) {
        return _pattern;
    }
    const Engine::Ref<Engine::Material> material = Material();
    if (material && material->MainTexture()) {
        return material->MainTexture();
    }
    return Engine::Texture2D::WhiteTexture();
}

void SplashTransitionBackground::OnPopulateMesh(Engine::UI::VertexHelper& builder) {
    const Engine::Rect rect = GetPixelAdjustedRect();
    const Engine::Color32 color = Engine::Color32::From(Color());
    const float u = Span(rect.width, _patternResolution.x);
    const float v = Span(rect.height, _patternResolution.y);
    // The corners run from lower left through upper left and upper right to lower right, so the
    // two triangles share the diagonal 0-2. A 256 by 384 rectangle at a 128 by 128 resolution ends
    // at (2, 3).
    builder.AddVert({rect.XMin(), rect.YMin(), 0}, color, {0, 0});
    builder.AddVert({rect.XMin(), rect.YMax(), 0}, color, {0, v});
    builder.AddVert({rect.XMax(), rect.YMax(), 0}, color, {u, v});
    builder.AddVert({rect.XMax(), rect.YMin(), 0}, color, {u, 0});
    builder.AddTriangle(0, 1, 2);
    builder.AddTriangle(2, 3, 0);
}

Engine::Ref<Engine::Material>
SplashTransitionBackground::GetModifiedMaterial(const Engine::Ref<Engine::Material>& baseMaterial) {
    // The copy is made on the first rebuild that has a base material and is reused after that, so
    // the shared base keeps its own values.
    if (!_internalMaterial && baseMaterial) {
        _internalMaterial = Engine::Material::Create(*baseMaterial);
    }
    if (!_internalMaterial) {
        return baseMaterial;
    }
    _internalMaterial->SetTexture(RampTexId(), _colorRamp);
    _internalMaterial->SetFloat(FactorId(), _fade);
    _internalMaterial->SetFloat(SpeedId(), _speed);
    return _internalMaterial;
}

void SplashTransitionBackground::OnDestroy() {
    Engine::Tweens::Kill(this);
    if (_internalMaterial) {
        // The copy was created by this object, which therefore destroys it itself.
        Engine::Object::Destroy(_internalMaterial.Get());
        _internalMaterial = {};
    }
}

RUNTIME_RECORD_CONVERSIONS(SplashTransitionBackground)
ENGINE_COMPONENT_TYPE(SplashTransitionBackground)

}  // namespace Game
