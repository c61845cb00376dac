#pragma once

// The rules of helping a clanmate's resource request: the slider's range, the gem price of what
// the player does not own, and what an accepted help takes from the player. Counts from the
// request are a peer's and are held to sane ranges; prices saturate.

#include <cstdint>

namespace Game::Clans {

enum class HelpAttemptAction : std::int32_t;

struct HelpSliderSetup {
    int min = 0;
    int max = 0;
    int value = 0;
    bool interactable = false;
};

// The most the player may give (all that is missing when buying is on, else no more than owned),
// from 1 or fixed at its only amount; it starts at what is owned, or the maximum when nothing is.
// With nothing left to fund the slider is fixed at 0.
[[nodiscard]] HelpSliderSetup HelpSlider(int owned, int leftToFund, bool buyingAllowed);

// No gems while the player owns the amount or the resource has no price; else the whole part of
// the price of the units missing, plus one.
[[nodiscard]] int HelpGemsPrice(int amount, int owned, float pricePerUnit);

struct HelpCharge {
    int resources = 0;
    int gems = 0;
};

// What the server's acceptance takes: the accepted amount held to what was offered, from what the
// player holds now, the rest priced in gems.
[[nodiscard]] HelpCharge ChargeForAcceptedHelp(int accepted, int offered, int heldNow,
                                               float pricePerUnit);

// How an answer to a request lacking `leftToFund` ended: given with gems, given from what was
// owned, or not given, each told by whether the player owned all that was missing.
[[nodiscard]] HelpAttemptAction HelpAttemptActionOf(bool resourceSent, bool gemsSpent,
                                                    int amountAvailable, int leftToFund);

}  // namespace Game::Clans
