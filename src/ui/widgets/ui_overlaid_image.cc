/*
 * Carries the overlay's values from the image to its material. The setters only store a changed
 * value and mark the material dirty; the shader sees it when GetModifiedMaterial next writes all
 * three values into the private copy. The copy and the base it was made from are remembered
 * together and dropped together by DestroyCopy.
 */
#include "ui/widgets/ui_overlaid_image.h"

#include "platform/engine/hide_flags.h"
#include "platform/engine/mathf.h"
#include "platform/engine/shader.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

// Alpha is compared too, so a change of alpha alone still counts as a new colour.
bool AboutEqual(const Engine::Color& a, const Engine::Color& b) {
    using Engine::Mathf;
    return Mathf::Approximately(a.r, b.r) && Mathf::Approximately(a.g, b.g)
           && Mathf::Approximately(a.b, b.b) && Mathf::Approximately(a.a, b.a);
}

}  // namespace

UIOverlaidImage::UIOverlaidImage()
    : _intensityId(Engine::Shader::PropertyToID("_OverlayIntensity"))
    , _darkestColorId(Engine::Shader::PropertyToID("_OverlayDarkestColor"))
    , _brightestColorId(Engine::Shader::PropertyToID("_OverlayBrightestColor")) {}

void UIOverlaidImage::SetOverlayIntensity(float value) {
    // A skipped value is not stored, so small steps are measured against the last stored one and
    // take effect once they add up.
    if (Engine::Mathf::Approximately(value, _overlayIntensity)) {
        return;
    }
    _overlayIntensity = value;
    SetMaterialDirty();
}

void UIOverlaidImage::SetOverlayDarkestColor(const Engine::Color& value) {
    if (AboutEqual(value, _overlayDarkestColor)) {
        return;
    }
    _overlayDarkestColor = value;
    SetMaterialDirty();
}

void UIOverlaidImage::SetOverlayBrightestColor(const Engine::Color& value) {
    if (AboutEqual(value, _overlayBrightestColor)) {
        return;
    }
    _overlayBrightestColor = value;
    SetMaterialDirty();
}

Engine::Ref<Engine::Material>
UIOverlaidImage::GetModifiedMaterial(const Engine::Ref<Engine::Material>& baseMaterial) {
    if (!baseMaterial) {
        return baseMaterial;
    }
    if (!_modifiedMaterial || _baseMaterial != baseMaterial) {
        // The old copy goes before its reference is overwritten, since this image holds the
        // reference used to destroy it.
        DestroyCopy();
        _baseMaterial = baseMaterial;
        _modifiedMaterial = Engine::Material::Create(*baseMaterial);
        _modifiedMaterial->SetHideFlags(Engine::HideFlags::DontSave);
    }
    // Written on every call, also when the copy is reused, because the setters never touch the
    // copy themselves.
    _modifiedMaterial->SetFloat(_intensityId, _overlayIntensity);
    _modifiedMaterial->SetColor(_darkestColorId, _overlayDarkestColor);
    _modifiedMaterial->SetColor(_brightestColorId, _overlayBrightestColor);
    return _modifiedMaterial;
}

void UIOverlaidImage::OnDisable() {
    Engine::UI::Image::OnDisable();
    DestroyCopy();
}

void UIOverlaidImage::DestroyCopy() {
    if (_modifiedMaterial) {
        Engine::Object::Destroy(_modifiedMaterial.Get());
    }
    // With the reference empty, the next GetModifiedMaterial makes a new copy even for the same
    // base.
    _modifiedMaterial = {};
    _baseMaterial = {};
}

RUNTIME_RECORD_CONVERSIONS(UIOverlaidImage)

}  // namespace Game
