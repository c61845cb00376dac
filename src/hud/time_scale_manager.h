#pragma once

// The game's time scale as the product of the modifiers that effects, screens and pauses add:
// with none it is 1, and a zero modifier stops game time until it is removed. The one manager
// lives in the host's container (Initialize, at launch); everyone else resolves it there.
//
// A factor that is not a finite number counts as 1, so that a broken modifier cannot freeze or
// race the game.

#include <memory>
#include <vector>

#include "platform/runtime/type_info.h"

namespace Game {

class ITimeScaleModifier {
public:
    virtual ~ITimeScaleModifier() = default;

    virtual float TimeScale() const = 0;
};

class TimeScaleModifier final : public ITimeScaleModifier {
public:
    explicit TimeScaleModifier(float modifier) : _modifier(modifier) {}

    float TimeScale() const override { return _modifier; }

private:
    float _modifier;
};

class TimeScaleZeroModifier final : public ITimeScaleModifier {
public:
    float TimeScale() const override { return 0; }
};

class TimeScaleManager {
public:
    // Registers a manager in the running host's container, bound exclusively to its type; a
    // second registration is refused by the container. Nothing without a host.
    static void Initialize();

    // A modifier already added is not added twice: that logs the error "TimeScaleModifier
    // already added" and leaves the scale as it is.
    void AddModifier(std::shared_ptr<ITimeScaleModifier> modifier);
    // Recomputes the scale also when the modifier was not added.
    void RemoveModifier(const std::shared_ptr<ITimeScaleModifier>& modifier);
    // Every modifier goes; the scale is 1.
    void ForceReset();
    // The engine's scale becomes the product of the factors, read now, last added first.
    void UpdateTimeScale() const;

private:
    std::vector<std::shared_ptr<ITimeScaleModifier>> _modifiers;
};

RUNTIME_TYPE_NAME(TimeScaleManager, "Game.TimeScaleManager");

}  // namespace Game
