#pragma once

// The texts the medal screens show for a medal: its name and description in the player's
// language, and the line saying when it was received.

#include <string>

namespace Game {

class Medal;

// The key's text in the player's language; the key itself while the texts are not loaded.
[[nodiscard]] std::string LocalizedMedalText(const std::string& key);

// The medal settings' reason text, then the received day as month/day/year in the highlight
// colour: "Received on <color=#117be7>12/30/2026</color>".
[[nodiscard]] std::string MedalReceivedLine(const Medal& medal);

}  // namespace Game
