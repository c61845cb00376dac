/*
 * Shows a 3D gift model as a UI image: a camera draws it into a temporary texture, and the image
 * is drawn with a material copy that carries fill and overlay. The setters store a value and mark
 * the material dirty; GetModifiedMaterial writes the values into the copy. OnEnable takes the
 * texture and OnDisable gives it back, so the two must stay paired.
 */
#include "hud/effects/ui_3d_gift_view.h"

#include <algorithm>

#include "hud/ui_3d_scene.h"
#include "platform/engine/component_types.h"
#include "platform/engine/render_settings.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/shader.h"
#include "platform/runtime/data_value.h"

namespace Game {

// Prefers the assigned model and falls back to the holder's first child; null when there is
// neither.
Engine::Transform* UI3DGiftView::GiftObjectTransform() const {
    if (_giftObject) {
        return &_giftObject->Transform();
    }
    Engine::Transform* holder = HolderTransform();
    return holder != nullptr && holder->ChildCount() > 0 ? &holder->GetChild(0) : nullptr;
}

void UI3DGiftView::SetTopBound(float value) {
    _topBound = value;
    SetMaterialDirty();
}

void UI3DGiftView::SetBottomBound(float value) {
    _bottomBound = value;
    SetMaterialDirty();
}

void UI3DGiftView::SetProgress(float value) {
    // Written so that NaN lands on 0.
    _progress = value > 0 ? std::min(value, 1.0f) : 0.0f;
    SetMaterialDirty();
}

void UI3DGiftView::SetInactiveFillColor(const Engine::Color& color) {
    _inactiveFillColor = color;
    SetMaterialDirty();
}

void UI3DGiftView::SetOverlayColor(const Engine::Color& color) {
    _overlayColor = color;
    SetMaterialDirty();
}

void UI3DGiftView::SetOverlayIntensity(float value) {
    _overlayIntensity = value;
    SetMaterialDirty();
}

void UI3DGiftView::OnEnable() {
    if (!_giftObject) {
        if (Engine::Transform* model = GiftObjectTransform()) {
            _giftObject = model->SceneObject();
        }
    }
    // The size is raised to at least 1, so a zero or negative setting still asks for a valid
    // texture.
    _renderTexture = TakeCameraTexture(_camera.Get(), std::max(_textureSize, 1));
    if (_camera) {
        // Half the camera size times the camera's local x scale: size 4 at scale 0.5 gives 1.
        _camera->SetOrthographicSize(_cameraSize * 0.5f * _camera->Transform().LocalScale().x);
    }
    SetTexture(_renderTexture);
    RawImage::OnEnable();
    SetMaterialDirty();
}

void UI3DGiftView::OnDisable() {
    // The image lets go of the texture before it is released, so it does not keep pointing at one
    // that may be reused.
    SetTexture({});
    ReleaseCameraTexture(_camera.Get(), _renderTexture);
    _material = {};
    _materialBase = {};
    RawImage::OnDisable();
}

Engine::Ref<Engine::Material>
UI3DGiftView::GetModifiedMaterial(const Engine::Ref<Engine::Material>& baseMaterial) {
    if (!baseMaterial) {
        return baseMaterial;
    }
    // The copy is made again just when the base changes; otherwise it is reused and its values
    // overwritten.
    if (!_material || _materialBase != baseMaterial) {
        _material = Engine::Material::Create(*baseMaterial);
        _materialBase = baseMaterial;
    }
    _material->SetColor(Engine::Shader::PropertyToID("_InactiveFillColor"), _inactiveFillColor);
    // Maps progress onto the range between the bounds: 0.4 between 0.1 and 0.9 gives 0.42.
    _material->SetFloat(Engine::Shader::PropertyToID("_FillProgress"),
                        _bottomBound + (_topBound - _bottomBound) * _progress);
    _material->SetColor(Engine::Shader::PropertyToID("_OverlayColor"), _overlayColor);
    _material->SetFloat(Engine::Shader::PropertyToID("_OverlayIntensity"), _overlayIntensity);
    return _material;
}

// The scene's fog setting is remembered here and put back in OnPostRender, so other cameras keep
// their fog.
void UI3DGiftViewCamera::OnPreRender() {
    _isFogEnabled = Engine::RenderSettings::Fog();
    Engine::RenderSettings::SetFog(false);
}

void UI3DGiftViewCamera::OnPostRender() {
    Engine::RenderSettings::SetFog(_isFogEnabled);
}

RUNTIME_RECORD_CONVERSIONS(UI3DGiftView)
ENGINE_COMPONENT_TYPE(UI3DGiftView)

}  // namespace Game
