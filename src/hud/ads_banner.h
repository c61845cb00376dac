#pragma once

// Whether a banner advertisement is on screen, as the ads service reports it: the one question
// the layout helpers ask before keeping their content clear of the banner band. False without an
// ads service.

namespace Game {

class AdsBanner {
public:
    AdsBanner() = delete;

    [[nodiscard]] static bool IsActive();
};

}  // namespace Game
