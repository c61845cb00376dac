#pragma once

// The tint of the game's lit shader, shared by whatever flashes or highlights a model: the colour
// a material lerps towards ("_ColorToLerp") and how far ("_LerpValue"), as shader property ids
// computed once.

namespace Game::TintProperties {

[[nodiscard]] int ColorToLerpId();
[[nodiscard]] int LerpValueId();

}  // namespace Game::TintProperties
