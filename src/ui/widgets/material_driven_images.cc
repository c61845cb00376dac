/*
 * Images whose look comes from shader parameters. Images of one shader share a default material
 * through a cache; each image then draws with a private copy, into which its class writes its
 * values by WriteParameters. Setters go through the Store helpers, which mark the material dirty
 * only on a real change, so that GetModifiedMaterial runs again and rewrites the parameters.
 * OnDisable destroys the private copy, and the next request makes a new one.
 */
#include "ui/widgets/material_driven_images.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "platform/engine/hide_flags.h"
#include "platform/engine/mathf.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/shader.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/console.h"
#include "platform/runtime/process_resets.h"

namespace Loomwork::UI {

namespace {

// The shared default material of each class, by shader name.
std::map<std::string, Engine::Ref<Engine::Material>, std::less<>>& SharedMaterials() {
    // Built on first use, so it does not depend on the order in which static objects are
    // initialised. The transparent comparator lets string views be looked up without building a
    // string.
    static std::map<std::string, Engine::Ref<Engine::Material>, std::less<>> materials;
    return materials;
}

// Drops the cached references on a reset, so materials do not carry over and are created again on
// demand.
RUNTIME_PROCESS_RESET(Game, [] { SharedMaterials().clear(); });

bool Near(const Engine::Color& a, const Engine::Color& b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    // Compares the squared distance over all four channels, so the limit is a distance of 0.00001.
    // A difference of 0.000005 in one channel gives 2.5e-11 and counts as equal; 0.00002 gives
    // 4e-10 and does not.
    return r * r + g * g + bl * bl + al * al < 1e-10f;
}

int Id(std::string_view name) {
    return Engine::Shader::PropertyToID(name);
}

Engine::Ref<Engine::Texture2D> TextureOf(const Engine::Ref<Engine::Sprite>& sprite) {
    return sprite ? sprite->Texture() : Engine::Ref<Engine::Texture2D>();
}

constexpr const char* kShaders[] = {
    "Loomwork/UI/ColorRampTexture",        "Loomwork/UI/GlobalCheckerboard",
    "Loomwork/UI/LinearMultipleGradient",  "Loomwork/UI/MaskedFillImage",
    "Loomwork/UI/OverlayByChannels",       "Loomwork/UI/RepetitivePattern-local",
    "Loomwork/UI/RepetitivePattern-world",
};

}  // namespace

void RegisterMaterialImageShaders() {
    for (const char* name : kShaders) {
        Engine::Shader::Register(name);
    }
}

Engine::Ref<Engine::Material> MaterialDrivenImage::KindDefaultMaterial() const {
    auto& materials = SharedMaterials();
    // Whatever was stored first is final until the cache is cleared, the fallback included. A
    // missing shader is thus logged once per name, not once per image.
    if (auto found = materials.find(_shader); found != materials.end()) {
        return found->second;
    }
    Engine::Ref<Engine::Material> material;
    // A missing shader leads to the fallback only when it is to be reported; otherwise a material
    // is created under that name all the same.
    if (!Engine::Shader::Find(_shader) && _reportMissing) {
        Runtime::Console::LogError("Shader '" + _shader + "' not found.");
        material = DefaultMaterial();
    } else {
        material = Engine::Material::Create(_shader);
        material->SetShaderName(_shader);
    }
    materials.emplace(_shader, material);
    return material;
}

Engine::Ref<Engine::Material>
MaterialDrivenImage::GetModifiedMaterial(const Engine::Ref<Engine::Material>& baseMaterial) {
    // The base class may swap in a variant for masking, so the copy is made from its result and
    // not from baseMaterial.
    Engine::Ref<Engine::Material> masked = Image::GetModifiedMaterial(baseMaterial);
    // The copy is replaced only when its source changes; repeated calls reuse it and just refresh
    // the parameters.
    if (masked != _defaultMaterial) {
        _defaultMaterial = masked;
        Engine::Object::Destroy(_modifiedMaterial.Get());
        // A copy is needed because the source can be shared: writing to it directly would change
        // the other images that use it.
        _modifiedMaterial = Engine::Material::Create(*masked);
        _modifiedMaterial->SetHideFlags(Engine::HideFlags::DontSave);
    }
    WriteParameters(*_modifiedMaterial);
    return _modifiedMaterial;
}

void MaterialDrivenImage::OnDisable() {
    Image::OnDisable();
    // Both references are cleared together. If the source were remembered, the next call would see
    // no change and write into a copy that no longer exists.
    _defaultMaterial = {};
    Engine::Object::Destroy(_modifiedMaterial.Get());
    _modifiedMaterial = {};
}

void MaterialDrivenImage::Store(Engine::Color& field, const Engine::Color& value) {
    // The comparison is with the stored value, so slow drift is not lost: steps of 0.000004 in one
    // channel are skipped twice and stored at the third, when the difference reaches 0.000012.
    if (!Near(field, value)) {
        field = value;
        SetMaterialDirty();
    }
}

void MaterialDrivenImage::Store(Engine::Vector2& field, const Engine::Vector2& value) {
    const Engine::Vector2 d = field - value;
    // The same limit as for colours, over two components.
    if (d.x * d.x + d.y * d.y >= 1e-10f) {
        field = value;
        SetMaterialDirty();
    }
}

void MaterialDrivenImage::StoreApproximately(float& field, float value) {
    if (!Engine::Mathf::Approximately(field, value)) {
        field = value;
        SetMaterialDirty();
    }
}

void ColorRampImage::WriteParameters(Engine::Material& material) {
    material.SetTexture(Id("_Ramp"), TextureOf(_colorRamp));
}

void GlobalCheckerboardImage::WriteParameters(Engine::Material& material) {
    material.SetColor(Id("_ColorA"), _colorA);
    material.SetColor(Id("_ColorB"), _colorB);
    material.SetFloat(Id("_Size"), _tileSize);
}

void LinearMultipleGradientImage::WriteParameters(Engine::Material& material) {
    // No list counts as zero stops, and stops beyond the maximum are ignored.
    const std::size_t count =
        _stops ? std::min<std::size_t>(_stops->size(), MaxGradientStopsCount) : 0;
    // Entries from count upwards keep what an earlier call left there. After going from five stops
    // to three, slots 3 and 4 still hold old values, and only the count sent below tells them
    // apart.
    for (std::size_t i = 0; i < count; ++i) {
        _stopColors[i] = (*_stops)[i].color;
        _stopLocations[i] = (*_stops)[i].location;
    }
    material.SetVector(Id("_GradientDirection"),
                       {_gradientDirection.x, _gradientDirection.y, 0, 0});
    material.SetInt(Id("_GradientStopsCount"), static_cast<int>(count));
    // The arrays go out at full length whatever the count, so their size never varies between
    // calls.
    material.SetColorArray(Id("_GradientStopColors"),
                           std::vector<Engine::Color>(_stopColors.begin(), _stopColors.end()));
    material.SetFloatArray(Id("_GradientStopLocations"),
                           std::vector<float>(_stopLocations.begin(), _stopLocations.end()));
}

void MaskedFillImage::WriteParameters(Engine::Material& material) {
    material.SetTexture(Id("_Fill"), TextureOf(_fill));
    material.SetFloat(Id("_Ratio"), _ratio);
    material.SetColor(Id("_Color"), _color);
}

void OverlayByChannelsImage::WriteParameters(Engine::Material& material) {
    // The red channel takes the image's ordinary colour, so tinting the image recolours that
    // channel; the other two have fields of their own.
    material.SetColor(Id("_OverlayRChannel"), Color());
    material.SetColor(Id("_OverlayGChannel"), _overlayGChannel);
    material.SetColor(Id("_OverlayBChannel"), _overlayBChannel);
}

void RepetitivePatternImageBase::WriteParameters(Engine::Material& material) {
    material.SetColor(Id("_Color"), _color);
    material.SetFloat(Id("_AspectRatio"), _aspectRatio);
    material.SetFloat(Id("_Scale"), _scale);
    material.SetFloat(Id("_LineShift"), _lineShift);
    material.SetFloat(Id("_LineSpacing"), _lineSpacing);
    material.SetFloat(Id("_Spacing"), _spacing);
    material.SetFloat(Id("_OffsetX"), _offsetX);
    material.SetFloat(Id("_OffsetY"), _offsetY);
}

void RepetitivePatternImageLocal::Awake() {
    // The aspect is read from the layout rect, so the object is given a rect transform first if it
    // has none.
    if (!SceneObject()->GetComponent<Engine::UI::RectTransform>()) {
        SceneObject()->AddComponent<Engine::UI::RectTransform>();
    }
    TakeAspect();
}

void RepetitivePatternImageLocal::OnRectTransformDimensionsChange() {
    RepetitivePatternImageBase::OnRectTransformDimensionsChange();
    TakeAspect();
}

void RepetitivePatternImageLocal::TakeAspect() {
    const Engine::Rect rect = LayoutRect();
    // A rect of 200 x 80 gives 2.5. It is stored here and reaches the shader at the next material
    // update, which the dirty mark requests.
    _rectTransformAspectRatio = rect.width / rect.height;
    SetMaterialDirty();
}

void RepetitivePatternImageLocal::WriteParameters(Engine::Material& material) {
    // The shared pattern values come from the base; this class adds only the aspect of its own
    // rect.
    RepetitivePatternImageBase::WriteParameters(material);
    material.SetFloat(Id("_RectTransformAspect"), _rectTransformAspectRatio);
}

}  // namespace Loomwork::UI
