#pragma once

// A label that counts up or down to a new number: the text is formatted again as the value
// moves, and each change of the shown text gives the label a small pop (up and back), unless a
// pop is still growing. The count runs at a speed in units per second; a speed of 0 or below sets
// the number at once. A blank outer format shows the number alone, and a format that cannot be
// read shows the plain number (logged once). Disabled, the count and the pop end at once.
// BaseAnimatedCounter holds the logic over a text; RichTextAnimatedCounter binds it to a rich
// text label.

#include <string>
#include <tuple>

#include "hud/base_animation.h"
#include "platform/engine/animation_curve.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"

namespace Engine {
class Transform;
}

namespace Ui::Elements {

class BaseAnimatedCounter : public Engine::Behaviour {
public:
    void SetCount(float targetCount, std::string addStringFormat, bool isAnimated);

    float CurrentCount() const { return _currentCount; }

    // A pop runs (its delay included).
    bool IsPopping() const { return _scaleUpTextTween.IsPlaying(); }

    // Any counter's write of its text, as a player sees it; `popped` when the write popped it.
    static Runtime::Event<const BaseAnimatedCounter&, bool>& Written();

    virtual std::string CurrentText() const = 0;
    virtual void SetCurrentText(std::string text) = 0;
    virtual Engine::Transform* TextContainer() = 0;

    // Scene configuration.
    void SetCounting(float speed, Engine::AnimationCurve curve, std::string countFormat) {
        _countAnimationSpeed = speed;
        _countAnimationSpeedCurve = std::move(curve);
        _countFormat = std::move(countFormat);
    }

    void SetPop(Sunmeadow::Utils::TweenAnimationInfo info, float scaleUpFactor) {
        _scaleUpAnimationInfo = std::move(info);
        _scaleUpFactor = scaleUpFactor;
    }

    template <class Self = BaseAnimatedCounter>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_countAnimationSpeed", &Self::_countAnimationSpeed),
                          Field("_countAnimationSpeedCurve", &Self::_countAnimationSpeedCurve),
                          Field("_countFormat", &Self::_countFormat),
                          Field("_scaleUpAnimationInfo", &Self::_scaleUpAnimationInfo),
                          Field("_scaleUpFactor", &Self::_scaleUpFactor)};
    }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void CountStep(float value);
    std::string MakeText(float value);
    void PlayPop();

    float _countAnimationSpeed = 0;
    Engine::AnimationCurve _countAnimationSpeedCurve;
    std::string _countFormat = "{0:0}";
    Sunmeadow::Utils::TweenAnimationInfo _scaleUpAnimationInfo;
    float _scaleUpFactor = 1.1f;
    Engine::Tween _scaleUpTextTween;
    Engine::Tween _counterAnimationTween;
    float _currentCount = 0;
    std::string _addStringFormat;
    // The label's scale when the counter woke, where every pop starts.
    float _popBaseScale = 1;
    bool _formatWarned = false;
};

class RichTextAnimatedCounter final : public BaseAnimatedCounter {
public:
    std::string CurrentText() const override;
    void SetCurrentText(std::string text) override;
    Engine::Transform* TextContainer() override;

    void SetRichText(Engine::Ref<Engine::UI::RichTextLabel> label) { _richText = std::move(label); }

    template <class Self = RichTextAnimatedCounter>
    static constexpr auto Fields() {
        return std::tuple_cat(BaseAnimatedCounter::Fields<Self>(),
                              std::tuple{Runtime::Field("_richText", &Self::_richText)});
    }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UI::RichTextLabel> _richText;
};

RUNTIME_TYPE_NAME(RichTextAnimatedCounter, "Ui.Elements.RichTextAnimatedCounter")

// The conversions of the component's fields compile once, in animated_counter.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RichTextAnimatedCounter);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RichTextAnimatedCounter);

// The rich-text counter's type, with its "SetCount" for scene files (scene_calls.h): a number,
// counted to with the counter's own format.
void RegisterAnimatedCounterComponentTypes();

}  // namespace Ui::Elements
