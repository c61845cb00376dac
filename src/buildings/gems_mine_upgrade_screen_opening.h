#pragma once

// The opening of the gems mine screen, for the callers that only open it: its input and `Show`
// without the screen's own header (gems_mine_upgrade_screen.h), which its views make heavy.
//
//     ShowGemsMineUpgradeScreen({.Resource = ResourceType::Ruby}, [] { ... });

#include <functional>

#include "resources/resource_type.h"

namespace Game {

struct GemsMineUpgradeScreenInput {
    // None selects the overview.
    ResourceType Resource = ResourceType::None;
    // The full-skip flag, just before the screen closes.
    std::function<void(bool)> OnClosed = {};
};

// Opens the gems mine screen with `input`; `closed` runs once the screen has closed (or failed
// to open).
void ShowGemsMineUpgradeScreen(GemsMineUpgradeScreenInput input, std::function<void()> closed = {});

}  // namespace Game
