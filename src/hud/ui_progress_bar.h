#pragma once

// The counting progress bar of task cards, race missions and production: a filled image that
// moves to a new fraction, a counter "current / target" that counts there, and a double pulse of
// the bar when the value grows. Only the latest value of each kind animates: a new one cuts the
// running tween and goes on from where it stood. The counter never shows more than the target; a
// target of 0 or below reads as reached (a full bar). Its tweens carry the bar as their id.

#include <memory>
#include <tuple>

#include "extensions/core/min_max.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/tween/tween.h"
#include "platform/engine/ui/canvas_group.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rich_text_label.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {
class BaseNumberFormatter;
}

namespace Game {

class UIProgressBar final : public Engine::Behaviour {
public:
    static constexpr float kDuration = 0.3f;

    UIProgressBar();
    ~UIProgressBar() override;

    // Starts over without animation: the counter at `currentValue`, the fill at its fraction.
    void Initialize(int currentValue, int targetValue);
    // Pulses when the value grows (and the bar bounces on progress), then counts and fills to it.
    void UpdateValue(int value, bool animated);
    // The fill alone, for bars that show only a fraction.
    void UpdateProgress(float fillProgress, bool animated);
    void UpdateTextProgress(bool animated);
    // None: a new short-notation formatter.
    void SetCustomFormatter(std::shared_ptr<const Loomwork::BaseNumberFormatter> formatter);
    void PlayBarBounce();

    // The fill mapped from the progress range to 0..1, and back.
    float Progress() const;
    void SetProgress(float progress);

    int TextProgress() const { return _currentXPText; }

    void SetTextProgress(int value);

    const Engine::Ref<Engine::UI::CanvasGroup>& Canvas() const { return _canvas; }

    int CurrentValue() const { return _currentValue; }

    int TargetValue() const { return _targetValue; }

    // Scene configuration.
    void SetParts(Engine::Ref<Engine::UI::CanvasGroup> canvas,
                  Engine::Ref<Engine::SceneObject> root, Engine::Ref<Engine::UI::Image> image,
                  Engine::Ref<Engine::UI::RichTextLabel> counter) {
        _canvas = std::move(canvas);
        _progressRoot = std::move(root);
        _progressImage = std::move(image);
        _xpCounter = std::move(counter);
    }

    void SetProgressRange(Tarn::MinMax range) { _progressRange = range; }

    template <class Self = UIProgressBar>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_canvas", &Self::_canvas),
                          Field("_progressRoot", &Self::_progressRoot),
                          Field("_progressImage", &Self::_progressImage),
                          Field("_showCounter", &Self::_showCounter),
                          Field("_xpCounter", &Self::_xpCounter),
                          Field("_progressRange", &Self::_progressRange),
                          Field("_bounceOnProgress", &Self::_bounceOnProgress)};
    }

protected:
    void OnDestroy() override;

private:
    // The fraction of the target reached; a target of 0 or below counts as reached.
    float Fraction() const;
    void UpdateAnimatedProgress(float value, bool isAnimated, float duration = kDuration);
    void UpdateAnimatedTextProgress(int value, bool isAnimated, float duration = kDuration);

    Engine::Ref<Engine::UI::CanvasGroup> _canvas;
    // What pulses.
    Engine::Ref<Engine::SceneObject> _progressRoot;
    Engine::Ref<Engine::UI::Image> _progressImage;
    bool _showCounter = true;
    Engine::Ref<Engine::UI::RichTextLabel> _xpCounter;
    Tarn::MinMax _progressRange{0, 1};
    bool _bounceOnProgress = true;
    int _currentValue = 0;
    int _targetValue = 0;
    float _progress = 0;
    int _currentXPText = 0;
    std::shared_ptr<const Loomwork::BaseNumberFormatter> _formatter;
    Engine::Tween _progressTween;
    Engine::Tween _textProgressTween;
};

RUNTIME_TYPE_NAME(UIProgressBar, "UIProgressBar")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIProgressBar);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UIProgressBar);

}  // namespace Game
