#pragma once

// Show and hide animations configured in the scene, and the helper that plays a list of them.
//
// TweenAnimationInfo is the serialisable tween setting a widget embeds: a delay, a duration, an
// easing curve and whether the tween ignores the time scale. A BaseAnimation shows or hides with
// its show info (and hides with the same unless `_shouldUseHideAsShow` is off), each direction
// behind its own switch; FadeAnimation moves its graphics' alpha between `beginAlpha` and
// `endAlpha`, ScaleAnimation the uniform scale between `beginScale` and `endScale`. A direction
// whose switch is off (or a fade without graphics) returns without its callback.
// BaseAnimationExtensions plays a whole list and calls back once, from the slowest member; when
// that member will not run, or the list is empty, it calls back at once, so no caller waits for
// ever.

#include <functional>
#include <tuple>
#include <vector>

#include "platform/engine/animation_curve.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_references.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/tween/tween_id.h"
#include "platform/engine/ui/graphic.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Sunmeadow::Utils {

class TweenAnimationInfo {
public:
    float Delay() const { return _delay; }

    void SetDelay(float value) { _delay = value; }

    float Duration() const { return _duration; }

    void SetDuration(float value) { _duration = value; }

    const Engine::AnimationCurve& Curve() const { return _curve; }

    void SetCurve(Engine::AnimationCurve curve) { _curve = std::move(curve); }

    bool IsNeedIgnoreTimeScale() const { return _isNeedIgnoreTimeScale; }

    void SetIsNeedIgnoreTimeScale(bool value) { _isNeedIgnoreTimeScale = value; }

    // The delay, the curve as ease, the time mode and `id` on `tween`; the caller gives the
    // duration when it builds the tween.
    Engine::Tween& Setup(Engine::Tween& tween, const Engine::TweenId& id) const;
    // The same, the tween's life linked to `linkObject` instead of an id.
    Engine::Tween& Setup(Engine::Tween& tween, Engine::Ref<Engine::Object> linkObject) const;

    template <class Self = TweenAnimationInfo>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_delay", &Self::_delay), Field("_duration", &Self::_duration),
                          Field("_curve", &Self::_curve),
                          Field("_isNeedIgnoreTimeScale", &Self::_isNeedIgnoreTimeScale)};
    }

private:
    Engine::Tween& Apply(Engine::Tween& tween) const;

    float _delay = 0;
    float _duration = 0.2f;
    Engine::AnimationCurve _curve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    bool _isNeedIgnoreTimeScale = false;
};

}  // namespace Sunmeadow::Utils

namespace Game {

class BaseAnimation : public Engine::Behaviour {
public:
    using Info = Sunmeadow::Utils::TweenAnimationInfo;

    virtual void Show(bool isImmediately = false, std::function<void()> callback = {}) = 0;
    virtual void Hide(bool isImmediately = false, std::function<void()> callback = {}) = 0;
    // Kills this component's tweens without completing them.
    virtual void Stop();

    // Whether Show (Hide) would run and so call back.
    virtual bool CanShow() const { return _shouldUseShow; }

    virtual bool CanHide() const { return _shouldUseHide; }

    const Info& ShowUiAnimationInfo() const { return _showUiAnimationInfo; }

    const Info& HideUiAnimationInfo() const {
        return _shouldUseHideAsShow ? _showUiAnimationInfo : _hideUiAnimationInfo;
    }

    float ShowTime() const;
    float ShowDelay() const;
    float HideTime() const;
    float HideDelay() const;

    // Adds to the show info's delay.
    void AddDelay(float addedDelay) {
        _showUiAnimationInfo.SetDelay(_showUiAnimationInfo.Delay() + addedDelay);
    }

    bool IsShown() const { return _isShown; }

    bool HideAsShow() const { return _shouldUseHideAsShow; }

    bool ShouldUseHide() const { return _shouldUseHide; }

    bool ShouldUseShow() const { return _shouldUseShow; }

    // Scene configuration.
    void SetShowInfo(Info info) { _showUiAnimationInfo = std::move(info); }

    void SetHideInfo(Info info) { _hideUiAnimationInfo = std::move(info); }

    void SetSwitches(bool useShow, bool useHide, bool hideAsShow) {
        _shouldUseShow = useShow;
        _shouldUseHide = useHide;
        _shouldUseHideAsShow = hideAsShow;
    }

