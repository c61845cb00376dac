#pragma once

// A small 3D model drawn into a 2D screen (store bundles, offer popups and buttons, chest
// previews). `UI3DSceneBase` is a raw image with a camera of its own that looks at a model under
// `Holder()` and draws it into a square temporary texture, which the image shows. It renders live
// every frame, or (`OneFrameCamera`) one frame after which the camera is switched off, and the
// first frame waits for the end of the frame so the layout and the model are in place. A
// one-frame render can blur a coloured outline into the picture through a post-processing
// material: per outline entry two vertical-then-horizontal rounds of half its blur size.
//
// `UI3DScene` takes its texture when enabled and gives it back when disabled, so a hidden
// screen holds none; `UI3DSceneOutline` shows the same picture in a second, tinted image.

#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/camera.h"
#include "platform/engine/color.h"
#include "platform/engine/material.h"
#include "platform/engine/ref.h"
#include "platform/engine/render_texture.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/ui/raw_image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

// A model's own camera drawing into a square temporary texture (16-bit depth, two samples), its
// object switched on; the camera may be missing. The stand-in's cameras keep no authored
// projection: such a camera is orthographic by kind.
[[nodiscard]] Engine::Ref<Engine::RenderTexture> TakeCameraTexture(Engine::Camera* camera,
                                                                   int size);

// The texture given back and the camera detached from it, its object switched off; `texture`
// ends empty.
void ReleaseCameraTexture(Engine::Camera* camera, Engine::Ref<Engine::RenderTexture>& texture);

class UI3DSceneBase : public Engine::UI::RawImage {
public:
    struct OutlineSettings {
        float blurSize = 6;
        Engine::Color color = Engine::Color::White();

        template <class Self = OutlineSettings>
        static constexpr auto Fields() {
            return std::tuple{Runtime::Field("blurSize", &Self::blurSize),
                              Runtime::Field("color", &Self::color)};
        }
    };

    // Takes a new texture for the camera and the image (giving back one held before) and, when
    // `renderAfterInitialization`, renders the first frame at the end of this frame.
    void Initialize(bool renderAfterInitialization = true);

    // Gives the texture back, switches the camera's object off and forgets the first render.
    void Release();

    // A one-frame scene renders once more, with its outline; a live one does nothing.
    void RenderOneFrame();

    bool OneFrameCamera() const { return _oneFrameCamera; }

    // Clearing it makes the camera render live at once; setting it takes effect at the next
    // RenderOneFrame.
    void SetOneFrameCamera(bool value);

    // Colours the last outline entry; nothing without entries.
    void SetOutlineColor(const Engine::Color& color);

    // Keeps the first `limit` outline entries.
    void SetOutlineColorLimit(int limit);

    const std::vector<OutlineSettings>& Outlines() const { return _outlineSettings; }

    bool IsOutlineEnabled() const { return _isOutlineEnabled; }

    void SetOutlineEnabled(bool value) { _isOutlineEnabled = value; }

    // Where callers put the model; none when the scene names no holder.
    Engine::Transform* Holder() const { return _holder ? &_holder->Transform() : nullptr; }

    // The texture in use; none while released.
    const Engine::Ref<Engine::RenderTexture>& SceneTexture() const { return _renderTexture; }

    // Whether the first frame has been rendered since the last Initialize.
    bool IsReady() const { return _isReady; }

    const Engine::Ref<Engine::Camera>& SceneCamera() const { return _camera; }

    // Shows the picture through a private copy of `material`, which Release lets go.
    void SetSceneMaterial(const Engine::Ref<Engine::Material>& material);

    template <class Self = UI3DSceneBase>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<RawImage, Self>(),
            std::tuple{Field("_camera", &Self::_camera), Field("_holder", &Self::_holder),
                       Field("_textureSize", &Self::_textureSize),
                       Field("_cameraSize", &Self::_cameraSize),
                       Field("_oneFrameCamera", &Self::_oneFrameCamera),
                       Field("_topBound", &Self::_topBound),
                       Field("_bottomBound", &Self::_bottomBound),
                       Field("_postprocessingOutline", &Self::_postprocessingOutline),
                       Field("_outlineSettings", &Self::_outlineSettings)});
    }

protected:
    void OnDestroy() override;

private:
    Engine::Routine RenderFirstFrame();
    void UpdateCameraSize();
    void DrawOutline();

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::SceneObject> _holder;
    int _textureSize = 512;
    float _cameraSize = 512;
    bool _oneFrameCamera = false;
    // A band of the view that only the editor's guide draws.
    float _topBound = 1;
    float _bottomBound = 0;
    Engine::Ref<Engine::Material> _postprocessingOutline;
    std::vector<OutlineSettings> _outlineSettings;
    bool _isOutlineEnabled = true;

    Engine::Ref<Engine::RenderTexture> _renderTexture;
    Engine::Ref<Engine::Material> _materialCopy;
    float _canvasScalerScale = 1;
    bool _isReady = false;
    Engine::RoutineHandle _firstRender;
};

RUNTIME_TYPE_NAME(UI3DSceneBase, "Game.UI3DSceneBase");

// A 3D scene that holds its texture exactly while it is enabled.
class UI3DScene final : public UI3DSceneBase {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

RUNTIME_TYPE_NAME(UI3DScene, "Game.UI3DScene");

// The scene's picture a second time, in an image the caller tints (the outline colour).
class UI3DSceneOutline final : public Engine::Behaviour {
public:
    // Once `scene` has a texture, shows it in the image and switches the image's object on.
    void Init(Engine::Ref<UI3DSceneBase> scene);

    Engine::Color Color() const;
    void SetColor(const Engine::Color& color);

    void SetImage(Engine::Ref<Engine::UI::RawImage> image) { _image = std::move(image); }

    template <class Self = UI3DSceneOutline>
    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_image", &Self::_image)};
    }

private:
    Engine::Routine ShowWhenRendered(Engine::Ref<UI3DSceneBase> scene);

    Engine::Ref<Engine::UI::RawImage> _image;
    Engine::RoutineHandle _waiting;
};

RUNTIME_TYPE_NAME(UI3DSceneOutline, "Game.UI3DSceneOutline");

void RegisterUI3DSceneComponentTypes();

// The conversions of these components' fields compile once, in ui_3d_scene.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UI3DSceneBase::OutlineSettings);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UI3DScene);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UI3DSceneOutline);

}  // namespace Game
