#pragma once

// The gift meter of the result screen, in two interchangeable views over one base: the 3D box
// (`GiftBoxController`, which opens with an animation to reveal the gift model behind it) and the
// 2D panel (`GiftItemController`, a model drawn into the panel, without an opening). The base
// keeps the progress, writes the percentage label, fills with an animation and shows the title;
// a revealed gift spins. Destroying a controller kills its tweens.

#include <functional>
#include <string>
#include <tuple>

#include "extensions/components/vfx.h"
#include "hud/confetti.h"
#include "hud/effects/gift_box.h"
#include "hud/effects/ui_3d_gift_view.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui/ui_text.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"
#include "save/gift_utils.h"

namespace Game {

class BaseGiftController : public Engine::Behaviour {
public:
    // The real seconds between the end of an animated fill and its callback.
    static constexpr float kCallbackDelay = 0.3f;

    const Engine::Ref<Engine::UI::UIText>& Caption() const { return _caption; }

    const Engine::Ref<Engine::UI::UIText>& ProgressView() const { return _progressView; }

    float Progress() const { return _progress; }

    // Stores the value, writes the label as "{0}%" of the value × 100 truncated to a whole
    // number, and passes the value on to the view.
    void SetProgress(float value);

    // On real time: after `delay`, fills to `giftProgress` (clamped to 0 ... 1) in `duration`
    // with the whole timeline eased OutQuad; a target of 1 or more shows the complete effect;
    // `callback` follows 0.3 s later.
    void SetProgressWithAnimation(float giftProgress, float delay, float duration,
                                  std::function<void()> callback);

    // The caption fades out, takes the title and fades in while it pops back to size.
    void ShowGiftTitle(const std::string& title);

    // The percentage label is part of the view (or the screen shows its own beside it).
    virtual bool IsProgressViewEmbedded() const = 0;
    virtual void SetGift(GiftType giftType) = 0;
    virtual void OpenGiftBoxWithAnimation(std::function<void()> callback) = 0;
    virtual void ShowCompleteFx() = 0;

    void SetLabels(Engine::Ref<Engine::UI::UIText> caption,
                   Engine::Ref<Engine::UI::UIText> progressView) {
        _caption = std::move(caption);
        _progressView = std::move(progressView);
    }

    template <class Self = BaseGiftController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_caption", &Self::_caption),
                          Field("_progressView", &Self::_progressView),
                          Field("_rotationAxis", &Self::_rotationAxis),
                          Field("_rotationAngularSpeed", &Self::_rotationAngularSpeed)};
    }

protected:
    BaseGiftController() = default;

    virtual void OnProgressChanged(float value) = 0;

    void OnDestroy() override;

    // Turns the transform about the axis in its own space by the angular speed × real frame
    // time, every frame until the component stops.
    Engine::Routine RotateFxRoutine(Engine::Transform& transform);

    // The pulse both views end their complete effect with: to 1.6 (box) or 1.4 (panel) of the
    // value, to 0.9 of it, and back.
    static constexpr float kPulseShrink = 0.9f;
    static constexpr float kPulseUp = 0.15f;
    static constexpr float kPulseDown = 0.22f;

    // The overlay's blink: up in 0.15 s (OutSine), down in 0.15 s (InSine), on real time.
    void Blink(std::function<float()> getter, std::function<void(float)> setter);

    void PlayCompleteFeedback();

private:
    Engine::Ref<Engine::UI::UIText> _caption;
    Engine::Ref<Engine::UI::UIText> _progressView;
    Engine::Vector3 _rotationAxis = Engine::Vector3::Up();
    float _rotationAngularSpeed = 45;
    float _progress = 0;
};

class GiftBoxController final : public BaseGiftController {
public:
    bool IsProgressViewEmbedded() const override { return true; }

    // Keeps the type's title and puts its box model ("Gift/GiftBox_...") under the holder on the
    // controller's layer; a missing model is a warning naming its path.
    void SetGift(GiftType giftType) override;

    // After 0.2 s the box swells to 1.5 in 0.2 s; its open animation plays the opening effect
    // and then reveals the gift: the box hides, the holder shows and spins, the confetti bursts,
    // the complete feedback plays and `callback` runs.
    void OpenGiftBoxWithAnimation(std::function<void()> callback) override;

    void ShowCompleteFx() override;

    void SetParts(Engine::Ref<GiftBox> giftBox, Engine::Ref<Engine::SceneObject> giftHolder,
                  Engine::Ref<Loomwork::Vfx> openGiftBoxVfx, Engine::Ref<Confetti> confetti) {
        _giftBox = std::move(giftBox);
        _giftHolder = std::move(giftHolder);
        _openGiftBoxVfx = std::move(openGiftBoxVfx);
        _confetti = std::move(confetti);
    }

    template <class Self = GiftBoxController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(BaseGiftController::Fields<Self>(),
                              std::tuple{Field("_giftBox", &Self::_giftBox),
                                         Field("_giftHolder", &Self::_giftHolder),
                                         Field("_openGiftBoxVfx", &Self::_openGiftBoxVfx),
                                         Field("_confetti", &Self::_confetti)});
    }

protected:
    void Awake() override;
    void OnProgressChanged(float value) override;

private:
    void Reveal(const std::function<void()>& callback);

    Engine::Ref<GiftBox> _giftBox;
    Engine::Ref<Engine::SceneObject> _giftHolder;
    Engine::Ref<Loomwork::Vfx> _openGiftBoxVfx;
    Engine::Ref<Confetti> _confetti;
    std::string _giftTitle;
};

class GiftItemController final : public BaseGiftController {
public:
    bool IsProgressViewEmbedded() const override { return false; }

    // The type's panel ("Gift/GiftItem_..."); a missing one is a warning naming its path, and
    // the default panel stands in.
    void SetGift(GiftType giftType) override;

    // A copy of `view` (the default one when missing) stretched over the controller, with the
    // controller's progress.
    void SetGift(const UI3DGiftView* view, std::string title);

    // The panel has no opening: the callback runs at once.
    void OpenGiftBoxWithAnimation(std::function<void()> callback) override;

    void ShowCompleteFx() override;

    const Engine::Ref<UI3DGiftView>& Gift() const { return _gift; }

    void SetParts(Engine::Ref<UI3DGiftView> defaultGift, Engine::Ref<Confetti> confetti) {
        _defaultGift = std::move(defaultGift);
        _confetti = std::move(confetti);
    }

    template <class Self = GiftItemController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(BaseGiftController::Fields<Self>(),
                              std::tuple{Field("_defaultGift", &Self::_defaultGift),
                                         Field("_confetti", &Self::_confetti)});
    }

protected:
    void Start() override;
    void OnProgressChanged(float value) override;

private:
    // Makes `gift` the shown panel: stretched over the controller, at scale 1, with its
    // progress.
    void Place(Engine::Ref<UI3DGiftView> gift);

    Engine::Ref<UI3DGiftView> _defaultGift;
    Engine::Ref<Confetti> _confetti;
    Engine::Ref<UI3DGiftView> _gift;
    std::string _giftTitle;
};

RUNTIME_TYPE_NAME(GiftBoxController, "GiftBoxController")
RUNTIME_TYPE_NAME(GiftItemController, "GiftItemController")

// The conversions of the controllers' fields compile once, in gift_controllers.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GiftBoxController);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GiftBoxController);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GiftItemController);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GiftItemController);

}  // namespace Game
