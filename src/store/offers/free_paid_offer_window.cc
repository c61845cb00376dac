/*
 * Works out which ladder cards are visible, their colours, their grid positions and their reward
 * scale. The constructor fills the window and leaves a cursor at the next card and colour, which
 * Claim uses up as it recycles cards. WillMove decides for both SessionDataFor and Claim whether
 * the window shifts. For a claim that shifts it, ask SessionDataFor before Claim, since it reads
 * the cards as they stood before the shift.
 */
#include "store/offers/free_paid_offer_window.h"

#include <algorithm>
#include <cmath>

namespace Game {

FreePaidOfferWindow::FreePaidOfferWindow(int cardCount, int maxVisible, int colorPresets,
                                         int firstCardIdx, int firstColorIdx)
    : _cardCount(std::max(cardCount, 0))
    , _maxVisible(std::max(maxVisible, 0))
    , _colorPresets(std::max(colorPresets, 0)) {
    // The start may equal the card count, which leaves zero cards to show instead of a negative
    // number.
    const int first = std::clamp(firstCardIdx, 0, _cardCount);
    const int shown = std::min(_maxVisible, _cardCount - first);
    int color = std::max(firstColorIdx, 0);
    for (int i = 0; i < shown; ++i) {
        // Wrapping happens before use: three presets from colour 1 give 1, 2, 0, and the cursor
        // ends at 1.
        color = NextColor(color);
        _cards.push_back({first + i, color});
        ++color;
    }
    _lastLootId = first + shown;
    _lastColorIndex = NextColor(color);
}

bool FreePaidOfferWindow::WillMove(int lootIdx) const {
    // The sum is the window's last card when lootIdx is its first: with ten cards, three visible,
    // card 6 gives 8 < 9 and moves, card 7 gives 9 and stays.
    return !IsLastCard(lootIdx) && _maxVisible + lootIdx - 1 < _cardCount - 1;
}

FPSessionData FreePaidOfferWindow::SessionDataFor(int lootIdx) const {
    if (_cards.empty()) {
        return FPSessionData(lootIdx, 0, lootIdx);
    }
    const std::size_t k = WillMove(lootIdx) && _cards.size() > 1 ? 1 : 0;
    return FPSessionData(lootIdx, _cards[k].ColorIdx, _cards[k].LootIdx);
}

FreePaidOfferWindow::ClaimOutcome FreePaidOfferWindow::Claim(int lootIdx) {
    if (IsLastCard(lootIdx)) {
        return ClaimOutcome::Completed;
    }
    const auto claimed = std::find_if(_cards.begin(), _cards.end(), [lootIdx](const auto& card) {
        return card.LootIdx == lootIdx;
    });
    if (!WillMove(lootIdx) || claimed == _cards.end()) {
        return ClaimOutcome::Unlocked;
    }
    _cards.erase(claimed);
    // With cards 0, 1, 2 and two presets, claiming 0 appends card 3 in colour 1; the cursor moves
    // to card 4, colour 0.
    _cards.push_back({_lastLootId, _lastColorIndex});
    ++_lastLootId;
    _lastColorIndex = NextColor(_lastColorIndex + 1);
    return ClaimOutcome::Shifted;
}

std::vector<FreePaidCardPosition> FreePaidOfferWindow::Layout(float width, float height,
                                                              float cardWidth, float cardHeight,
                                                              float spacingX, float spacingY,
                                                              int count) {
    const float stepX = cardWidth + spacingX;
    const float stepY = cardHeight + spacingY;
    // A container narrower than a card still holds one column (and one row).
    const int lastColumn = stepX > 0 && std::isfinite(width / stepX)
                               ? std::max(static_cast<int>(width / stepX) - 1, 0)
                               : 0;
    const int lastRow = stepY > 0 && std::isfinite(height / stepY)
                            ? std::max(static_cast<int>(height / stepY) - 1, 0)
                            : 0;
    std::vector<FreePaidCardPosition> positions;
    int column = 0;
    int row = 0;
    bool right = true;
    for (int i = 0; i < count; ++i) {
        positions.push_back({stepX * (static_cast<float>(column) - lastColumn / 2.0f),
                             stepY * static_cast<float>(lastRow - row)});
        // At an edge only the row changes, so the next row starts in the column where the last one
        // ended.
        if (right) {
            if (column + 1 > lastColumn) {
                ++row;
                right = false;
            } else {
                ++column;
            }
        } else if (column - 1 < 0) {
            ++row;
            right = true;
        } else {
            --column;
        }
    }
    return positions;
}

float FreePaidOfferWindow::RewardContentScale(float cardWidth, float multiplier) {
    // Widths of 559 and below give 0.65. The multiplier applies after the clamp, so the result can
    // exceed 1.
    const float scale =
        std::isfinite(cardWidth) ? std::clamp(cardWidth / 860.0f, 0.65f, 1.0f) : 1.0f;
    return scale * multiplier;
}

}  // namespace Game
