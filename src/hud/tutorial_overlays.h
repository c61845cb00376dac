#pragma once

// The pointers and the shade with which a guided step shows the player where to tap or drag.
// They only draw and filter touches; all their animation runs in unscaled time, so they keep
// moving while the game is paused.
// - Tutorial<TParams>: a tutorial shown for one set of parameters after their delay (unscaled
//   time); showing again first hides, hiding kills its tweens and clears the parameters.
// - ClickTutorial: the tapping hand. Each cycle taps ClicksCount times (press 0.1 s, hold 0.2 s,
//   release 0.1 s) and rests 1 s; the hand is placed in the coordinates of its original parent
//   (the tutorial layer's surface) even while it lives inside another branch, and follows its
//   target after every frame while tracking is on. A target that is gone keeps the last point.
// - SlideTutorial: a hand that fades in at one point, slides to another at a fixed speed (a
//   speed of 0 or less makes the slide instant), fades out and rests before it repeats.
// - TutorialShade: a dark image with a hole around a target rectangle. A touch in the hole (or
//   one that cannot be mapped) reaches what lies beneath; the dark part catches the rest, and
//   hides the shade when its parameters ask for it. While shown it swallows the back button.

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/rect.h"
#include "platform/engine/ref.h"
#include "platform/engine/transform.h"
#include "platform/engine/tween/tweens.h"
#include "platform/engine/ui/graphic_raycaster.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/pointer_events.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "ui/screens/back_button_handler.h"

namespace Engine {
class Sprite;
}

namespace Loomwork::UI {
class RectHoleImage;
}

namespace Game {

struct TutorialBaseParams {
    virtual ~TutorialBaseParams() = default;

    // Seconds of unscaled time before the tutorial shows; 0 or less: at once.
    float Delay = 0;
};

template <class TParams>
class Tutorial : public Engine::Behaviour {
public:
    using Params = TParams;

    const std::shared_ptr<TParams>& CurrentParams() const { return _params; }

    // Nothing for empty parameters.
    virtual void Show(std::shared_ptr<TParams> parameters) {
        if (!parameters) {
            return;
        }
        HideImmediate();
        _params = std::move(parameters);
        if (_params->Delay <= 0) {
            ShowImpl();
            return;
        }
        Engine::Tweens::Sequence()
            .AppendInterval(_params->Delay)
            .AppendCallback([this] { ShowImpl(); })
            .SetTimeMode(Engine::TimeMode::Unscaled)
            .SetId(this);
    }

    virtual void Hide() { HideImmediate(); }

    virtual void HideImmediate() {
        Engine::Tweens::Kill(this);
        SceneObject()->SetActive(false);
        _params.reset();
    }

protected:
    virtual void ShowImpl() = 0;

    void OnDestroy() override { Engine::Tweens::Kill(this); }

    std::shared_ptr<TParams> _params;
};

// Where the click pointer stands, in the tutorial surface's coordinates.
struct ClickTutorialParams : TutorialBaseParams {
    int ClicksCount = 1;
    // Added to the target point before it is converted.
    Engine::Vector3 Offset{};

    virtual bool IsTrackingEnabled() const { return false; }

    virtual Engine::Vector2 GetPosition() = 0;

    // The object pointed at; empty for a point.
    virtual std::string TargetName() const { return {}; }

    // A pointer over a transform of the 3D world (through the game camera) or of a UI canvas.
    struct BindToObject;
    struct BindToUiObject;
    // A pointer over a fixed point of a UI canvas or of the world.
    struct BindToUiPosition;
    struct BindToWorldPosition;
};

struct ClickTutorialParams::BindToObject : ClickTutorialParams {
    Engine::Ref<Engine::SceneObject> Target;
    bool TrackingEnabled = true;

    bool IsTrackingEnabled() const override { return TrackingEnabled; }

    Engine::Vector2 GetPosition() override;
    std::string TargetName() const override;

private:
    Engine::Vector2 _lastKnownPosition{};
};

struct ClickTutorialParams::BindToUiObject : ClickTutorialParams {
    Engine::Ref<Engine::SceneObject> Target;
    bool TrackingEnabled = true;

    bool IsTrackingEnabled() const override { return TrackingEnabled; }

