/*
 * Gives a model's camera a temporary texture, shows that texture in a raw image and hands it back
 * when the image is disabled or destroyed. Initialize releases whatever is held, takes a texture,
 * sizes the camera and can start a routine that waits for the end of the frame, measures the
 * canvas scale, renders and marks the scene ready. Release also runs with nothing held, so it has
 * to cope with empty references. The camera, the image and the outline passes share the one
 * texture, and the blur ends back in it.
 */
#include "hud/ui_3d_scene.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/engine/component_types.h"
#include "platform/engine/graphics.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/shader.h"
#include "platform/engine/ui/canvas_scaler.h"
#include "platform/engine/vector4.h"
#include "platform/engine/wait_for_end_of_frame.h"
#include "platform/runtime/console.h"
#include "platform/runtime/data_value.h"

namespace Game {
namespace {

// The outline material's properties, looked up once.
struct OutlineProperties {
    int color = Engine::Shader::PropertyToID("_Color");
    int size = Engine::Shader::PropertyToID("_Size");
    int direction = Engine::Shader::PropertyToID("_Direction");
};

// The lookup happens on the first call instead of at program start, and later calls reuse the same
// object.
const OutlineProperties& Properties() {
    static const OutlineProperties properties;
    return properties;
}

}  // namespace

// Each call needs a matching ReleaseCameraTexture even with a null camera, because the texture is
// taken before the camera is checked.
Engine::Ref<Engine::RenderTexture> TakeCameraTexture(Engine::Camera* camera, int size) {
    Engine::Ref<Engine::RenderTexture> texture =
        Engine::RenderTexture::GetTemporary(size, size, 16, Engine::RenderTextureFormat::ARGB32, 2);
    if (camera != nullptr) {
        camera->SetOrthographic(true);
        // The target is set before the object is switched on, so the camera is not activated
        // without one.
        camera->SetTargetTexture(texture);
        camera->SceneObject()->SetActive(true);
    }
    return texture;
}

void ReleaseCameraTexture(Engine::Camera* camera, Engine::Ref<Engine::RenderTexture>& texture) {
    if (camera != nullptr) {
        // The camera lets go of the texture before it is returned, so it cannot go on drawing into
        // it.
        camera->SetTargetTexture({});
        camera->SceneObject()->SetActive(false);
    }
    Engine::RenderTexture::ReleaseTemporary(texture);
    texture = {};
}

void UI3DSceneBase::Initialize(bool renderAfterInitialization) {
    // A second Initialize (a caller beside the scene's own enable) would strand the first texture.
    Release();
    int size = _textureSize;
    if (size < 1) {
        Runtime::Console::LogWarning("UI3DScene on '" + SceneObject()->Name() + "': texture size "
                                     + std::to_string(size) + " is below 1, using 1.");
        size = 1;
    }
    _renderTexture = TakeCameraTexture(_camera.Get(), size);
    SetTexture(_renderTexture);
    // This uses the canvas scale measured last, or 1 before any measurement; RenderFirstFrame
    // sizes the camera again.
    UpdateCameraSize();
    SetMaterialDirty();
    // If the component is inactive or no render is asked for, no routine starts and IsReady stays
    // false.
    if (renderAfterInitialization && IsActiveAndEnabled()) {
        _firstRender = StartRoutine(RenderFirstFrame());
    }
}

void UI3DSceneBase::Release() {
    // A scene released before its first render must not render a released camera later.
    StopRoutine(_firstRender);
    _firstRender = {};
    SetTexture({});
    ReleaseCameraTexture(_camera.Get(), _renderTexture);
    if (_materialCopy) {
        // Only the private copy is cleared; a material that someone set on the image afterwards
        // stays.
        if (Material() == _materialCopy) {
            SetMaterial({});
        }
        _materialCopy = {};
    }
    _isReady = false;
}

// The camera is enabled just for the explicit Render call. A live scene returns early and so gets
// no outline.
void UI3DSceneBase::RenderOneFrame() {
    if (!_oneFrameCamera || !_camera || !_renderTexture) {
        return;
    }
    _camera->SetEnabled(true);
    _camera->Render();
    _camera->SetEnabled(false);
    if (_postprocessingOutline && _isOutlineEnabled) {
        DrawOutline();
    }
}

void UI3DSceneBase::SetOneFrameCamera(bool value) {
    _oneFrameCamera = value;
    if (!value && _camera) {
        _camera->SetEnabled(true);
    }
}

void UI3DSceneBase::SetOutlineColor(const Engine::Color& color) {
    if (!_outlineSettings.empty()) {
        _outlineSettings.back().color = color;
    }
}

void UI3DSceneBase::SetOutlineColorLimit(int limit) {
    // A negative limit becomes 0 before the cast; -1 cast directly would be a huge number and keep
    // every entry. A limit of 5 with three entries leaves all three, since the list is never
    // grown.
    const std::size_t kept = static_cast<std::size_t>(std::max(limit, 0));
    if (_outlineSettings.size() > kept) {
        _outlineSettings.resize(kept);
    }
}

void UI3DSceneBase::SetSceneMaterial(const Engine::Ref<Engine::Material>& material) {
    _materialCopy =
        material ? Engine::Material::Create(*material) : Engine::Ref<Engine::Material>{};
    SetMaterial(_materialCopy);
}

void UI3DSceneBase::OnDestroy() {
    Release();
}

// The canvas scale is read after the wait and before rendering, because the camera size depends on
// it. A live scene skips the render here but still becomes ready.
Engine::Routine UI3DSceneBase::RenderFirstFrame() {
    co_yield Engine::WaitForEndOfFrame{};
    const Engine::Ref<Engine::UI::CanvasScaler> scaler =
        SceneObject()->GetComponentInParent<Engine::UI::CanvasScaler>();
    _canvasScalerScale = scaler ? scaler->Transform().LossyScale().x : 1.0f;
    UpdateCameraSize();
    RenderOneFrame();
    _isReady = true;
}

void UI3DSceneBase::UpdateCameraSize() {
    if (_camera) {
        // Orthographic size is half the view height: a scale of 0.5 and a camera size of 512 give
        // 0.5 * 512 * 0.5 = 128.
        _camera->SetOrthographicSize(_canvasScalerScale * _cameraSize * 0.5f);
    }
}

void UI3DSceneBase::DrawOutline() {
    const OutlineProperties& ids = Properties();
    // The colours and sizes go into a copy, so the shared outline material keeps its values.
    const Engine::Ref<Engine::Material> material =
        Engine::Material::Create(*_postprocessingOutline);
    const Engine::Ref<Engine::RenderTexture> blurred =
        Engine::RenderTexture::GetTemporary(_renderTexture->Width(), _renderTexture->Height());
    // Each entry blurs the result of the one before, so their order matters; three entries make 3
    // * 2 * 2 = 12 blits.
    for (const OutlineSettings& outline : _outlineSettings) {
        material->SetColor(ids.color, outline.color);
        for (int round = 0; round < 2; ++round) {
            material->SetFloat(ids.size, outline.blurSize * 0.5f);
            material->SetVector(ids.direction, Engine::Vector4{0, 1, 0, 0});
            Engine::Graphics::Blit(*_renderTexture, *blurred, *material, 0);
            material->SetVector(ids.direction, Engine::Vector4{1, 0, 0, 0});
            Engine::Graphics::Blit(*blurred, *_renderTexture, *material, 0);
        }
    }
    Engine::RenderTexture::ReleaseTemporary(blurred);
}

void UI3DScene::OnEnable() {
    UI3DSceneBase::OnEnable();
    Initialize(true);
}

void UI3DScene::OnDisable() {
    UI3DSceneBase::OnDisable();
    Release();
}

// A newer call replaces a wait still running. While this component is inactive the call is not
// remembered.
void UI3DSceneOutline::Init(Engine::Ref<UI3DSceneBase> scene) {
    StopRoutine(_waiting);
    if (!IsActiveAndEnabled()) {
        return;
    }
    _waiting = StartRoutine(ShowWhenRendered(std::move(scene)));
}

Engine::Color UI3DSceneOutline::Color() const {
    return _image ? _image->Color() : Engine::Color::White();
}

void UI3DSceneOutline::SetColor(const Engine::Color& color) {
    if (_image) {
        _image->SetColor(color);
    }
}

// The wait is for a texture, not for IsReady, and it also ends when the scene is gone; the image
// then stays as it was.
Engine::Routine UI3DSceneOutline::ShowWhenRendered(Engine::Ref<UI3DSceneBase> scene) {
    while (scene && !scene->SceneTexture()) {
        co_yield nullptr;
    }
    if (scene && _image) {
        _image->SetTexture(scene->SceneTexture());
        _image->SceneObject()->SetActive(true);
    }
}

void RegisterUI3DSceneComponentTypes() {
    // The scene's own camera stands in its prefab.
    Engine::ComponentTypes::Register<Engine::Camera>();
    Engine::ComponentTypes::Register<UI3DScene>();
    Engine::ComponentTypes::Register<UI3DSceneOutline>();
}

RUNTIME_RECORD_CONVERSIONS(UI3DSceneBase::OutlineSettings)
RUNTIME_RECORD_CONVERSIONS(UI3DScene)
RUNTIME_RECORD_CONVERSIONS(UI3DSceneOutline)

}  // namespace Game
