#pragma once

// What several of the island game's services do alike: an interstitial through the ads service
// (closed at once without one), a short alert through the alerts service (nothing without one),
// an island action queued on the island session's queue (run as it is queued without a session),
// the loaded level's quest priority, whether the scenes can make an effect, where the hero
// stands, and whether the player may buy.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/vector3.h"
#include "world/custom_vfx_type.h"

namespace Game {

class GameSessionAction;

// `closed` runs once the ad flow ended, whatever its result; at once without an ads service.
void ShowIslandInterstitial(const std::string& placement, std::function<void()> closed);

// Whether the ads service has an interstitial of the placement now; false without one.
[[nodiscard]] bool IsIslandInterstitialAvailable(const std::string& placement);

// The alert of the localization key `key`, its text empty, for `seconds`.
void ShowIslandAlert(const std::string& key, float seconds);

void QueueIslandAction(std::shared_ptr<GameSessionAction> action);

// The publisher's purchases switch, which this game keeps as the store's own setting.
[[nodiscard]] bool AreIslandPurchasesEnabled();

// Whether an effect of `type` can be made: a kind, and an effect factory in the scenes (without
// one the island shows no effects, and asks for none).
[[nodiscard]] bool CanMakeIslandEffect(CustomVfxType type);

// Whether the loaded level gives priority to the quests of `owner`; false while no level is
// loaded.
bool IsIslandQuestOwnerInPriority(const std::string& owner);

// Where the hero stands; none without a level root or a hero.
std::optional<Engine::Vector3> IslandHeroPosition();

}  // namespace Game
