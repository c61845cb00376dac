#pragma once

// The home of the save and the flags of the start of the story.

#include <tuple>

#include "platform/runtime/data_record.h"

namespace Game {

class HomeArea {
public:
    // The intro scene was completed.
    bool IntroWasPassed() const { return _introWasPassed; }

    void SetIntroWasPassed(bool value) { _introWasPassed = value; }

    // The hero lies in its arrival pose at its next arrival.
    bool NeedCharacterRiseUp() const { return _needCharacterRiseUp; }

    void SetNeedCharacterRiseUp(bool value) { _needCharacterRiseUp = value; }

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_introWasPassed", &HomeArea::_introWasPassed),
                          Runtime::Field("_needCharacterRiseUp", &HomeArea::_needCharacterRiseUp)};
    }

private:
    bool _introWasPassed = false;
    bool _needCharacterRiseUp = false;
};

// Compiled in home_area.cc; GameSaveData joins it.
RUNTIME_RECORD_PART_ELSEWHERE(HomeArea);

}  // namespace Game
