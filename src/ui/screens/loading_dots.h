#pragma once

// Jumping loading dots. While the component runs, every dot plays its own endless sequence on
// scaled time, tagged with the component's instance id: a cycle of Pause seconds at least, and at
// D × (i + 1) / (D × (i + 1) + T) seconds into it (D the settings' Delay, T their Time, i the
// dot's index) a jump of T seconds: its local y moves to JumpHeight eased by JumpCurve, its x
// scale goes to 1 + ScaleShift and its y scale to 1 − ScaleShift, eased by ScaleCurve. Each dot's
// cycle lasts the longer of Pause and its jump's end, so the dots drift apart. Enabling puts the
// dots back first (the positions they had when the component woke, unit scale); disabling
// completes and kills the sequences. Show and Hide switch the dots' object.

#include <tuple>
#include <vector>

#include "platform/engine/animation_curve.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/scriptable_object.h"
#include "platform/engine/ui/image.h"
#include "platform/engine/vector3.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Loomwork::UI {

// How loading dots jump; a settings asset.
class LoadingDotsSettings final : public Engine::ScriptableObject {
public:
    LoadingDotsSettings() = default;

    template <class Self = LoadingDotsSettings>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_jumpCurve", &Self::_jumpCurve),
            Field("_scaleCurve", &Self::_scaleCurve),
            Field("_jumpHeight", &Self::_jumpHeight),
            Field("_scaleShift", &Self::_scaleShift),
            Field("_time", &Self::_time),
            Field("_delay", &Self::_delay),
            Field("_pause", &Self::_pause),
        };
    }

    const Engine::AnimationCurve& JumpCurve() const { return _jumpCurve; }

    const Engine::AnimationCurve& ScaleCurve() const { return _scaleCurve; }

    float JumpHeight() const { return _jumpHeight; }

    float ScaleShift() const { return _scaleShift; }

    float Time() const { return _time; }

    float Delay() const { return _delay; }

    float Pause() const { return _pause; }

private:
    Engine::AnimationCurve _jumpCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 0);
    Engine::AnimationCurve _scaleCurve = Engine::AnimationCurve::EaseInOut(0, 1, 1, 1);
    float _jumpHeight = 10.0f;
    float _scaleShift = 0.3f;
    float _time = 1.0f;
    float _delay = 0.1f;
    float _pause = 1.0f;
};

RUNTIME_TYPE_NAME(LoadingDotsSettings, "Loomwork.UI.LoadingDotsSettings")

class LoadingDots final : public Engine::Behaviour {
public:
    void SetDots(std::vector<Engine::Ref<Engine::UI::Image>> dots) { _dots = std::move(dots); }

    void SetSettings(Engine::Ref<LoadingDotsSettings> settings) { _settings = std::move(settings); }

    void Show();
    void Hide();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play();

    std::vector<Engine::Ref<Engine::UI::Image>> _dots;
    Engine::Ref<LoadingDotsSettings> _settings;
    std::vector<Engine::Vector3> _basePositions;
};

RUNTIME_TYPE_NAME(LoadingDots, "Loomwork.UI.LoadingDots")

}  // namespace Loomwork::UI
