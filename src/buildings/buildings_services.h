#pragma once

// What buildings and upgrades ask of areas that are not built yet or sit above them: the
// analytics reports of upgrades and skipped time, the farm pass, whose upgrade missions a
// finished timed upgrade completes, and the skip-time screen's neighbours (the not-enough flow,
// the store's skip-time section, the tutorial overlays). The base answers mean "not there":
// nothing is reported, no mission is completed, no other screen opens and no overlay shows.
// Those areas (or a test) register an implementation.

#include <memory>
#include <string>

#include "resources/resource_type.h"
#include "settings/upgrade_type.h"

namespace Engine::UI {
class RectTransform;
}

namespace Game {

class BuildingsServices {
public:
    virtual ~BuildingsServices() = default;

    // The registered services, or the base answers when none is.
    static BuildingsServices& Current();

    static void SetCurrent(std::shared_ptr<BuildingsServices> services);

    // "skill_upgrade": a tool or hero stat reached `level` (the level number shown).
    virtual void SkillUpgrade(UpgradeType type, int level) {
        (void)type;
        (void)level;
    }

    // "construction_upgrade": any other global upgrade reached `level`.
    virtual void ConstructionUpgrade(UpgradeType type, int level) {
        (void)type;
        (void)level;
    }

    // "worker_upgrade": a worker upgrade of the owner `id` reached `level`.
    virtual void TrackWorkerUpgrade(const std::string& id, UpgradeType type, int level) {
        (void)id;
        (void)type;
        (void)level;
    }

    // "skip_time_use": `amount` skip items of `type` spent with the action ("quick") on a timer
    // with `timeLeft` minutes left, for the owner `target`.
    virtual void TrackSkipTimeUse(ResourceType type, int amount, const std::string& actionType,
                                  int timeLeft, const std::string& target) {
        (void)type;
        (void)amount;
        (void)actionType;
        (void)timeLeft;
        (void)target;
    }

    // "skip_time_screen": the skip-time screen opened on a timer with `timeLeft` whole minutes
    // left, for the owner `target`.
    virtual void TrackSkipTimeScreen(int timeLeft, const std::string& target) {
        (void)timeLeft;
        (void)target;
    }

    // The not-enough flow for `missing` more of `type`, from `placement`.
    virtual void NotEnoughSomething(ResourceType type, int missing, const std::string& placement) {
        (void)type;
        (void)missing;
        (void)placement;
    }

    // Opens the store at its skip-time items ("skip_time" in the special section), from
    // `placement`, as the player asked.
    virtual void ShowSkipTimeStore(const std::string& placement) { (void)placement; }

    // Hides every tutorial overlay.
    virtual void HideTutorial() {}

    // The tutorial shade and a click hint over `target`, the shade hidden when clicked.
    virtual void ShowClickTutorial(Engine::UI::RectTransform& target) { (void)target; }

    // Completes the first active farm-pass mission that asks for an upgrade of `type`.
    virtual void ForceCompletePassMission(UpgradeType type) { (void)type; }
};

}  // namespace Game
