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

    static constexpr auto Fields() {
        return std::tuple{Runtime::Field("_introWasPassed", &HomeArea::_introWasPassed)};
    }

private:
    bool _introWasPassed = false;
};

}  // namespace Game
