#include "production/loot_resource_indicator.h"

namespace Game {

void LootResourceIndicator::SetUpLuckySkin() {
    if (_back) {
        _back->SetColor(_luckyLootScheme[0]);
    }
    if (_outline) {
        _outline->SetColor(_luckyLootScheme[1]);
    }
    if (_luckyIndicator) {
        _luckyIndicator->SetActive(true);
    }
}

}  // namespace Game
