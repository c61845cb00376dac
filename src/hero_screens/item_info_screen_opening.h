#pragma once

// The opening of the item info screen, for the callers that only open it: its parameters, its
// result and `Show` without the screen's own header (item_info_screen.h), which is heavy.
//
//     ShowItemInfoScreen({.EquipmentItem = item, .ButtonsEnabled = false});

#include <functional>
#include <memory>
#include <string>

namespace Game {

class EquipmentItem;

struct ItemInfoParameters {
    std::shared_ptr<Game::EquipmentItem> EquipmentItem;
    std::string ActionKey;
    bool UpgradeCostInfoEnabled = true;
    bool ButtonsEnabled = true;
};

struct ItemInfoResult {
    bool IsActionButtonPressed = false;
};

// Opens the item info screen on `parameters`; `closed` hears the result once it has closed (the
// default result when it failed to open).
void ShowItemInfoScreen(ItemInfoParameters parameters,
                        std::function<void(const ItemInfoResult&)> closed = {});

}  // namespace Game