    Engine::Vector2 GetPosition() override;
    std::string TargetName() const override;

private:
    Engine::Vector2 _lastKnownPosition{};
};

struct ClickTutorialParams::BindToUiPosition : ClickTutorialParams {
    Engine::Vector3 Position{};

    Engine::Vector2 GetPosition() override;
};

struct ClickTutorialParams::BindToWorldPosition : ClickTutorialParams {
    Engine::Vector3 Position{};

    Engine::Vector2 GetPosition() override;

private:
    Engine::Vector2 _lastKnownPosition{};
};

class ClickTutorial final : public Tutorial<ClickTutorialParams> {
public:
    void SetScaleSettings(float pressScale, float normalScale);

    void SetOriginalParent(Engine::Transform* parent) { _originalParent = parent; }

    Engine::UI::RectTransform* HandTransform();

    // The sprite the hand shows now (the raised or the pressing one).
    Engine::Ref<Engine::Sprite> CurrentSprite() const;

    void HideImmediate() override;

    // Raised with the target's name (empty for a point) as a pointer shows, and with none as a
    // shown pointer hides; the headless front end follows it.
    static Runtime::Event<const std::optional<std::string>&>& Changed();

    struct Parts {
        Engine::Ref<Engine::UI::Image> image;
        Engine::Ref<Engine::Sprite> handNormal;
        Engine::Ref<Engine::Sprite> handPress;
    };

    void SetParts(Parts parts);

    template <class Self = ClickTutorial>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_image", &Self::_image),
                          Field("_handNormal", &Self::_handNormal),
                          Field("_handPress", &Self::_handPress),
                          Field("_pressScale", &Self::_pressScale),
                          Field("_normalScale", &Self::_normalScale),
                          Field("_pressTime", &Self::_pressTime),
                          Field("_pressHoldTime", &Self::_pressHoldTime),
                          Field("_normalHoldTime", &Self::_normalHoldTime)};
    }

protected:
    void ShowImpl() override;
    void LateUpdate() override;

private:
    void PlaceHand();
    void SetSprite(const Engine::Ref<Engine::Sprite>& sprite);

    Engine::Ref<Engine::UI::Image> _image;
    Engine::Ref<Engine::Sprite> _handNormal;
    Engine::Ref<Engine::Sprite> _handPress;
    float _pressScale = 0.85f;
    float _normalScale = 1;
    float _pressTime = 0.1f;
    float _pressHoldTime = 0.2f;
    float _normalHoldTime = 1;
    Engine::Transform* _originalParent = nullptr;
};

struct SlideTutorialParams : TutorialBaseParams {
    virtual Engine::Vector2 GetFromPoint() = 0;
    virtual Engine::Vector2 GetToPoint() = 0;

    struct BindToObject;
    struct BindToObjectsPair;
    struct BindToWorldPosition;
};

struct SlideTutorialParams::BindToObject : SlideTutorialParams {
    Engine::Ref<Engine::SceneObject> Target;
    Engine::Vector3 FromOffset{};
    Engine::Vector3 ToOffset{};

    Engine::Vector2 GetFromPoint() override;
    Engine::Vector2 GetToPoint() override;

private:
    Engine::Vector2 _lastKnownFrom{};
    Engine::Vector2 _lastKnownTo{};
};

struct SlideTutorialParams::BindToObjectsPair : SlideTutorialParams {
    Engine::Ref<Engine::SceneObject> Source;
    Engine::Ref<Engine::SceneObject> Destination;
    Engine::Vector3 SourceOffset{};
    Engine::Vector3 DestinationOffset{};

    Engine::Vector2 GetFromPoint() override;
    Engine::Vector2 GetToPoint() override;

private:
    Engine::Vector2 _lastKnownFrom{};
    Engine::Vector2 _lastKnownTo{};
};

struct SlideTutorialParams::BindToWorldPosition : SlideTutorialParams {
    Engine::Vector3 From{};
    Engine::Vector3 To{};

    Engine::Vector2 GetFromPoint() override;
    Engine::Vector2 GetToPoint() override;
};

class SlideTutorial final : public Tutorial<SlideTutorialParams> {
public:
    // Surface units a second.
    float HandMovementSpeed() const { return _handMovementSpeed; }

    void SetParts(Engine::Ref<Engine::UI::Image> handImage) { _handImage = std::move(handImage); }

