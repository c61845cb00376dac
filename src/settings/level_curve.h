#pragma once

// Levels over a curve of per-level XP steps, as the XP section's curves use them. With n steps
// D and D*(k) = D[min(k, n - 1)], the last step repeats for every higher level.
//
// - LevelForXP: 0 for a negative XP; otherwise the i at which xp - D*(1) - ... - D*(i) first
//   drops below 0. D[0] is never used, so XP 0 is level 1.
// - XPForLevel: 0 for a negative level; otherwise D*(0) + D*(1) + ... + D*(level).
//
// Both cost one step per level inside the curve and constant time beyond it. A curve that breaks
// the invariant (no steps, or a last step of 0 or less) gives a defined answer and a warning
// that names `curveName`: no steps count as level 1 and XP 0; a repeating step of 0 or less
// stops at level n, the first level the curve cannot end. Totals saturate at the int range.

#include <span>
#include <string>
#include <string_view>

namespace Game::LevelCurve {

int LevelForXP(std::span<const int> steps, int xp, std::string_view curveName);

int XPForLevel(std::span<const int> steps, int level, std::string_view curveName);

// The reason a curve breaks the invariant, or empty when it holds.
std::string Problem(std::span<const int> steps);

}  // namespace Game::LevelCurve
