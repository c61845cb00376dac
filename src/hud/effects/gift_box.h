#pragma once

// The 3D gift box of the gift meter: its shader fills it from the bottom up with the progress
// (tinted while filling, white once full), an overlay blinks over it, and its animator idles or
// opens it. The open animation's events play the pending opening effect and then the pending
// reveal ("DoOpenVfx", "DoOpenCallback"), each once.

#include <functional>
#include <string_view>
#include <tuple>

#include "platform/engine/animator.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/renderer.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Game {

class GiftBox final : public Engine::Behaviour, public Engine::IAnimationEventReceiver {
public:
    // Half the box's footprint, in its local units.
    static constexpr float kHalfSize = 250;

    float Progress() const { return _progress; }

    // Writes "_FillState".
    void SetProgress(float value);

    float OverlayIntensity() const { return _overlayIntensity; }

    // Writes "_LerpValue".
    void SetOverlayIntensity(float value);

    const Engine::Color& ProgressionTint() const { return _progressionTint; }

    void SetProgressionTint(const Engine::Color& tint);

    bool IsFilled() const { return _isFilled; }

    void SetFilled(bool value);

    // Full, and the animator's "Idle".
    void PlayIdle();

    // Full, and the animator's "Open_Result" (`jumpOn`) or "Open"; the two actions wait for the
    // animation's events.
    void PlayOpen(bool jumpOn, std::function<void()> openVfx, std::function<void()> openCallback);

    void DoOpenVfx();
    void DoOpenCallback();

    bool ReceiveAnimationEvent(std::string_view function) override;

    void SetParts(Engine::Ref<Engine::Renderer> renderer, Engine::Ref<Engine::Animator> animator) {
        _renderer = std::move(renderer);
        _animator = std::move(animator);
    }

    template <class Self = GiftBox>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{
            Field("_renderer", &Self::_renderer), Field("_animator", &Self::_animator),
            Field("_progressionTint", &Self::_progressionTint),
            Field("_topBound", &Self::_topBound), Field("_bottomBound", &Self::_bottomBound)};
    }

protected:
    void Awake() override;
    void Update() override;

private:
    void SetFloat(std::string_view property, float value);
    void UpdateFillColor();

    Engine::Ref<Engine::Renderer> _renderer;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Color _progressionTint{0.5f, 0.5f, 0.5f, 1};
    float _topBound = 0;
    float _bottomBound = 0;
    float _progress = 0;
    float _overlayIntensity = 0;
    bool _isFilled = false;
    std::function<void()> _openVfx;
    std::function<void()> _openCallback;
};

RUNTIME_TYPE_NAME(GiftBox, "GiftBox")

// The conversions of the box's fields compile once, in its .cc file.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(GiftBox);
ENGINE_COMPONENT_TYPE_ELSEWHERE(GiftBox);

}  // namespace Game