    template <class Self = SlideTutorial>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_handImage", &Self::_handImage),
                          Field("_handMovementSpeed", &Self::_handMovementSpeed),
                          Field("_pauseIntervalBeforeRepeat", &Self::_pauseIntervalBeforeRepeat)};
    }

protected:
    void ShowImpl() override;

private:
    Engine::Ref<Engine::UI::Image> _handImage;
    float _handMovementSpeed = 600;
    float _pauseIntervalBeforeRepeat = 2;
};

struct TutorialShadeParams {
    virtual ~TutorialShadeParams() = default;

    float Delay = 0;
    // Negative: the image's own margin or padding.
    float Margin = -1;
    float Padding = -1;
    bool Animate = true;
    // 0 or less: the image's own alpha; else clamped to 0..1.
    float Alpha = -1;
    // Above 0: the tutorial canvas overrides the sorting with this order; otherwise it does not,
    // and the order is this value, or 0 when negative.
    int OverrideCanvasSorting = -1;
    // A tap on the dark part hides the shade.
    bool HideClicked = false;

    virtual bool IsTrackingEnabled() const { return false; }

    // The hole in world space.
    virtual Engine::Rect GetTargetWorldRect() = 0;

    struct BindToRectTransform;
    struct BindToTransform;
};

struct TutorialShadeParams::BindToRectTransform : TutorialShadeParams {
    Engine::Ref<Engine::UI::RectTransform> Target;
    bool TrackingEnabled = true;

    bool IsTrackingEnabled() const override { return TrackingEnabled; }

    Engine::Rect GetTargetWorldRect() override;

private:
    Engine::Rect _lastRect{};
};

// A rectangle of `Size` centred on the target's world position.
struct TutorialShadeParams::BindToTransform : TutorialShadeParams {
    Engine::Ref<Engine::SceneObject> Target;
    Engine::Vector2 Size{};
    bool TrackingEnabled = true;

    bool IsTrackingEnabled() const override { return TrackingEnabled; }

    Engine::Rect GetTargetWorldRect() override;

private:
    Engine::Rect _lastRect{};
};

class TutorialShade final : public Engine::Behaviour,
                            public Engine::UI::ICanvasRaycastFilter,
                            public Engine::UI::IPointerClickHandler,
                            public Loomwork::IBackButtonHandler {
public:
    using Params = TutorialShadeParams;
    static constexpr float AnimationTime = 0.4f;

    void Show(std::shared_ptr<Params> parameters);
    // Animated when the parameters ask for it.
    void Hide();
    void HideImmediate();

    const std::shared_ptr<Params>& CurrentParams() const { return _params; }

    // The alpha the shade fades to while shown.
    float TargetAlpha() const { return _targetAlpha; }

    void SetParts(Engine::Ref<Loomwork::UI::RectHoleImage> shade) { _shade = std::move(shade); }

    bool IsRaycastLocationValid(const Engine::Vector2& screenPosition) const override;
    void OnPointerClick(const Engine::UI::PointerEventData& eventData) override;
    void OnBackButtonPressed(Loomwork::IBackButtonPressedEventArgs& args) override;

    std::string ToString() const override { return "TutorialShade"; }

    template <class Self = TutorialShade>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shade", &Self::_shade)};
    }

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateHole();
    void SetBackButtonHandler(bool registered);
    void SetAlpha(float alpha);

    Engine::Ref<Loomwork::UI::RectHoleImage> _shade;
    std::shared_ptr<Params> _params;
    bool _isInited = false;
    bool _backButtonRegistered = false;
    float _defaultAlpha = 0;
    float _defaultMargin = 0;
    float _defaultPadding = 0;
    float _targetAlpha = 0;
};

RUNTIME_TYPE_NAME(ClickTutorial, "Game.ClickTutorial");
RUNTIME_TYPE_NAME(SlideTutorial, "Game.SlideTutorial");
RUNTIME_TYPE_NAME(TutorialShade, "Game.TutorialShade");

// The conversions of these components' fields compile once, in tutorial_overlays.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ClickTutorial);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ClickTutorial);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(SlideTutorial);
ENGINE_COMPONENT_TYPE_ELSEWHERE(SlideTutorial);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(TutorialShade);
ENGINE_COMPONENT_TYPE_ELSEWHERE(TutorialShade);

}  // namespace Game
