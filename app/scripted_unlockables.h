#pragma once

// The island's bundle trader in the headless run (with --trader): it stands, the hero walks up to
// its offer button, a stand-in store sells the bundle, the trader leaves for the bundle's
// cooldown and comes back once the device clock has moved past it.

namespace Game {

// The stand-in store the trader sells through (purchases on, the bundle's catalogue record);
// before the first scene loads.
void InstallScriptedUnlockables();

// On the started island "Level". False (logged) when the trader did not stand, sell or come back.
bool PlayScriptedUnlockables();

}  // namespace Game
