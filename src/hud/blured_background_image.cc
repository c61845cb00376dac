/*
 * Takes a still picture of what a camera sees, blurs it and hands it to a raw image. Awake makes
 * the two materials, which UpdateImage and Blur then rely on; UpdateImage keeps one texture
 * between calls and replaces it when the reduced size changes. Blur works through short-lived
 * temporary textures, and OnDestroy gives back the kept texture and destroys the materials.
 */
#include "hud/blured_background_image.h"

#include <algorithm>

#include "platform/engine/camera.h"
#include "platform/engine/component_types.h"
#include "platform/engine/graphics.h"
#include "platform/engine/material.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/shader.h"
#include "platform/engine/ui/raw_image.h"
#include "platform/engine/vector4.h"
#include "platform/runtime/data_value.h"

namespace Game {

namespace {

// Each component gets materials of its own, so the blur settings written to one do not reach
// another, and OnDestroy can destroy them.
Engine::Ref<Engine::Material> MaterialOf(const std::string& shader) {
    auto material = Engine::Material::Create(shader);
    material->SetShaderName(shader);
    return material;
}

// At least one pixel: a camera of no size, or one halved past its size, still gets a texture.
int Reduced(int pixels, int shift) {
    // With a shift of 1, 1080 becomes 540, while 1 becomes 0 and is raised to 1. A negative size
    // is made 0 before the shift.
    return std::max(1, std::max(pixels, 0) >> shift);
}

}  // namespace

void BluredBackgroundImage::Awake() {
    _uiMaterial = MaterialOf(_uiShader);
    _blurMaterial = MaterialOf(_blurShader);
}

void BluredBackgroundImage::UpdateImage() {
    // Without a camera the image keeps whatever it showed before.
    if (!_camera) {
        return;
    }
    // The clamp also keeps the shift within what C++ defines for an int: a negative or too large
    // count would be undefined behaviour.
    const int shift = std::clamp(_downsample, 0, kMaxDownsample);
    const int width = Reduced(_camera->PixelWidth(), shift);
    const int height = Reduced(_camera->PixelHeight(), shift);
    if (!_renderTexture || _renderTexture->Width() != width || _renderTexture->Height() != height) {
        Engine::RenderTexture::ReleaseTemporary(_renderTexture);
        _renderTexture = Engine::RenderTexture::GetTemporary(width, height, 16);
    }
    _camera->SetTargetTexture(_renderTexture);
    _camera->Render();
    // Without this the camera would go on drawing its later frames into the texture.
    _camera->SetTargetTexture({});
    // One texture can be both source and destination because Blur reads it once, into a temporary,
    // and writes it back as its last blit.
    Blur(_renderTexture, _renderTexture);
    if (_outputImage) {
        _outputImage->SetTexture(_renderTexture);
        _outputImage->SetMaterial(_uiMaterial);
        _outputImage->SetEnabled(true);
    }
}

void BluredBackgroundImage::Blur(const Engine::Ref<Engine::RenderTexture>& source,
                                 const Engine::Ref<Engine::RenderTexture>& destination) {
    static const int parameter = Engine::Shader::PropertyToID(kParameterName);
    // The two blur types use neighbouring pairs of passes: 1 and 2 for the standard one, 3 and 4
    // for the other.
    const int firstPass = _blurType == BlurType::SgxGauss ? kSgxFirstPass : kStandardFirstPass;
    _blurMaterial->SetVector(parameter, {_blurSize, -_blurSize, 0, 0});
    auto a =
        Engine::RenderTexture::GetTemporary(source->Width(), source->Height(), 0, source->Format());
    Engine::Graphics::Blit(*source, *a, *_blurMaterial, kDownPass);
    // The spread grows by one each round: size 3 with two iterations uses 3, then 4. With no
    // iterations the picture gets the down pass alone.
    for (int i = 0; i < _blurIterations; ++i) {
        const float spread = _blurSize + static_cast<float>(i);
        _blurMaterial->SetVector(parameter, {spread, -spread, 0, 0});
        auto b = Engine::RenderTexture::GetTemporary(a->Width(), a->Height(), 0, a->Format());
        Engine::Graphics::Blit(*a, *b, *_blurMaterial, firstPass);
        // Each round goes from a to b and back into a new a, releasing each texture once it has
        // been read, so the loop holds at most two temporaries and its result is in a.
        Engine::RenderTexture::ReleaseTemporary(a);
        a = Engine::RenderTexture::GetTemporary(b->Width(), b->Height(), 0, b->Format());
        Engine::Graphics::Blit(*b, *a, *_blurMaterial, firstPass + 1);
        Engine::RenderTexture::ReleaseTemporary(b);
    }
    Engine::Graphics::Blit(*a, *destination);
    Engine::RenderTexture::ReleaseTemporary(a);
}

void BluredBackgroundImage::OnDestroy() {
    Engine::RenderTexture::ReleaseTemporary(_renderTexture);
    _renderTexture = {};
    Engine::Object::Destroy(_uiMaterial.Get());
    Engine::Object::Destroy(_blurMaterial.Get());
}

RUNTIME_ENUM_MEMBERS(BluredBackgroundImage::BlurType, StandardGauss, SgxGauss)
RUNTIME_RECORD_CONVERSIONS(BluredBackgroundImage)
ENGINE_COMPONENT_TYPE(BluredBackgroundImage)

}  // namespace Game
