#pragma once

// The raid's loot log: while its level runs, LootLogger writes down every chest, boss and enemy
// drop of the level's drop controllers (equipment ids in order, duplicates kept; resources
// summed, saturating), and the way out shows it all at once on the loot screen before the trip
// goes on. The log listens from its first frame for as long as it is switched on, again after it
// was switched back on, and is emptied only once it was shown.
//
//     logger->ShowLootLog([] { /* the exit goes on */ });

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "host/framework/singleton.h"
#include "platform/runtime/event.h"
#include "platform/runtime/type_info.h"
#include "resources/resource_type.h"

namespace Game {

class LootLogger final : public Loomwork::Singleton<LootLogger> {
public:
    static constexpr const char* TitleKey = "arena_loot_title";

    // Opens the loot screen on the log (with the bonus loot button) and calls `closed` once it
    // closed, the log emptied; with nothing logged `closed` runs at once and no screen opens.
    void ShowLootLog(std::function<void()> closed);

    const std::map<ResourceType, int>& Resources() const { return _resources; }

    const std::vector<std::string>& Equipment() const { return _equipment; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Listen();
    void AddResources(const std::map<ResourceType, int>& resources);

    std::map<ResourceType, int> _resources;
    std::vector<std::string> _equipment;
    bool _started = false;
    Runtime::ScopedSubscription _chestDropped;
    Runtime::ScopedSubscription _bossDropped;
    Runtime::ScopedSubscription _enemyEquipmentDropped;
};

RUNTIME_TYPE_NAME(LootLogger, "Game.LootLogger")

}  // namespace Game
