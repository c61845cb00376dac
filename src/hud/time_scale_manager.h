#pragma once

// The game's time scale as the product of the modifiers that effects, screens and pauses add:
// with none it is 1, and a zero modifier stops game time until it is removed.

#include <memory>
#include <vector>

#include "platform/runtime/type_info.h"

namespace Game {

class ITimeScaleModifier {
public:
    virtual ~ITimeScaleModifier() = default;

    virtual float TimeScale() const = 0;
};

class TimeScaleZeroModifier final : public ITimeScaleModifier {
public:
    float TimeScale() const override { return 0; }
};

class TimeScaleManager {
public:
    // A modifier already added is not added twice.
    void AddModifier(std::shared_ptr<ITimeScaleModifier> modifier);
    void RemoveModifier(const std::shared_ptr<ITimeScaleModifier>& modifier);

private:
    void Apply() const;

    std::vector<std::shared_ptr<ITimeScaleModifier>> _modifiers;
};

RUNTIME_TYPE_NAME(TimeScaleManager, "Game.TimeScaleManager");

}  // namespace Game
