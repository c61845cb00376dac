#pragma once

// The ring of runes on the sphere rebirth screen: a light runs round the ring, one rune a step,
// each step shorter than the one before (down to one a frame), a new colour each lap; after the
// last lap the ring blinks in random colours and ends on the colour of the best sphere, calls
// back and fades its runes out. Every `_placementsEvery`-th rune keeps its own colour. A skip ends
// the light at its next step with one blink in the final colour. Without runes or colours the
// callback runs at once; the final colour index stays inside the list, and the fade never
// brightens a rune whatever the frame time.

#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/color.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/engine/ui/image.h"
#include "platform/runtime/data_record.h"
#include "platform/runtime/type_info.h"

namespace Loomwork {
class IHapticService;
enum class HapticFeedbackType : std::int32_t;
}  // namespace Loomwork

namespace Game {

class RunesCircleController final : public Engine::Behaviour {
public:
    void Action(int selectedSphereShift, std::function<void()> callback);
    void Skip();

    [[nodiscard]] bool IsCycling() const { return _isCycling; }

    [[nodiscard]] int CurrentRune() const { return _runeIdx; }

    [[nodiscard]] int CurrentColor() const { return _colorIdx; }

    // The colour index of the last blink for `shift`, inside the colour list.
    [[nodiscard]] int FinalColorIndex(int selectedSphereShift) const;
    [[nodiscard]] bool IsPlacement(int runeIdx) const;

    // For rings built in code; the haptics default to the game's service.
    void SetParts(std::vector<Engine::Ref<Engine::UI::Image>> runes,
                  std::vector<Engine::Color> colors);

    void SetHaptics(std::shared_ptr<Loomwork::IHapticService> haptics) {
        _haptics = std::move(haptics);
    }

    template <class Self = RunesCircleController>
    static constexpr auto Fields() {
        using Runtime::Field;
        return std::tuple{Field("_placementsEvery", &Self::_placementsEvery),
                          Field("_switchTime", &Self::_switchTime),
                          Field("_speedUpTime", &Self::_speedUpTime),
                          Field("_fade", &Self::_fade),
                          Field("_lastFade", &Self::_lastFade),
                          Field("_blinkCount", &Self::_blinkCount),
                          Field("_blinkTime", &Self::_blinkTime),
                          Field("_colors", &Self::_colors),
                          Field("_runes", &Self::_runes)};
    }

protected:
    void Start() override;

private:
    Engine::Routine Run();
    Engine::Routine Blinks();
    Engine::Routine Fade();
    void Blink(int blink);
    void Haptic(Loomwork::HapticFeedbackType type) const;
    void StopRun();

    int _placementsEvery = 4;
    float _switchTime = 0.1f;
    float _speedUpTime = 0.01f;
    float _fade = 50;
    float _lastFade = 55;
    int _blinkCount = 3;
    float _blinkTime = 0.3f;
    std::vector<Engine::Color> _colors;
    std::vector<Engine::Ref<Engine::UI::Image>> _runes;

    bool _isCycling = false;
    float _switchWaitTime = 0;
    int _blinks = 0;
    float _blinkWaitTime = 0;
    float _fadeTime = 0;
    int _runeIdx = 0;
    int _colorIdx = 0;
    int _selectedSphereShift = 0;
    std::function<void()> _callback;
    Engine::RoutineHandle _mainRoutine;
    Engine::RoutineHandle _fadeRoutine;
    std::shared_ptr<Loomwork::IHapticService> _haptics;
};

RUNTIME_TYPE_NAME(RunesCircleController, "Game.RunesCircleController");

// The conversions of the ring's fields compile once, in runes_circle_controller.cc.
RUNTIME_RECORD_CONVERSIONS_ELSEWHERE(RunesCircleController);
ENGINE_COMPONENT_TYPE_ELSEWHERE(RunesCircleController);

}  // namespace Game
