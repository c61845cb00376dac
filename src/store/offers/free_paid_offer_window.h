#pragma once

// The window of the free-and-paid ladder: the few cards of a session that the player sees at a
// time, in window order. Claiming the first card slides the others towards the start and brings
// the claimed card back at the end as the next card of the ladder, until the ladder's last card
// is in the window; from then on a claim only unlocks the card after it. The window also says
// what the session records for a claim, so the next opening starts where the window will be.

#include <vector>

#include "save/free_paid_session_data.h"

namespace Game {

struct FreePaidWindowCard {
    int LootIdx = 0;
    int ColorIdx = 0;

    bool operator==(const FreePaidWindowCard&) const = default;
};

// Where each card of the window stands: a grid of the container's size, filled row by row in a
// serpentine, columns centred on the container.
struct FreePaidCardPosition {
    float X = 0;
    float Y = 0;

    bool operator==(const FreePaidCardPosition&) const = default;
};

class FreePaidOfferWindow {
public:
    enum class ClaimOutcome {
        // The ladder's last card: the session is done.
        Completed,
        // The card after it unlocks; the window stays.
        Unlocked,
        // The claimed card came back at the end as the next card.
        Shifted,
    };

    // `maxVisible` cards from `firstCardIdx`, never past the ladder's end; colours from
    // `firstColorIdx`, back to 0 past the last of `colorPresets`.
    FreePaidOfferWindow(int cardCount, int maxVisible, int colorPresets, int firstCardIdx,
                        int firstColorIdx);

    const std::vector<FreePaidWindowCard>& Cards() const { return _cards; }

    bool IsLastCard(int lootIdx) const { return lootIdx >= _cardCount - 1; }

    // Whether claiming the card moves the window on.
    bool WillMove(int lootIdx) const;

    // What the session records when the card is claimed: the card as the last one bought, and
    // the window's first card after the claim.
    FPSessionData SessionDataFor(int lootIdx) const;

    // Applies the claim of the card to the window.
    ClaimOutcome Claim(int lootIdx);

    static std::vector<FreePaidCardPosition> Layout(float width, float height, float cardWidth,
                                                    float cardHeight, float spacingX,
                                                    float spacingY, int count);

    // The reward icons' scale of a card of the width.
    static float RewardContentScale(float cardWidth, float multiplier);

private:
    int NextColor(int color) const { return color >= _colorPresets ? 0 : color; }

    int _cardCount;
    int _maxVisible;
    int _colorPresets;
    std::vector<FreePaidWindowCard> _cards;
    // The card and colour the next recycled card takes.
    int _lastLootId = 0;
    int _lastColorIndex = 0;
};

}  // namespace Game
