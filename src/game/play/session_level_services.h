#pragma once

// What the island session asks of the level it runs on: what the loaded level's root says of
// the level, its quests and open missions, what the island still needs (the daily store's
// offers), the rewards dropped at the hero, the gameplay camera, the joystick and the gamepad
// bindings, the HUD's tutorial overlays, the content downloads, and the resource changes'
// feedback and analytics. Each area registers its part when it is built. Every answer of this
// base means "not there": a level of none of the kinds with no quests or missions, no hero to
// drop rewards at, no camera, joystick, tutorial or analytics (nothing happens); content
// downloads go through the game's content helper.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/play/daily_store_products.h"
#include "platform/engine/ref.h"
#include "resources/resource_price.h"
#include "resources/resource_type.h"
#include "save/currency.h"

namespace Loomwork::UI {
class LoomButton;
}

namespace Engine {
class Transform;
}

namespace Game {

class SessionLevelServices {
public:
    virtual ~SessionLevelServices() = default;

    // What the loaded level's root says of the level; without one, a level of none of these
    // kinds.
    struct LoadedLevel {
        std::string name;
        bool isIsland = false;
        bool isArena = false;
        bool isBattleZone = false;
        bool isHome = false;
        bool isIntroScene = false;
        bool isBossZone = false;
        bool isRaidHub = false;
    };

    virtual LoadedLevel GetLoadedLevel() const { return {}; }

    // The quests: whether the level gives priority to a quest owner and has a quest trigger of
    // that owner, and the open missions.
    virtual bool IsQuestOwnerInPriority(const std::string& /*owner*/) const { return false; }

    virtual bool HasQuestMissionTrigger(const std::string& /*owner*/) const { return false; }

    virtual int IncompleteMissionsCount() const { return 0; }

    // What the island still needs for its mission and products (the daily store's offers);
    // none when the level has no missions catalogue.
    virtual std::optional<IslandResourceRequirements> GetIslandResourceRequirements() {
        return std::nullopt;
    }

    // The reward dropped as pickups at the hero's position (false without a level or a hero).
    virtual bool DropResourceAtHero(ResourceType /*resourceType*/, int /*amount*/,
                                    const std::string& /*placement*/) {
        return false;
    }

    // Creates the level-up rewards as pickups at the hero's position; false when they could not
    // be created (no level to place them in), so that the save keeps them.
    virtual bool CreateLevelUpRewards(const std::vector<ResourcePrice>& /*rewards*/) {
        return false;
    }

    // The camera's flight from the hero to a target; with a completed mystery map, its flight to
    // the island's ship, when it has one; the gameplay camera's rendering switched off while a
    // fullscreen pop-up covers the island.
    virtual void FocusCameraFromPlayerTo(Engine::Transform& /*target*/) {}

    virtual void FocusCameraOnShip() {}

    virtual void SetGameplayCameraRendering(bool /*enabled*/) {}

    // The joystick on screen; on the intro island each of its touches goes to the analytics.
    virtual void EnableJoystick() {}

    virtual void ReportIntroJoystickTouches() {}

    // The HUD shows: the inventory button reads the bag again.
    virtual void RefreshInventoryCounter() {}

    // The level has loaded: the HUD's island counters list is built for it.
    virtual void InitializeLevelCounters() {}

    // A button's gamepad binding switched on or off.
    virtual void SetGamepadBindingEnabled(const Engine::Ref<Loomwork::UI::LoomButton>& /*button*/,
                                          bool /*enabled*/) {}

    // The finger that points at the fast-travel button; the quest's task card taken off when no
    // quest is current.
    virtual void
    ShowFastTravelTutorialFinger(const Engine::Ref<Loomwork::UI::LoomButton>& /*button*/) {}

    virtual void RemoveQuestTaskCard() {}

    // The hero button's tutorial: the shade bound to the button and a tap hint below it.
    virtual void ShowHeroButtonTutorial(const Engine::Ref<Loomwork::UI::LoomButton>& /*button*/) {}

    // The task cards' tutorials, the main card's after `delay` and the additional card's one
    // `step` later; the delay at which the HUD's reveals follow.
    virtual float TryShowTaskCardTutorials(float delay, float step) { return delay + 2 * step; }

    // Downloads a content key in the background, failures only logged (through the game's
    // content helper unless replaced).
    virtual void DownloadContentInBackground(const std::string& key);

    // Resource changes: the collect feedback of a resource, and the analytics events of
    // currency and resource movements, skip-time gains and monuments that became affordable
    // (dropped when no analytics is there).
    virtual void PlayResourceCollect(ResourceType /*resourceType*/) {}

    virtual void OnCurrencyChanged(Currency /*currency*/, int /*total*/, int /*diff*/,
                                   const std::string& /*placement*/) {}

    virtual void TrackResource(ResourceType /*resourceType*/, int /*total*/, int /*diff*/,
                               const std::string& /*placement*/, const std::string& /*location*/) {}

    virtual void TrackSkipTimeGet(ResourceType /*resourceType*/, int /*amount*/,
                                  const std::string& /*placement*/) {}

    virtual void TrackMonumentUpgradeAvailable(const std::string& /*monumentId*/,
                                               int /*availableUpgradeLevel*/) {}

    static SessionLevelServices& Current();
    // Registers `services` (nothing: back to the base answers); outlives process resets.
    static void SetCurrent(std::shared_ptr<SessionLevelServices> services);
};

}  // namespace Game
