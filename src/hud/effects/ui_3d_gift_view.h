#pragma once

// The gift meter's 2D panel: a raw image showing a gift model drawn by its own camera into a
// temporary texture, which the panel takes while it is enabled and gives back when disabled.
// Its private copy of the UI material fills the picture from the bottom bound up to the top
// bound with the progress (an inactive colour above), under an overlay of some intensity.
// `UI3DGiftViewCamera` keeps the scene's fog off while the view's camera draws.

#include <tuple>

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

class UI3DGiftView final : public Engine::UI::RawImage {
public:
    // The model: the one set, else the holder's first child; none without either.
    Engine::Transform* GiftObjectTransform() const;

    Engine::Transform* HolderTransform() const { return _holder ? &_holder->Transform() : nullptr; }

    float TopBound() const { return _topBound; }

    void SetTopBound(float value);

    float BottomBound() const { return _bottomBound; }

    void SetBottomBound(float value);

    float Progress() const { return _progress; }

    // Clamped to 0 ... 1 (NaN counts as 0).
    void SetProgress(float value);

    const Engine::Color& InactiveFillColor() const { return _inactiveFillColor; }

    void SetInactiveFillColor(const Engine::Color& color);

    const Engine::Color& OverlayColor() const { return _overlayColor; }

    void SetOverlayColor(const Engine::Color& color);

    float OverlayIntensity() const { return _overlayIntensity; }

    void SetOverlayIntensity(float value);

    // The private copy of `baseMaterial` with the fill and overlay written into it.
    Engine::Ref<Engine::Material>
    GetModifiedMaterial(const Engine::Ref<Engine::Material>& baseMaterial) override;

    // The copy the view draws with; none while disabled.
    const Engine::Ref<Engine::Material>& MaterialCopy() const { return _material; }

    void SetParts(Engine::Ref<Engine::Camera> camera, Engine::Ref<Engine::SceneObject> holder) {
        _camera = std::move(camera);
        _holder = std::move(holder);
    }

    template <class Self = UI3DGiftView>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<RawImage, Self>(),
            std::tuple{
                Field("_camera", &Self::_camera), Field("_holder", &Self::_holder),
                Field("_giftObject", &Self::_giftObject),
                Field("_textureSize", &Self::_textureSize),
                Field("_cameraSize", &Self::_cameraSize), Field("_topBound", &Self::_topBound),
                Field("_bottomBound", &Self::_bottomBound), Field("_progress", &Self::_progress),
                Field("_inactiveFillColor", &Self::_inactiveFillColor),
                Field("_overlayColor", &Self::_overlayColor),
                Field("_overlayIntensity", &Self::_overlayIntensity)});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Engine::SceneObject> _holder;
    Engine::Ref<Engine::SceneObject> _giftObject;
    int _textureSize = 512;
    float _cameraSize = 512;
    float _topBound = 1;
    float _bottomBound = 0;
    float _progress = 1;
    Engine::Color _inactiveFillColor = Engine::Color::Black();
    Engine::Color _overlayColor = Engine::Color::White();
    float _overlayIntensity = 0;
    Engine::Ref<Engine::RenderTexture> _renderTexture;
    Engine::Ref<Engine::Material> _material;
    // The base material the copy was made from.
    Engine::Ref<Engine::Material> _materialBase;
};

class UI3DGiftViewCamera final : public Engine::Behaviour, public Engine::CameraRenderHooks {
public:
    void OnPreRender() override;
    void OnPostRender() override;

private:
    bool _isFogEnabled = false;
};

RUNTIME_TYPE_NAME(UI3DGiftView, "UI3DGiftView")
RUNTIME_TYPE_NAME(UI3DGiftViewCamera, "UI3DGiftViewCamera")

// The conversions of the view's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UI3DGiftView);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UI3DGiftView);

}  // namespace Game
