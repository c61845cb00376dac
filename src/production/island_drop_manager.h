#pragma once

// The shared cycle of the zone drop managers: each island zone shows at most one element of a
// kind (a shell, a big tree, a dig hole, an animal), the save remembers which one, a taken
// element leaves its zone empty, and after the kind's respawn period a new pass fills every
// empty zone.
//
// A run checks whether the period has passed since the record's last refresh (or is asked to
// fill newly unlocked zones at once); a refresh dated in the future (a clock set back) counts as
// made now. When it has, every zone (skipping zones cleared by the player on an unlock run)
// re-applies its saved element and, with none active, activates the first `UseFirst` candidate
// the first time, otherwise a random candidate; the refresh time becomes now. When it has not,
// the run only re-applies the saved elements. Every run then waits in real seconds for the moment
// the period will have passed. A locked manager does nothing, not even schedule the next run.
// Whatever the time away, a return makes one pass.
//
// Derived managers: class BigTreeManager : public IslandDropManager<BigTreeManager, BigTree>,
// giving the period, the record, the candidates and optionally the lock and a preparation step.

#include <optional>
#include <string>
#include <vector>

#include "host/framework/singleton.h"
#include "platform/engine/find_objects.h"
#include "platform/engine/random.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "save/island_zone_update_container.h"
#include "world/zone.h"

namespace Game {

template <class TManager, class TElement>
class IslandDropManager : public Loomwork::Singleton<TManager> {
public:
    // The zones of the loaded level, found at the manager's start.
    const std::vector<Engine::Ref<Game::Zone>>& Zones() const { return _zones; }

    // A run; nothing before the manager's start has found the zones.
    void UpdateElements(bool newZoneUnlock) {
        if (!_started || Locked()) {
            return;
        }
        IslandZoneUpdateContainer* record = GetZoneUpdateContainer();
        if (record == nullptr) {
            return;
        }
        float period = GetRespawnTime();
        if (record->TimeToUpdate(period) > period) {
            // Refreshed in the future: the device clock was set back. That counts as a refresh
            // now, so a clock set back refreshes nothing and the next refresh is a period away.
            record->UpdateTime();
        }
        if (record->IsReadyToUpdate(period) || newZoneUnlock) {
            for (const Engine::Ref<Game::Zone>& zone : _zones) {
                if (zone && !(newZoneUnlock && record->HasClearedElement(zone->Id()))) {
                    FillZone(*zone, *record);
                }
            }
            record->UpdateTime();
        } else {
            for (const Engine::Ref<Game::Zone>& zone : _zones) {
                if (zone) {
                    ReapplySaved(GetAvailableElements(*zone), record->GetActiveElement(zone->Id()));
                }
            }
        }
        this->StopRoutine(_scheduled);
        _scheduled = this->StartRoutine(WaitAndUpdate(record->TimeToUpdate(period)));
    }

    // An element enabled again (its zone unlocked) has the manager fill the uncleared zones at
    // once, when the manager exists.
    static void UpdateForUnlockedZone() {
        if (const Engine::Ref<TManager>& manager = TManager::Instance()) {
            manager->UpdateElements(true);
        }
    }

protected:
    virtual float GetRespawnTime() = 0;

    // The saved record of the kind; none when there is nothing to keep it in.
    virtual IslandZoneUpdateContainer* GetZoneUpdateContainer() = 0;

    // The candidates of the zone, a new list each call.
    virtual std::vector<TElement*> GetAvailableElements(const Game::Zone& zone) = 0;

    virtual bool Locked() { return false; }

    // Called before an element is switched on.
    virtual void PrepareElementBeforeSetActive(TElement& element) { (void)element; }

    void Start() override {
        _started = true;
        _zones = Engine::FindObjectsByType<Game::Zone>();
        if (!_zones.empty()) {
            UpdateElements(false);
        }
    }

private:
    void FillZone(const Game::Zone& zone, IslandZoneUpdateContainer& record) {
        std::string zoneId = zone.Id();
        std::vector<TElement*> candidates = GetAvailableElements(zone);
        if (ReapplySaved(candidates, record.GetActiveElement(zoneId)) || candidates.empty()) {
            return;
        }
        TElement* chosen = nullptr;
        for (TElement* candidate : candidates) {
            if (candidate->UseFirst() && !record.WasUsedAsFirst(candidate->Id())) {
                chosen = candidate;
                record.UseAsFirst(candidate->Id());
                break;
            }
        }
        if (chosen == nullptr) {
            chosen = candidates[Engine::Random::Range(0, static_cast<int>(candidates.size()))];
        }
        PrepareElementBeforeSetActive(*chosen);
        chosen->SetActive(true);
        record.SetActiveElement(zoneId, chosen->Id());
    }

    // The saved element on, every other candidate off; whether the saved one is among them.
    bool ReapplySaved(const std::vector<TElement*>& candidates,
                      const std::optional<std::string>& saved) {
        bool found = false;
        for (TElement* candidate : candidates) {
            bool active = saved.has_value() && candidate->Id() == *saved;
            if (active) {
                PrepareElementBeforeSetActive(*candidate);
                found = true;
            }
            candidate->SetActive(active);
        }
        return found;
    }

    Engine::Routine WaitAndUpdate(double seconds) {
        if (seconds > 0) {
            co_yield Engine::WaitForSecondsRealtime{static_cast<float>(seconds)};
        } else {
            // A period already over waits a frame, so a run never starts within a run.
            co_yield nullptr;
        }
        UpdateElements(false);
    }

    std::vector<Engine::Ref<Game::Zone>> _zones;
    bool _started = false;
    Engine::RoutineHandle _scheduled;
};

}  // namespace Game
