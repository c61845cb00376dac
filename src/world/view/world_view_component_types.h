#pragma once

namespace Game {

// The view's components that scene files name: the game camera and its bound, the fog and the
// grass, the effects and helpers, the pause overlay and the haptic player.
void RegisterWorldViewComponentTypes();

// The registrations of each file's components, which RegisterWorldViewComponentTypes() calls in
// turn: each compiles in the file that defines its components, beside their fields' conversions. A
// file whose components the list registers in two runs has a function for each, so that the order
// of registration stays the list's.
void RegisterGameplayCameraComponentTypes();
void RegisterCameraBoundComponentTypes();
void RegisterFogOfWarComponentTypes();
void RegisterGrassComponentTypes();
void RegisterCustomVfxComponentTypes();
void RegisterCustomVfxFactoryComponentType();
void RegisterVfxPlayerComponentTypes();
void RegisterWorldObjectHelpersComponentTypes();
void RegisterPausedGameScreenComponentTypes();
void RegisterHapticSequencePlayerComponentTypes();
void RegisterValueLabelComponentTypes();

}  // namespace Game
