#pragma once

// A light flare that sweeps across a button or card while the element bounces: each sweep moves
// the flare from the target's left edge to its right edge at `_alpha` while the target scales to
// `_maxScale` and back, then the flare hides and the effect pauses `_delay`; endless unless
// `_playOnce`. Everything runs on real time, so a paused game still shines. Its tweens carry the
// component as their id. A running flare that is disabled resumes without pre-delay on enable.

#include <tuple>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/ui/rect_transform.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class UIFlareFx final : public Engine::Behaviour {
public:
    // A negative pre-delay waits the autoplay pre-delay before the first sweep.
    void PlayFx(float preDelay);
    void StopFx();
    // Starts the routine when there is a target and the object is active in the hierarchy.
    void ResumeFx(float preDelay);
    // Stops the routine and its tweens and puts the flare back at the left edge, hidden.
    void ReleaseFx();
    void ResetFx();

    bool Running() const { return _running; }

    // A sweep's routine is under way (pre-delay, sweep or pause).
    bool IsPlaying() const { return _effectRoutine.IsRunning(); }

    float Duration() const { return _duration; }

    void SetDelay(float delay) { _delay = delay; }

    // Scene configuration.
    void SetParts(Engine::Ref<Engine::UI::RectTransform> target,
                  Engine::Ref<Engine::UI::RectTransform> flare,
                  Engine::Ref<Engine::UI::Image> image) {
        _targetTransform = std::move(target);
        _flareTransform = std::move(flare);
        _image = std::move(image);
    }

    void SetAutoplay(bool enabled, float predelay) {
        _autoplayEnabled = enabled;
        _autoplayPredelay = predelay;
    }

    void SetPlayOnce(bool value) { _playOnce = value; }

    template <class Self = UIFlareFx>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_targetTransform", &Self::_targetTransform),
                          Field("_flareTransform", &Self::_flareTransform),
                          Field("_image", &Self::_image),
                          Field("_duration", &Self::_duration),
                          Field("_delay", &Self::_delay),
                          Field("_playOnce", &Self::_playOnce),
                          Field("_autoplayEnabled", &Self::_autoplayEnabled),
                          Field("_autoplayPredelay", &Self::_autoplayPredelay),
                          Field("_maxScale", &Self::_maxScale),
                          Field("_alpha", &Self::_alpha)};
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine EffectRoutine(float preDelay);
    void SetFlareAlpha(float alpha);

    Engine::Ref<Engine::UI::RectTransform> _targetTransform;
    Engine::Ref<Engine::UI::RectTransform> _flareTransform;
    Engine::Ref<Engine::UI::Image> _image;
    float _duration = 0.5f;
    float _delay = 2;
    bool _playOnce = false;
    bool _autoplayEnabled = true;
    float _autoplayPredelay = 1;
    float _maxScale = 1.1f;
    float _alpha = 0.75f;
    Engine::RoutineHandle _effectRoutine;
    bool _running = false;
};

RUNTIME_TYPE_NAME(UIFlareFx, "UIFlareFx")

// The conversions of the component's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(UIFlareFx);
ENGINE_COMPONENT_TYPE_ELSEWHERE(UIFlareFx);

}  // namespace Game
