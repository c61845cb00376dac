#pragma once

// The looks of the splash transition (SplashTransition::ViewStyle), in a header of its own so
// that the options of a level load name one without the transition's header.

namespace Game {

enum class SplashViewStyle {
    None = -1,
    Default = 0,
    Raid = 1,
    Clans = 2,
};

}  // namespace Game