    template <class Self = BaseAnimation>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_shouldUseShow", &Self::_shouldUseShow),
                          Field("_showUiAnimationInfo", &Self::_showUiAnimationInfo),
                          Field("_shouldUseHide", &Self::_shouldUseHide),
                          Field("_shouldUseHideAsShow", &Self::_shouldUseHideAsShow),
                          Field("_hideUiAnimationInfo", &Self::_hideUiAnimationInfo)};
    }

protected:
    BaseAnimation() = default;

    Engine::Tween& SetInfo(Engine::Tween& tween, const Info& info);

    void SetIsShown(bool shown) { _isShown = shown; }

    void OnDestroy() override { Stop(); }

private:
    bool _shouldUseShow = true;
    Info _showUiAnimationInfo;
    bool _shouldUseHide = true;
    bool _shouldUseHideAsShow = true;
    Info _hideUiAnimationInfo;
    bool _isShown = false;
};

RUNTIME_TYPE_NAME(BaseAnimation, "Game.BaseAnimation");

class FadeAnimation final : public BaseAnimation {
public:
    void Show(bool isImmediately = false, std::function<void()> callback = {}) override;
    void Hide(bool isImmediately = false, std::function<void()> callback = {}) override;
    bool CanShow() const override;
    bool CanHide() const override;

    // The graphics faded: the configured ones, else the graphic on the component's own object.
    const std::vector<Engine::Ref<Engine::UI::Graphic>>& Graphics();

    void SetFade(bool setInBegin, float beginAlpha, float endAlpha, bool isNeedEnableComponent) {
        _setInBegin = setInBegin;
        _beginAlpha = beginAlpha;
        _endAlpha = endAlpha;
        _isNeedEnableComponent = isNeedEnableComponent;
    }

    void SetGraphics(std::vector<Engine::Ref<Engine::UI::Graphic>> graphics) {
        _graphics = std::move(graphics);
    }

    template <class Self = FadeAnimation>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(
            Runtime::InheritedFields<BaseAnimation, Self>(),
            std::tuple{Field("setInBegin", &Self::_setInBegin),
                       Field("beginAlpha", &Self::_beginAlpha), Field("endAlpha", &Self::_endAlpha),
                       Field("isNeedEnableComponent", &Self::_isNeedEnableComponent),
                       Field("graphics", &Self::_graphics)});
    }

protected:
    void Awake() override;

private:
    void Run(float target, const Info& info, bool enableAtStart, std::function<void()> callback);
    void SetAlphas(float alpha);
    void SetEnabled(bool enabled);

    bool _setInBegin = false;
    float _beginAlpha = 0;
    float _endAlpha = 1;
    bool _isNeedEnableComponent = true;
    std::vector<Engine::Ref<Engine::UI::Graphic>> _graphics;
};

RUNTIME_TYPE_NAME(FadeAnimation, "Game.FadeAnimation");

class ScaleAnimation final : public BaseAnimation {
public:
    void Show(bool isImmediately = false, std::function<void()> callback = {}) override;
    void Hide(bool isImmediately = false, std::function<void()> callback = {}) override;

    void SetScales(bool setInBegin, float beginScale, float endScale) {
        _setInBegin = setInBegin;
        _beginScale = beginScale;
        _endScale = endScale;
    }

    template <class Self = ScaleAnimation>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple_cat(Runtime::InheritedFields<BaseAnimation, Self>(),
                              std::tuple{Field("setInBegin", &Self::_setInBegin),
                                         Field("beginScale", &Self::_beginScale),
                                         Field("endScale", &Self::_endScale)});
    }

protected:
    void Awake() override;

private:
    void Run(float target, const Info& info, bool isImmediately, std::function<void()> callback);
    void SetScale(float scale);

    bool _setInBegin = false;
    float _beginScale = 0;
    float _endScale = 1;
};

RUNTIME_TYPE_NAME(ScaleAnimation, "Game.ScaleAnimation");

class BaseAnimationExtensions {
public:
    BaseAnimationExtensions() = delete;

    static void Show(const std::vector<Engine::Ref<BaseAnimation>>& animations,
                     bool isImmediately = false, std::function<void()> callback = {});
    static void Hide(const std::vector<Engine::Ref<BaseAnimation>>& animations,
                     bool isImmediately = false, std::function<void()> callback = {});
};

// The conversions of these components' fields compile once, in base_animation.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(FadeAnimation);
ENGINE_COMPONENT_TYPE_ELSEWHERE(FadeAnimation);
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(ScaleAnimation);
ENGINE_COMPONENT_TYPE_ELSEWHERE(ScaleAnimation);

}  // namespace Game
